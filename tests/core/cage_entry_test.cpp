// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/cage_entry.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "killer/killer_library.h"
#include "killer/killer_solve.h"

namespace gridmoor {
namespace {

// The shape string of a stored moderate layout; the shape check and totals tests below spoil or
// read it rather than drawing one by hand.
constexpr std::string_view kModerate1 =
    "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244";
// The totals for that layout, one per cage, each followed by a comma as the totals text requires.
constexpr std::string_view kModerate1Totals =
    "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,";

// Lists marked cells in ascending order, so a test can compare them with an expected vector
// directly.
std::vector<int> MarkedCells(const ShapeDrawing& d) {
    std::vector<int> cells;
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (d.marked[cell]) cells.push_back(cell);
    return cells;
}

// Answering every "?" with the cell's shape from a layout draws the whole
// layout: the walk reaches every cell, refuses nothing, and the shape check
// passes.
TEST(CageEntry, TheWalkDrawsEveryStoredLayout) {
    // Walks every stored layout of levels 1 to 3, reading only the shape part of each entry.
    for (int level = 1; level <= 3; ++level)
        for (std::string_view entry : KillerTable(level)) {
            const ShapeCodes layout = DecodeShapeString(SplitStoredLayout(entry).shapes);
            ShapeDrawing d = StartDrawing();
            int choices = 0;
            // The cap of twice the cell count ends a walk that would loop; a finished walk sets
            // current to -1.
            while (d.current >= 0 && choices < 2 * kKillerCells) {
                // The answer is always the layout's own code for the marked cell, so any refusal
                // means the walk reached a cell the layout itself cannot be drawn through.
                ASSERT_TRUE(ChooseShape(d, layout[d.current])) << entry << " at cell " << d.current;
                ++choices;
            }
            ASSERT_EQ(d.current, -1) << entry;
            EXPECT_EQ(d.codes, layout) << entry;
            EXPECT_TRUE(MarkedCells(d).empty());
            EXPECT_TRUE(CheckShapes(d).empty());
        }
}

// One marker step: cells drawn beforehand, the cell picked and the code chosen, whether it is
// accepted, and where current and pending end up, -1 meaning none.
struct ShapeCase {
    const char* name;
    std::vector<std::pair<int, int>> drawn;  // cells already drawn, with their codes
    int cell;
    int code;
    bool accepted;
    int current, pending;
};

// Cell 8 is the last column, 18 the first, 4 the top row and 76 the last row, so each refused code
// opens onto the grid's edge; code 12 at 13 walks left to 12 and leaves 13 + 9 = 22 pending.
const ShapeCase kShapeCases[] = {
    {"a corner walks right, the cell below waits", {}, 0, 5, true, 1, 9},
    {"a run's end walks down", {}, 0, 3, true, 9, -1},
    {"a one-cell cage goes to the first undrawn cell", {}, 0, 15, true, 1, -1},
    {"open right in the last column is refused", {}, 8, 1, false, 8, -1},
    {"open left in the first column is refused", {}, 18, 2, false, 18, -1},
    {"open top in the top row is refused", {}, 4, 16, false, 4, -1},
    {"open bottom in the last row is refused", {}, 76, 3, false, 76, -1},
    {"open left walks left", {{14, 15}}, 13, 8, true, 12, -1},
    {"a right edge walks left, the cell below waits", {}, 13, 12, true, 12, 22},
    {"a drawn right neighbour sends it down", {{11, 15}}, 10, 11, true, 19, -1},
};

TEST(CageEntry, ChosenShapesMoveTheMarker) {
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.name);
        ShapeDrawing d = StartDrawing();
        for (auto [cell, code] : c.drawn) d.codes[cell] = static_cast<std::int8_t>(code);
        // Picking first makes the case's cell current whatever order StartDrawing would walk in.
        PickCell(d, c.cell);
        EXPECT_EQ(ChooseShape(d, c.code), c.accepted);
        // Even a refused code stays stored in the cell; only the marker does not move.
        EXPECT_EQ(d.codes[c.cell], c.code);
        EXPECT_EQ(d.current, c.current);
        EXPECT_EQ(d.pending, c.pending);
        // After each choice exactly one cell is marked, the new current one, refused or not.
        EXPECT_EQ(MarkedCells(d), std::vector<int>{c.current});
    }
}

TEST(CageEntry, ThePendingCellIsTakenUpAfterTheRun) {
    ShapeDrawing d = StartDrawing();
    ASSERT_TRUE(ChooseShape(d, 5));   // cell 0, top-left corner: 9 waits
    ASSERT_TRUE(ChooseShape(d, 2));   // cell 1 closes the top run
    EXPECT_EQ(d.current, 9);          // back to the waiting cell, not on to 2
    EXPECT_EQ(d.pending, -1);
}

TEST(CageEntry, PickingACellUndrawsItAndMovesTheMarkerAlone) {
    ShapeDrawing d = StartDrawing();
    ChooseShape(d, 15);
    // Picking a drawn cell resets its code to 0 and makes it the current and only marked cell.
    PickCell(d, 0);
    EXPECT_EQ(d.codes[0], 0);
    EXPECT_EQ(d.current, 0);
    EXPECT_EQ(MarkedCells(d), std::vector<int>{0});
    d.codes[0] = 15;
    MoveMarker(d, 40);
    EXPECT_EQ(d.codes[0], 15);  // moving the marker draws nothing away
    EXPECT_EQ(MarkedCells(d), std::vector<int>{40});
}

TEST(CageEntry, ArrowsStepTheMarkerInsideTheGrid) {
    const struct {
        int cell, arrow, to;
    } steps[] = {{0, 0, -1}, {0, 1, -1}, {0, 2, 1}, {0, 3, 9}, {8, 2, -1}, {9, 0, -1}, {80, 3, -1}, {80, 1, 71}};
    for (const auto& s : steps) EXPECT_EQ(MarkerStep(s.cell, s.arrow), s.to) << s.cell << " " << s.arrow;
}

// Every cell that leaves the layout open is sent back to be drawn again,
// all of them marked at once.
TEST(CageEntry, TheShapeCheckMarksEveryOffendingCell) {
    // Each case spoils one cell of this valid layout and checks that the whole set of offending
    // cells comes back.
    const ShapeCodes layout = DecodeShapeString(kModerate1);
    const struct {
        const char* name;
        int cell, code;
    } cases[] = {
        {"cell 0 open to the left", 0, 9},
        {"a cell that opens into closed neighbours", 40, 16},
        {"an undrawn cell", 80, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeDrawing d;
        d.codes = layout;
        d.codes[c.cell] = static_cast<std::int8_t>(c.code);
        // The expected set comes from CellsWithOpenBorders itself; the test asks only that
        // CheckShapes agrees with it and that the spoilt cell is among them.
        const std::vector<int> expected = CellsWithOpenBorders(d.codes);
        ASSERT_TRUE(std::find(expected.begin(), expected.end(), c.cell) != expected.end());
        EXPECT_EQ(CheckShapes(d), expected);
        EXPECT_EQ(MarkedCells(d), expected);
        // The marker lands on the last offending cell in the list.
        EXPECT_EQ(d.current, expected.back());
        for (int cell : expected) EXPECT_EQ(d.codes[cell], 0);
    }
}

TEST(CageEntry, TotalsBoxesTakeTwoDigitsWithoutALeadingZero) {
    const struct {
        const char* text;
        char key;
        const char* result;  // nullptr: refused
    } cases[] = {{"", '0', nullptr}, {"", '5', "5"}, {"1", '0', "10"}, {"12", '3', nullptr},
                 {"", 'a', nullptr}, {"4", '5', "45"}, {"", '?', nullptr}};
    for (const auto& c : cases) {
        const std::optional<std::string> text = TotalsBoxText(c.text, c.key);
        if (c.result == nullptr) EXPECT_FALSE(text) << c.text << c.key;
        else EXPECT_EQ(text.value_or("refused"), c.result) << c.text << c.key;
    }
    // TotalOfText reads the digits before any '?', so "?" is 0 and "1?" is 1.
    EXPECT_EQ(TotalOfText("?"), 0);
    EXPECT_EQ(TotalOfText("17"), 17);
    EXPECT_EQ(TotalOfText("1?"), 1);
}

TEST(CageEntry, EverySizeHasItsRangeOfTotals) {
    const struct {
        int cells, least, greatest;
    } ranges[] = {{1, 1, 9}, {2, 3, 17}, {3, 6, 24}, {4, 10, 30}, {5, 15, 35},
                  {6, 21, 39}, {7, 28, 42}, {8, 36, 44}, {9, 45, 45}};
    for (const auto& r : ranges) {
        EXPECT_EQ(TotalRangeOf(r.cells).least, r.least);
        EXPECT_EQ(TotalRangeOf(r.cells).greatest, r.greatest);
    }
    // Ten cells cannot form a cage, so no total fits.
    for (int total = 0; total <= 60; ++total) EXPECT_FALSE(TotalRangeOf(10).holds(total));
}

// The totals must add up to 405 before any cage's range is looked at; a
// 2-cell cage of 18 is refused even then, and so is a 1-cell cage of 12.
TEST(CageEntry, TotalsAddUpThenFitTheirCages) {
    const KillerLayout layout = ReadKillerLayout(kModerate1, kModerate1Totals);
    // An empty problem string means the shapes and totals were read without complaint.
    ASSERT_EQ(layout.problem, "");
    const CageTable& table = layout.state.cages;
    std::vector<int> totals;
    // Cage numbers start at 1, so cage n's total sits at index n - 1 in the list.
    for (int number = 1; number <= table.cageCount; ++number) totals.push_back(table.asBuilt[number].total);
    const TotalsCheck right = CheckTotals(table, totals);
    EXPECT_TRUE(right.addsUp);
    EXPECT_TRUE(right.outOfRange.empty());

    int pair = 0;
    for (int number = 1; number <= table.cageCount && pair == 0; ++number)
        if (table.asBuilt[number].size == 2) pair = number;
    ASSERT_NE(pair, 0);
    // Raising a 2-cell cage to 18, one above its greatest of 17, while another cage gives up the
    // same amount keeps the sum at 405, so only the range check can refuse it.
    const int raise = 18 - totals[pair - 1];
    int other = 0;  // a cage that can give up as much and stay in its range
    for (int number = 1; number <= table.cageCount && other == 0; ++number)
        if (number != pair && TotalRangeOf(table.asBuilt[number].size).holds(totals[number - 1] - raise)) other = number;
    ASSERT_NE(other, 0);
    std::vector<int> eighteen = totals;
    eighteen[other - 1] -= raise;
    eighteen[pair - 1] = 18;
    const TotalsCheck refused = CheckTotals(table, eighteen);
    EXPECT_TRUE(refused.addsUp);
    EXPECT_EQ(refused.outOfRange, std::vector<int>{pair});

    EXPECT_FALSE(CheckTotals(table, {1, 2, 3}).addsUp);
    totals[1] = 50;  // out of range, but the sum is looked at first
    const TotalsCheck over = CheckTotals(table, totals);
    EXPECT_FALSE(over.addsUp);
    EXPECT_TRUE(over.outOfRange.empty());

    CageTable single;
    // A table of one 1-cell cage: the single total 405 passes the sum, so the range check runs and
    // refuses cage 1.
    AddRealCage(single, 0, {0}, 0);
    EXPECT_EQ(CheckTotals(single, {405}).outOfRange, std::vector<int>{1});
}

}  // namespace
}  // namespace gridmoor
