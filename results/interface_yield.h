#pragma once
// Lets pending interface events run once: through the engine's host when there is one (the
// main window), otherwise through Qt directly.
#include <QCoreApplication>

#include "ui/mainframe.h"

namespace tavo::results {

inline void yieldToInterface(ui::MainFrame& frame) {
    if (Host* host = frame.session().host) {
        host->processEvents();
    } else {
        QCoreApplication::processEvents();
    }
}

}  // namespace tavo::results
