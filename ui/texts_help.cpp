#include "ui/texts_help.h"

#include "ui/language.h"

namespace tavo::ui {

HelpTexts helpTexts(const QString& language) {
    if (isVietnamese(language))
        return {QStringLiteral("Trợ giúp"),
                QStringLiteral("TAVO - Trợ giúp"),
                QStringLiteral("Nội dung"),
                QStringLiteral("Trở lại"),
                QStringLiteral("Tiếp"),
                QStringLiteral("Ví dụ"),
                QStringLiteral("Không có trang trợ giúp này.")};
    return {QStringLiteral("Help"),
            QStringLiteral("TAVO - Help"),
            QStringLiteral("Content"),
            QStringLiteral("Back"),
            QStringLiteral("Forward"),
            QStringLiteral("Examples"),
            QStringLiteral("There is no such help page.")};
}

}  // namespace tavo::ui
