// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gridmoor {
namespace {

using testing::OpenGrid;

// The text puts 5 in cell 0 and 9 in cell 80, 81 characters in all. Cell 1 shares row 0 with the 5
// yet keeps all nine candidates, so preparing empties only the filled cells' own masks. Givens are
// flagged -1 and other cells 0.
TEST(EngineState, PreparingCountsFilledCellsAndClearsTheirCandidates) {
    EngineState s = testing::PuzzleGrid("5" + std::string(79, '0') + "9");
    EXPECT_EQ(s.fillCount, 2);
    EXPECT_EQ(s.candidates[0], 0u);
    EXPECT_EQ(s.candidates[80], 0u);
    EXPECT_EQ(s.candidates[1], testing::Symbols("123456789"));
    EXPECT_EQ(s.givenFlags[0], -1);
    EXPECT_EQ(s.givenFlags[1], 0);
}

// Cell 40 is row 4, column 4, box 4 and the centre of both diagonals, so with Sudoku X on, one
// placement marks five houses. Step records start at index 1 of solveOrder.
TEST(EngineState, PlaceRecordsTheStepAndMarksEveryHouseOfTheCell) {
    EngineState s = OpenGrid(true);
    Place(s, 40, 7, {});
    EXPECT_EQ(s.gridValues[40], 7);
    EXPECT_EQ(s.fillCount, 1);
    EXPECT_EQ(s.stepCount, 1);
    EXPECT_EQ(s.solveOrder[1], 40);
    const Geometry& g = s.g();
    for (int house : {g.rowHouse(4), g.colHouse(4), g.boxHouse(4), g.mainDiagonal(), g.antiDiagonal()})
        EXPECT_TRUE(IsPlaced(s, house, 7)) << house;
    EXPECT_FALSE(IsPlaced(s, g.rowHouse(3), 7));
}

// The snapshot is taken after one placement, so restoring it keeps that step: both counts go back
// to 1, not 0.
TEST(EngineState, RestoringASnapshotPutsBackEverythingTheTrialChanged) {
    EngineState s = OpenGrid();
    Place(s, 0, 1, {});
    const Snapshot snap = TakeSnapshot(s);
    const EngineState before = s;
    Place(s, 10, 2, {});
    Place(s, 20, 3, {});
    s.candidates[30] = 0;
    RestoreSnapshot(s, snap);
    EXPECT_EQ(s.gridValues, before.gridValues);
    EXPECT_EQ(s.candidates, before.candidates);
    EXPECT_EQ(s.placed, before.placed);
    EXPECT_EQ(s.fillCount, 1);
    EXPECT_EQ(s.stepCount, 1);
    EXPECT_EQ(s.solveOrder, before.solveOrder);
}

TEST(EngineState, ConsistencyFailsOnlyForAnEmptyCellWithoutCandidates) {
    EngineState s = OpenGrid();
    EXPECT_TRUE(CheckConsistency(s));
    Place(s, 5, 4, {});
    s.candidates[5] = 0;
    EXPECT_TRUE(CheckConsistency(s)) << "a filled cell has no candidates by rule";
    s.candidates[6] = 0;
    EXPECT_FALSE(CheckConsistency(s));
    EXPECT_FALSE(s.consistentFlag);
}

// Cells 0 and 80 lie in different rows, columns and boxes and share only the main diagonal. Cells
// 0 and 8 share row 0, which counts whatever the variant.
TEST(EngineState, HouseValidityLooksAtDiagonalsOnlyUnderSudokuX) {
    for (bool sudokuX : {false, true}) {
        EngineState s = OpenGrid(sudokuX);
        Place(s, 0, 3, {});
        Place(s, 80, 3, {});  // both on the main diagonal, no other shared house
        EXPECT_EQ(HousesAreValid(s), !sudokuX);
    }
    EngineState s = OpenGrid();
    Place(s, 0, 3, {});
    Place(s, 8, 3, {});
    EXPECT_FALSE(HousesAreValid(s));
}

}  // namespace
}  // namespace gridmoor
