#include "prompts.h"

#include <QDialog>

namespace tavo::ui {

int Prompts::execDialog(QDialog& dialog) { return dialog.exec(); }

}  // namespace tavo::ui
