// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/techniques.h"
#include "engine_fixture.h"

namespace gridmoor {
namespace {

using testing::OnlyIn;
using testing::OpenGrid;
using testing::SetCandidates;
using testing::Symbols;

// The 9 × 9 geometry. Its house lists tell OnlyIn which cells make up a row or a box.
const Geometry& kGrid = GeometryOf(Kind::Classic);

// Cells 3 and 7 lie in row 0 but in boxes 1 and 2. The row is therefore the only house they share,
// and only its other seven cells may lose 2 and 6.
TEST(NakedSubsets, PairClearsItsTwoSymbolsFromTheRestOfItsRowOnly) {
    EngineState s = OpenGrid();
    SetCandidates(s, 3, "26");
    SetCandidates(s, 7, "26");
    NakedSubsets(s);
    for (int cell : {0, 1, 2, 4, 5, 6, 8}) EXPECT_EQ(s.candidates[cell] & Symbols("26"), 0u) << cell;
    EXPECT_EQ(s.candidates[3], Symbols("26"));
    EXPECT_EQ(s.candidates[9], Symbols("123456789")) << "row 1 is untouched";
}

// Candidate strings for the three column-0 cells, and whether a triple should be found.
struct TripleCase {
    const char* a;
    const char* b;
    const char* c;
    bool found;
};

class NakedTriple : public ::testing::TestWithParam<TripleCase> {};

// Column 0, cells 0, 27 and 54 (three boxes, so only the column sees them).
TEST_P(NakedTriple, NeedsOneCellWithAllThreeSymbols) {
    const TripleCase& t = GetParam();
    EngineState s = OpenGrid();
    SetCandidates(s, 0, t.a);
    SetCandidates(s, 27, t.b);
    SetCandidates(s, 54, t.c);
    NakedSubsets(s);
    // Cells 9 and 72 are in column 0 but outside the triple. Cell 1 shares box 0 with cell 0, so
    // it must keep all nine candidates.
    EXPECT_EQ((s.candidates[9] & Symbols("147")) == 0, t.found);
    EXPECT_EQ((s.candidates[72] & Symbols("147")) == 0, t.found);
    EXPECT_EQ(s.candidates[1], Symbols("123456789"));
}

// In the second case the three cells together still cover 1, 4 and 7, but no cell holds all three,
// so nothing is cleared.
INSTANTIATE_TEST_SUITE_P(Engine, NakedTriple,
                         ::testing::Values(TripleCase{"14", "47", "147", true}, TripleCase{"14", "47", "17", false}));

TEST(NakedSubsets, TripleIsJudgedOnTheHouseTableBuiltBeforeThePairCleared) {
    // The pair {1,2} at 0 and 1 leaves 2 = {3} and 4 = {4}; judged live,
    // no triple would remain. On the table as built, 2, 3, 4 hold
    // {1,3}, {1,3,4}, {1,4}: a triple, so 3 and 4 leave the rest of the row.
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "12");
    SetCandidates(s, 1, "12");
    SetCandidates(s, 2, "13");
    SetCandidates(s, 3, "134");
    SetCandidates(s, 4, "14");
    NakedSubsets(s);
    EXPECT_EQ(s.candidates[5] & Symbols("1234"), 0u);
}

TEST(NakedSubsets, QuadNeedsOneCellWithAllFour) {
    EngineState s = OpenGrid();
    // Cells 0 to 3 of row 0 together cover 1 to 4, and cell 3 holds all four, so cell 8 loses
    // them.
    for (auto [cell, symbols] : {std::pair{0, "12"}, {1, "23"}, {2, "34"}, {3, "1234"}}) SetCandidates(s, cell, symbols);
    NakedSubsets(s);
    EXPECT_EQ(s.candidates[8] & Symbols("1234"), 0u);
}

// Cells 0 and 80 are the ends of the main diagonal and share no row, column or box. Cell 40, the
// diagonal's centre, loses 2 and 6 only when the diagonal counts as a house.
TEST(NakedSubsets, DiagonalsAreHousesOnlyUnderSudokuX) {
    for (bool sudokuX : {false, true}) {
        EngineState s = OpenGrid(sudokuX);
        SetCandidates(s, 0, "26");
        SetCandidates(s, 80, "26");
        NakedSubsets(s);
        EXPECT_EQ((s.candidates[40] & Symbols("26")) == 0, sudokuX);
    }
}

// Cells 10 and 20 both lie in box 0. With 3 and 8 allowed nowhere else in the box, each of the two
// cells keeps just those symbols.
TEST(HiddenSubsets, PairStripsItsTwoCellsOfEveryOtherSymbol) {
    EngineState s = OpenGrid();
    SetCandidates(s, 10, "1358");
    SetCandidates(s, 20, "1358");
    OnlyIn(s, kGrid.boxHouse(0), 3, {10, 20});
    OnlyIn(s, kGrid.boxHouse(0), 8, {10, 20});
    HiddenSubsets(s);
    EXPECT_EQ(s.candidates[10], Symbols("38"));
    EXPECT_EQ(s.candidates[20], Symbols("38"));
}

// For row 0: the cells where symbols 1, 2 and 3 may still go.
struct HiddenTripleCase {
    const char* name;
    std::vector<int> ones, twos, threes;
    bool found;
};

class HiddenTriple : public ::testing::TestWithParam<HiddenTripleCase> {};

TEST_P(HiddenTriple, NeedsOneSymbolInAllThreeCells) {
    const HiddenTripleCase& t = GetParam();
    EngineState s = OpenGrid();
    OnlyIn(s, kGrid.rowHouse(0), 1, t.ones);
    OnlyIn(s, kGrid.rowHouse(0), 2, t.twos);
    OnlyIn(s, kGrid.rowHouse(0), 3, t.threes);
    HiddenSubsets(s);
    // In two_two_two each symbol covers two of cells 0 to 2 and none covers all three. In
    // two_two_three symbol 3 covers all three, so cell 2 keeps only the triple's symbols.
    EXPECT_EQ(s.candidates[2] == Symbols("23") || s.candidates[2] == Symbols("123"), t.found);
}

INSTANTIATE_TEST_SUITE_P(Engine, HiddenTriple,
                         ::testing::Values(HiddenTripleCase{"two_two_two", {0, 1}, {1, 2}, {0, 2}, false},
                                           HiddenTripleCase{"two_two_three", {0, 1}, {1, 2}, {0, 1, 2}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridmoor
