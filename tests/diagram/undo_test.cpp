/*
 * Checks the single-level undo of a diagram. prepareUndo stores the element and connection lists,
 * Undo trades them with the live lists, and NoUndo or takeOpened drops the stored copy. Each test
 * starts from the same two linked elements and takes the snapshot before it edits.
 */
#include <gtest/gtest.h>

#include "diagram/links.h"
#include "diagram/vec_file.h"
#include "tests/diagram/diagram_builder.h"

using namespace tavo;
using tavo::testing::DiagramBuilder;

namespace {

// Element 1 feeds element 0, so element 0 holds 1 in InVar and the only connection has index 0.
DiagramBuilder stateFedByListed() {
    DiagramBuilder b;
    b.add(kStateKind, 0, 0);
    b.add(kListedKind, 100, 0);
    EXPECT_EQ(b.link(1, 0), LinkOutcome::Allowed);
    return b;
}

}  // namespace

TEST(UndoTest, TwoUndosAfterADeletionLeaveItDeleted) {
    DiagramBuilder b = stateFedByListed();
    const Diagram whole = b.d;
    prepareUndo(b.d);
    deleteElement(b.d, 1);
    const Diagram deleted = b.d;
    // Cleared so that the check below shows Undo itself marking the diagram as modified.
    b.d.Modified = false;

    ASSERT_TRUE(Undo(b.d));
    EXPECT_EQ(b.d.Elements, whole.Elements);
    EXPECT_EQ(b.d.Conections, whole.Conections);
    EXPECT_TRUE(b.d.Modified);
    EXPECT_TRUE(b.d.UndoEnabled);

    // The first Undo left the deleted state as the new snapshot, so the second one acts as a redo.
    ASSERT_TRUE(Undo(b.d));
    EXPECT_EQ(b.d.Elements, deleted.Elements);
    EXPECT_EQ(b.d.Conections, deleted.Conections);
}

TEST(UndoTest, TheSnapshotIsIndependentOfTheLiveDiagram) {
    DiagramBuilder b = stateFedByListed();
    prepareUndo(b.d);
    // The edits reach vectors nested in the elements as well as a plain connection field, so a
    // snapshot sharing any of this storage would show them.
    b.d.Elements[0].InVar.push_back(7);
    b.d.Elements[1].LFtime[0] = 42;
    b.d.Conections[0].EndX = -1;
    EXPECT_EQ(b.d.UndoElements[0].InVar, std::vector<std::int32_t>{1});
    EXPECT_EQ(b.d.UndoElements[1].LFtime[0], 0.0);
    EXPECT_NE(b.d.UndoConections[0].EndX, -1);
}

TEST(UndoTest, UndoKeepsTheSelectionAndTheCheckFlag) {
    DiagramBuilder b = stateFedByListed();
    prepareUndo(b.d);
    deleteConection(b.d, 0);
    // Set after the snapshot: if Undo restored these two along with the lists, the values would be
    // lost.
    b.d.Selected = 1;
    b.d.SchemaGood = true;
    ASSERT_TRUE(Undo(b.d));
    EXPECT_EQ(b.d.Selected, 1);
    EXPECT_TRUE(b.d.SchemaGood);
}

TEST(UndoTest, WithoutASnapshotUndoChangesNothing) {
    DiagramBuilder b = stateFedByListed();
    prepareUndo(b.d);
    NoUndo(b.d);
    EXPECT_FALSE(b.d.UndoEnabled);
    EXPECT_TRUE(b.d.UndoElements.empty() && b.d.UndoConections.empty());
    const Diagram before = b.d;
    b.d.Modified = false;
    EXPECT_FALSE(Undo(b.d));
    EXPECT_EQ(b.d.Elements, before.Elements);
    EXPECT_FALSE(b.d.Modified);
}

TEST(UndoTest, OpeningAFileReplacesTheListsAndClearsTheSnapshot) {
    DiagramBuilder window = stateFedByListed();
    prepareUndo(window.d);
    // Both flags start true to show that takeOpened resets Modified but leaves SchemaGood set.
    window.d.SchemaGood = true;
    window.d.Modified = true;
    DiagramBuilder file;
    file.add(kConstKind, 5, 5);
    file.d.Sothutu = true;
    file.d.CrD = 5;
    takeOpened(window.d, file.d);
    EXPECT_EQ(window.d.Elements, file.d.Elements);
    EXPECT_TRUE(window.d.Conections.empty());
    EXPECT_TRUE(window.d.Sothutu);
    EXPECT_EQ(window.d.CrD, 5);
    EXPECT_FALSE(window.d.Modified);
    EXPECT_FALSE(window.d.UndoEnabled);
    EXPECT_TRUE(window.d.UndoElements.empty());
    EXPECT_TRUE(window.d.SchemaGood);
}
