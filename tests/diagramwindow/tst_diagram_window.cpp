// The diagram window as a child of the main window: its key lists, activation and
// deactivation, texts in both languages, the size spin edits, font and colour, copy and
// print.
#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "tests/diagramwindow/diagram_fixture.h"
#include "tests/diagramwindow/pixels.h"
#include "tests/diagramwindow/suites.h"

using namespace tavo;
using Window = diagramwindow::TDiagramWindow;
using tavo::ui::ToolbarKeys;

namespace {
QSize screenSize() {
    return QGuiApplication::primaryScreen()->size();
}
}  // namespace

class DiagramWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

  private slots:
    void newWindow() {
        DiagramFixture f;
        QCOMPARE(f.w().windowTitle(), QStringLiteral("Sơ đồ mô phỏng - Không tên"));
        QCOMPARE(f.frame.keyLists,
                 (QList<ToolbarKeys>{{.save = true, .copy = true, .sizes = true}}));
        QCOMPARE(f.w().size(), QSize(527, 340));
        QCOMPARE(f.w().font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(f.w().font().pixelSize(), 16);
        QVERIFY(!part<QToolButton>(f.w(), "UndoButton")->isEnabled());
        QCOMPARE(f.w().canvas().size(), screenSize());
        const QStringList order = {
            "Statebutton", "VarButton",          "ListFunction",    "ConstButton",   "XoaButton",
            "Conection",   "Danhdaudiemlienket", "PhamViDiemNoi",   "SoThuTuButton", "ExportModel",
            "CheckButton", "RunDiagram",         "TenBienTenYeuTo", "UndoButton"};
        QStringList found;
        for (QToolButton* button : f.w().findChildren<QToolButton*>()) {
            found << button->objectName();
            QCOMPARE(button->size(), QSize(24, 24));
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(found, order);
    }

    void keyListFollowsTheChanges() {
        DiagramFixture f;
        f.w().FormActivate();
        QCOMPARE(f.frame.lastKeyList(), (ToolbarKeys{.copy = true, .sizes = true}));
        f.place(&Window::StatebuttonClick, {100, 100});
        QCOMPARE(f.frame.lastKeyList(), (ToolbarKeys{.save = true, .copy = true, .sizes = true}));
        QVERIFY(f.w().save(dir.filePath(QStringLiteral("keys.vec"))));
        QCOMPARE(f.frame.lastKeyList(), (ToolbarKeys{.copy = true, .sizes = true}));
        f.drag({100, 100}, {120, 100});
        QCOMPARE(f.frame.lastKeyList(), (ToolbarKeys{.save = true, .copy = true, .sizes = true}));
    }

    void activationAndDeactivation() {
        DiagramFixture f;
        f.w().lastspinv = 40;
        f.w().lastspinh = -100;
        f.w().edit.iname = 0;
        f.w().FormActivate();
        const QSize canvas = screenSize() + QSize(-100, 40);
        QCOMPARE(f.w().canvas().size(), canvas);
        QCOMPARE(part<tavo::diagramwindow::PaintBox>(f.w(), "PaintBox1")->size(), canvas);
        QCOMPARE(f.frame.spinVertical, 40);
        QCOMPARE(f.frame.spinHorizontal, -100);
        QCOMPARE(f.frame.status[1], QStringLiteral("x:%1").arg(canvas.width()));
        QCOMPARE(f.frame.status[2], QStringLiteral("y:%1").arg(canvas.height()));
        QCOMPARE(f.frame.spinHints, (QStringList{QStringLiteral("Tăng/Giảm chiều cao sơ đồ"),
                                                 QStringLiteral("Tăng/Giảm chiều rộng sơ đồ")}));
        QCOMPARE(f.w().edit.iname, -1);
        f.w().FormDeactivate();
        QCOMPARE(f.frame.spinHints, (QStringList{QString(), QString()}));
        QVERIFY(f.frame.status[1].isEmpty());
        QVERIFY(f.frame.status[2].isEmpty());
    }

    void textsInBothLanguages() {
        DiagramFixture f;
        f.w().PathName = QStringLiteral("/x/model.vec");
        f.frame.setLanguage("English");
        f.w().languageChanged();
        QCOMPARE(f.w().windowTitle(), QStringLiteral("Simulation Diagram - model.vec"));
        QCOMPARE(part<QToolButton>(f.w(), "XoaButton")->toolTip(), QStringLiteral("Delete"));
        QCOMPARE(part<QToolButton>(f.w(), "Conection")->toolTip(),
                 QStringLiteral("Draw a conection"));
        QCOMPARE(part<QToolButton>(f.w(), "ExportModel")->toolTip(),
                 QStringLiteral("Export the model "));
        QCOMPARE(f.frame.spinHints.at(0), QStringLiteral("Increase/Reduce diagram height"));
        f.frame.setLanguage("Vietnamese");
        f.w().languageChanged();
        QCOMPARE(part<QToolButton>(f.w(), "Danhdaudiemlienket")->toolTip(),
                 QStringLiteral("Hiển thị/Bỏ khong liên kết"));
        QCOMPARE(part<QToolButton>(f.w(), "UndoButton")->toolTip(), QStringLiteral("Đảo ngược"));
    }

    void spinEditsResizeTheCanvas() {
        DiagramFixture f;
        QCOMPARE(f.w().spinChanged(1, 300), 300);
        QCOMPARE(f.w().spinChanged(0, -200), -200);
        QCOMPARE(f.w().canvas().size(), screenSize() + QSize(300, -200));
        QCOMPARE(part<tavo::diagramwindow::PaintBox>(f.w(), "PaintBox1")->size(),
                 f.w().canvas().size());
    }

    // The canvas writes with the chosen font and colour, which also go to the element
    // dialogs through the main window. (The second element placed is the selected one, whose
    // texts stand in white on the selection's blue.)
    void fontAndColour() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.place(&Window::StatebuttonClick, {300, 100});
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPixelSize(30);
        f.w().applyFont(big);
        QCOMPARE(f.frame.canvasFontValue.pixelSize(), 30);
        QVERIFY(inkIn(f.w().canvas(), QRect(80, 140, 20, 10)));
        f.w().applyColor(QColor(0, 200, 0));
        QCOMPARE(f.frame.canvasFontColorValue, QColor(0, 200, 0));
        QVERIFY(hasColor(f.w().canvas(), QRect(80, 120, 60, 34), qRgb(0, 200, 0)));
    }

    void copyPutsTheCanvasOnTheClipboard() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.w().command(tavo::ui::WindowCommand::Copy)->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), f.w().canvas().size());
        QCOMPARE(pixelAt(copied, 80, 100), kRed);
    }

    void printsTheWindow() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        const QString pdf = dir.filePath(QStringLiteral("diagram.pdf"));
        f.frame.printer().setOutputFormat(QPrinter::PdfFormat);
        f.frame.printer().setOutputFileName(pdf);
        f.frame.scripted().printAnswers.push_back(true);  // the file's name is shown first
        f.w().command(tavo::ui::WindowCommand::Print)->trigger();
        QVERIFY(readFile(pdf).startsWith("%PDF"));
    }
};

std::unique_ptr<QObject> makeDiagramWindowTest() {
    return std::make_unique<DiagramWindowTest>();
}

#include "tst_diagram_window.moc"
