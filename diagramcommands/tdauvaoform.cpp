#include "diagramcommands/tdauvaoform.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace tavo::diagramcommands {

namespace {
constexpr QSize kClientSize(509, 105);
constexpr int kRowHeight = 19;

QFont listFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    return font;
}
}  // namespace

TDauVaoForm::TDauVaoForm(const QString& caption, const QStringList& lines, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TDauVaoForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(listFont());
    ListBox1->setUniformItemSizes(true);
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, ListBox1);
        item->setSizeHint(QSize(0, kRowHeight));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    setFixedSize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), kClientSize);
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    show();
}

QStringList TDauVaoForm::lines() const {
    QStringList shown;
    for (int i = 0; i < ListBox1->count(); ++i) shown.push_back(ListBox1->item(i)->text());
    return shown;
}

}  // namespace tavo::diagramcommands
