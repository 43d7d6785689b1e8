// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::AddCage;
using testing::AddDerived;
using testing::OnlyIn;
using testing::OpenKiller;
using testing::SetCandidates;

constexpr int Row(int r) { return r; }
constexpr int Column(int c) { return 9 + c; }
constexpr int Box(int b) { return 18 + b; }

struct CageFixture {
    std::vector<int> cells;
    int total;
    bool derived = false;  // derived cages follow the real ones
};

struct Digits {
    int cell;
    std::string digits;
    bool operator==(const Digits&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Digits& d) { return out << d.cell << ':' << d.digits; }

struct OnlyPlaces {
    int house;
    int digit;
    std::vector<int> cells;
};

// Set the cages and narrow the candidates of an open killer grid, run one
// technique, and name exactly what it took from which cell.
struct CageCase {
    const char* name;
    void (*technique)(KillerState&);
    std::vector<CageFixture> cages;
    std::vector<Digits> candidates;  // cells narrowed by hand
    std::vector<OnlyPlaces> only;    // a digit left to these cells of a house
    std::vector<Digits> cleared;     // ascending cells
};

std::ostream& operator<<(std::ostream& out, const CageCase& c) { return out << c.name; }

std::string DigitsOf(Mask m) {
    std::string text;
    for (int d = 1; d <= 9; ++d)
        if (m & Bit(d)) text += static_cast<char>('0' + d);
    return text;
}

KillerState Narrowed(const CageCase& c) {
    KillerState k = OpenKiller();
    for (const CageFixture& cage : c.cages)
        cage.derived ? AddDerived(k, cage.cells, cage.total) : AddCage(k, cage.cells, cage.total);
    for (const Digits& d : c.candidates) SetCandidates(k.grid, d.cell, d.digits);
    for (const OnlyPlaces& o : c.only) OnlyIn(k.grid, o.house, o.digit, o.cells);
    return k;
}

std::vector<Digits> ClearedBy(KillerState& k, void (*technique)(KillerState&)) {
    const auto before = k.grid.candidates;
    technique(k);
    std::vector<Digits> cleared;
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (Mask lost = before[cell] & ~k.grid.candidates[cell]) cleared.push_back({cell, DigitsOf(lost)});
    return cleared;
}

class CageCases : public ::testing::TestWithParam<CageCase> {};

TEST_P(CageCases, ClearExactlyTheseCandidates) {
    KillerState k = Narrowed(GetParam());
    EXPECT_EQ(ClearedBy(k, GetParam().technique), GetParam().cleared);
}

const auto kName = [](const auto& info) { return std::string(info.param.name); };

// --- Bounds from a unique extreme candidate -------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Bounds, CageCases,
    ::testing::Values(
        // 15 − 2 − 9: the other two are at least 4.
        CageCase{"smallest_maximum_raises_the_others", CageBounds, {{{0, 1, 2}, 15}}, {{0, "12"}}, {},
                 {{1, "123"}, {2, "123"}}},
        CageCase{"a_shared_smallest_maximum_does_nothing", CageBounds, {{{0, 1, 2}, 15}}, {{0, "12"}, {1, "12"}}, {},
                 {}},
        CageCase{"a_total_outside_the_key_s_range_does_nothing", CageBounds, {{{0, 1, 2}, 12}}, {{0, "12"}}, {}, {}},
        // 12 − 8 − 1: the other two are at most 3.
        CageCase{"largest_minimum_caps_the_others", CageBounds, {{{0, 1, 2}, 12}}, {{0, "89"}}, {},
                 {{1, "456789"}, {2, "456789"}}},
        // 24 − 2 − (9 + 8) and 30 − 3 − (9 + 8 + 7).
        CageCase{"four_cells_add_nine_and_eight", CageBounds, {{{0, 1, 2, 3}, 24}}, {{0, "12"}}, {},
                 {{1, "1234"}, {2, "1234"}, {3, "1234"}}},
        CageCase{"five_cells_add_nine_eight_and_seven", CageBounds, {{{0, 1, 2, 3, 4}, 30}}, {{0, "123"}}, {},
                 {{1, "12"}, {2, "12"}, {3, "12"}, {4, "12"}}},
        // Cell 1 without candidates would otherwise leave cell 0 the unique
        // smallest maximum.
        CageCase{"a_cell_without_candidates_stops_the_bound", CageBounds, {{{0, 1, 2}, 15}}, {{0, "12"}, {1, ""}}, {},
                 {}},
        // The raise leaves cell 1 with 4 only: now its 4 is the unique
        // largest minimum (before it, all three minima were 1), so the
        // others are at most 13 − 4 − 1 = 8.
        CageCase{"the_cap_reads_what_the_raise_left", CageBounds, {{{0, 1, 2}, 13}}, {{0, "12"}, {1, "14"}}, {},
                 {{1, "1"}, {2, "19"}}},
        // Cells 0, 40 and 80 share no house: two of them may be equal, so
        // the bound would be unsound.
        CageCase{"a_derived_cage_over_three_houses_is_skipped", CageBounds, {{{0, 40, 80}, 15, true}}, {{0, "12"}}, {},
                 {}},
        CageCase{"a_derived_cage_in_one_row_is_bounded", CageBounds, {{{0, 4, 8}, 15, true}}, {{0, "12"}}, {},
                 {{4, "123"}, {8, "123"}}},

        // Largest candidates 4, 9, 5: the pair 4 + 5 reaches 9, so the third
        // cell is at least 16 − 9.
        CageCase{"upper_pair_raises_the_third_cell", PairSumBounds, {{{0, 1, 2}, 16}}, {{0, "1234"}, {2, "12345"}}, {},
                 {{1, "123456"}}},
        // 5 + 5 − 1 in a real cage; in a derived cage over three houses the
        // pair may both be 5 and reaches 10.
        CageCase{"equal_largest_of_a_real_cage_count_one_apart", PairSumBounds, {{{0, 1, 2}, 16}},
                 {{0, "12345"}, {2, "12345"}}, {}, {{1, "123456"}}},
        CageCase{"equal_largest_that_may_repeat_count_in_full", PairSumBounds, {{{0, 40, 80}, 16, true}},
                 {{0, "12345"}, {80, "12345"}}, {}, {{40, "12345"}}},
        CageCase{"a_shared_least_sum_does_nothing", PairSumBounds, {{{0, 1, 2}, 12}},
                 {{0, "12345"}, {1, "12345"}, {2, "12345"}}, {}, {}},
        // Smallest candidates 1, 5, 4: the pair 5 + 4 needs 9, so the third
        // cell is at most 12 − 9.
        CageCase{"lower_pair_caps_the_third_cell", PairSumBounds, {{{0, 1, 2}, 12}}, {{1, "56789"}, {2, "456789"}}, {},
                 {{0, "456789"}}},
        // 3 + 4 reaches 7: the other two are at least 20 − 7 − 9.
        CageCase{"four_cells_upper_pair", PairSumBounds, {{{0, 1, 2, 3}, 20}}, {{0, "123"}, {1, "1234"}}, {},
                 {{2, "123"}, {3, "123"}}},
        // 6 + 5 needs 11: the other two are at most 14 − 11 − 1.
        CageCase{"four_cells_lower_pair", PairSumBounds, {{{0, 1, 2, 3}, 14}}, {{0, "6789"}, {1, "5789"}}, {},
                 {{2, "3456789"}, {3, "3456789"}}},
        CageCase{"a_cell_without_candidates_stops_the_pair_bounds", PairSumBounds, {{{0, 1, 2}, 16}},
                 {{0, "1234"}, {1, ""}}, {}, {}},
        // The upper pair 3 + 4 raises cell 2 to 4 and up; only then is 4 + 4
        // (+ 1, a real cage) the unique greatest least sum, capping cell 0
        // at 11 − 9 = 2.
        CageCase{"the_lower_pair_reads_what_the_upper_pair_left", PairSumBounds, {{{0, 1, 2}, 11}},
                 {{0, "123"}, {1, "4"}}, {}, {{0, "3"}, {2, "123"}}}),
    kName);

// --- A line's digit in the two cells of a 2-cell cage --------------------------

INSTANTIATE_TEST_SUITE_P(
    Locks, CageCases,
    ::testing::Values(
        CageCase{"row_digit_in_both_cells_of_a_cage_locks_it", PairCageLock, {{{38, 39}, 11}}, {},
                 {{Row(4), 3, {38, 39}}}, {{38, "1245679"}, {39, "1245679"}}},
        CageCase{"column_digit_locks_a_vertical_cage", PairCageLock, {{{3, 12}, 9}}, {}, {{Column(3), 4, {3, 12}}},
                 {{3, "1236789"}, {12, "1236789"}}},
        // Cells 0 and 10 share only box 0, and boxes are not looked at.
        CageCase{"boxes_are_not_examined", PairCageLock, {{{0, 10}, 9}}, {}, {{Box(0), 4, {0, 10}}}, {}},
        // No cell records a derived cage as its own.
        CageCase{"a_derived_cage_does_not_lock", PairCageLock, {{{38, 39}, 11, true}}, {}, {{Row(4), 3, {38, 39}}},
                 {}},
        CageCase{"a_three_cell_cage_does_not_lock", PairCageLock, {{{38, 39, 47}, 16}}, {}, {{Row(4), 3, {38, 39}}},
                 {}},
        CageCase{"cells_of_two_cages_do_not_lock", PairCageLock, {{{37, 38}, 11}, {{39, 40}, 11}}, {},
                 {{Row(4), 3, {38, 39}}}, {}}),
    kName);

TEST(PairCageLock, ACageShrunkToTwoCellsLocks) {
    KillerState k = OpenKiller();
    const int cage = AddCage(k, {38, 39, 47}, 16);
    RemoveFromCage(k.cage(cage), 2);  // 47 solved as 5
    k.cage(cage).total = 11;
    k.cages.cageOf[47] = 0;
    OnlyIn(k.grid, Row(4), 3, {38, 39});
    EXPECT_EQ(ClearedBy(k, PairCageLock), (std::vector<Digits>{{38, "1245679"}, {39, "1245679"}}));
}

// --- Orders of combinations --------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Orders, CageCases,
    ::testing::Values(
        // With 1 the others make 9 as 3 6 or 4 5, with 2 they make 8 as 3 5.
        CageCase{"pair_support_keeps_what_some_order_uses", CagePairSupport, {{{0, 1, 2}, 10}},
                 {{0, "12"}, {1, "34"}, {2, "456"}}, {}, {{2, "4"}}},
        // 6 leaves 3 for 2|3 and 3456: no pair; 1 leaves 2 6 or 3 5.
        CageCase{"pair_support_clears_a_value_without_support", CagePairSupport, {{{0, 1, 2}, 9}},
                 {{0, "16"}, {1, "23"}, {2, "3456"}}, {}, {{0, "6"}, {2, "34"}}},
        CageCase{"pair_support_skips_pairs_sharing_a_digit", CagePairSupport, {{{0, 1, 2}, 10}},
                 {{0, "12"}, {1, "13"}, {2, "16"}}, {}, {}},
        // Neither 8 nor 9 leaves three different digits for the rest.
        CageCase{"pair_support_four_cells_without_support_lose_the_larger", CagePairSupport, {{{0, 1, 2, 3}, 10}},
                 {{0, "89"}}, {}, {{0, "9"}}},
        // Cell 0 narrows the others to 4 | 3 | 2; the lists taken when the
        // cage was reached still give cell 1 two candidates, so cell 1 is
        // tried too and leaves cell 0 without its 2.
        CageCase{"pair_support_lists_are_taken_once_per_cage", CagePairSupport, {{{0, 1, 2, 3}, 10}},
                 {{0, "12"}, {1, "47"}, {2, "37"}, {3, "27"}}, {}, {{0, "2"}, {1, "7"}, {2, "7"}, {3, "7"}}},
        CageCase{"pair_support_skips_a_derived_cage_over_three_houses", CagePairSupport, {{{0, 40, 80}, 10, true}},
                 {{0, "12"}, {40, "34"}, {80, "456"}}, {}, {}},

        // 7 is only 1 2 4.
        CageCase{"permutations_keep_the_digits_orders_place", CagePermutationFilter, {{{0, 1, 2}, 7}},
                 {{0, "12"}, {1, "12"}, {2, "124"}}, {}, {{2, "12"}}},
        // Filtered, it would keep 2 | 1 | 4.
        CageCase{"permutations_skip_pairs_sharing_a_digit", CagePermutationFilter, {{{0, 1, 2}, 7}},
                 {{0, "12"}, {1, "13"}, {2, "14"}}, {}, {}},
        // 1 and 2 leave 10 for two digits from 3 … 9: 3 7 or 4 6.
        CageCase{"permutations_of_four_cells_around_an_anchor", CagePermutationFilter, {{{0, 1, 2, 3}, 13}},
                 {{0, "1"}, {1, "2"}, {2, "3456789"}, {3, "3456789"}}, {}, {{2, "589"}, {3, "589"}}},
        // Cell 0 loses 9; the next anchors read it as 8 alone and find no
        // order either, so each loses its largest.
        CageCase{"an_anchor_without_orders_loses_its_largest", CagePermutationFilter, {{{0, 1, 2, 3}, 10}},
                 {{0, "89"}}, {}, {{0, "9"}, {1, "9"}, {2, "9"}, {3, "9"}}},
        CageCase{"permutations_skip_a_derived_cage_over_three_houses", CagePermutationFilter, {{{0, 40, 80}, 7, true}},
                 {{0, "12"}, {40, "12"}, {80, "124"}}, {}, {}}),
    kName);

// --- A digit with two places in a house ----------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    TwoPlaces, CageCases,
    ::testing::Values(
        // 3 is at 0 or 1; the rest, 9, is 4 5, 3 6, 2 7 or 1 8 over z and
        // the other cell. Neither can be 4, so 4 5 puts 4 in z: z is not 5.
        CageCase{"x_and_y_without_p_clear_q_from_z", TwoPlaceCageDigit, {{{0, 1, 9}, 12}},
                 {{0, "12356789"}, {1, "12356789"}}, {{Row(0), 3, {0, 1}}}, {{9, "5"}}},
        // z cannot be 4, so 4 5 puts 5 in z and 4 elsewhere — nowhere: 5
        // leaves x and y.
        CageCase{"z_without_p_clears_q_from_x_and_y", TwoPlaceCageDigit, {{{0, 1, 9}, 12}}, {{9, "12356789"}},
                 {{Row(0), 3, {0, 1}}}, {{0, "5"}, {1, "5"}}},
        // The pair 3 6 holds d itself: x and y cannot be 6, so z is not 3.
        CageCase{"a_pair_holding_d_clears_d_from_z", TwoPlaceCageDigit, {{{0, 1, 9}, 12}},
                 {{0, "12345789"}, {1, "12345789"}}, {{Row(0), 3, {0, 1}}}, {{9, "3"}}},
        CageCase{"a_derived_three_cell_cage_counts_too", TwoPlaceCageDigit, {{{0, 1, 80}, 12, true}},
                 {{0, "12356789"}, {1, "12356789"}}, {{Row(0), 3, {0, 1}}}, {{80, "5"}}},
        // 1 at 0 or 1 leaves 10 for three cells (1 2 7, 1 3 6, 1 4 5,
        // 2 3 5): 8 and 9 leave all four cells.
        CageCase{"four_cells_in_a_line_lose_digits_of_no_combination", TwoPlaceCageDigit, {{{0, 1, 9, 10}, 11}}, {},
                 {{Row(0), 1, {0, 1}}}, {{0, "89"}, {1, "89"}, {9, "89"}, {10, "89"}}},
        CageCase{"four_cells_found_through_a_box_are_left", TwoPlaceCageDigit, {{{0, 1, 9, 10}, 11}}, {},
                 {{Box(0), 1, {0, 10}}}, {}},
        CageCase{"four_cells_that_may_repeat_are_left", TwoPlaceCageDigit, {{{0, 1, 40, 80}, 11, true}}, {},
                 {{Row(0), 1, {0, 1}}}, {}}),
    kName);

}  // namespace
}  // namespace gridmoor
