// Editing with the mouse on the window's paint area: synthetic presses, moves and
// releases, checked on the diagram's data, the previews and the messages shown.
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "tests/diagramwindow/diagram_fixture.h"
#include "tests/diagramwindow/pixels.h"
#include "tests/diagramwindow/suites.h"

using namespace tavo;
using Window = diagramwindow::TDiagramWindow;
using tavo::ui::ToolbarKeys;

class EditingTest : public QObject {
    Q_OBJECT

  private slots:
    void placeConnectDragDeleteUndo() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.place(&Window::VarButtonClick, {250, 100});
        QCOMPARE(f.d().Elements.size(), 2u);
        QCOMPARE(f.d().Elements[0].VarKind, std::string("state_"));
        QCOMPARE(f.d().Elements[0].Name, std::string("Yếu tố 0"));
        QCOMPARE(f.d().Elements[1].VarKind, std::string("var___"));
        QCOMPARE(f.d().Elements[1].CenterX, 250);
        QCOMPARE(f.d().Selected, 1);

        // From inside the state out to the intermediate element: the begin point is fixed
        // where the mouse leaves the square, the end point lies on the diamond.
        f.connectDrag({100, 100}, {240, 100});
        QCOMPARE(f.d().Conections.size(), 1u);
        const TConection c = f.d().Conections[0];
        QCOMPARE((std::array{c.FromCenterX, c.FromCenterY, c.BeginX, c.BeginY, c.EndX, c.EndY,
                             c.FromE, c.ToE}),
                 (std::array{100, 100, 120, 100, 230, 100, 0, 1}));
        QCOMPARE(f.d().Elements[1].InVar, std::vector<std::int32_t>{0});
        QVERIFY(!f.w().edit.Conecting);

        // Dragging the intermediate element takes the connection's end along.
        f.drag({250, 100}, {250, 150});
        QCOMPARE(f.d().Elements[1].CenterY, 150);
        QCOMPARE(f.d().Conections[0].EndY, 150);
        QCOMPARE(f.d().Conections[0].BeginY, 100);

        // Deleting the state element takes its connection; the other element moves down.
        f.w().XoaButtonClick();
        f.click({100, 100});
        QCOMPARE(f.d().Elements.size(), 1u);
        QCOMPARE(f.d().Elements[0].VarKind, std::string("var___"));
        QVERIFY(f.d().Conections.empty());
        QVERIFY(f.d().Elements[0].InVar.empty());
        QVERIFY(part<QToolButton>(f.w(), "UndoButton")->isEnabled());

        part<QToolButton>(f.w(), "UndoButton")->click();
        QCOMPARE(f.d().Elements.size(), 2u);
        QCOMPARE(f.d().Conections.size(), 1u);
        QCOMPARE(f.d().Elements[1].CenterY, 150);
        QVERIFY(f.d().Modified);
        QVERIFY(f.frame.lastKeyList().save);
    }

    // The link rules speak through the window's messages, in the current language.
    void refusedLinksShowTheirMessage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("vi") << QStringLiteral("Vietnamese")
                            << QStringLiteral("Không liên kết với hằng được");
        QTest::newRow("en") << QStringLiteral("English")
                            << QStringLiteral("Can not link to a constant element...");
    }
    void refusedLinksShowTheirMessage() {
        QFETCH(QString, language);
        QFETCH(QString, message);
        DiagramFixture f(language.toStdString());
        f.place(&Window::VarButtonClick, {100, 100});
        f.place(&Window::ConstButtonClick, {250, 100});
        f.click({100, 100});
        f.connectDrag({100, 100}, {240, 100});
        QVERIFY(f.d().Conections.empty());
        QCOMPARE(f.frame.scripted().messages, std::vector<QString>{message});
        QCOMPARE(f.d().Elements[0].Name, language == QStringLiteral("English")
                                             ? std::string("Element 0")
                                             : std::string("Yếu tố 0"));
    }

    // While an element is dragged the paint area shows its dotted outline at the mouse on
    // a copy; the canvas itself changes only at the release.
    void draggingShowsAnOutlinePreview() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        const QImage before = f.w().canvas();
        f.press({100, 100});
        f.move({200, 150});
        QCOMPARE(f.w().canvas(), before);
        const QImage& shown = f.w().shownPicture();
        QVERIFY(hasColor(shown, QRect(180, 130, 1, 40), kBlue));
        QCOMPARE(pixelAt(shown, 200, 150), kWhite);
        QCOMPARE(pixelAt(shown, 80, 100), kRed);
        f.release({200, 150});
        QCOMPARE(pixelAt(f.w().shownPicture(), 180, 150), kRed);
        QCOMPARE(pixelAt(f.w().shownPicture(), 80, 100), kWhite);
    }

    // Shift moves the whole diagram; the mouse shows a green line meanwhile.
    void shiftMovesTheWholeDiagram() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.place(&Window::VarButtonClick, {250, 100});
        f.connectDrag({100, 100}, {240, 100});
        f.d().Modified = false;
        f.press({300, 300}, Qt::ShiftModifier);
        f.move({330, 300});
        QVERIFY(hasColor(f.w().shownPicture(), QRect(300, 299, 30, 3), kGreen));
        f.release({330, 300});
        QCOMPARE(f.d().Elements[0].CenterX, 130);
        QCOMPARE(f.d().Elements[1].CenterX, 280);
        const TConection& c = f.d().Conections[0];
        QCOMPARE((std::array{c.FromCenterX, c.BeginX, c.EndX}), (std::array{130, 150, 260}));
        QVERIFY(f.d().Modified);
    }

    // A label follows the mouse within its limits.
    void labelDrag() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {300, 300});
        f.press({285, 325});
        f.move({285, 345});
        f.move({285, 355});
        f.move({285, 400});
        f.release({290, 420});
        QCOMPARE(f.d().Elements[0].nameDY, 50);
        QCOMPARE(f.d().Elements[0].nameDX, -15);
        f.press({285, 355});
        f.move({185, 355});
        f.release({120, 360});
        QCOMPARE(f.d().Elements[0].nameDX, -115);
        QCOMPARE(f.d().Elements[0].nameDY, 50);
    }

    // A connection's begin point dragged round its source lands on the outline.
    void beginPointDrag() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.place(&Window::VarButtonClick, {250, 100});
        f.connectDrag({100, 100}, {240, 100});
        f.drag({120, 100}, {100, 40});
        const TConection& c = f.d().Conections[0];
        QCOMPARE((std::array{c.BeginX, c.BeginY}), (std::array{100, 80}));
    }

    // The tool buttons do nothing while the program is busy, except Undo.
    void toolsWaitWhileBusy() {
        DiagramFixture f;
        f.frame.session().busy.RFBusy = true;
        f.w().StatebuttonClick();
        f.w().SoThuTuButtonClick();
        QCOMPARE(f.frame.scripted().busyShown, 2);
        QVERIFY(f.w().edit.ToPaint.empty());
        QVERIFY(!f.d().Sothutu);
    }

    // A press while a graph is drawn is ignored.
    void pressIgnoredWhileAGraphDraws() {
        DiagramFixture f;
        f.w().StatebuttonClick();
        f.frame.session().busy.BFBusy = true;
        f.click({100, 100});
        QVERIFY(f.d().Elements.empty());
    }

    void displayTogglesRepaintAndMarkTheChange() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.d().Modified = false;
        const QImage before = f.w().canvas();
        part<QToolButton>(f.w(), "SoThuTuButton")->click();
        QVERIFY(f.d().Sothutu);
        QVERIFY(f.d().Modified);
        QVERIFY(f.w().canvas() != before);
        QCOMPARE(f.frame.lastKeyList(), (ToolbarKeys{.save = true, .copy = true, .sizes = true}));
        part<QToolButton>(f.w(), "PhamViDiemNoi")->click();
        QCOMPARE(f.d().CrD, 5);
        part<QToolButton>(f.w(), "TenBienTenYeuTo")->click();
        QVERIFY(f.d().tenbien);
        part<QToolButton>(f.w(), "Danhdaudiemlienket")->click();
        QVERIFY(f.d().DiemNoiCuoi);
    }

    // A double click reports the element under it; the receiver's finish makes the window
    // ignore the double click's second press.
    void doubleClickHook() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.place(&Window::ConstButtonClick, {250, 100});
        QSignalSpy spy(&f.w(), &Window::elementDoubleClicked);
        Window* w = &f.w();
        connect(w, &Window::elementDoubleClicked, w, [w](int) { w->finishDoubleClick(); });
        f.click({400, 300});
        f.secondClick({400, 300});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), -1);
        f.click({100, 100});
        // Were the second press not ignored, it would insert a state element.
        f.w().StatebuttonClick();
        f.secondClick({100, 100});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
        QCOMPARE(f.d().Elements.size(), 2u);
        QVERIFY(!f.w().edit.afterDbClick);
        QCOMPARE(f.w().edit.ToPaint, std::string("state_"));
    }

    void requestButtonsWaitForTheirReceivers() {
        DiagramFixture f;
        QVERIFY(!part<QToolButton>(f.w(), "CheckButton")->isEnabled());
        QVERIFY(!part<QToolButton>(f.w(), "ExportModel")->isEnabled());
        QVERIFY(!part<QToolButton>(f.w(), "RunDiagram")->isEnabled());
        int checks = 0;
        const auto connection = connect(&f.w(), &Window::checkRequested, [&] { ++checks; });
        QCoreApplication::processEvents();
        QVERIFY(part<QToolButton>(f.w(), "CheckButton")->isEnabled());
        QVERIFY(!part<QToolButton>(f.w(), "RunDiagram")->isEnabled());
        part<QToolButton>(f.w(), "CheckButton")->click();
        QCOMPARE(checks, 1);
        f.frame.session().busy.SFBusy = true;
        part<QToolButton>(f.w(), "CheckButton")->click();
        QCOMPARE(checks, 1);
        disconnect(connection);
        QCoreApplication::processEvents();
        QVERIFY(!part<QToolButton>(f.w(), "CheckButton")->isEnabled());
    }

    // After the last element is deleted, moves only repaint until an element is inserted.
    void deletingTheLastElement() {
        DiagramFixture f;
        f.place(&Window::StatebuttonClick, {100, 100});
        f.w().XoaButtonClick();
        f.click({100, 100});
        QVERIFY(f.d().Elements.empty());
        QCOMPARE(f.w().edit.mouse_move_up, 0);
        QCOMPARE(f.d().Selected, -1);
        f.place(&Window::ConstButtonClick, {50, 50});
        QCOMPARE(f.w().edit.mouse_move_up, 1);
        f.drag({50, 50}, {80, 50});
        QCOMPARE(f.d().Elements[0].CenterX, 80);
    }
};

std::unique_ptr<QObject> makeEditingTest() {
    return std::make_unique<EditingTest>();
}

#include "tst_editing.moc"
