// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "elimination_case.h"
#include "engine/techniques.h"

namespace gridmoor {
namespace {

using testing::EliminationCase;
using testing::OnlyIn;
using testing::OpenGrid;
using testing::SetCandidates;
using testing::Symbols;

// Classic 9 × 9 geometry, used only to look up the rows, columns and boxes the cases confine
// symbols to.
const Geometry& kGrid = GeometryOf(Kind::Classic);

class RepeatCases : public ::testing::TestWithParam<EliminationCase> {};

// Each case lists exactly the cells that must lose its symbol, and ClearedBy's result must equal
// that list.
TEST_P(RepeatCases, ClearExactlyTheLockedOutCells) {
    EXPECT_EQ(testing::ClearedBy(GetParam()), GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, RepeatCases,
    ::testing::Values(
        EliminationCase{"row_segment_clears_its_box", false, 2,
                        [](EngineState& s) { OnlyIn(s, kGrid.rowHouse(4), 2, {36, 38}); },
                        LockedCandidatesRepeat, {27, 28, 29, 45, 46, 47}},
        EliminationCase{"box_column_clears_the_grid_column", false, 9,
                        [](EngineState& s) { OnlyIn(s, kGrid.boxHouse(4), 9, {30, 48}); },
                        LockedCandidatesRepeat, {3, 12, 21, 57, 66, 75}},
        EliminationCase{"box_with_the_symbol_placed_is_passed_over", false, 9,
                        [](EngineState& s) {
                            // The same confinement as in the box-column case, but box 4 then gets
                            // its 9 placed at 40, so nothing may be cleared.
                            OnlyIn(s, kGrid.boxHouse(4), 9, {30, 48});
                            Place(s, 40, 9, {});  // stale candidates left in 30 and 48
                        },
                        LockedCandidatesRepeat, {}},
        EliminationCase{"diagonals_play_no_part", true, 5,
                        [](EngineState& s) { OnlyIn(s, kGrid.boxHouse(0), 5, {0, 20}); },
                        LockedCandidatesRepeat, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HiddenPairsTriplesRepeat, TripleOfTwoCellSymbolsCountsHere) {
    // 1, 6 and 8 each in two of the cells 14, 41, 68 of column 5.
    EngineState s = OpenGrid();
    OnlyIn(s, kGrid.colHouse(5), 1, {14, 41});
    OnlyIn(s, kGrid.colHouse(5), 6, {41, 68});
    OnlyIn(s, kGrid.colHouse(5), 8, {14, 68});
    HiddenPairsTriplesRepeat(s);
    // Cell 14 holds 1 and 8; 6 is confined to 41 and 68, so 14 keeps only the two triple symbols
    // it can take.
    EXPECT_EQ(s.candidates[14], Symbols("18"));
    EXPECT_EQ(s.candidates[41], Symbols("16"));
    EXPECT_EQ(s.candidates[68], Symbols("68"));
}

TEST(HiddenPairsTriplesRepeat, BoxPairLeavesTwoCellsWithThePair) {
    EngineState s = OpenGrid();
    OnlyIn(s, kGrid.boxHouse(0), 4, {10, 20});
    OnlyIn(s, kGrid.boxHouse(0), 7, {10, 20});
    HiddenPairsTriplesRepeat(s);
    EXPECT_EQ(s.candidates[10], Symbols("47"));
    EXPECT_EQ(s.candidates[20], Symbols("47"));
}

TEST(HiddenPairsTriplesRepeat, BoxesAreNotSearchedForTriples) {
    EngineState s = OpenGrid();
    OnlyIn(s, kGrid.boxHouse(0), 1, {0, 10});
    OnlyIn(s, kGrid.boxHouse(0), 6, {10, 20});
    OnlyIn(s, kGrid.boxHouse(0), 8, {0, 20});
    HiddenPairsTriplesRepeat(s);
    // 8 is confined to 0 and 20, so cell 10 lost it to OnlyIn; every other symbol is still there,
    // so no triple elimination was made in the box.
    EXPECT_EQ(s.candidates[10], Symbols("123456789") & ~Symbols("8"));
}

// After the pair and triple search, a cell left with a single candidate is placed.
TEST(HiddenPairsTriplesRepeat, EndsWithNakedSingles) {
    EngineState s = OpenGrid();
    SetCandidates(s, 5, "4");
    HiddenPairsTriplesRepeat(s);
    EXPECT_EQ(s.gridValues[5], 4);
    // solveOrder is filled from index 1, so entry 1 holds the first placement.
    EXPECT_EQ(s.solveOrder[1], 5);
}

}  // namespace
}  // namespace gridmoor
