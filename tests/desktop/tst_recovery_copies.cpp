// Recovery copies: written a few seconds after the last change, gone when the document is
// saved or its window closes, and offered after a program that did not end normally.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/recovery_copies.h"
#include "tests/desktop/suites.h"
#include "tests/shell/shell_fixture.h"

namespace {

using tavo::shell::kRecoveryQuietMs;
using tavo::shell::RecoveryCopies;
using tavo::shell::testing::FakeChild;
using tavo::shell::testing::ShellFixture;

// Every copy file under `folder`, whatever program's folder holds it.
QStringList copiesUnder(const QString& folder) {
    QStringList found;
    for (const QFileInfo& program : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QFileInfo& file : QDir(program.absoluteFilePath()).entryInfoList(QDir::Files)) {
            if (file.suffix() == QStringLiteral("ptm")) found << file.absoluteFilePath();
        }
    }
    return found;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RecoveryCopiesTest : public QObject {
    Q_OBJECT
  private slots:
    // A copy waits for the changes to rest; a later change is written once it rests too.
    void aCopyIsWrittenWhenTheChangesRest() {
        QTemporaryDir root;
        RecoveryCopies copies(root.path());
        ShellFixture shell;
        FakeChild window(tavo::ui::ChildKind::Text, *shell.form);
        window.unsaved = "first";
        copies.look({&window}, 0);
        copies.look({&window}, kRecoveryQuietMs - 1);
        QVERIFY(copiesUnder(root.path()).isEmpty());
        copies.look({&window}, kRecoveryQuietMs);
        QCOMPARE(copiesUnder(root.path()).size(), 1);
        QCOMPARE(contents(copiesUnder(root.path()).first()), QByteArray("first"));

        window.unsaved = "second";
        copies.look({&window}, 10000);
        copies.look({&window}, 10000 + kRecoveryQuietMs - 1);
        QCOMPARE(contents(copiesUnder(root.path()).first()), QByteArray("first"));
        copies.look({&window}, 10000 + kRecoveryQuietMs);
        QCOMPARE(contents(copiesUnder(root.path()).first()), QByteArray("second"));
        // No temporary of the atomic write stays behind.
        QCOMPARE(QDir(copies.ownFolder()).entryList(QDir::Files).size(), 3);  // lock, copy, name
    }

    // Saved, or its window closed, or the program ended normally: no copy stays.
    void aCopyGoesWithTheUnsavedChanges_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "saved";
        QTest::newRow("window closed") << "closed";
        QTest::newRow("normal end") << "end";
    }

    void aCopyGoesWithTheUnsavedChanges() {
        QFETCH(QString, how);
        QTemporaryDir root;
        RecoveryCopies copies(root.path());
        ShellFixture shell;
        FakeChild window(tavo::ui::ChildKind::Text, *shell.form);
        window.unsaved = "work";
        copies.look({&window}, 0);
        copies.look({&window}, kRecoveryQuietMs);
        QCOMPARE(copiesUnder(root.path()).size(), 1);
        if (how == "saved") {
            window.unsaved.clear();
            copies.look({&window}, kRecoveryQuietMs + 1000);
        } else if (how == "closed") {
            copies.forget(&window);
        } else {
            copies.forgetAll();
            QVERIFY(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        }
        QVERIFY(copiesUnder(root.path()).isEmpty());
    }

    // The copies of a program still running are its own; those of one that ended without
    // forgetting them (a crash) are offered, with the documents' names, and can be kept
    // for later or discarded.
    void copiesLeftByAnEndedProgramAreOffered() {
        QTemporaryDir root;
        ShellFixture shell;
        FakeChild window(tavo::ui::ChildKind::Text, *shell.form);
        window.unsaved = "lost work";
        auto crashed = std::make_unique<RecoveryCopies>(root.path());
        crashed->look({&window}, 0);
        crashed->look({&window}, kRecoveryQuietMs);
        {
            RecoveryCopies other(root.path());
            QVERIFY(other.left().empty());  // the program still runs
        }
        crashed.reset();  // its lock goes as a killed program's does; the copies stay

        RecoveryCopies next(root.path());
        std::vector<tavo::shell::RecoveredDocument> left = next.left();
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(contents(left[0].copy), QByteArray("lost work"));
        QCOMPARE(left[0].original, QString());
        {
            // While one program deals with them, another is not offered them.
            RecoveryCopies meanwhile(root.path());
            QVERIFY(meanwhile.left().empty());
        }
        next.releaseLeft();
        QCOMPARE(next.left().size(), std::size_t(1));
        next.discardLeft();
        QVERIFY(next.left().empty());
        QVERIFY(copiesUnder(root.path()).isEmpty());
    }
};

}  // namespace

std::unique_ptr<QObject> makeRecoveryCopiesTest() {
    return std::make_unique<RecoveryCopiesTest>();
}

#include "tst_recovery_copies.moc"
