// The child windows in the frame: adding, counting, activating, arranging and closing.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

#include "tsimform.h"

namespace tavo::shell {

using ui::ChildWindow;

void tsimform::addChild(ChildWindow* child) {
    if (!child || windowOf(child)) return;
    QMdiSubWindow* window = mdi_->addSubWindow(child->widget());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(child->widget()->windowTitle());
    children_[window] = child;
    if (dynamic_cast<QWidget*>(child) == nullptr) ownedChildren_.insert(child);
    connect(window, &QObject::destroyed, this, [this, window] { forgetWindow(window); });
    connect(child->widget(), &QWidget::windowTitleChanged, this, &tsimform::rebuildWindowList);
    placeNewWindow(window);
    window->show();
    mdi_->setActiveSubWindow(window);
    menucuasocon(0);
    rebuildWindowList();
}

// A new child takes a good part of the frame, as a document window should, and comes a
// little below and to the right of the one before, as when cascading.
void tsimform::placeNewWindow(QMdiSubWindow* window) {
    const QSize area = mdi_->viewport()->size();
    const QSize size =
        QSize(std::max(480, area.width() * 3 / 5), std::max(320, area.height() * 3 / 5))
            .boundedTo(area);
    constexpr int kStep = 24;
    const int room =
        std::min(area.width() - size.width(), area.height() - size.height()) / kStep + 1;
    const int place = static_cast<int>(children_.size() - 1) % std::max(1, room);
    window->resize(size);
    window->move(place * kStep, place * kStep);
}

void tsimform::childClosed(ChildWindow* child) {
    if (!windowOf(child) || closed_.count(child)) return;
    closed_.insert(child);
    if (activechild_ == child) activechild_ = nullptr;
    setStatusText(1, QString());
    setStatusText(2, QString());
    buttonvisible(QString());
    menucuasocon(0);
    rebuildWindowList();
}

void tsimform::forgetWindow(QMdiSubWindow* window) {
    const auto found = children_.find(window);
    if (found == children_.end()) return;
    ChildWindow* child = found->second;
    children_.erase(found);
    closed_.erase(child);
    if (activechild_ == child) activechild_ = nullptr;
    // A child that is its own widget died with the window; any other belongs to the frame.
    if (ownedChildren_.erase(child) > 0) delete child;
    menucuasocon(0);
    rebuildWindowList();
}

ChildWindow* tsimform::childOf(QMdiSubWindow* window) const {
    const auto found = children_.find(window);
    if (found == children_.end() || closed_.count(found->second)) return nullptr;
    return found->second;
}

QMdiSubWindow* tsimform::windowOf(const ChildWindow* child) const {
    for (const auto& [window, owned] : children_) {
        if (owned == child) return window;
    }
    return nullptr;
}

bool tsimform::isOpen(const ChildWindow* child) const {
    if (!child || closed_.count(child)) return false;
    QMdiSubWindow* window = windowOf(child);
    return window && mdi_->subWindowList().contains(window);
}

ChildWindow* tsimform::activeChild() const {
    if (isOpen(activechild_)) return activechild_;
    ChildWindow* current = childOf(mdi_->currentSubWindow());
    return isOpen(current) ? current : nullptr;
}

int tsimform::childCount() const {
    int count = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (childOf(window)) ++count;
    }
    return count;
}

void tsimform::subWindowActivated(QMdiSubWindow* window) {
    ChildWindow* child = childOf(window);
    if (!child || child == activechild_) return;
    if (isOpen(activechild_)) activechild_->FormDeactivate();
    activechild_ = child;
    child->FormActivate();
    rebuildWindowList();
}

void tsimform::menucuasocon(int delta) {
    const int n = delta + childCount();
    for (QAction* action :
         {Cascade2, Tile2, Arrangeicons2, dangbieutuong, dangcuaso, Close2, Lutp1, Luvotp1})
        action->setEnabled(n > 0);
    for (QAction* action : {Closeall2, Next2, Previous1}) action->setEnabled(n > 1);
}

void tsimform::rebuildWindowList() {
    for (QAction* action : windowListActions_) {
        Childwindows2->removeAction(action);
        action->deleteLater();
    }
    windowListActions_.clear();
    const ChildWindow* active = activeChild();
    int number = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        ChildWindow* child = childOf(window);
        if (!child) continue;
        window->setWindowTitle(child->widget()->windowTitle());
        QAction* action = Childwindows2->addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(child == active);
        connect(action, &QAction::triggered, this,
                [this, window] { mdi_->setActiveSubWindow(window); });
        windowListActions_.append(action);
    }
    windowListSeparator_->setVisible(!windowListActions_.isEmpty());
}

// The frame's list runs from the topmost window down, and Qt's stacking order from the
// bottom up; closing all goes from the last in the list to the first. Each window comes to
// the front before it closes, so that the user sees which document a save question means.
void tsimform::closeAllChildren() {
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::StackingOrder)) {
        if (!childOf(window)) continue;
        bringToFront(window);
        window->close();
    }
}

bool tsimform::childrenAgreeToClose() {
    const QList<QMdiSubWindow*> bottomUp = mdi_->subWindowList(QMdiArea::StackingOrder);
    std::vector<ChildWindow*> agreed;
    for (auto it = bottomUp.rbegin(); it != bottomUp.rend(); ++it) {
        ChildWindow* child = childOf(*it);
        if (!child) continue;
        bringToFront(*it);
        if (!child->FormCloseQuery()) {
            for (ChildWindow* asked : agreed) asked->agreeToClose(false);
            return false;
        }
        child->agreeToClose(true);
        agreed.push_back(child);
    }
    return true;
}

void tsimform::bringToFront(QMdiSubWindow* window) {
    if (window->isMinimized()) window->showNormal();
    mdi_->setActiveSubWindow(window);
}

void tsimform::Cascade2Click() {
    mdi_->cascadeSubWindows();
}

void tsimform::Tile2Click() {
    mdi_->tileSubWindows();
}

void tsimform::Arrangeicons2Click() {
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    int bottom = area.height();
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->isMinimized()) continue;
        if (x > 0 && x + window->width() > area.width()) {
            x = 0;
            bottom -= window->height();
        }
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void tsimform::dangbieutuongClick() {
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::StackingOrder))
        window->showMinimized();
}

void tsimform::dangcuasoClick() {
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->showNormal();
}

void tsimform::Next2Click() {
    mdi_->activateNextSubWindow();
}

void tsimform::Previous1Click() {
    mdi_->activatePreviousSubWindow();
}

void tsimform::Close2Click() {
    if (!Ready()) return;
    if (ChildWindow* child = activeChild()) windowOf(child)->close();
    postCloseChildRequest();
}

void tsimform::Closeall2Click() {
    if (!Ready()) return;
    closeAllChildren();
    setStatusText(1, QString::fromStdString(engine_.terms.statusbar1Trong));
    postCloseChildRequest();
}

void tsimform::Exit2Click() {
    if (!Ready()) return;
    close();
}

}  // namespace tavo::shell
