// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "elimination_case.h"
#include "engine/techniques.h"

namespace gridmoor {
namespace {

using testing::EliminationCase;
using testing::OnlyIn;
using testing::SetCandidates;

// House numbers of row r and column c in the 9 × 9 geometry, for the OnlyIn calls below.
int Row(int r) { return GeometryOf(Kind::Classic).rowHouse(r); }
int Col(int c) { return GeometryOf(Kind::Classic).colHouse(c); }

class FishCases : public ::testing::TestWithParam<EliminationCase> {};

TEST_P(FishCases, ClearExactlyTheCellsTheyRuleOut) {
    EXPECT_EQ(testing::ClearedBy(GetParam()), GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FishCases,
    ::testing::Values(
        EliminationCase{"x_wing_in_rows_clears_two_columns", false, 4,
                        [](EngineState& s) {
                            // Row 1 keeps 4 only in columns 1 and 7 (cells 10, 16), and row 7 does
                            // the same (64, 70). So 4 leaves the other seven cells of each of
                            // those columns, fourteen in all.
                            OnlyIn(s, Row(1), 4, {10, 16});
                            OnlyIn(s, Row(7), 4, {64, 70});
                        },
                        XWing, {1, 7, 19, 25, 28, 34, 37, 43, 46, 52, 55, 61, 73, 79}},
        EliminationCase{"x_wing_in_columns_clears_two_rows", false, 4,
                        [](EngineState& s) {
                            // Columns 2 and 5 keep 4 only in rows 2 and 6, so the other seven
                            // cells of each of those rows lose it.
                            OnlyIn(s, Col(2), 4, {20, 56});
                            OnlyIn(s, Col(5), 4, {23, 59});
                        },
                        XWing, {18, 19, 21, 22, 24, 25, 26, 54, 55, 57, 58, 60, 61, 62}},
        EliminationCase{"three_line_fish_clears_three_columns", false, 6,
                        [](EngineState& s) {
                            // Rows 0, 3 and 6 keep 6 only within columns 1, 4 and 8, so the other
                            // six cells of each column lose it. Cells in the three rows already
                            // lost 6 to OnlyIn, so none of them is listed.
                            OnlyIn(s, Row(0), 6, {1, 4});
                            OnlyIn(s, Row(3), 6, {31, 35});
                            OnlyIn(s, Row(6), 6, {55, 62});
                        },
                        ThreeLineFish,
                        {10, 13, 17, 19, 22, 26, 37, 40, 44, 46, 49, 53, 64, 67, 71, 73, 76, 80}},
        EliminationCase{"three_line_fish_in_columns_clears_three_rows", false, 6,
                        [](EngineState& s) {
                            OnlyIn(s, Col(0), 6, {9, 36});
                            OnlyIn(s, Col(3), 6, {39, 75});
                            OnlyIn(s, Col(6), 6, {15, 78});
                        },
                        ThreeLineFish,
                        {10, 11, 13, 14, 16, 17, 37, 38, 40, 41, 43, 44, 73, 74, 76, 77, 79, 80}},
        EliminationCase{"pincer_below_the_first_pivot_clears_under_the_second", false, 7,
                        [](EngineState& s) {
                            // Cell 0 is 2 or 5. As 2, it makes cell 3 a 7, since row 0's only
                            // other 2 is cell 3. As 5, it makes cell 36 a 7, since column 0's only
                            // other 5 is cell 36. Cell 39 sees both, and no other cell that still
                            // holds 7 does.
                            SetCandidates(s, 0, "25");
                            SetCandidates(s, 3, "27");
                            SetCandidates(s, 36, "57");
                            OnlyIn(s, Row(0), 2, {0, 3});
                            OnlyIn(s, Col(0), 5, {0, 36});
                        },
                        PairPincer, {39}},
        EliminationCase{"pincer_below_the_second_pivot_clears_under_the_first", false, 5,
                        [](EngineState& s) {
                            // Either cell 0 is 5, or it is 2, which makes cell 3 a 7 and cell 39 a
                            // 5. Cell 36 sees both cell 0 and cell 39.
                            SetCandidates(s, 0, "25");
                            SetCandidates(s, 3, "27");
                            SetCandidates(s, 39, "57");
                            OnlyIn(s, Row(0), 2, {0, 3});
                            OnlyIn(s, Col(3), 5, {39, 75});
                        },
                        PairPincer, {36}},
        EliminationCase{"pincer_needs_the_shared_symbol_only_in_the_pair", false, 7,
                        [](EngineState& s) {
                            SetCandidates(s, 0, "25");
                            SetCandidates(s, 3, "27");
                            SetCandidates(s, 36, "57");
                            // Without the row 0 narrowing, 2 stays in the rest of row 0, and the
                            // technique is expected to clear nothing.
                            OnlyIn(s, Col(0), 5, {0, 36});
                        },
                        PairPincer, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridmoor
