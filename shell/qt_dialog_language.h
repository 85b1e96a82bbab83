#pragma once
// Qt's own dialogs (files, printing, page setup, fonts, colours) and the buttons of message
// boxes speak the program's language. Qt ships no Vietnamese translation, so the program
// carries its own (translations/qt_dialogs_vi.ts, installed as share/tavo/translations/
// qt_dialogs_vi.qm) and installs it while the language is Vietnamese.
#include <QString>
#include <memory>

#include "engine/language.h"

class QTranslator;

namespace tavo::shell {

class QtDialogLanguage {
  public:
    QtDialogLanguage();
    ~QtDialogLanguage();
    QtDialogLanguage(const QtDialogLanguage&) = delete;
    QtDialogLanguage& operator=(const QtDialogLanguage&) = delete;

    // Installs the translation for "Vietnamese" and removes it for any other language.
    // Without the translation file the dialogs stay English.
    void follow(Language language);
    bool translating() const { return installed_; }

  private:
    bool load();

    std::unique_ptr<QTranslator> translator_;
    bool loadTried_ = false;
    bool loaded_ = false;
    bool installed_ = false;
};

}  // namespace tavo::shell
