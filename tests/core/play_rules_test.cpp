// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"
#include "killer/cage_layout.h"
#include "play/undo_list.h"

namespace gridmoor {
namespace {

// With room for 20, the 21st Record pushes out the oldest move.
TEST(UndoList, TwentyUndosOfTwentyOneMovesLeaveTheFirst) {
    UndoList undo(20);
    // Moves 0 to 20 are recorded in order, so 20 is the newest.
    for (int move = 0; move < 21; ++move) undo.Record(move);
    std::vector<int> undone;
    while (!undo.IsEmpty()) undone.push_back(undo.DropFirst());
    ASSERT_EQ(undone.size(), 20u);
    EXPECT_EQ(undone.front(), 20);
    EXPECT_EQ(undone.back(), 1) << "move 0 fell off the end";
    // Dropping from an empty list returns the kEmpty sentinel rather than failing.
    EXPECT_EQ(undo.DropFirst(), UndoList::kEmpty) << "an empty list changes nothing";
}

// Record does not merge a repeat of the same cell, so two undos are needed to return past both.
TEST(UndoList, TheSameCellCanBeRecordedTwice) {
    UndoList undo(10);
    undo.Record(10);
    undo.Record(10);
    EXPECT_EQ(undo.DropFirst(), 10);
    EXPECT_EQ(undo.DropFirst(), 10);
    EXPECT_TRUE(undo.IsEmpty());
}

TEST(RedoList, BringsBackWhatUndoTookNewestFirst) {
    RedoList redo;
    // Take on an empty list yields a value that tests false.
    EXPECT_FALSE(redo.Take());
    redo.Record(5, 3);
    redo.Record(7, 9);
    // Take returns the newest record first: (7, 9) before (5, 3).
    const auto first = redo.Take();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cell, 7);
    EXPECT_EQ(first->value, 9);
    // Clear drops whatever redo history is left.
    redo.Clear();  // a new entry
    EXPECT_TRUE(redo.IsEmpty());
}

// Which cells repeat a value in a house (diagonals under Sudoku X) or a
// cage; every cell of the repeat is marked, no other.
TEST(ConflictingCells, MarkEveryRepeatInAHouseOrCage) {
    // One conflict case: the Sudoku X and Killer flags, the (cell, value) pairs placed, and the
    // conflicting cells expected in ascending order.
    struct Case {
        const char* name;
        bool sudokuX, killer;
        std::vector<std::pair<int, int>> values;  // cell, value
        std::vector<int> conflicting;
    } cases[] = {
        {"none", false, false, {{0, 1}, {1, 2}, {9, 3}}, {}},
        {"in a row", false, false, {{0, 4}, {8, 4}, {13, 4}}, {0, 8}},
        {"in a box", false, false, {{0, 5}, {20, 5}}, {0, 20}},
        {"on a diagonal under Sudoku X", true, false, {{0, 6}, {80, 6}}, {0, 80}},
        {"on a diagonal without it", false, false, {{0, 6}, {80, 6}}, {}},
        {"in a cage", false, true, {{0, 7}, {30, 7}}, {0, 30}},
    };
    // Worked example: in "in a row", 0 and 8 share row 0 and are both marked. The third 4, at cell
    // 13, is in row 1 and box 1, shares no house with either, and is not marked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryValues values{};
        for (auto [cell, value] : c.values) values[cell] = static_cast<std::int16_t>(value);
        CageTable cages;
        // The same cage is built in every case but passed only when killer is set. Cells 0 and 30
        // (row 3, column 3) share no row, column or box, so only this cage makes them conflict.
        AddRealCage(cages, 0, {0, 1, 2, 3, 12, 21, 30}, 28);  // a snake from row 0 to row 3
        // A null cage table means cages are ignored, which keeps the non-Killer cases to houses
        // and diagonals.
        EXPECT_EQ(ConflictingCells(GeometryOf(Kind::Classic), c.sudokuX, values, c.killer ? &cages : nullptr),
                  c.conflicting);
    }
}

TEST(WrongEntries, ComparesWithTheEnginesSolutionOnly) {
    // A Junior grid has 16 cells. Its gridValues, not the player's entries, serve as the solution.
    EngineState s = testing::OpenGrid(false, Kind::Junior);
    const std::string solution = "1234341221434321";
    // Converts each solution character to its value, so '1' becomes 1.
    for (int cell = 0; cell < 16; ++cell) s.gridValues[cell] = static_cast<std::int16_t>(solution[cell] - '0');
    EntryValues entries{};
    entries[0] = 1;  // right
    entries[1] = 3;  // wrong, though a valid symbol
    entries[5] = 2;  // wrong
    // Cell 1's solution is 2 and cell 5's is 4, so both entries are listed. Cells with no entry
    // are never listed.
    EXPECT_EQ(WrongEntries(entries, s), (std::vector<int>{1, 5}));
}

TEST(NextHintCell, FollowsTheSolveOrderPastFilledCells) {
    // solveOrder is read from index 1 to stepCount, as the three steps set here show.
    EngineState s = testing::OpenGrid();
    s.stepCount = 3;
    s.solveOrder[1] = 12;
    s.solveOrder[2] = 3;
    s.solveOrder[3] = 40;
    std::set<int> filled = {12};
    const auto open = [&](int cell) { return !filled.contains(cell); };
    // Step 1 names cell 12, which is filled, so the walk moves on to step 2, cell 3.
    EXPECT_EQ(NextHintCell(s, 3, open, -1), 3);
    filled = {12, 3, 40};
    // The last argument is returned when every listed cell is filled.
    EXPECT_EQ(NextHintCell(s, 3, open, 3), 3) << "nothing open: the previous hint cell again";
}

// One arrow case: the starting cell, the direction, the given cells to skip, and the expected
// target, where -1 means the cursor stays.
struct ArrowCase {
    const char* name;
    int cell;
    Arrow arrow;
    std::set<int> givens;
    int target;
};

class ArrowTargets : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTargets, SkipGivensWithinTheSearchLimit) {
    const ArrowCase& c = GetParam();
    // A cell is free unless it is one of the case's givens.
    const auto free = [&](int cell) { return !c.givens.contains(cell); };
    // The 9 and 10 are passed as they stand. The cases show that 10 bounds how many givens a move
    // skips.
    EXPECT_EQ(ArrowTarget(c.cell, c.arrow, 9, 10, free), c.target);
}

// Worked example: Right from cell 8, the end of row 0, wraps to cell 9. Cell 9 is given, so the
// target is 10. Left from 30 meets ten givens (29 down to 20) and stays. Up from 40 skips given 31
// and reaches 22. Down from 76, in the bottom row, does not wrap and stays.
INSTANTIATE_TEST_SUITE_P(
    Play, ArrowTargets,
    ::testing::Values(ArrowCase{"right_wraps_to_the_next_row", 8, Arrow::Right, {9}, 10},
                      ArrowCase{"right_from_the_last_cell_stays", 80, Arrow::Right, {}, -1},
                      ArrowCase{"left_past_ten_givens_stays", 30, Arrow::Left, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, -1},
                      ArrowCase{"up_skips_a_given", 40, Arrow::Up, {31}, 22},
                      ArrowCase{"down_stays_in_the_column", 76, Arrow::Down, {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridmoor
