#include "qtprompts.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

#include "language.h"
#include "mainframe.h"
#include "tclosetavo.h"
#include "tcokhongthoibo.h"
#include "texts_help.h"
#include "toverwrite.h"

namespace tavo::shell {

namespace {

// Qt reads the patterns between the parentheses as separated by blanks only, so the
// "; " of labels such as "Graph (*.bmp; *.stm)" would hide the first kind of file.
QStringList qtFilters(const QStringList& labels) {
    QStringList filters;
    for (QString label : labels)
        filters << label.replace(QStringLiteral("; "), QStringLiteral(" "));
    return filters;
}

std::optional<ui::FileChoice> runFileDialog(QWidget* parent, const ui::FileDialogOptions& options,
                                            QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, options.title, options.directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = qtFilters(options.filters);
    dialog.setNameFilters(filters);
    if (options.filterIndex >= 1 && options.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[options.filterIndex - 1]);
    if (!options.fileName.isEmpty()) dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ui::FileChoice{dialog.selectedFiles().first(),
                          int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

QtPrompts::QtPrompts(ui::MainFrame& frame, QWidget* parent) : frame_(frame), parent_(parent) {
    const auto language = [this] { return this->language(); };
    overwrite_ = new TOverwrite(language, parent);
    saveQuestion_ = new TCoKhongThoibo(language, parent);
    busy_ = new TCloseTAVO(language, parent);
}

QString QtPrompts::language() const {
    return QString::fromStdString(frame_.engine().language);
}

void QtPrompts::message(const QString& text) {
    messageWithDetail(text, QString());
}

void QtPrompts::messageWithDetail(const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    parent_);
    box.setInformativeText(detail);
    box.exec();
}

// The Help button closes the message, then the help shows the page that explains it.
void QtPrompts::messageWithHelp(const QString& text, const QString& detail, const QString& topic) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    parent_);
    box.setInformativeText(detail);
    QPushButton* help = box.addButton(ui::helpTexts(language()).HelpButton, QMessageBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpButton"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == help) frame_.showHelp(topic);
}

bool QtPrompts::warningYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    const bool vietnamese = ui::isVietnamese(language());
    box.button(QMessageBox::Yes)
        ->setText(vietnamese ? QStringLiteral("Có") : QStringLiteral("Yes"));
    box.button(QMessageBox::No)
        ->setText(vietnamese ? QStringLiteral("Không") : QStringLiteral("No"));
    return box.exec() == QMessageBox::Yes;
}

bool QtPrompts::overwrite(const QString& path) {
    overwrite_->edit_ten->setText(path);
    return overwrite_->exec() == QDialog::Accepted;
}

ui::SaveAnswer QtPrompts::saveQuestion() {
    saveQuestion_->exec();
    return saveQuestion_->answer();
}

bool QtPrompts::busyExit() {
    busy_->exec();
    return busy_->choseExit();
}

std::optional<ui::FileChoice> QtPrompts::openFileName(const ui::FileDialogOptions& options) {
    return runFileDialog(parent_, options, QFileDialog::AcceptOpen);
}

std::optional<ui::FileChoice> QtPrompts::saveFileName(const ui::FileDialogOptions& options) {
    return runFileDialog(parent_, options, QFileDialog::AcceptSave);
}

std::optional<QFont> QtPrompts::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, initial, parent_, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return font;
}

std::optional<QColor> QtPrompts::chooseColor(const QColor& initial) {
    const QColor color =
        QColorDialog::getColor(initial, parent_, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid()) return std::nullopt;
    return color;
}

bool QtPrompts::printDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printerSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tavo::shell
