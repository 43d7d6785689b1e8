// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/techniques.h"
#include "engine_fixture.h"

namespace gridmoor {
namespace {

using testing::OpenGrid;
using testing::SetCandidates;
using testing::SolveOrderOf;
using ::testing::ElementsAre;

// Turns the first length entries into (cell, value) pairs so ElementsAre can compare whole chains.
std::vector<std::pair<int, int>> Steps(const Chain& chain) {
    std::vector<std::pair<int, int>> steps;
    for (int i = 0; i < chain.length; ++i) steps.emplace_back(chain.cell[i], chain.value[i]);
    return steps;
}

// excluded defaults to -1; otherwise it names a cell the chain must not enter.
Chain ChainFrom(const EngineState& s, int cell, int value, int excluded = -1) {
    Chain chain;
    chain.start(cell, value);
    ExtendChain(s, chain, excluded);
    return chain;
}

// Cells 0 {1,2}, 3 {1,5}, 27 {2,5}, 30 {5,8}; no other two-candidate cell.
EngineState FourCellLoop() {
    // Cells 0 and 3 share row 0, 0 and 27 column 0, 3 and 30 column 3, and 27 and 30 row 3, so
    // each cell links to two others.
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "12");
    SetCandidates(s, 3, "15");
    SetCandidates(s, 27, "25");
    SetCandidates(s, 30, "58");
    return s;
}

// From 0 with 1, cell 3 in row 0 is reached before column 0 is tried; from 0 with 2, no row cell
// holds 2, so column 0 gives 27, and barring 27 leaves only the start.
TEST(ExtendChain, SearchesRowThenColumnThenBox) {
    const EngineState s = FourCellLoop();
    EXPECT_THAT(Steps(ChainFrom(s, 0, 1)), ElementsAre(std::pair{0, 1}, std::pair{3, 5}, std::pair{30, 8}));
    EXPECT_THAT(Steps(ChainFrom(s, 0, 2)), ElementsAre(std::pair{0, 2}, std::pair{27, 5}, std::pair{30, 8}));
    EXPECT_THAT(Steps(ChainFrom(s, 0, 2, 27)), ElementsAre(std::pair{0, 2})) << "an excluded cell never joins";
}

TEST(ExtendChain, NeverFollowsAColumnFromTheBottomRow) {
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "23");
    SetCandidates(s, 72, "13");
    EXPECT_EQ(ChainFrom(s, 0, 3).length, 2) << "0 reaches 72 down its column";
    EXPECT_EQ(ChainFrom(s, 72, 3).length, 1) << "72 does not reach 0 up it";
}

// Cells 0 and 80 share only the main diagonal.
TEST(ExtendChain, FollowsADiagonalOnlyUnderSudokuX) {
    for (bool sudokuX : {false, true}) {
        EngineState s = OpenGrid(sudokuX);
        SetCandidates(s, 0, "12");
        SetCandidates(s, 80, "23");
        EXPECT_EQ(ChainFrom(s, 0, 2).length, sudokuX ? 2 : 1);
    }
}

// With every cell holding 1 and 2 the chain could run on; it is capped at Chain::kMaxSteps.
TEST(ExtendChain, StopsAtTwentyFiveSteps) {
    EngineState s = OpenGrid();
    for (int cell = 0; cell < 81; ++cell) SetCandidates(s, cell, "12");
    EXPECT_EQ(ChainFrom(s, 0, 1).length, Chain::kMaxSteps);
}

// Both chains from cell 0 end at cell 30 with 8, so 8 is placed there and cleared from column 3
// and box 4 but not from row 3.
TEST(TwoWayChain, PlacesWhereBothChainsMeetAndLeavesTheRowUncleared) {
    EngineState s = FourCellLoop();
    TwoWayChain(s);
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(30));
    EXPECT_EQ(s.gridValues[30], 8);
    EXPECT_EQ(s.candidates[30], 0u);
    EXPECT_FALSE(HasCandidate(s, 39, 8)) << "column 3";
    EXPECT_FALSE(HasCandidate(s, 40, 8)) << "box 4";
    EXPECT_TRUE(HasCandidate(s, 28, 8)) << "row 3 waits for the house scan";
}

TEST(TwoWayChain, SkipsAStartCellWhoseFirstChainGoesNowhere) {
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "12");
    SetCandidates(s, 27, "25");
    SetCandidates(s, 30, "58");
    // Without cell 3, the chain from 0 with 1 has no next cell, so nothing changes even though the
    // chain with 2 still reaches 30.
    const EngineState before = s;
    TwoWayChain(s);
    EXPECT_EQ(s.stepCount, 0);
    EXPECT_EQ(s.candidates, before.candidates);
}

}  // namespace
}  // namespace gridmoor
