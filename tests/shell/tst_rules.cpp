// The rules of the shell that need no window: the toolbar key list, the size spin
// edits, the clock, the file filters and the window kind of a document.
#include <QTest>

#include "shell/document_kinds.h"
#include "shell/file_filters.h"
#include "shell/spin_rules.h"
#include "shell/toolbar_keys.h"
#include "shell/working_clock.h"
#include "tests/shell/suites.h"

using namespace tavo::shell;
using tavo::ui::ChildKind;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<ChildKind>)

namespace {

QString enabledKeys(const ToolbarKeys& k) {
    QStringList on;
    const std::pair<bool, const char*> flags[] = {
        {k.save, "save"},   {k.selectAll, "sel"}, {k.find, "find"},   {k.replace, "replace"},
        {k.cut, "cut"},     {k.copy, "copy"},     {k.paste, "paste"}, {k.deleteSelection, "delete"},
        {k.clear, "clear"}, {k.undo, "undo"},     {k.sizes, "sizes"},
    };
    for (const auto& [set, name] : flags) {
        if (set) on << QLatin1String(name);
    }
    return on.join(QLatin1Char(' '));
}

class RulesTest : public QObject {
    Q_OBJECT
  private slots:
    void keyList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("empty list: everything off") << ""
                                                    << "";
        QTest::newRow("a key inside a longer word") << "selectall"
                                                    << "sel";
        QTest::newRow("spin2 alone shows the sizes") << "spin2"
                                                     << "sizes";
        QTest::newRow("any separator") << "save;copy paste|undo"
                                       << "save copy paste undo";
        QTest::newRow("diagram created") << "spin1,spin2,save,copy"
                                         << "save copy sizes";
        QTest::newRow("text window with a selection")
            << "save,undo,cut,copy,delete,selectall,find,replace,clear,paste"
            << "save sel find replace cut copy paste delete clear undo";
        QTest::newRow("keys are case-sensitive") << "SAVE,Copy"
                                                 << "";
    }
    void keyList() {
        QFETCH(QString, list);
        QFETCH(QString, enabled);
        QCOMPARE(enabledKeys(parseKeyList(list)), enabled);
    }

    void spinRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("partner");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("plain value") << "40" << 0 << std::optional<int>(40);
        QTest::newRow("letters") << "abc" << 0 << std::optional<int>();
        QTest::newRow("empty") << "" << 5 << std::optional<int>();
        QTest::newRow("a fraction") << "1.5" << 5 << std::optional<int>();
        QTest::newRow("beyond int") << "99999999999" << 0 << std::optional<int>();
        QTest::newRow("above the range") << "20000" << 0 << std::optional<int>(10000);
        QTest::newRow("below the range") << "-500" << 0 << std::optional<int>(-200);
        QTest::newRow("product limit") << "9000" << 300 << std::optional<int>(6667);
        QTest::newRow("product limit, negative partner")
            << "9000" << -300 << std::optional<int>(6667);
        QTest::newRow("product limit keeps the sign")
            << "-200" << 10001 << std::optional<int>(-200);
        QTest::newRow("limit by an exact quotient") << "5000" << 1600 << std::optional<int>(1250);
        QTest::newRow("limit to the nearest whole number")
            << "10000" << 1333 << std::optional<int>(1500);
        QTest::newRow("a half goes to the even neighbour")
            << "10000" << 1280 << std::optional<int>(1562);
        QTest::newRow("a half, negative value") << "-200" << 32000 << std::optional<int>(-62);
        QTest::newRow("exact limit stays") << "2000" << 1000 << std::optional<int>(2000);
    }
    void spinRules() {
        QFETCH(QString, text);
        QFETCH(int, partner);
        QFETCH(std::optional<int>, value);
        QCOMPARE(sizeSpinValue(text, partner), value);
    }

    void clock() {
        WorkingClock clock;
        QCOMPARE(clock.text(), QStringLiteral("00:00:00"));
        for (int i = 0; i < 3599; ++i) clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("00:59:59"));
        clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("01:00:00"));
        for (int i = 0; i < 5 * 60 + 9; ++i) clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("01:05:09"));
        for (long long i = 0; i < 99LL * 3600; ++i) clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("100:05:09"));
    }

    void filters() {
        const QStringList open = fileFilters(FileDialogKind::Open);
        const QStringList save = fileFilters(FileDialogKind::Save);
        QCOMPARE(open.size(), 12);
        QCOMPARE(open[FilterDiagram - 1], QStringLiteral("TAVO simulation diagram (*.vec)"));
        QCOMPARE(open[FilterGraphOrBitmap - 1], QStringLiteral("Graph (*.bmp; *.stm)"));
        QCOMPARE(open[FilterAllFiles - 1], QStringLiteral("All file types (*.*)"));
        QCOMPARE(open[FilterPlainText - 1], QStringLiteral("Plain text only (*.txt)"));
        QCOMPARE(save[FilterPlainText - 1], QStringLiteral("Plain text (*.txt)"));
        for (int i = 0; i < 12; ++i) {
            if (i != FilterPlainText - 1) QCOMPARE(save[i], open[i]);
        }
    }

    void documentKinds_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<ChildKind>>("open");
        QTest::addColumn<std::optional<ChildKind>>("commandLine");
        const std::optional<ChildKind> none;
        QTest::newRow("diagram in capitals")
            << "/data/MODEL.VEC" << std::optional(ChildKind::Diagram)
            << std::optional(ChildKind::Diagram);
        QTest::newRow("table") << "t.tbl" << std::optional(ChildKind::Table)
                               << std::optional(ChildKind::Table);
        QTest::newRow("graph") << "g.Stm" << std::optional(ChildKind::Graph)
                               << std::optional(ChildKind::Graph);
        QTest::newRow("bitmap") << "p.bmp" << std::optional(ChildKind::Graph)
                                << std::optional(ChildKind::Graph);
        QTest::newRow("text model")
            << "m.ptm" << std::optional(ChildKind::Text) << std::optional(ChildKind::Text);
        QTest::newRow("plain text")
            << "m.TXT" << std::optional(ChildKind::Text) << std::optional(ChildKind::Text);
        QTest::newRow("rich text: another kind, but text from the command line")
            << "r.rtf" << none << std::optional(ChildKind::Text);
        QTest::newRow("spreadsheet") << "s.xls" << none << none;
        QTest::newRow("no extension") << "/a.vec/model" << none << none;
        QTest::newRow("Windows path") << "c:\\data\\model.vec" << std::optional(ChildKind::Diagram)
                                      << std::optional(ChildKind::Diagram);
        QTest::newRow("quoted name") << "\"model.vec\"" << none << none;
    }
    void documentKinds() {
        QFETCH(QString, path);
        QFETCH(std::optional<ChildKind>, open);
        QFETCH(std::optional<ChildKind>, commandLine);
        QCOMPARE(kindForOpen(path), open);
        QCOMPARE(kindForCommandLine(path), commandLine);
    }
};

}  // namespace

std::unique_ptr<QObject> makeRulesTest() {
    return std::make_unique<RulesTest>();
}

#include "tst_rules.moc"
