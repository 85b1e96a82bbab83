#include "ui/texts_help.h"

#include "ui/text_table.h"

namespace tavo::ui {

HelpTexts helpTexts(Language language) {
    static const TextRow<HelpTexts> rows[] = {
        {&HelpTexts::HelpButton, "Trợ giúp", "Help"},
        {&HelpTexts::HelpWindowCaption, "TAVO - Trợ giúp", "TAVO - Help"},
        {&HelpTexts::ContentsButton, "Nội dung", "Content"},
        {&HelpTexts::BackButton, "Trở lại", "Back"},
        {&HelpTexts::ForwardButton, "Tiếp", "Forward"},
        {&HelpTexts::ExamplesButton, "Ví dụ", "Examples"},
        {&HelpTexts::PageMissing, "Không có trang trợ giúp này.", "There is no such help page."},
    };
    HelpTexts texts;
    fillTexts(texts, language, rows);
    return texts;
}

}  // namespace tavo::ui
