#pragma once
// The child windows of the main window's frame: which are open, which is active, the
// order they are asked and closed in, their arrangement, and the menu that lists them.
// The main window holds one and answers for the rest (menus, toolbar, texts).
#include <QObject>
#include <map>
#include <vector>

#include "ui/childwindow.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tavo::shell {

class ChildWindows : public QObject {
    Q_OBJECT
  public:
    // `windowMenu` gets the list of open windows after its own items.
    ChildWindows(QMdiArea& area, QMenu& windowMenu, QObject* parent = nullptr);
    ~ChildWindows() override;

    // Shows a new child in the frame, in front, and counts it.
    void add(ui::ChildWindow* child);
    // A child is closing: it is no longer counted or active.
    void closing(ui::ChildWindow* child);

    // The active child (the topmost one), or nullptr.
    ui::ChildWindow* active() const;
    int count() const;
    // The open children, the topmost first.
    std::vector<ui::ChildWindow*> topmostFirst() const;
    // Brings the child to the front; its activation runs even when it is in front already.
    void activate(ui::ChildWindow* child);

    // Closing one by one: each child asks its own questions; a refusal keeps that one.
    void closeActive();
    void closeAll();
    // Every child's close query, the one asked brought to the front, before any closes;
    // true when all agreed, and those then close without asking again.
    bool agreeToCloseAll();
    // The window of a child, to close it without asking the frame.
    void close(ui::ChildWindow* child);

    void cascade();
    void tile();
    void arrangeIcons();
    void minimiseAll();
    void restoreAll();
    void next();
    void previous();

  signals:
    // A child came or went: the frame updates the items that depend on the count.
    void countChanged();

  private:
    ui::ChildWindow* childOf(QMdiSubWindow* window) const;
    QMdiSubWindow* windowOf(const ui::ChildWindow* child) const;
    bool isOpen(const ui::ChildWindow* child) const;
    void bringToFront(QMdiSubWindow* window);
    void place(QMdiSubWindow* window);
    void forget(QMdiSubWindow* window);
    void activated(QMdiSubWindow* window);
    void rebuildWindowList();

    QMdiArea& area_;
    QMenu& windowMenu_;
    QAction* listSeparator_;
    QList<QAction*> listActions_;
    // Children are known by their frame window: a closed child's address may be taken by
    // a new child before the old window is gone.
    struct Entry {
        ui::ChildWindow* child;
        bool owned;    // not its own widget: the frame deletes it with its window
        bool closing;  // no longer counted
    };
    std::map<QMdiSubWindow*, Entry> children_;
    ui::ChildWindow* active_ = nullptr;
};

}  // namespace tavo::shell
