// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::AddCage;
using testing::AddDerived;
using testing::CageCells;
using testing::OpenKiller;
using testing::SetCandidates;

// Cages drawn as letters, nine cells a row from cell 0 ('.' = no cage; the
// map may stop early). Cages are numbered by their first cell, which is
// their label, and take the totals in that order.
KillerState Caged(std::string_view map, const std::vector<int>& totals) {
    // Every cage goes onto a fresh open killer grid; cells with '.', and every cell past the end
    // of a short map, stay outside all cages.
    KillerState k = OpenKiller();
    // Collects each distinct label once, in the order its first cell appears: "a..bbbbbb" then
    // "ccc......" gives "abc", so a takes totals[0] = 5, b takes totals[1] = 30 and c takes
    // totals[2] = 25.
    std::string letters;
    for (char c : map)
        if (c != '.' && letters.find(c) == std::string::npos) letters += c;
    // A count mismatch only fails this expectation and the build goes on, so the loop below stops
    // at whichever list is shorter.
    EXPECT_EQ(letters.size(), totals.size()) << map;
    for (std::size_t i = 0; i < letters.size() && i < totals.size(); ++i) {
        std::vector<int> cells;
        // Scans the whole map for the label, so a cage's cells are always in ascending index
        // order, whatever shape the letters draw.
        for (std::size_t cell = 0; cell < map.size(); ++cell)
            if (map[cell] == letters[i]) cells.push_back(static_cast<int>(cell));
        // Cages are added in label order, which fixes their numbers; derived cages are later
        // counted from above these numbers.
        AddCage(k, cells, totals[i]);
    }
    return k;
}

// Solved cells as the live techniques meet them: the value placed, its
// digit the cell's one candidate, the cell gone from its cage.
void Solve(KillerState& k, std::vector<std::pair<int, int>> values) {
    for (auto [cell, value] : values) {
        WriteValue(k.grid, cell, value);
        // Replaces whatever candidates the cell had with the placed digit's bit alone.
        k.grid.candidates[cell] = Bit(value);
    }
    // Compaction runs once, after every listed value is written, so it meets all the solved cells
    // of the call together.
    CompactCages(k);
}

// Lists a mask's digits from 1 to 9 in rising order, so Bit(3) | Bit(4) gives "34" and an empty
// mask gives an empty string, the form the keeps lists are written in.
std::string DigitsOf(Mask m) {
    std::string digits;
    for (int d = 1; d <= 9; ++d)
        if (m & Bit(d)) digits += static_cast<char>('0' + d);
    return digits;
}

using Keeps = std::vector<std::pair<int, std::string>>;         // cell, what it keeps
using Derived = std::vector<std::pair<std::vector<int>, int>>;  // cells, total

// One parameterised case: map and totals build the cages, prepare adjusts the grid, the technique
// runs once, and keeps and derived are the only changes allowed.
struct RegionCase {
    const char* name;
    const char* map;
    std::vector<int> totals;
    // A plain function pointer, so each technique under test is named directly, as HouseTotals or
    // RegionTotalsLive.
    void (*technique)(KillerState&);
    // May be empty; RunCase then skips it, and the technique meets the cages just as Caged built
    // them.
    std::function<void(KillerState&)> prepare;
    Keeps keeps;  // every cell whose candidates changed, ascending
    // Cages the technique adds after the existing ones, each given as its cells in stored order
    // plus its total. Order counts: the left band case expects both {3, 12, 4} and {3, 4, 12}.
    Derived derived;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const RegionCase& c) { return out << c.name; }

// Holds the same two lists as a case, so each can be compared to the case's with ==.
struct Outcome {
    Keeps keeps;
    Derived derived;
};

// Builds the grid, runs prepare and then the technique, and reports only what the technique itself
// changed.
Outcome RunCase(const RegionCase& c) {
    KillerState k = Caged(c.map, c.totals);
    // prepare runs before both snapshots, so its own edits, and any cages it derives, are the
    // starting point and not results.
    if (c.prepare) c.prepare(k);
    const auto before = k.grid.candidates;
    // Cages are numbered from 1 up to workingCageCount, so any the technique adds take the numbers
    // above this count.
    const int cagesBefore = k.cages.workingCageCount;
    c.technique(k);
    Outcome out;
    // A cell is recorded only when its mask differs from the snapshot, paired with the digits it
    // now holds; cells come out in index order, the order the expected list is written in.
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (k.grid.candidates[cell] != before[cell]) out.keeps.emplace_back(cell, DigitsOf(k.grid.candidates[cell]));
    // Reads each new cage's cells and total by its number, in the order the technique added them.
    for (int number = cagesBefore + 1; number <= k.cages.workingCageCount; ++number)
        out.derived.emplace_back(CageCells(k, number), k.cage(number).total);
    return out;
}

class RegionTotalsCases : public ::testing::TestWithParam<RegionCase> {};

// Both lists are compared whole, so a missing or extra elimination, or an extra derived cage,
// fails the case.
TEST_P(RegionTotalsCases, ClearExactlyAndDeriveExactly) {
    const Outcome out = RunCase(GetParam());
    EXPECT_EQ(out.keeps, GetParam().keeps);
    EXPECT_EQ(out.derived, GetParam().derived);
}

// Builds a prepare step that sets each listed cell's candidates to the given digits; the list is
// captured by value so the step can run after Narrow returns.
std::function<void(KillerState&)> Narrow(std::vector<std::pair<int, const char*>> cells) {
    return [cells](KillerState& k) {
        for (auto [cell, digits] : cells) SetCandidates(k.grid, cell, digits);
    };
}

// Chains two prepare steps. first always runs before second, as when Solve places values before
// Narrow trims the cells around them.
std::function<void(KillerState&)> Then(std::function<void(KillerState&)> first,
                                       std::function<void(KillerState&)> second) {
    return [first, second](KillerState& k) {
        first(k);
        second(k);
    };
}

// Each case's name becomes its test name, so names must be unique and use only letters, digits and
// underscores.
std::string NameOf(const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; }

// --- Setup: houses, bands and box groups over the untouched cages ------------------

INSTANTIATE_TEST_SUITE_P(
    Setup, RegionTotalsCases,
    ::testing::Values(
        RegionCase{"eight_cells_of_a_row_fix_the_ninth", "aabbccdd.", {3, 9, 12, 14}, HouseTotals, {}, {{8, "7"}}, {}},
        // The one-cell cage in the column's ninth cell does not count as
        // inside, so its own total (6) plays no part.
        RegionCase{"a_cage_labelled_in_the_ninth_cell_is_not_inside",
                   "...a....."
                   "...a....."
                   "...b....."
                   "...b....."
                   "...c....."
                   "...c....."
                   "...d....."
                   "...d....."
                   "...e.....",
                   {3, 9, 12, 14, 6},
                   HouseTotals,
                   {},
                   {{75, "7"}},
                   {}},
        RegionCase{"the_last_row_is_not_examined",
                   "........."
                   "........."
                   "........."
                   "........."
                   "........."
                   "........."
                   "........."
                   "........."
                   "aabbccdd.",
                   {3, 9, 12, 14},
                   HouseTotals,
                   {},
                   {},
                   {}},
        RegionCase{"seven_covered_cells_of_a_box_leave_a_cage",
                   "aaa......"
                   "bb......."
                   "cc.......",
                   {10, 11, 12},
                   HouseTotals,
                   {},
                   {},
                   {{{11, 20}, 12}}},
        // Row 0 leaves cells 1 and 2 with 10; box 0 then leaves the same
        // cells with 15, a repeat whatever its total.
        RegionCase{"a_repeat_from_a_later_house_is_dropped",
                   "a..bbbbbb"
                   "ccc......"
                   "ccc......",
                   {5, 30, 25},
                   HouseTotals,
                   {},
                   {},
                   {{{1, 2}, 10}}},
        RegionCase{"a_top_band_fixes_an_innie_on_its_last_row",
                   "abcdefghi"
                   "abcdefgh.",
                   {10, 10, 10, 10, 10, 10, 10, 10, 5},
                   BandTotals,
                   {},
                   {{17, "5"}},
                   {}},
        RegionCase{"a_top_band_leaves_an_innie_above_its_last_row",
                   "abcdefgh."
                   "abcdefghi",
                   {10, 10, 10, 10, 10, 10, 10, 10, 5},
                   BandTotals,
                   {},
                   {},
                   {}},
        // Rows 0–1 leave cells 8 and 17 (a cage of 10) and stick out by
        // cell 26 (95 − 90); box group 1–2 then leaves row 2's cells 21–25.
        RegionCase{"a_top_band_fixes_an_outie_on_the_next_row",
                   "abcdefghi"
                   "abcdefghi"
                   "........i",
                   {10, 10, 10, 10, 10, 10, 10, 10, 15},
                   BandTotals,
                   {},
                   {{26, "5"}},
                   {{{8, 17}, 10}, {{21, 22, 23, 24, 25}, 25}}},
        // Columns 0–2 stick out by cells 3, 4 and 12: a cage walked column
        // by column; box group 0–3 finds the same cells in index order
        // (kept: the order differs) and box group 0–3–4 repeats it. The
        // band of four columns sticks out by cell 4 alone, 150 − 180.
        RegionCase{"a_left_band_lists_its_outies_column_by_column",
                   "AAAAA...."
                   "BBBB....."
                   "ccc......"
                   "ddd......"
                   "eee......"
                   "fff......"
                   "ggg......"
                   "hhh......"
                   "iii......",
                   {25, 20, 15, 15, 15, 15, 15, 15, 15},
                   BandTotals,
                   {},
                   {{4, ""}},
                   {{{3, 12, 4}, 15}, {{3, 4, 12}, 15}}}),
    NameOf);

// --- Tier 3: regions walked over placed values and working cages -----------------------

INSTANTIATE_TEST_SUITE_P(
    RegionWalk, RegionTotalsCases,
    ::testing::Values(
        RegionCase{"one_innie_keeps_what_the_row_lacks",
                   "aabbccdde"
                   "........e"
                   "........e"
                   "........e",
                   {3, 9, 12, 14, 20},
                   RegionTotalsLive,
                   {},
                   {{8, "7"}},
                   {}},
        // A cell that left its cage is passed over and stays uncovered.
        RegionCase{"a_cell_without_a_cage_stays_uncovered",
                   "aabbccdd.",
                   {3, 9, 12, 14},
                   RegionTotalsLive,
                   {},
                   {{8, "7"}},
                   {}},
        RegionCase{"one_outie_keeps_what_the_row_has_too_much",
                   "aabbcc..e"
                   "........e",
                   {3, 9, 12, 10},
                   RegionTotalsLive,
                   [](KillerState& k) { Solve(k, {{6, 6}, {7, 8}}); },
                   {{17, "3"}},
                   {}},
        // K = 47: the outie (15) is the innie (7) plus 2.
        RegionCase{"innie_and_outie_two_apart",
                   "aabbccdef"
                   "......de."
                   ".......e."
                   ".......e.",
                   {3, 9, 12, 10, 20, 13},
                   RegionTotalsLive,
                   Narrow({{7, "12356789"}, {15, "12346789"}}),
                   {{7, "12567"}, {15, "34789"}},
                   {}},
        RegionCase{"an_outie_without_candidates_concludes_nothing",
                   "aabbccdef"
                   "......de."
                   ".......e."
                   ".......e.",
                   {3, 9, 12, 10, 20, 13},
                   RegionTotalsLive,
                   Narrow({{15, ""}}),
                   {},
                   {}},
        RegionCase{"equal_innie_and_outie_in_a_top_band_share_candidates",
                   "aabbccdef"
                   "......de."
                   ".......e."
                   ".......e.",
                   {3, 9, 12, 10, 20, 11},
                   RegionTotalsLive,
                   Narrow({{7, "1234"}, {15, "3456"}}),
                   {{7, "34"}, {15, "34"}},
                   {}},
        RegionCase{"equal_innie_and_outie_in_a_bottom_band_conclude_nothing",
                   "........."
                   "........."
                   "........."
                   "........."
                   "........."
                   ".......e."
                   ".......e."
                   "......de."
                   "aabbccdef",
                   {20, 10, 3, 9, 12, 11},
                   RegionTotalsLive,
                   Narrow({{79, "1234"}, {69, "3456"}}),
                   {},
                   {}},
        // Outies 15 and 24 share a column and both start at 1: at least 3,
        // at most 2 + 3; the innie is 3 more.
        RegionCase{"two_outies_that_differ_bound_the_innie",
                   "aabbccdef"
                   "......de."
                   "......de."
                   ".......e.",
                   {3, 9, 12, 10, 20, 8},
                   RegionTotalsLive,
                   Narrow({{15, "12"}, {24, "123"}}),
                   {{7, "678"}},
                   {}},
        RegionCase{"three_outies_in_one_row_starting_alike_raise_by_three",
                   "aabbpqref"
                   "....pqre."
                   ".......e."
                   ".......e.",
                   {3, 9, 8, 8, 8, 20, 8},
                   RegionTotalsLive,
                   Narrow({{13, "12"}, {14, "13"}, {15, "14"}}),
                   {{7, "789"}},
                   {}},
        // Outies 14, 15, 24: two pairs share a house, one raise in a band.
        RegionCase{"three_outies_in_a_band_raise_once_for_a_pair",
                   "aabbcqref"
                   ".....qre."
                   "......re."
                   ".......e.",
                   {3, 9, 5, 8, 10, 20, 9},
                   RegionTotalsLive,
                   Narrow({{14, "12"}, {15, "13"}, {24, "14"}}),
                   {{7, "56789"}},
                   {}},
        // Box group 0–1: innie 22, outies 30, 24, 33. Pairs (30, 33) and
        // (24, 33) share a house, (30, 24) do not: 30 = 24 = 2 with 33 = 1
        // is allowed, so the least sum is 4, not 5.
        RegionCase{"two_box_group_pairs_over_a_shared_outie_raise_by_one",
                   "AAAAAA..."
                   "BBBBBB..."
                   "CCCYIXX.."
                   "...YI.X.."
                   "....I...."
                   "....I....",
                   {30, 30, 6, 10, 20, 13},
                   RegionTotalsLive,
                   Narrow({{30, "15"}, {24, "16"}, {33, "17"}}),
                   {{22, "56789"}},
                   {}},
        RegionCase{"a_box_group_fixes_no_single_innie",
                   "AAAAAA..."
                   "BBBBBB..."
                   "CCCCCDDDD",
                   {30, 30, 21, 20},
                   RegionTotalsLive,
                   {},
                   {},
                   {}},
        // Outies 9 and 18 (cage a) and 17 (cage f) share no house.
        RegionCase{"outies_alone_make_a_cage",
                   "abbccddef"
                   "a.......f"
                   "a........",
                   {20, 3, 7, 11, 5, 10},
                   RegionTotalsLive,
                   {},
                   {},
                   {{{9, 18, 17}, 11}}}),
    NameOf);

// --- Tier 3: innie and outie sums in one house --------------------------------------

INSTANTIATE_TEST_SUITE_P(
    InnieOutie, RegionTotalsCases,
    ::testing::Values(
        // Row 0 adds up to 45 without its innie 6: 6 = 16 + 17.
        RegionCase{"two_outies_keep_the_digits_that_pair_up_to_the_innie",
                   "aabb..efg"
                   "......efg",
                   {3, 9, 9, 10, 11},
                   InnieOutieSums,
                   Then([](KillerState& k) { Solve(k, {{4, 5}, {5, 7}}); },
                        Narrow({{6, "347"}, {16, "1256"}, {17, "2358"}})),
                   {{16, "125"}, {17, "235"}},
                   {}},
        RegionCase{"outies_that_may_be_equal_conclude_nothing",
                   "aabb..efg"
                   "......ef."
                   "........."
                   "......g..",
                   {3, 9, 9, 10, 11},
                   InnieOutieSums,
                   Then([](KillerState& k) { Solve(k, {{4, 5}, {5, 7}}); },
                        Narrow({{6, "347"}, {16, "1256"}, {33, "2358"}})),
                   {},
                   {}},
        RegionCase{"an_outie_without_candidates_sums_nothing",
                   "aabb..efg"
                   "......efg",
                   {3, 9, 9, 10, 11},
                   InnieOutieSums,
                   Then([](KillerState& k) { Solve(k, {{4, 5}, {5, 7}}); },
                        Narrow({{6, "347"}, {16, "1256"}, {17, ""}})),
                   {},
                   {}},
        // Innie 4 is 6 or 9: outies 14, 15, 16 must be 1 2 3, 1 2 6 or 4 2 3.
        RegionCase{"three_outies_of_a_row_keep_the_triples_of_the_innie",
                   "aabbecdfg"
                   "....ecdf.",
                   {3, 9, 10, 10, 10, 10, 3},
                   InnieOutieSums,
                   Narrow({{4, "69"}, {14, "145"}, {15, "237"}, {16, "3469"}}),
                   {{14, "14"}, {15, "2"}, {16, "36"}},
                   {}},
        RegionCase{"three_outies_of_a_column_only_lose_the_innies_largest",
                   "a........"
                   "a........"
                   "b........"
                   "b........"
                   "ee......."
                   "cc......."
                   "dd......."
                   "ff......."
                   "g........",
                   {3, 9, 10, 10, 10, 10, 3},
                   InnieOutieSums,
                   Narrow({{36, "69"}, {46, "145"}, {55, "237"}, {64, "3469"}}),
                   {{64, "346"}},
                   {}}),
    NameOf);

// --- Tier 3: boxes and box groups counted live ------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    BoxCounts, RegionTotalsCases,
    ::testing::Values(
        RegionCase{"a_box_with_eight_cells_covered_fixes_the_ninth",
                   ".aa......"
                   "b.c......"
                   "b.c......",
                   {10, 10, 10},
                   BoxTotalsLive,
                   [](KillerState& k) { Solve(k, {{0, 5}, {10, 3}}); },
                   {{19, "7"}},
                   {}},
        RegionCase{"a_box_with_seven_cells_covered_makes_a_cage",
                   "........."
                   "........."
                   "........."
                   "...aab..."
                   ".....b..."
                   ".....b...",
                   {10, 13},
                   BoxTotalsLive,
                   [](KillerState& k) { Solve(k, {{40, 4}, {48, 6}}); },
                   {},
                   {{{39, 49}, 12}}},
        RegionCase{"a_second_box_count_adds_no_repeat",
                   "........."
                   "........."
                   "........."
                   "...aab..."
                   ".....b..."
                   ".....b...",
                   {10, 13},
                   BoxTotalsLive,
                   [](KillerState& k) {
                       // This first BoxTotalsLive call runs inside prepare, before RunCase counts
                       // cages, so the cage it derives is part of the baseline.
                       Solve(k, {{40, 4}, {48, 6}});
                       // The run under test then meets the same box again; derived is empty, so it
                       // must not add that cage a second time.
                       BoxTotalsLive(k);
                   },
                   {},
                   {}},
        // Cell 5 holds 4 but lost its candidate to a house pass: it gets
        // it back. Boxes 0–1 then leave cell 23 alone: 90 − 85.
        RegionCase{"a_box_group_fixes_its_one_uncovered_cell",
                   "AAAAA...."
                   "BBBBBB..."
                   "CCCCC....",
                   {26, 30, 25},
                   BoxGroupTotalsLive,
                   [](KillerState& k) {
                       Solve(k, {{5, 4}});
                       // Solve has just left cell 5 with 4 as its one candidate; clearing the mask
                       // afterwards makes the technique's restoring the 4 show up in keeps.
                       k.grid.candidates[5] = 0;
                   },
                   {{5, "4"}, {23, "5"}},
                   {}},
        // The group's cages and placed cell 5 reach all its cells and cell
        // 24 beyond it: 26 + 4 + 30 + 35 − 90.
        RegionCase{"a_box_group_fixes_the_one_cell_its_cages_reach_beyond_it",
                   "AAAAA...."
                   "BBBBBB..."
                   "CCCCCCC..",
                   {26, 30, 35},
                   BoxGroupTotalsLive,
                   [](KillerState& k) { Solve(k, {{5, 4}}); },
                   {{24, "5"}},
                   {}}),
    NameOf);

// --- Derived cage filter -----------------------------------------------------------------

struct FilterCase {
    // How many cells the derived cage takes from the front of the cell list below.
    int cells;
    int total;
    // Whether the derived cage should still be counted after the filter runs.
    bool kept;
};

// Each group of four rows brackets the sums that n different digits can reach: two cells run from
// 1 + 2 = 3 to 8 + 9 = 17, three from 6 to 24, four from 10 to 30, five from 15 to 35, six from 21
// to 39. The totals just outside each range are dropped, while the 7- and 8-cell rows expect even
// 1 and 99 to be kept.
TEST(DerivedCageFilter, DropsTotalsNoDifferentDigitsReach) {
    const FilterCase cases[] = {
        {2, 2, false},  {2, 3, true},   {2, 17, true},  {2, 18, false}, {3, 5, false}, {3, 6, true},
        {3, 24, true},  {3, 25, false}, {4, 9, false},  {4, 10, true},  {4, 30, true}, {4, 31, false},
        {5, 14, false}, {5, 15, true},  {5, 35, true},  {5, 36, false}, {6, 20, false}, {6, 21, true},
        {6, 39, true},  {6, 40, false}, {7, 1, true},   {8, 99, true},
    };
    // Cells 0, 10, …, 70 step one row and one column at a time, so no two share a row or column;
    // each case takes the first c.cells of them.
    const std::vector<int> cells = {0, 10, 20, 30, 40, 50, 60, 70};
    for (const FilterCase& c : cases) {
        // A fresh grid for each case, so the derived cage is the only cage and the expected count
        // is 1 or 0.
        KillerState k = OpenKiller();
        // Copies the first c.cells entries into the derived cage; the whole test stops if
        // AddDerived returns 0.
        ASSERT_NE(AddDerived(k, std::vector<int>(cells.begin(), cells.begin() + c.cells), c.total), 0);
        DerivedCageFilter(k);
        // The streamed cell count and total name the failing case, since every case shares this
        // one loop.
        EXPECT_EQ(k.cages.workingCageCount, c.kept ? 1 : 0) << c.cells << " cells of " << c.total;
    }
}

// A derived cage is dropped when an earlier cage holds the same cells in the same order, whatever
// either total is; the same cells in another order count as new.
TEST(DerivedCageFilter, DropsARepeatOfAnyEarlierCageInTheSameOrder) {
    KillerState k = OpenKiller();
    AddCage(k, {10, 11}, 9);
    AddDerived(k, {10, 11}, 9);
    DerivedCageFilter(k);
    // Cage {10, 11} with 9 already exists, so the derived copy goes and only the real cage is
    // left.
    EXPECT_EQ(k.cages.workingCageCount, 1) << "a repeat of a real cage";

    // The same cells reversed are no repeat, so this one stays as cage 2.
    AddDerived(k, {11, 10}, 9);
    DerivedCageFilter(k);
    EXPECT_EQ(k.cages.workingCageCount, 2) << "the same cells in another order";

    // Matches the kept {11, 10} in cells and order; its total of 12 differs, yet it is dropped and
    // the count stays 2.
    AddDerived(k, {11, 10}, 12);
    DerivedCageFilter(k);
    EXPECT_EQ(k.cages.workingCageCount, 2) << "a repeat with another total";
}

TEST(DerivedCageFilter, LeavesRealCagesAlone) {
    KillerState k = OpenKiller();
    AddCage(k, {10, 11}, 9);
    // Two cells can reach at most 17, so 30 is out of reach, yet the test expects both cages to
    // stay: real cages are not filtered by their totals.
    AddCage(k, {12, 13}, 30);
    DerivedCageFilter(k);
    EXPECT_EQ(k.cages.workingCageCount, 2);
}

}  // namespace
}  // namespace gridmoor
