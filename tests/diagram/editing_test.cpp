/*
 * Drives the diagram editor by calling its mouse handlers and tool button functions directly, and
 * checks what each gesture leaves in the diagram and in the edit state. The handlers of a test
 * share one Diagram and one EditState, so a gesture has to run as press, moves, release for the
 * next one to start properly. Dragging an element or the whole diagram gives only a preview until
 * the release, while dragging a label or a connection's begin point changes the diagram during the
 * move. The expected numbers rest on state and intermediate outlines that lie 20 from the centre
 * along each axis.
 */
#include <gtest/gtest.h>

#include "diagram/editing.h"

using namespace tavo;

namespace {

class EditingTest : public ::testing::Test {
  protected:
    Diagram d;
    EditState s;

    // The fixed false is the flag that makes the handler ignore a press, and the prefix gives the
    // first element the name "Element 0".
    EditEffect press(std::int64_t x, std::int64_t y, bool shift = false) {
        return PaintBox1MouseDown(d, s, {x, y}, shift, false, "Element ");
    }
    EditEffect move(std::int64_t x, std::int64_t y) { return PaintBox1MouseMove(d, s, {x, y}); }
    EditEffect release(std::int64_t x, std::int64_t y) { return PaintBox1MouseUp(d, s, {x, y}); }

    // The press inserts the element and uses up the chosen kind, so each call has to choose it
    // again.
    void place(std::string_view kind, std::int64_t x, std::int64_t y) {
        chooseElementKind(s, kind);
        press(x, y);
        release(x, y);
    }

    // A state element at (100, 100) linked to an intermediate element at (300, 100).
    void placeLinkedPair() {
        place(kStateKind, 100, 100);
        place(kVarKind, 300, 100);
        connectAlongTheAxis(100, 300, 100);
    }

    // The drag of connect mode from the element centred at (fromX, y) to the one at (toX, y).
    EditEffect connectAlongTheAxis(std::int64_t fromX, std::int64_t toX, std::int64_t y) {
        const std::int64_t dir = toX > fromX ? 1 : -1;
        ConectionClick(s);
        // From 100 to 300 the mouse goes through 100, 110, 200 and 290. 110 is still inside the
        // source, 200 is outside both elements and fixes the begin point, and 290 is inside the
        // target, whose outline starts at 280. That last move finds the target which the release
        // then links.
        press(fromX, y);
        move(fromX + 10 * dir, y);
        move((fromX + toX) / 2, y);
        move(toX - 10 * dir, y);
        return release(toX - 10 * dir, y);
    }
};

}  // namespace

TEST_F(EditingTest, APressWithAKindChosenInsertsOneElement) {
    chooseElementKind(s, kStateKind);
    const EditEffect fx = PaintBox1MouseDown(d, s, {100, 100}, false, false, "Yếu tố ");
    EXPECT_TRUE(fx.repaint);
    ASSERT_EQ(d.Elements.size(), 1u);
    // The name is the caller's prefix followed by the element's index, here 0.
    EXPECT_EQ(d.Elements[0].Name, "Yếu tố 0");
    EXPECT_EQ(d.Selected, 0);
    EXPECT_TRUE(s.ToPaint.empty());
    // The first press cleared ToPaint, so this one on empty ground inserts nothing and only drops
    // the selection to -1.
    press(200, 200);
    EXPECT_EQ(d.Elements.size(), 1u);
    EXPECT_EQ(d.Selected, -1);
}

TEST_F(EditingTest, PlaceConnectDragDeleteAndUndo) {
    placeLinkedPair();
    ASSERT_EQ(d.Conections.size(), 1u);
    // The source centre comes first, then the begin point at 100 + 20, the end point at 300 - 20,
    // and the indices of source and target.
    EXPECT_EQ(d.Conections[0], (TConection{100, 100, 120, 100, 280, 100, 0, 1}));
    EXPECT_EQ(d.Elements[0].OutVar, std::vector<std::int32_t>{1});
    EXPECT_FALSE(s.Conecting);

    press(300, 100);
    const EditEffect preview = move(300, 150);
    ASSERT_TRUE(preview.preview && preview.preview->outline);
    EXPECT_EQ(preview.preview->outline->centre, (Point{300, 150}));
    EXPECT_EQ(preview.preview->outline->kind, ElementKind::Intermediate);
    // The move has only drawn an outline at the new place; the element itself moves on release.
    EXPECT_EQ(d.Elements[1].CenterY, 100);
    release(300, 150);
    EXPECT_EQ(d.Elements[1].CenterY, 150);
    // The end point shifts by the same 50 as its element and keeps its place on the outline, while
    // the begin point stays with the source.
    EXPECT_EQ(d.Conections[0], (TConection{100, 100, 120, 100, 280, 150, 0, 1}));

    const Diagram beforeDelete = d;
    XoaButtonClick(s);
    EXPECT_TRUE(press(300, 150).repaint);
    release(300, 150);
    EXPECT_EQ(d.Elements.size(), 1u);
    // The connection has to go with its element, as it refers to elements by index.
    EXPECT_TRUE(d.Conections.empty());
    EXPECT_FALSE(s.Deleting);
    ASSERT_TRUE(d.UndoEnabled);
    Undo(d);
    EXPECT_EQ(d.Elements, beforeDelete.Elements);
    EXPECT_EQ(d.Conections, beforeDelete.Conections);
}

TEST_F(EditingTest, ConnectingShowsTheBeginPointFixedWhereTheMouseLeftTheOutline) {
    place(kStateKind, 100, 100);
    place(kVarKind, 300, 100);
    ConectionClick(s);
    const EditEffect atPress = press(100, 100);
    ASSERT_TRUE(atPress.preview);
    // With the mouse exactly on the centre there is no direction to follow, and the point shown is
    // the top of the outline, 100 - 20.
    EXPECT_EQ(atPress.preview->circles, std::vector<Point>{(Point{100, 80})});
    const EditEffect inside = move(110, 100);
    EXPECT_EQ(inside.preview->circles, std::vector<Point>{(Point{120, 100})});
    EXPECT_EQ(s.trongngoai, "trong");
    const EditEffect outside = move(200, 100);
    EXPECT_EQ(s.trongngoai, "ngoai");
    // The begin point keeps the place found by the last move inside, so moving on to x = 200
    // changes only the end of the dotted line.
    EXPECT_EQ(s.FixCr, (Point{120, 100}));
    ASSERT_TRUE(outside.preview->dottedConection);
    EXPECT_EQ(outside.preview->dottedConection->end, (Point{200, 100}));
    EXPECT_FALSE(s.Conected);
    const EditEffect over = move(290, 100);
    EXPECT_TRUE(s.Conected);
    // The mouse is at 290, inside the target, so the end snaps to the outline at 280 instead of
    // following the mouse.
    EXPECT_EQ(over.preview->dottedConection->end, (Point{280, 100}));
    EXPECT_TRUE(over.toolbar);
}

TEST_F(EditingTest, RefusedLinksReportTheirMessage) {
    place(kConstKind, 100, 100);
    place(kVarKind, 300, 100);
    EXPECT_FALSE(connectAlongTheAxis(100, 300, 100).refusedLink);
    EXPECT_EQ(connectAlongTheAxis(100, 300, 100).refusedLink, LinkOutcome::AlreadyExists);
    // The constant is refused as a target whatever its existing link, which runs the other way.
    EXPECT_EQ(connectAlongTheAxis(300, 100, 100).refusedLink, LinkOutcome::ConstantTarget);
    EXPECT_EQ(d.Conections.size(), 1u);
}

// A press and release on an element in connect mode, without a move in between, must not
// reuse the target of the connection drawn before.
TEST_F(EditingTest, AConnectingClickWithoutAMoveLinksNothing) {
    placeLinkedPair();
    place(kStateKind, 100, 300);
    ConectionClick(s);
    press(100, 300);
    release(100, 300);
    EXPECT_EQ(d.Conections.size(), 1u);
    // Connect mode ends with the release even when no link was made.
    EXPECT_FALSE(s.Conecting);
}

TEST_F(EditingTest, ShiftMovesTheWholeDiagram) {
    placeLinkedPair();
    d.Modified = false;
    press(10, 10, true);
    const EditEffect preview = move(25, 10);
    ASSERT_TRUE(preview.preview && preview.preview->shiftLine);
    EXPECT_EQ(preview.preview->shiftLine->second, (Point{25, 10}));
    EXPECT_EQ(d.Elements[0].CenterX, 100);
    release(40, 10);
    // The shift is the whole way from press to release, 40 - 10 = 30, not the 15 reached by the
    // move.
    EXPECT_EQ(d.Elements[0].CenterX, 130);
    EXPECT_EQ(d.Elements[1].CenterX, 330);
    EXPECT_EQ(d.Conections[0], (TConection{130, 100, 150, 100, 310, 100, 0, 1}));
    EXPECT_TRUE(d.Modified);
    EXPECT_FALSE(s.MyShiftBool);
}

TEST_F(EditingTest, ALabelStopsAtItsLimitInOneDirectionOnly) {
    place(kStateKind, 100, 100);
    d.Modified = false;
    press(85, 125);
    EXPECT_EQ(s.iname, 0);
    move(135, 125);
    // This move goes 50 to the right and leaves nameDX at 30. The next goes 25 further right and
    // 10 down: nameDX stays at 30, yet nameDY still changes. The release applies its own last 5
    // down, giving 35.
    EXPECT_EQ(d.Elements[0].nameDX, 30);
    EXPECT_TRUE(d.Modified);
    move(160, 135);
    EXPECT_EQ(d.Elements[0].nameDX, 30);
    EXPECT_EQ(d.Elements[0].nameDY, 30);
    release(165, 140);
    EXPECT_EQ(d.Elements[0].nameDX, 30);
    EXPECT_EQ(d.Elements[0].nameDY, 35);
    EXPECT_EQ(s.iname, -1);
}

TEST_F(EditingTest, AfterTheLastElementIsDeletedMovesOnlyRepaint) {
    place(kListedKind, 100, 100);
    XoaButtonClick(s);
    press(100, 100);
    EXPECT_TRUE(d.Elements.empty());
    // With no element left, mouse_move_up drops to 0 and the move has nothing to drag or preview.
    // Placing an element sets it to 1 again.
    EXPECT_EQ(s.mouse_move_up, 0);
    const EditEffect fx = move(120, 100);
    EXPECT_TRUE(fx.repaint);
    EXPECT_FALSE(fx.preview);
    release(120, 100);
    place(kConstKind, 50, 50);
    EXPECT_EQ(s.mouse_move_up, 1);
}

TEST_F(EditingTest, DeletingAtTheEndPointTakesNoSnapshot) {
    placeLinkedPair();
    XoaButtonClick(s);
    // One off the end point at (280, 100) still hits it. Neither placing, linking nor this
    // deletion fills the undo snapshot, so Undo returns false.
    press(281, 101);
    EXPECT_TRUE(d.Conections.empty());
    EXPECT_EQ(d.Elements.size(), 2u);
    EXPECT_FALSE(d.UndoEnabled);
    EXPECT_FALSE(Undo(d));
}

TEST_F(EditingTest, DeletingAtTheBeginPointTakesASnapshot) {
    placeLinkedPair();
    XoaButtonClick(s);
    press(121, 99);
    EXPECT_TRUE(d.Conections.empty());
    EXPECT_TRUE(d.UndoEnabled);
    EXPECT_TRUE(Undo(d));
    EXPECT_EQ(d.Conections.size(), 1u);
}

TEST_F(EditingTest, DeleteModeEndsOnAPressOnNothing) {
    place(kStateKind, 100, 100);
    XoaButtonClick(s);
    // The mode is dropped although nothing was hit, so a later press cannot delete by surprise.
    press(500, 500);
    EXPECT_FALSE(s.Deleting);
    EXPECT_EQ(d.Elements.size(), 1u);
}

TEST_F(EditingTest, ABeginPointFollowsTheSourceOutline) {
    placeLinkedPair();
    d.Modified = false;
    press(120, 100);
    EXPECT_TRUE(s.DownOnCrossPoint);
    // The begin point lies on the source's outline, and there the point takes the press before the
    // element does.
    EXPECT_FALSE(s.DownOnSelected);
    move(100, 50);
    EXPECT_EQ(d.Conections[0].BeginY, 80);
    // The begin point has already moved to the top of the outline, but Modified waits for the
    // release.
    EXPECT_FALSE(d.Modified);
    release(130, 90);
    EXPECT_EQ(d.Conections[0].BeginX, 120);
    // From the centre (100, 100) the mouse is 30 right and 10 up. That line meets the right side
    // at x = 120, where it has risen 10 * 20 / 30, about 6.67, which gives 93.
    EXPECT_EQ(d.Conections[0].BeginY, 93);
    EXPECT_TRUE(d.Modified);
    EXPECT_EQ(d.Elements[0].CenterX, 100);
}

TEST_F(EditingTest, AnEndPointFollowsTheTargetOutline) {
    placeLinkedPair();
    press(279, 100);
    EXPECT_TRUE(s.DownOnCrossToPoint);
    // The mouse is straight above the target's centre, so the end lands on the top of its outline,
    // 100 - 20, without a move in between.
    release(300, 0);
    EXPECT_EQ(d.Conections[0].EndX, 300);
    EXPECT_EQ(d.Conections[0].EndY, 80);
}

TEST_F(EditingTest, PressesAreIgnoredWhileAGraphDrawsAndAfterADoubleClick) {
    chooseElementKind(s, kStateKind);
    PaintBox1MouseDown(d, s, {100, 100}, false, true, "Element ");
    EXPECT_TRUE(d.Elements.empty());
    s.afterDbClick = true;
    press(100, 100);
    EXPECT_TRUE(d.Elements.empty());
    // The flag swallows a single press. The kind stays chosen through both ignored presses, so the
    // third one inserts the element.
    EXPECT_FALSE(s.afterDbClick);
    press(100, 100);
    EXPECT_EQ(d.Elements.size(), 1u);
}

TEST_F(EditingTest, ToolButtonsSetModesAndDisplayToggles) {
    chooseElementKind(s, kVarKind);
    XoaButtonClick(s);
    EXPECT_TRUE(s.Deleting);
    // The modes exclude each other: each tool button clears what the one before had set, here the
    // kind to insert.
    EXPECT_TRUE(s.ToPaint.empty());
    ConectionClick(s);
    EXPECT_TRUE(s.Conecting);
    EXPECT_FALSE(s.Deleting);
    DanhdaudiemlienketClick(d, s);
    EXPECT_FALSE(s.Conecting);
    EXPECT_TRUE(d.DiemNoiCuoi);
    PhamViDiemNoiClick(d);
    EXPECT_EQ(d.CrD, 5);
    PhamViDiemNoiClick(d);
    // The second click brings back 3, so the button switches between two values.
    EXPECT_EQ(d.CrD, 3);
    SoThuTuButtonClick(d, s);
    TenBienTenYeuToClick(d);
    EXPECT_TRUE(d.Sothutu && d.tenbien && d.Modified);
}
