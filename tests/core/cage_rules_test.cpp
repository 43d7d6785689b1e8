// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <functional>
#include <map>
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

std::vector<int> CellsOfHouse(int house) {
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(G().house[house][i]);
    return cells;
}
std::vector<int> Row(int r) { return CellsOfHouse(G().rowHouse(r)); }
std::vector<int> Box(int b) { return CellsOfHouse(G().boxHouse(b)); }

std::vector<int> Without(std::vector<int> cells, const std::vector<int>& gone) {
    std::erase_if(cells, [&](int c) { return std::find(gone.begin(), gone.end(), c) != gone.end(); });
    return cells;
}

// The other cells of the cell's row, column and box.
std::vector<int> Peers(int cell) {
    std::vector<int> peers;
    for (int other = 0; other < 81; ++other)
        if (other != cell && ShareHouse(G(), cell, other)) peers.push_back(other);
    return peers;
}

// Removes the digits from each of the cells.
void Remove(KillerState& k, const std::vector<int>& cells, const char* digits) {
    for (int cell : cells) k.grid.candidates[cell] &= ~Symbols(digits);
}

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
    std::vector<std::int8_t> digits;
    bool fits;
    std::vector<const char*> marks;  // per position: digits some fitting order puts there
};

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
        std::vector<Mask> marks(candidates.size(), 0);
        EXPECT_EQ(SomeOrderFits(candidates, c.digits), c.fits) << c.name;
        EXPECT_EQ(MarkFittingOrders(candidates, c.digits, marks), c.fits) << c.name;
        for (std::size_t p = 0; p < marks.size(); ++p) EXPECT_EQ(DigitsOf(marks[p]), c.marks[p]) << c.name << " at " << p;
    }
}

// --- One technique on a hand-made grid ------------------------------------------

// Cells that lose the same digits.
struct Loss {
    std::vector<int> cells;
    const char* digits;
};

struct CageRuleCase {
    const char* name;
    std::function<void(KillerState&)> setup;  // cages and candidates
    void (*technique)(KillerState&);
    std::vector<Loss> lost;  // every candidate the technique clears
};

std::ostream& operator<<(std::ostream& out, const CageRuleCase& c) { return out << c.name; }

// Per cell, the digits lost: "cell:digits" in cell order.
std::map<int, std::string> Losses(const std::vector<Loss>& losses) {
    std::map<int, Mask> masks;
    for (const Loss& loss : losses)
        for (int cell : loss.cells) masks[cell] |= Symbols(loss.digits);
    std::map<int, std::string> text;
    for (const auto& [cell, mask] : masks) text[cell] = DigitsOf(mask);
    return text;
}

class CageRuleCases : public ::testing::TestWithParam<CageRuleCase> {};

TEST_P(CageRuleCases, ClearExactlyTheseCandidates) {
    const CageRuleCase& c = GetParam();
    KillerState k = testing::OpenKiller();
    c.setup(k);
    const auto before = k.grid.candidates;
    c.technique(k);
    std::vector<Loss> lost;
    std::vector<std::string> texts;  // keeps the digit texts alive
    texts.reserve(81);
    for (int cell = 0; cell < 81; ++cell) {
        EXPECT_EQ(k.grid.candidates[cell] & ~before[cell], 0u) << "cell " << cell << " gained a candidate";
        const Mask gone = before[cell] & ~k.grid.candidates[cell];
        if (gone == 0) continue;
        texts.push_back(DigitsOf(gone));
        lost.push_back({{cell}, texts.back().c_str()});
    }
    EXPECT_EQ(Losses(lost), Losses(c.lost));
}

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
                         AddCage(k, {0, 1, 2}, 8);
                         Remove(k, {1, 2}, "1");
                     },
                     CageRestriction, {{{0, 1, 2}, "6789"}}},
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

INSTANTIATE_TEST_SUITE_P(
    RequiredDigitFilter, CageRuleCases,
    ::testing::Values(
        CageRuleCase{"three_cells_of_10_holding_7_are_1_2_7_in_fitting_orders",
                     [](KillerState& k) {
                         AddCage(k, {0, 1, 2}, 10);
                         SetCandidates(k.grid, 0, "13");
                     },
                     FilterCageOneFor7, {{{0}, "3"}, {{1, 2}, "1345689"}}},
        CageRuleCase{"four_cells_of_20_holding_7_with_the_7_and_a_small_digit_placed",
                     [](KillerState& k) {
                         // With 7: 1 3 7 9, 1 4 7 8, 2 3 7 8, 2 5 6 7, 3 4 6 7; the last needs 1 or 2 in cell 1.
                         AddCage(k, {0, 1, 2, 3}, 20);
                         SetCandidates(k.grid, 0, "7");
                         SetCandidates(k.grid, 1, "12");
                     },
                     FilterCageOneFor7, {{{2, 3}, "127"}}},
        CageRuleCase{"two_cells_are_not_filtered",
                     [](KillerState& k) { AddCage(k, {0, 1}, 10); }, FilterCageOneFor7, {}},
        CageRuleCase{"six_cells_are_not_filtered",
                     [](KillerState& k) { AddCage(k, {0, 1, 2, 3, 4, 5}, 30); }, FilterCageOneFor7, {}}),
    NameOf);

}  // namespace
}  // namespace gridmoor
