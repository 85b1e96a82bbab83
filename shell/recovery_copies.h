#pragma once
// No work lost in a crash: while a document window has unsaved changes, a copy of its
// document, in its own file format, is kept in the user's state folder
// (QStandardPaths::AppLocalDataLocation, recovery/). Each running program keeps its copies
// in a folder of its own, held by a lock file; a folder whose lock nobody holds any more
// was left by a program that did not end normally, and its copies are offered at the next
// start.
#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "ui/childwindow.h"

namespace tavo::shell {

// A copy is written this long after the last change seen, so that typing and drawing
// are not interrupted by writes.
inline constexpr qint64 kRecoveryQuietMs = 3000;

struct RecoveredDocument {
    QString copy;      // the recovery copy, a file of the document's kind
    QString original;  // the document's file, empty for an untitled document
};

class RecoveryCopies {
  public:
    // `folder` holds every program's copies; the default is the user's state folder.
    explicit RecoveryCopies(QString folder = defaultFolder());
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    // The user's state folder's recovery/, or the folder named by the application's
    // property "tavoRecoveryFolder" (tests).
    static QString defaultFolder();

    // Looks at every window at `nowMs` (a monotonic clock): a window whose unsaved
    // document changed since the last look is noted; one unchanged for kRecoveryQuietMs
    // since then gets its copy written, atomically; a window without unsaved changes has
    // none. The caller does not call it during a run, a fill, a drawing or a mouse drag.
    void look(const std::vector<ui::ChildWindow*>& windows, qint64 nowMs);
    // The window closed or its document was saved: its copy goes.
    void forget(const ui::ChildWindow* window);
    // A normal end: every copy of this program goes.
    void forgetAll();

    // The copies that programs which did not end normally left, oldest folder first.
    // The folders are this program's until released or discarded.
    std::vector<RecoveredDocument> left();
    // Their copies stay for the next start.
    void releaseLeft();
    // Their copies go.
    void discardLeft();

    // This program's folder, empty until the first copy is written.
    QString ownFolder() const { return own_; }

  private:
    struct Entry {
        int number = 0;
        QByteArray seen;  // the document at the last look
        qint64 changedAt = 0;
        QByteArray written;  // what the copy holds
        QString copy;        // the copy's path, empty while there is none
    };
    bool ensureOwnFolder();
    void write(Entry& entry, const ui::RecoveryCopy& copy);
    void removeCopy(Entry& entry);

    QString folder_;
    QString own_;
    std::unique_ptr<QLockFile> ownLock_;
    std::map<const ui::ChildWindow*, Entry> entries_;
    int nextNumber_ = 1;
    std::vector<std::pair<QString, std::unique_ptr<QLockFile>>> leftFolders_;
};

}  // namespace tavo::shell
