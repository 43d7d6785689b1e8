// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::AddCage;
using testing::AddDerived;
using testing::OnlyIn;
using testing::SetCandidates;
using testing::Symbols;

const Geometry& G() { return GeometryOf(Kind::Classic); }

// Every helper below looks cells and houses up in the classic 9x9 geometry, so cell numbers run
// from 0 to 80.
std::vector<int> CellsOfHouse(int house) {
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(G().house[house][i]);
    return cells;
}
std::vector<int> Row(int r) { return CellsOfHouse(G().rowHouse(r)); }
std::vector<int> Box(int b) { return CellsOfHouse(G().boxHouse(b)); }

// Takes the cells by value and returns them, in order, minus every cell also found in gone; a cell
// of gone that is absent changes nothing, so tests can write the rest of a house as
// Without(Box(0), cage).
std::vector<int> Without(std::vector<int> cells, const std::vector<int>& gone) {
    std::erase_if(cells, [&](int c) { return std::find(gone.begin(), gone.end(), c) != gone.end(); });
    return cells;
}

// The other cells of the cell's row, column and box.
std::vector<int> Peers(int cell) {
    // Scans all 81 cells and keeps each one, other than the cell itself, that shares a house with
    // it; for cell 40 that is 8 of its row, 8 of its column and the 4 box cells outside both, 20
    // in all.
    std::vector<int> peers;
    for (int other = 0; other < 81; ++other)
        if (other != cell && ShareHouse(G(), cell, other)) peers.push_back(other);
    return peers;
}

// Removes the digits from each of the cells.
void Remove(KillerState& k, const std::vector<int>& cells, const char* digits) {
    // Works on the candidate masks alone with an and-not, so digits a cell already lacked are
    // ignored and repeating a call changes nothing.
    for (int cell : cells) k.grid.candidates[cell] &= ~Symbols(digits);
}

// Lists the digits of a mask in ascending order, so comparisons against strings like "126" don't
// depend on how a mask was built; bits outside 1 to 9 are ignored and a zero mask gives the empty
// string.
std::string DigitsOf(Mask m) {
    std::string text;
    for (int d = 1; d <= 9; ++d)
        if (m & Bit(d)) text += static_cast<char>('0' + d);
    return text;
}

// --- Orders of digits over cells ---------------------------------------------

struct OrdersCase {
    const char* name;
    std::vector<const char*> candidates;  // per position
    // The digits to lay over the positions, one per position; a digit may be listed twice and must
    // then be used twice.
    std::vector<std::int8_t> digits;
    // Whether some one-to-one assignment of these digits to positions fits every position's
    // candidates.
    bool fits;
    std::vector<const char*> marks;  // per position: digits some fitting order puts there
};

// Both functions must agree on whether an order exists. In three_positions_one_cell_pins_the_rest,
// 9 can only go to position 1, which leaves 1 and 3 for positions 0 and 2, and only 1 fits
// position 0, so each position ends with a single mark although position 0 listed 1, 2 and 9.
TEST(CageOrders, MarkExactlyTheDigitsOfFittingOrders) {
    const OrdersCase cases[] = {
        {"forced_order", {"12", "2"}, {1, 2}, true, {"1", "2"}},
        {"both_orders", {"12", "12"}, {1, 2}, true, {"12", "12"}},
        {"no_order", {"3", "12"}, {1, 2}, false, {"", ""}},
        {"three_positions_one_cell_pins_the_rest", {"129", "9", "13"}, {1, 3, 9}, true, {"1", "9", "3"}},
        {"a_repeated_digit_needs_it_twice", {"1", "19"}, {1, 1}, true, {"1", "1"}},
    };
    for (const OrdersCase& c : cases) {
        std::vector<Mask> candidates;
        for (const char* digits : c.candidates) candidates.push_back(Symbols(digits));
        // Marks start at zero, and no_order expects them to stay zero when nothing fits.
        std::vector<Mask> marks(candidates.size(), 0);
        EXPECT_EQ(SomeOrderFits(candidates, c.digits), c.fits) << c.name;
        EXPECT_EQ(MarkFittingOrders(candidates, c.digits, marks), c.fits) << c.name;
        // With digits {1, 1}, both positions take 1, so the 9 in position 1 is never marked.
        for (std::size_t p = 0; p < marks.size(); ++p) EXPECT_EQ(DigitsOf(marks[p]), c.marks[p]) << c.name << " at " << p;
    }
}

// --- One technique on a hand-made grid ------------------------------------------

// Cells that lose the same digits.
struct Loss {
    std::vector<int> cells;
    const char* digits;
};

// One table row: setup builds cages and narrows candidates on an open killer grid, technique runs
// once, and lost names every candidate it must clear, so any other clearing fails the case.
struct CageRuleCase {
    const char* name;
    std::function<void(KillerState&)> setup;  // cages and candidates
    // A plain function pointer, so a technique that needs extra arguments, such as
    // RequiredDigitFilter, is wrapped in a named function first.
    void (*technique)(KillerState&);
    std::vector<Loss> lost;  // every candidate the technique clears
};

// Lets gtest print a failing parameter by its name.
std::ostream& operator<<(std::ostream& out, const CageRuleCase& c) { return out << c.name; }

// Per cell that loses any, the digits it loses.
using LossMap = std::map<int, std::string>;

// Merges the expected losses per cell, so one cell may appear in several Loss rows and expects the
// union of their digits; in lone_required_digit_follows_the_cells_that_can_hold_it, cell 38 lies
// in both the rest of row 4 and the rest of box 3 and expects 1 once. Cells whose union is empty
// are dropped, as the test records only cells that lost something.
LossMap Losses(const std::vector<Loss>& losses) {
    std::map<int, Mask> masks;
    for (const Loss& loss : losses)
        for (int cell : loss.cells) masks[cell] |= Symbols(loss.digits);
    LossMap text;
    for (const auto& [cell, mask] : masks)
        if (mask != 0) text[cell] = DigitsOf(mask);
    return text;
}

class CageRuleCases : public ::testing::TestWithParam<CageRuleCase> {};

TEST_P(CageRuleCases, ClearExactlyTheseCandidates) {
    const CageRuleCase& c = GetParam();
    KillerState k = testing::OpenKiller();
    c.setup(k);
    // A copy taken after setup, so only the technique's own changes are compared.
    const auto before = k.grid.candidates;
    c.technique(k);
    LossMap lost;
    for (int cell = 0; cell < 81; ++cell) {
        // A technique may only clear candidates; any bit present after but not before fails for
        // that cell.
        EXPECT_EQ(k.grid.candidates[cell] & ~before[cell], 0u) << "cell " << cell << " gained a candidate";
        // gone is the and-not of before against after: before 123456789 and after 1234 gives
        // 56789.
        if (const Mask gone = before[cell] & ~k.grid.candidates[cell]; gone != 0) lost[cell] = DigitsOf(gone);
    }
    // Comparing whole maps means an extra cleared cell, a missing one or a wrong digit anywhere
    // fails the case.
    EXPECT_EQ(lost, Losses(c.lost));
}

// Gives each case its name as the test-name suffix, which gtest needs to be unique and made of
// letters, digits and underscores.
std::string NameOf(const ::testing::TestParamInfo<CageRuleCase>& info) { return info.param.name; }

// --- CageRestriction ---------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    CageRestriction, CageRuleCases,
    ::testing::Values(
        CageRuleCase{"real_single_cell_clears_its_total_from_its_peers_only",
                     [](KillerState& k) { AddCage(k, {40}, 7); }, CageRestriction, {{Peers(40), "7"}}},
        CageRuleCase{"derived_single_cell_is_left_alone",
                     [](KillerState& k) { AddDerived(k, {40}, 7); }, CageRestriction, {}},
        CageRuleCase{"real_pair_of_10_loses_5", [](KillerState& k) { AddCage(k, {0, 1}, 10); }, CageRestriction,
                     {{{0, 1}, "5"}}},
        CageRuleCase{"pair_keeps_digits_whose_complement_is_a_digit",
                     [](KillerState& k) { AddCage(k, {0, 1}, 13); }, CageRestriction, {{{0, 1}, "123"}}},
        CageRuleCase{"derived_pair_in_one_box_loses_half_its_total",
                     [](KillerState& k) { AddDerived(k, {0, 10}, 12); }, CageRestriction, {{{0, 10}, "126"}}},
        CageRuleCase{"derived_pair_sharing_no_house_keeps_half_its_total",
                     [](KillerState& k) { AddDerived(k, {0, 40}, 12); }, CageRestriction, {{{0, 40}, "12"}}},
        CageRuleCase{"three_cells_of_6_in_one_box_clear_1_2_3_from_the_box",
                     [](KillerState& k) { AddCage(k, {0, 1, 9}, 6); }, CageRestriction,
                     {{{0, 1, 9}, "456789"}, {Without(Box(0), {0, 1, 9}), "123"}}},
        CageRuleCase{"three_cells_of_24_in_a_row_and_a_box_clear_both",
                     [](KillerState& k) { AddCage(k, {0, 1, 2}, 24); }, CageRestriction,
                     {{{0, 1, 2}, "123456"}, {Without(Row(0), {0, 1, 2}), "789"}, {Without(Box(0), {0, 1, 2}), "789"}}},
        CageRuleCase{"lone_required_digit_follows_the_cells_that_can_hold_it",
                     [](KillerState& k) {
                         // Both sets hold 1, so 1 is required; with 46 losing it, only 36 and 37
                         // can hold it, and as both lie in row 4 and box 3, the rest of both
                         // houses loses 1, while every cage cell loses 6 to 9, which neither set
                         // holds.
                         AddCage(k, {36, 37, 46}, 8);  // 1 2 5 or 1 3 4
                         Remove(k, {46}, "1");
                     },
                     CageRestriction,
                     {{{36, 37}, "6789"},
                      {{46}, "6789"},
                      {Without(Row(4), {36, 37}), "1"},
                      {Without(Box(3), {36, 37, 46}), "1"}}},
        CageRuleCase{"lone_required_digit_in_one_cell_clears_nothing_outside",
                     [](KillerState& k) {
                         // Only cell 0 can hold the required 1, and the expected losses stay
                         // inside the cage: nothing outside it loses 1.
                         AddCage(k, {0, 1, 2}, 8);
                         Remove(k, {1, 2}, "1");
                     },
                     CageRestriction, {{{0, 1, 2}, "6789"}}},
        CageRuleCase{"lone_required_digit_runs_no_order_filter",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 8);  // cell 0 holds 5, so the cage is 1 2 5: 3 and 4 stay all the same
                         // Cell 0 keeps only 5 and loses nothing more; 1 can then sit only in
                         // cells 1 and 2, which share row 0 and box 0, so both houses lose 1
                         // outside the cage.
                         SetCandidates(k.grid, 0, "5");
                     },
                     CageRestriction,
                     {{{1, 2}, "6789"}, {Without(Row(0), {0, 1, 2}), "1"}, {Without(Box(0), {0, 1, 2}), "1"}}},
        CageRuleCase{"derived_cage_sharing_no_house_has_no_lone_required_digit",
                     [](KillerState& k) {
                         // Cell 40 shares no house with cells 0 and 1, so a digit may repeat and 1
                         // is not required; the largest digit left is 6, as in 6 + 1 + 1, so only
                         // 7, 8 and 9 go.
                         AddDerived(k, {0, 1, 40}, 8);  // 1 can be missing: 2 + 2 + 4
                         Remove(k, {40}, "1");
                     },
                     CageRestriction, {{{0, 1, 40}, "789"}}},
        CageRuleCase{"three_cells_of_11_lose_9_only", [](KillerState& k) { AddCage(k, {0, 1, 2}, 11); },
                     CageRestriction, {{{0, 1, 2}, "9"}}},
        CageRuleCase{"three_cells_of_12_are_not_restricted", [](KillerState& k) { AddCage(k, {0, 1, 2}, 12); },
                     CageRestriction, {}},
        CageRuleCase{"derived_cage_sharing_no_house_may_repeat_digits",
                     [](KillerState& k) { AddDerived(k, {0, 40, 80}, 7); }, CageRestriction, {{{0, 40, 80}, "6789"}}},
        CageRuleCase{"real_six_cells_of_21_in_a_row", [](KillerState& k) { AddCage(k, {0, 1, 2, 3, 4, 5}, 21); },
                     CageRestriction, {{{0, 1, 2, 3, 4, 5}, "789"}, {{6, 7, 8}, "123456"}}},
        CageRuleCase{"derived_six_cells_are_left_alone",
                     [](KillerState& k) { AddDerived(k, {0, 1, 2, 3, 4, 5}, 21); }, CageRestriction, {}},
        CageRuleCase{"five_cells_of_17_remembering_5_lose_7",
                     [](KillerState& k) {
                         // AddCage returns the cage's index, used to set requiredDigit. Of the two
                         // sets of five distinct digits summing 17, 1 2 3 4 7 and 1 2 3 5 6, only
                         // the second holds 5, and the case expects 7 to go with 8 and 9 while 4
                         // stays.
                         k.cages.requiredDigit[AddCage(k, {0, 1, 2, 3, 12}, 17)] = 5;  // no house holds them all
                     },
                     CageRestriction, {{{0, 1, 2, 3, 12}, "789"}}},
        CageRuleCase{"five_cells_of_17_remembering_7_keep_7",
                     [](KillerState& k) { k.cages.requiredDigit[AddCage(k, {0, 1, 2, 3, 12}, 17)] = 7; },
                     CageRestriction, {{{0, 1, 2, 3, 12}, "89"}}},
        CageRuleCase{"five_cells_of_19_remembering_6_lose_8_and_9",
                     [](KillerState& k) { k.cages.requiredDigit[AddCage(k, {0, 1, 2, 3, 12}, 19)] = 6; },
                     CageRestriction, {{{0, 1, 2, 3, 12}, "89"}}},
        CageRuleCase{"eight_cells_of_a_row_leave_the_ninth_its_missing_digit",
                     [](KillerState& k) { AddCage(k, {0, 1, 2, 3, 4, 5, 6, 7}, 40); }, CageRestriction,
                     {{{0, 1, 2, 3, 4, 5, 6, 7}, "5"}, {{8}, "12346789"}}}),
    NameOf);

// --- RequiredDigitFilter -----------------------------------------------------------

void FilterCageOneFor7(KillerState& k) { RequiredDigitFilter(k, 1, 7); }

// The filter is always asked about cage 1 and digit 7; cages of three and four cells lose
// candidates, while those of two and six cells lose nothing.
INSTANTIATE_TEST_SUITE_P(
    RequiredDigitFilter, CageRuleCases,
    ::testing::Values(
        CageRuleCase{"three_cells_of_10_holding_7_are_1_2_7_in_fitting_orders",
                     [](KillerState& k) {
                         // Three distinct digits summing 10 with a 7 must be 1 2 7; cell 0 allows
                         // only 1 and 3, so it keeps 1, and cells 1 and 2 keep only 2 and 7, the
                         // digits some fitting order puts there.
                         AddCage(k, {0, 1, 2}, 10);
                         SetCandidates(k.grid, 0, "13");
                     },
                     FilterCageOneFor7, {{{0}, "3"}, {{1, 2}, "1345689"}}},
        CageRuleCase{"four_cells_of_20_holding_7_follow_what_their_cells_allow",
                     [](KillerState& k) {
                         // With 7: 1 3 7 9, 1 4 7 8, 2 3 7 8, 2 5 6 7, 3 4 6 7; the last needs 1 or 2 in cell 1.
                         AddCage(k, {0, 1, 2, 3}, 20);
                         SetCandidates(k.grid, 0, "7");
                         // Every set that still fits holds exactly one of 1 and 2, which must sit
                         // in cell 1, and 7 sits in cell 0, so cells 2 and 3 lose 1, 2 and 7;
                         // dropping 3 4 6 7 clears nothing more, as 3, 4 and 6 each occur in a set
                         // that still fits.
                         SetCandidates(k.grid, 1, "12");
                     },
                     FilterCageOneFor7, {{{2, 3}, "127"}}},
        CageRuleCase{"two_cells_are_not_filtered",
                     [](KillerState& k) { AddCage(k, {0, 1}, 10); }, FilterCageOneFor7, {}},
        CageRuleCase{"six_cells_are_not_filtered",
                     [](KillerState& k) { AddCage(k, {0, 1, 2, 3, 4, 5}, 30); }, FilterCageOneFor7, {}}),
    NameOf);

// --- CageRulebook --------------------------------------------------------------------

void Fix(KillerState& k, int cell, int value, const char* candidates) {
    // The candidates are set after the value is written, so the case chooses what a placed cell
    // keeps: a_value_in_the_cage_counts_as_present gives cell 0 the value 1 but only the candidate
    // 2.
    WriteValue(k.grid, cell, value);
    SetCandidates(k.grid, cell, candidates);
}

INSTANTIATE_TEST_SUITE_P(
    CageRulebook, CageRuleCases,
    ::testing::Values(
        CageRuleCase{"pair_cell_without_a_digit_rules_out_its_complement_but_not_a_half",
                     [](KillerState& k) {
                         AddCage(k, {0, 1}, 10);
                         // In a pair of 10, cell 0 without 3 takes 7 from cell 1 and cell 1
                         // without 8 takes 2 from cell 0; cell 0 without 5 clears nothing, as 5
                         // pairs only with itself.
                         Remove(k, {0}, "35");
                         Remove(k, {1}, "8");
                     },
                     CageRulebook, {{{1}, "7"}, {{0}, "2"}}},
        CageRuleCase{"derived_pair_sharing_no_house_too",
                     [](KillerState& k) {
                         // Cells 0 and 40 share no house, yet cell 0 lacking 3 still takes 7 from
                         // cell 40.
                         AddDerived(k, {0, 40}, 10);
                         Remove(k, {0}, "3");
                     },
                     CageRulebook, {{{40}, "7"}}},
        CageRuleCase{"pair_of_4_has_no_rule",
                     [](KillerState& k) {
                         AddCage(k, {0, 1}, 4);
                         // 1 + 3 is the only split of 4 into distinct digits, yet the case expects
                         // cell 1 to keep 3.
                         Remove(k, {0}, "1");
                     },
                     CageRulebook, {}},
        CageRuleCase{"three_cells_of_9_without_1_lose_5_and_6_but_not_7_8_9",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 9);
                         // The sets of 9 are 1 2 6, 1 3 5 and 2 3 4; without 1 only 2 3 4 is left,
                         // so 5 and 6 go, while the case expects 7, 8 and 9, which no set holds,
                         // to stay.
                         Remove(k, {0, 1, 2}, "1");
                     },
                     CageRulebook, {{{0, 1, 2}, "56"}}},
        CageRuleCase{"a_value_in_the_cage_counts_as_present",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 9);
                         Remove(k, {1, 2}, "1");
                         // No cell keeps 1 as a candidate, yet the written value 1 keeps the rule
                         // from firing.
                         Fix(k, 0, 1, "2");
                     },
                     CageRulebook, {}},
        CageRuleCase{"three_cells_of_19_without_8_lose_5_but_not_the_left_out_2",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 19);
                         // The sets of 19 are 2 8 9, 3 7 9, 4 6 9, 4 7 8 and 5 6 8; without 8 only
                         // 3 7 9 and 4 6 9 are left, so 2 and 5 both drop out, yet only 5 is
                         // expected to go.
                         Remove(k, {0, 1, 2}, "8");
                     },
                     CageRulebook, {{{0, 1, 2}, "5"}}},
        CageRuleCase{"three_cells_of_13_without_3_keep_the_left_out_9",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 13);
                         // Without 3, the sets 1 3 9, 2 3 8 and 3 4 6 go; 9 is in none of the
                         // rest, yet nothing is expected to be cleared.
                         Remove(k, {0, 1, 2}, "3");
                     },
                     CageRulebook, {}},
        CageRuleCase{"four_cells_of_11_are_outside_the_missing_digit_totals",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2, 3}, 11);  // only 1 2 3 5: without 1 it would lose 2, 3 and 5
                         Remove(k, {0, 1, 2, 3}, "1");
                     },
                     CageRulebook, {}},
        CageRuleCase{"derived_cage_sharing_no_house_has_no_missing_digit_rule",
                     [](KillerState& k) {
                         // Cells 0, 40 and 80 share no house, so digits may repeat and the missing
                         // 1 clears nothing.
                         AddDerived(k, {0, 40, 80}, 9);
                         Remove(k, {0, 40, 80}, "1");
                     },
                     CageRulebook, {}},
        CageRuleCase{"three_cells_of_24_two_lacking_7_pin_7_on_the_third",
                     [](KillerState& k) {
                         // Three distinct digits summing 24 can only be 7 8 9, and with 7 gone
                         // from cells 0 and 1, cell 2 must take it and loses 8 and 9.
                         AddCage(k, {0, 1, 2}, 24);
                         Remove(k, {0, 1}, "7");
                     },
                     CageRulebook, {{{2}, "89"}}},
        CageRuleCase{"three_cells_of_24_all_lacking_7_only_lose_8_and_9_as_a_missing_digit",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 24);
                         // No set fits once 7 is gone everywhere, yet only 8 and 9 are expected to
                         // go, as for any missing digit.
                         Remove(k, {0, 1, 2}, "7");
                     },
                     CageRulebook, {{{0, 1, 2}, "89"}}},
        CageRuleCase{"three_cells_of_9_lone_6_goes_without_room_for_1_and_2",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 9);
                         SetCandidates(k.grid, 1, "13");
                         // A 6 in cell 0 would need 1 and 2 in cells 1 and 2, but neither of them
                         // allows 2, so cell 0 loses 6 while 7, 8 and 9 stay.
                         SetCandidates(k.grid, 2, "1345");
                     },
                     CageRulebook, {{{0}, "6"}}},
        CageRuleCase{"four_cells_of_16_lone_9_goes_without_room_for_1_2_4",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2, 3}, 16);
                         SetCandidates(k.grid, 1, "123");
                         SetCandidates(k.grid, 2, "23");
                         // Four distinct digits summing 16 with a 9 must be 1 2 4 9, and no cell
                         // of 1, 2 and 3 allows 4, so cell 0 loses 9.
                         SetCandidates(k.grid, 3, "1238");
                     },
                     CageRulebook, {{{0}, "9"}}},
        CageRuleCase{"four_cells_of_16_lone_9_stays_when_1_2_4_fit",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2, 3}, 16);
                         SetCandidates(k.grid, 1, "12");
                         SetCandidates(k.grid, 2, "24");
                         // Here 1 2 4 fits cells 1 to 3, as 1 2 4 or as 2 4 1, so cell 0 keeps 9.
                         SetCandidates(k.grid, 3, "14");
                     },
                     CageRulebook, {}}),
    NameOf);

// --- CageClaimsDigit -----------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    CageClaimsDigit, CageRuleCases,
    ::testing::Values(
        CageRuleCase{"row_claim_filters_the_cage_and_clears_the_rest_of_it",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 9}, 10);  // with 7 only 1 2 7
                         // Cells 0 and 1 become the only places for 7 in row 0; both belong to the
                         // cage, so it must hold 7 and is held to 1 2 7, and cell 9 keeps only 1
                         // and 2, since 7 must sit in cell 0 or 1.
                         OnlyIn(k.grid, G().rowHouse(0), 7, {0, 1});
                     },
                     CageClaimsDigit, {{{0, 1}, "345689"}, {{9}, "3456789"}}},
        CageRuleCase{"cells_of_a_derived_cage_claim_nothing",
                     [](KillerState& k) {
                         AddDerived(k, {0, 1, 9}, 10);
                         // Ten over three distinct digits allows at most 7 per cell, hence the
                         // loss of 8 and 9.
                         OnlyIn(k.grid, G().rowHouse(0), 7, {0, 1});
                     },
                     CageClaimsDigit, {{{0, 1, 9}, "89"}}},  // the restriction alone
        CageRuleCase{"a_claimed_pair_is_not_filtered",
                     [](KillerState& k) {
                         AddCage(k, {0, 1}, 10);
                         // Filtering the claimed 3 would hold the pair to 3 and 7; only 5 goes
                         // instead.
                         OnlyIn(k.grid, G().rowHouse(0), 3, {0, 1});
                     },
                     CageClaimsDigit, {{{0, 1}, "5"}}}),  // the restriction alone
    NameOf);

TEST(CageClaimsDigit, EachPassForgetsTheDigitsTheLastOneRemembered) {
    KillerState k = testing::OpenKiller();
    // requiredDigit is indexed by the cage number that AddCage returns.
    const int inRow = AddCage(k, {0, 1, 18}, 15);
    const int inBox = AddCage(k, {30, 31, 39}, 15);
    OnlyIn(k.grid, G().rowHouse(0), 5, {0, 1});
    OnlyIn(k.grid, G().boxHouse(4), 6, {30, 31, 39});
    CageClaimsDigit(k);
    EXPECT_EQ(k.cages.requiredDigit[inRow], 0);
    // After one pass the box claim of 6, made by all three cells of inBox, is stored, while inRow,
    // whose cells 0 and 1 alone hold 5 in row 0, is left at 0.
    EXPECT_EQ(k.cages.requiredDigit[inBox], 6);
}

}  // namespace
}  // namespace gridmoor
