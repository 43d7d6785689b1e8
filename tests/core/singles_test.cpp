// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/techniques.h"
#include "engine_fixture.h"

namespace gridmoor {
namespace {

using testing::CellsWith;
using testing::OpenGrid;
using testing::PuzzleGrid;
using testing::SetCandidates;
using testing::SolveOrderOf;
using ::testing::ElementsAre;

// Givens as (cell, value) on an otherwise empty 9 × 9 line.
std::string Givens(std::initializer_list<std::pair<int, char>> givens) {
    std::string text(81, '0');
    for (auto [cell, value] : givens) text[cell] = value;
    return text;
}

// 7s at 27 (box 3), 51 (box 5), 3 (column 3) and 77 (column 5) leave 40 as
// the only place for 7 in row 4.
const std::string kSevenInRowFour = Givens({{27, '7'}, {51, '7'}, {3, '7'}, {77, '7'}});

TEST(HouseScan, RowPassPlacesAHiddenSingleAndEmptiesTheCell) {
    EngineState s = PuzzleGrid(kSevenInRowFour);
    HouseScanRows(s);
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(40));
    EXPECT_EQ(s.gridValues[40], 7);
    EXPECT_EQ(s.candidates[40], 0u) << "its eight other candidates go too";
    EXPECT_FALSE(HasCandidate(s, 4, 7)) << "column 4 is cleared";
    EXPECT_FALSE(HasCandidate(s, 31, 7)) << "box 4 is cleared";
}

// 5s at 54 (row 6), 66 (row 7), 6 (column 6) and 16 (column 7) leave 80
// as the only place for 5 in box 8.
TEST(HouseScan, BoxPassFindsASingleInTheLastBox) {
    EngineState s = PuzzleGrid(Givens({{54, '5'}, {66, '5'}, {6, '5'}, {16, '5'}}));
    HouseScanBoxes(s);
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(80));
    EXPECT_EQ(s.gridValues[80], 5);
}

TEST(HouseScan, BoxPassCountsACellWhoseCandidateWasEliminated) {
    // Without the 5 at 16, cells 79 and 80 both stay open for 5 by the
    // placed values; 79 has lost its candidate 5 to an elimination, yet
    // still counts, so the box pass finds no single.
    EngineState s = PuzzleGrid(Givens({{54, '5'}, {66, '5'}, {6, '5'}}));
    s.candidates[79] &= ~Bit(5);
    HouseScanBoxes(s);
    EXPECT_EQ(s.gridValues[80], 0);
    EXPECT_EQ(s.stepCount, 0);
}

TEST(HouseScan, DiagonalPassesFilterACellsCandidatesByItsDiagonal) {
    EngineState s = PuzzleGrid(Givens({{80, '5'}, {8, '4'}}), true);
    SetCandidates(s, 10, "35");  // 5 is on the main diagonal already
    SetCandidates(s, 40, "46");  // 4 is on the anti-diagonal already
    HouseScanDiagonals(s);
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(10, 40));
    EXPECT_EQ(s.gridValues[10], 3);
    EXPECT_EQ(s.gridValues[40], 6);
    EXPECT_FALSE(HasCandidate(s, 0, 6)) << "the centre clears its own, main, diagonal";
}

TEST(HouseScan, DiagonalPassesDoNothingWithoutSudokuX) {
    EngineState s = PuzzleGrid(Givens({{80, '5'}}));
    SetCandidates(s, 10, "35");
    HouseScanDiagonals(s);
    EXPECT_EQ(s.stepCount, 0);
    EXPECT_TRUE(HasCandidate(s, 0, 5));
}

TEST(NakedSingles, OneSweepFollowsItsOwnPlacementsAndSkipsDeadCells) {
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "1");
    SetCandidates(s, 1, "12");  // single once 0 takes 1
    SetCandidates(s, 2, "");    // no candidate: nothing to place, no fault
    NakedSingles(s);
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(0, 1));
    EXPECT_EQ(s.gridValues[1], 2);
    EXPECT_EQ(s.gridValues[2], 0);
    EXPECT_EQ(CellsWith(s, 1).size(), 81u - 9 - 8 - 4) << "1 leaves row 0, column 0 and box 0";
}

TEST(NakedSingles, CentrePlacementClearsTheMainDiagonalOnly) {
    for (bool sudokuX : {false, true}) {
        EngineState s = OpenGrid(sudokuX);
        SetCandidates(s, 40, "7");
        NakedSingles(s);
        ASSERT_EQ(s.gridValues[40], 7);
        for (int cell : {0, 10, 20, 60, 70, 80}) EXPECT_EQ(HasCandidate(s, cell, 7), !sudokuX) << cell;
        for (int cell : {8, 16, 24, 56, 64, 72}) EXPECT_TRUE(HasCandidate(s, cell, 7)) << cell;
    }
}

}  // namespace
}  // namespace gridmoor
