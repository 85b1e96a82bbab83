#pragma once
// The prompts of the running program: the system's own dialogs and Qt's standard ones.
#include "engine/language.h"
#include "ui/prompts.h"

class QWidget;

namespace tavo::ui {
class FrameSession;
}

namespace tavo::shell {

class TCloseTAVO;
class TCoKhongThoibo;
class TOverwrite;

class QtPrompts : public ui::Prompts {
  public:
    // The dialogs are made once, as children of the parent, and reused.
    QtPrompts(ui::FrameSession& frame, QWidget* parent);

    void message(const QString& text) override;
    void messageWithDetail(const QString& text, const QString& detail) override;
    void messageWithHelp(const QString& text, const QString& detail, const QString& topic) override;
    bool warningYesNo(const QString& text) override;
    ui::YesNoCancel confirmYesNoCancel(const QString& text) override;
    bool overwrite(const QString& path) override;
    ui::SaveAnswer saveQuestion() override;
    bool busyExit() override;
    std::optional<ui::FileChoice> openFileName(const ui::FileDialogOptions& options) override;
    std::optional<ui::FileChoice> saveFileName(const ui::FileDialogOptions& options) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool printDialog(QPrinter& printer) override;
    bool printerSetup(QPrinter& printer) override;

  private:
    Language language() const;

    ui::FrameSession& frame_;
    QWidget* parent_;
    TOverwrite* overwrite_;
    TCoKhongThoibo* saveQuestion_;
    TCloseTAVO* busy_;
    // The file the print dialog last asked about before taking it; see printDialog.
    QString printFileConfirmed_;
};

}  // namespace tavo::shell
