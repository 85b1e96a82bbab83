#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "tests/textmodel/editor_fixture.h"
#include "tests/textmodel/suites.h"
#include "textmodel/search_dialog.h"

using tavo::testing::part;
using tavo::textmodel::SearchDialog;

namespace {
void setSearch(SearchDialog* dialog, const QString& text, bool matchCase = false,
               bool wholeWord = false) {
    part<QLineEdit>(*dialog, "search")->setText(text);
    part<QCheckBox>(*dialog, "matchCase")->setChecked(matchCase);
    part<QCheckBox>(*dialog, "wholeWord")->setChecked(wholeWord);
}
}  // namespace

class EditorSearchTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogsOpenAtTheirPlaceWithEmptySearch() {
        EditorFixture f;
        f.form->findbuttonclick();
        setSearch(f.findDialog(), QStringLiteral("old"));
        f.form->findbuttonclick();
        QCOMPARE(f.findDialog()->searchText(), QString());
        QCOMPARE(f.findDialog()->pos(), QPoint(200, 300));
        QVERIFY(f.findDialog()->isVisible());
        QVERIFY(!f.findDialog()->isModal());
        QCOMPARE(f.findDialog()->windowTitle(), QStringLiteral("Tìm kiếm"));
        f.form->replacebuttonclick();
        QCOMPARE(f.replaceDialog()->pos(), QPoint(200, 300));
        QCOMPARE(f.replaceDialog()->windowTitle(), QStringLiteral("Tìm và thay thế"));
    }

    void findNextRunsToTheEndWithoutWrapping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QList<int>>("matches");
        QTest::newRow("any case") << "abc xabc ABC"
                                  << "abc" << false << false << QList<int>{0, 5, 9};
        QTest::newRow("match case") << "abc xabc ABC"
                                    << "abc" << true << false << QList<int>{0, 5};
        QTest::newRow("whole word") << "abc xabc ABC"
                                    << "abc" << false << true << QList<int>{0, 9};
        QTest::newRow("both") << "abc xabc ABC"
                              << "ABC" << true << true << QList<int>{9};
        QTest::newRow("vietnamese") << "dân số, Dân số"
                                    << "dân" << false << false << QList<int>{0, 8};
        QTest::newRow("absent") << "abc"
                                << "zz" << false << false << QList<int>{};
    }
    void findNextRunsToTheEndWithoutWrapping() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QList<int>, matches);
        EditorFixture f;
        f.RichEdit1()->setPlainText(text);
        f.form->findbuttonclick();
        setSearch(f.findDialog(), search, matchCase, wholeWord);
        for (int expected : matches) {
            emit f.findDialog()->findNext();
            QCOMPARE(f.form->FoundAt, expected);
            QCOMPARE(f.RichEdit1()->textCursor().selectedText().size(), search.size());
        }
        QVERIFY(f.frame.scripted().messages.empty());
        emit f.findDialog()->findNext();
        QCOMPARE(f.form->FoundAt, -1);
        QCOMPARE(f.frame.scripted().messages,
                 std::vector<QString>{QStringLiteral("Không tìm thấy dãy ký tự: ") + search});
    }

    void searchWithoutSelectionStartsAtTheBeginning() {
        EditorFixture f;
        f.RichEdit1()->setPlainText(QStringLiteral("ab ab ab"));
        f.RichEdit1()->moveCursor(QTextCursor::End);
        f.form->findbuttonclick();
        setSearch(f.findDialog(), QStringLiteral("ab"));
        emit f.findDialog()->findNext();
        QCOMPARE(f.form->FoundAt, 0);
    }

    void replaceReplacesTheSelectionAndFindsTheNext() {
        EditorFixture f;
        f.RichEdit1()->setPlainText(QStringLiteral("pop pop pop"));
        f.form->replacebuttonclick();
        setSearch(f.replaceDialog(), QStringLiteral("pop"));
        part<QLineEdit>(*f.replaceDialog(), "replacement")->setText(QStringLiteral("dân"));
        emit f.replaceDialog()->findNext();
        QCOMPARE(f.form->FoundAt, 0);
        emit f.replaceDialog()->replaceOne();
        QCOMPARE(f.form->text(), QStringLiteral("dân pop pop"));
        QCOMPARE(f.form->FoundAt, 4);
        // With nothing selected, later searches go on from the caret.
        f.select(5, 5);
        emit f.replaceDialog()->findNext();
        QCOMPARE(f.form->FoundAt, 8);
        QVERIFY(f.frame.scripted().messages.empty());
    }

    void replaceWithoutSelectionDoesNothing() {
        EditorFixture f;
        f.RichEdit1()->setPlainText(QStringLiteral("pop"));
        f.form->replacebuttonclick();
        setSearch(f.replaceDialog(), QStringLiteral("pop"));
        emit f.replaceDialog()->replaceOne();
        QCOMPARE(f.form->text(), QStringLiteral("pop"));
    }

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionEnd");  // -1: no selection
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("every match") << "a b a b a" << -1 << "a"
                                     << "xa"
                                     << "xa b xa b xa";
        QTest::newRow("from the selection") << "a b a b a" << 1 << "a"
                                            << "x"
                                            << "a b x b x";
        QTest::newRow("missing") << "a b a" << -1 << "zzz"
                                 << "x"
                                 << "a b a";
        QTest::newRow("removing") << "aaa" << -1 << "a"
                                  << ""
                                  << "";
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(int, selectionEnd);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        EditorFixture f;
        f.RichEdit1()->setPlainText(text);
        if (selectionEnd >= 0) f.select(0, selectionEnd);
        f.form->replacebuttonclick();
        setSearch(f.replaceDialog(), search);
        part<QLineEdit>(*f.replaceDialog(), "replacement")->setText(replacement);

        emit f.replaceDialog()->replaceAll();

        QCOMPARE(f.form->text(), result);
        QCOMPARE(f.frame.scripted().messages,
                 std::vector<QString>{QStringLiteral("Không tìm thấy dãy ký tự: ") + search});
        QCOMPARE(f.form->isModified(), text != result);
    }

    void replaceAllIsOneUndoStep() {
        EditorFixture f;
        f.RichEdit1()->setPlainText(QStringLiteral("a a a"));
        f.form->replacebuttonclick();
        setSearch(f.replaceDialog(), QStringLiteral("a"));
        part<QLineEdit>(*f.replaceDialog(), "replacement")->setText(QStringLiteral("b"));
        emit f.replaceDialog()->replaceAll();
        QCOMPARE(f.form->text(), QStringLiteral("b b b"));
        f.form->undo();
        QCOMPARE(f.form->text(), QStringLiteral("a a a"));
    }

    void replaceAllEndsTheCaretRule() {
        EditorFixture f;
        f.RichEdit1()->setPlainText(QStringLiteral("ab ab"));
        f.form->replacebuttonclick();
        setSearch(f.replaceDialog(), QStringLiteral("ab"));
        part<QLineEdit>(*f.replaceDialog(), "replacement")->setText(QStringLiteral("ab"));
        emit f.replaceDialog()->findNext();
        emit f.replaceDialog()->replaceOne();  // searches go on from the caret now
        emit f.replaceDialog()->replaceAll();  // until a replace all has ended
        f.select(5, 5);
        emit f.replaceDialog()->findNext();
        QCOMPARE(f.form->FoundAt, 0);
    }
};

std::unique_ptr<QObject> makeEditorSearchTest() {
    return std::make_unique<EditorSearchTest>();
}

#include "tst_editor_search.moc"
