#include "shell/child_windows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace tavo::shell {

using ui::ChildWindow;

ChildWindows::ChildWindows(QMdiArea& area, QMenu& windowMenu, QObject* parent)
    : QObject(parent), area_(area), windowMenu_(windowMenu) {
    listSeparator_ = windowMenu_.addSeparator();
    listSeparator_->setVisible(false);
    connect(&windowMenu_, &QMenu::aboutToShow, this, &ChildWindows::rebuildWindowList);
    connect(&area_, &QMdiArea::subWindowActivated, this, &ChildWindows::activated);
}

ChildWindows::~ChildWindows() {
    // The frame's windows outlive this object while the main window tears down.
    area_.disconnect(this);
    for (const auto& [window, entry] : children_) {
        window->disconnect(this);
        if (!entry.closing) entry.child->widget()->disconnect(this);
        if (entry.owned) delete entry.child;
    }
}

void ChildWindows::add(ChildWindow* child) {
    if (!child || windowOf(child)) return;
    QMdiSubWindow* window = area_.addSubWindow(child->widget());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(child->widget()->windowTitle());
    children_[window] = Entry{child, dynamic_cast<QWidget*>(child) == nullptr, false};
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    connect(child->widget(), &QWidget::windowTitleChanged, this, &ChildWindows::rebuildWindowList);
    place(window);
    window->show();
    area_.setActiveSubWindow(window);
    emit countChanged();
    rebuildWindowList();
}

// A new child takes a good part of the frame, as a document window should, and comes a
// little below and to the right of the one before, as when cascading.
void ChildWindows::place(QMdiSubWindow* window) {
    const QSize room = area_.viewport()->size();
    const QSize size =
        QSize(std::max(480, room.width() * 3 / 5), std::max(320, room.height() * 3 / 5))
            .boundedTo(room);
    constexpr int kStep = 24;
    const int places =
        std::min(room.width() - size.width(), room.height() - size.height()) / kStep + 1;
    const int at = static_cast<int>(children_.size() - 1) % std::max(1, places);
    window->resize(size);
    window->move(at * kStep, at * kStep);
}

void ChildWindows::closing(ChildWindow* child) {
    QMdiSubWindow* window = windowOf(child);
    if (!window) return;
    children_[window].closing = true;
    if (active_ == child) active_ = nullptr;
    emit countChanged();
    rebuildWindowList();
}

void ChildWindows::forget(QMdiSubWindow* window) {
    const auto found = children_.find(window);
    if (found == children_.end()) return;
    const Entry entry = found->second;
    children_.erase(found);
    if (!entry.closing && active_ == entry.child) active_ = nullptr;
    // A child that is its own widget died with the window; any other belongs to the frame.
    if (entry.owned) delete entry.child;
    emit countChanged();
    rebuildWindowList();
}

ChildWindow* ChildWindows::childOf(QMdiSubWindow* window) const {
    const auto found = children_.find(window);
    if (found == children_.end() || found->second.closing) return nullptr;
    return found->second.child;
}

// The window of an open child; a closing one has none any more.
QMdiSubWindow* ChildWindows::windowOf(const ChildWindow* child) const {
    for (const auto& [window, entry] : children_) {
        if (entry.child == child && !entry.closing) return window;
    }
    return nullptr;
}

bool ChildWindows::isOpen(const ChildWindow* child) const {
    if (!child) return false;
    QMdiSubWindow* window = windowOf(child);
    return window && area_.subWindowList().contains(window);
}

ChildWindow* ChildWindows::active() const {
    if (isOpen(active_)) return active_;
    ChildWindow* current = childOf(area_.currentSubWindow());
    return isOpen(current) ? current : nullptr;
}

int ChildWindows::count() const {
    int open = 0;
    for (QMdiSubWindow* window : area_.subWindowList()) {
        if (childOf(window)) ++open;
    }
    return open;
}

std::vector<ChildWindow*> ChildWindows::topmostFirst() const {
    // Qt's stacking order runs from the bottom up.
    const QList<QMdiSubWindow*> bottomUp = area_.subWindowList(QMdiArea::StackingOrder);
    std::vector<ChildWindow*> list;
    for (auto it = bottomUp.rbegin(); it != bottomUp.rend(); ++it) {
        if (ChildWindow* child = childOf(*it)) list.push_back(child);
    }
    return list;
}

void ChildWindows::activated(QMdiSubWindow* window) {
    ChildWindow* child = childOf(window);
    if (!child || child == active_) return;
    if (isOpen(active_)) active_->FormDeactivate();
    active_ = child;
    child->FormActivate();
    rebuildWindowList();
}

void ChildWindows::activate(ChildWindow* child) {
    if (active() == child) {
        child->FormActivate();
    } else if (QMdiSubWindow* window = windowOf(child)) {
        bringToFront(window);
    }
}

void ChildWindows::bringToFront(QMdiSubWindow* window) {
    if (window->isMinimized()) window->showNormal();
    area_.setActiveSubWindow(window);
}

void ChildWindows::rebuildWindowList() {
    for (QAction* action : listActions_) {
        windowMenu_.removeAction(action);
        action->deleteLater();
    }
    listActions_.clear();
    const ChildWindow* current = active();
    int number = 0;
    for (QMdiSubWindow* window : area_.subWindowList()) {
        ChildWindow* child = childOf(window);
        if (!child) continue;
        window->setWindowTitle(child->widget()->windowTitle());
        QAction* action = windowMenu_.addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(child == current);
        connect(action, &QAction::triggered, this,
                [this, window] { area_.setActiveSubWindow(window); });
        listActions_.append(action);
    }
    listSeparator_->setVisible(!listActions_.isEmpty());
}

void ChildWindows::closeActive() {
    if (ChildWindow* child = active()) windowOf(child)->close();
}

// Closing all goes from the last in the frame's list (the bottom one) to the first. Each
// window comes to the front before it closes, so that the user sees which document a save
// question means.
void ChildWindows::closeAll() {
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::StackingOrder)) {
        if (!childOf(window)) continue;
        bringToFront(window);
        window->close();
    }
}

bool ChildWindows::agreeToCloseAll() {
    std::vector<ChildWindow*> agreed;
    for (ChildWindow* child : topmostFirst()) {
        bringToFront(windowOf(child));
        if (!child->FormCloseQuery()) {
            for (ChildWindow* asked : agreed) asked->agreeToClose(false);
            return false;
        }
        child->agreeToClose(true);
        agreed.push_back(child);
    }
    return true;
}

void ChildWindows::close(ChildWindow* child) {
    if (QMdiSubWindow* window = windowOf(child)) window->close();
}

void ChildWindows::cascade() {
    area_.cascadeSubWindows();
}

void ChildWindows::tile() {
    area_.tileSubWindows();
}

void ChildWindows::arrangeIcons() {
    const QRect room = area_.viewport()->rect();
    int x = 0;
    int bottom = room.height();
    for (QMdiSubWindow* window : area_.subWindowList()) {
        if (!window->isMinimized()) continue;
        if (x > 0 && x + window->width() > room.width()) {
            x = 0;
            bottom -= window->height();
        }
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void ChildWindows::minimiseAll() {
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::StackingOrder))
        window->showMinimized();
}

void ChildWindows::restoreAll() {
    const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->showNormal();
}

void ChildWindows::next() {
    area_.activateNextSubWindow();
}

void ChildWindows::previous() {
    area_.activatePreviousSubWindow();
}

}  // namespace tavo::shell
