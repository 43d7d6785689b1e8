// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "elimination_case.h"
#include "engine/techniques.h"

namespace gridmoor {
namespace {

using testing::EliminationCase;
using testing::OnlyIn;

// Turns a box index into the house number that OnlyIn expects, on the classic 9 × 9 geometry; Row
// does the same for a row index. Cells are numbered row × 9 + column, so cell 19 is row 2, column
// 1.
int Box(int b) { return GeometryOf(Kind::Classic).boxHouse(b); }
int Row(int r) { return GeometryOf(Kind::Classic).rowHouse(r); }

// Each parameter is one EliminationCase: a name, the Sudoku X flag, the digit, a setup that
// confines the digit, the technique to run, and the cells expected to lose the digit.
class LockedCases : public ::testing::TestWithParam<EliminationCase> {};

TEST_P(LockedCases, ClearExactlyTheLockedOutCells) {
    // ClearedBy runs the case's setup and technique, and the result must equal the cleared list
    // exactly, so one extra or one missing cell fails the case.
    EXPECT_EQ(testing::ClearedBy(GetParam()), GetParam().cleared);
}

// Worked example for the first case: cells 1 and 19 both lie in column 1, so 5 leaves that column
// below box 0 (28 to 73). In the diagonal cases, 0 and 20 are both on the main diagonal, and 32
// (row 3, column 5) and 48 (row 5, column 3) are both on the anti-diagonal, where row + column =
// 8. Four cells spanning two rows and three columns share no line, so nothing is cleared.
INSTANTIATE_TEST_SUITE_P(
    Engine, LockedCases,
    ::testing::Values(
        EliminationCase{"box_pair_in_one_column_clears_the_column", false, 5,
                        [](EngineState& s) { OnlyIn(s, Box(0), 5, {1, 19}); }, LockedCandidates,
                        {28, 37, 46, 55, 64, 73}},
        EliminationCase{"three_cells_of_a_row_in_one_box_clear_the_box", false, 8,
                        [](EngineState& s) { OnlyIn(s, Row(2), 8, {21, 22, 23}); }, LockedCandidates,
                        {3, 4, 5, 12, 13, 14}},
        EliminationCase{"three_cells_of_a_box_in_one_row_clear_the_row", false, 5,
                        [](EngineState& s) { OnlyIn(s, Box(0), 5, {0, 1, 2}); }, LockedCandidates,
                        {3, 4, 5, 6, 7, 8}},
        EliminationCase{"four_cells_of_a_box_are_not_handled", false, 5,
                        [](EngineState& s) { OnlyIn(s, Box(0), 5, {0, 1, 2, 9}); }, LockedCandidates, {}},
        EliminationCase{"box_pair_on_the_main_diagonal_under_sudoku_x", true, 5,
                        [](EngineState& s) { OnlyIn(s, Box(0), 5, {0, 20}); }, LockedCandidates,
                        {30, 40, 50, 60, 70, 80}},
        EliminationCase{"diagonal_pair_ignored_without_sudoku_x", false, 5,
                        [](EngineState& s) { OnlyIn(s, Box(0), 5, {0, 20}); }, LockedCandidates, {}},
        EliminationCase{"centre_box_pair_on_the_anti_diagonal", true, 5,
                        [](EngineState& s) { OnlyIn(s, Box(4), 5, {32, 48}); }, LockedCandidates,
                        {8, 16, 24, 56, 64, 72}},
        EliminationCase{"stack_top_and_middle_pairs_clear_the_bottom_box", false, 3,
                        [](EngineState& s) {
                            // Cell 0 is in column 0 and cell 11 is in column 2, so box 0 confines
                            // 3 to columns 0 and 2.
                            OnlyIn(s, Box(0), 3, {0, 11});
                            // Cells 29 and 45 sit in columns 2 and 0, the same pair as in box 0.
                            // The two boxes then hold 3 in both columns, which leaves box 6
                            // without 3 in those columns: 54, 56, 63, 65, 72 and 74.
                            OnlyIn(s, Box(3), 3, {29, 45});
                        },
                        BoxPairColumnReduction, {54, 56, 63, 65, 72, 74}},
        EliminationCase{"unequal_top_and_middle_pairs_stop_the_stack", false, 3,
                        [](EngineState& s) {
                            // The top box again uses columns 0 and 2.
                            OnlyIn(s, Box(0), 3, {0, 11});
                            // Cell 46 is in column 1, so the middle box covers columns 1 and 2,
                            // which do not match the top box.
                            OnlyIn(s, Box(3), 3, {29, 46});
                            // The empty expected list shows that nothing is cleared, not even cell
                            // 29 of the middle box, even though it lies in column 2 and the top
                            // and bottom pairs agree.
                            OnlyIn(s, Box(6), 3, {54, 74});  // would match the top box
                        },
                        BoxPairColumnReduction, {}},
        EliminationCase{"stack_top_and_bottom_pairs_clear_the_middle_box", false, 9,
                        [](EngineState& s) {
                            // Cells 6 and 26 sit in columns 6 and 8 of stack 2.
                            OnlyIn(s, Box(2), 9, {6, 26});
                            // Cells 60 and 80 use the same two columns, so the middle box 5 loses
                            // 9 at rows 3 to 5 of those columns: 33, 35, 42, 44, 51 and 53.
                            OnlyIn(s, Box(8), 9, {60, 80});
                        },
                        BoxPairColumnReduction, {33, 35, 42, 44, 51, 53}},
        EliminationCase{"bands_are_not_examined", false, 9,
                        [](EngineState& s) {
                            // Same two rows in boxes 0 and 1: nothing for box 2.
                            OnlyIn(s, Box(0), 9, {0, 19});
                            // Box 0 holds 9 in columns 0 and 1, and box 1 holds it in columns 4
                            // and 3. Their columns differ and the boxes lie in different stacks,
                            // so the column reduction finds no pair either.
                            OnlyIn(s, Box(1), 9, {4, 21});
                        },
                        BoxPairColumnReduction, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridmoor
