#pragma once
// The parts of the main window, a window or a dialog as a test reaches them: widgets, menu
// items and dialogs by the system's names (their objectName), commands by their slot's name.
#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QTest>

namespace tavo::testing {

template <typename T>
T* part(const QObject& form, const char* name) {
    T* found = form.findChild<T*>(QLatin1String(name));
    if (!found) qFatal("%s has no %s", qPrintable(form.objectName()), name);
    return found;
}

// Runs a command of the main window as its menu item or button would.
inline void command(QObject& form, const char* slot) {
    if (!QMetaObject::invokeMethod(&form, slot)) qFatal("the main window has no command %s", slot);
}

}  // namespace tavo::testing
