// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/cage_layout.h"

#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "killer/layout_maker.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::CageCells;

// A stored layout: its name, shape string, totals text as stored (with or without spaces after
// commas) and the number of cages it must build.
struct StoredLayout {
    const char* name;
    const char* shapes;
    const char* totals;
    int cages;
};

// The six layouts the library keeps at fixed places.
const StoredLayout kTellingLayouts[] = {
    {"easy1", "31D212523B2333343443444E37234333445272444124331212123EE333312444444E1DD2121241212",
     "14,12,17,12,8,16,5,13,7,22,17,4,18,11,10,4,14,14,11,13,3,17,12,15,6,12,16,11,8,23,16,3,14,7,", 34},
    {"easy168", "12121D6121DD21241235212521244312E3331D8524E4E3318334344412443723335234124444181D2",
     "11, 15, 22, 3, 20, 12, 7, 11, 8, 8, 19, 13, 22, 9, 8, 12, 23, 19, 13, 8, 17, 11, 6, 13, 7, 4, 16, 9, 8, 17, 13, "
     "21,",
     32},
    {"moderate1", "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244",
     "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,", 30},
    {"moderate172", "521DD216341D21D24E523165D2E4372441641852523431643E3E1837244E412B21D241D241DD21212",
     "7, 18, 23, 16, 14, 19, 23, 19, 18, 10, 10, 16, 13, 26, 9, 23, 16, 3, 19, 24, 15, 10, 11, 25, 14, 4,", 26},
    {"difficult1", "1D631635616443E4783E56E41D6E47843524E1D258E124352434563E456E1A8476B8E563124418784",
     "24,13,20,11,20,12,13,23,14,19,19,28,18,9,33,18,31,26,4,19,11,11,9,", 23},
    {"difficult180", "123335233524EE45CE456EE37CE3784E724EE1D241D64E52565643441A8785C1D2561DA81D2781DD2",
     "13, 9, 14, 25, 7, 32, 27, 7, 24, 23, 24, 19, 16, 10, 32, 25, 28, 8, 21, 19, 22,", 21},
};

// Every cell in exactly one cage; each cage connected through open sides
// and labelled by its first cell; cages numbered by their label cells.
void ExpectConnectedGroups(const CageTable& t, const ShapeCodes& codes) {
    // Seen catches a cell listed by two cages; the final size check catches a cell listed by none.
    std::set<int> seen;
    int lastLabel = -1;
    for (int number = 1; number <= t.cageCount; ++number) {
        const Cage& c = t.cage[number];
        const auto cells = CellsOf(c);
        ASSERT_GT(c.size, 0);
        EXPECT_EQ(c.labelCell, *std::min_element(cells.begin(), cells.end()));
        // Rising labels mean the cages are numbered in order of their label cells.
        EXPECT_GT(c.labelCell, lastLabel);
        lastLabel = c.labelCell;
        for (int cell : cells) {
            EXPECT_TRUE(seen.insert(cell).second) << "cell " << cell << " listed twice";
            EXPECT_EQ(t.cageOf[cell], number);
            const Borders b = BordersOf(codes[cell]);
            // Only right and bottom neighbours are checked: each left or top side is the same side
            // seen from the other cell, so every inner side is covered once, and a side without a
            // border must lead into the same cage.
            if (cell % 9 != 8) {
                EXPECT_EQ(t.cageOf[cell + 1] == number, !b.right) << cell;
            }
            if (cell < 72) {
                EXPECT_EQ(t.cageOf[cell + 9] == number, !b.bottom) << cell;
            }
        }
    }
    EXPECT_EQ(seen.size(), 81u);
}

TEST(CageLayout, StoredLayoutsBuildOneCagePerTotalAddingUpTo405) {
    for (const StoredLayout& l : kTellingLayouts) {
        SCOPED_TRACE(l.name);
        const KillerState k = testing::LayoutState(l.shapes, l.totals);
        EXPECT_EQ(k.cages.cageCount, l.cages);
        // A freshly read layout has as many working cages as built ones.
        EXPECT_EQ(k.cages.workingCageCount, l.cages);
        int sum = 0;
        for (int number = 1; number <= k.cages.cageCount; ++number) sum += k.cage(number).total;
        EXPECT_EQ(sum, 405);
        ExpectConnectedGroups(k.cages, DecodeShapeString(l.shapes));
        EXPECT_EQ(EncodeShapeString(DecodeShapeString(l.shapes)), l.shapes);
        // The totals are compared as parsed lists, so the stored spacing does not have to match
        // the formatted text.
        EXPECT_EQ(ParseTotalsList(FormatTotalsList(k.cages)).totals, ParseTotalsList(l.totals).totals);
    }
}

TEST(CageLayout, FirstRowOfTheFirstModerateLayoutReadsAsRunsOfThreeFourAndTwo) {
    const KillerState k = testing::LayoutState(kTellingLayouts[2].shapes, kTellingLayouts[2].totals);
    EXPECT_EQ(CageCells(k, 1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CageCells(k, 2), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(CageCells(k, 3), (std::vector<int>{7, 8}));
    EXPECT_EQ(k.cage(1).total, 22);
}

// Row 0: a U whose arms (cells 0 and 2) are met as two cages, joined
// through row 1; every other cell a cage of its own.
TEST(CageLayout, AUShapedCageMetAsTwoArmsBecomesOneWithTheLowerNumber) {
    // Every other cell is 'F', the code that a later test shows builds a one-cell cage.
    std::string shapes(81, 'F');
    shapes[0] = '3';   // top end of a vertical run
    shapes[2] = '3';
    shapes[9] = '7';   // bottom-left corner
    shapes[10] = 'D';  // middle of a horizontal run
    shapes[11] = '8';  // bottom-right corner
    const ShapeCodes codes = DecodeShapeString(shapes);
    EXPECT_TRUE(CellsWithOpenBorders(codes).empty());
    CageTable t;
    BuildCages(codes, t);
    // The five cells of the U make one cage, so five cells give up four cage numbers.
    EXPECT_EQ(t.cageCount, 81 - 4);
    // A cage's cells are the first size entries of its cells array.
    const std::vector<int> u(t.cage[1].cells.begin(), t.cage[1].cells.begin() + t.cage[1].size);
    EXPECT_EQ(std::set<int>(u.begin(), u.end()), (std::set<int>{0, 2, 9, 10, 11}));
    // Five entries that form a set of five show that no cell was listed twice while the arms were
    // joined.
    EXPECT_EQ(u.size(), 5u);
    EXPECT_EQ(t.cage[2].labelCell, 1);  // the cell between the arms
    EXPECT_EQ(t.cage[3].labelCell, 3);
    ExpectConnectedGroups(t, codes);
}

// Cages of up to eight cells are often met as pieces that share several
// cells before they are joined; each cell must still be listed once.
TEST(CageLayout, GrownLayoutsBuildIntoTheirConnectedGroups) {
    // A fixed seed makes the hundred layouts the same on every run.
    std::mt19937_64 rng(3);
    for (int i = 0; i < 100; ++i) {
        const MadeLayout made = MakeRandomLayout(rng, {0, 1, 3, 3, 3, 2, 2, 1, 1, 0});
        CageTable t;
        const ShapeCodes codes = DecodeShapeString(made.shapes);
        BuildCages(codes, t);
        SCOPED_TRACE(made.shapes);
        ExpectConnectedGroups(t, codes);
        // The loop stops at the first failing layout, so only one layout's messages are shown.
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(CageLayout, ACellOfCodeFIsACageOfOneAndItsOwnLabel) {
    const CageTable& t = testing::LayoutState(std::string(81, 'F'), [] {
        std::string totals;
        // Totals run 1 to 9 along each row, so every one-cell cage fits and the nine rows add up
        // to 9 × 45 = 405.
        for (int i = 0; i < 81; ++i) totals += std::to_string(i % 9 + 1) + ",";
        return totals;
    }()).cages;
    EXPECT_EQ(t.cageCount, 81);
    EXPECT_EQ(t.cage[41].size, 1);
    // Cages are numbered from 1 by label cell, so cage 41 is cell 40.
    EXPECT_EQ(t.cage[41].labelCell, 40);
}

TEST(CageLayout, BadTextIsNamed) {
    const std::string good = kTellingLayouts[4].shapes;
    std::string open = good;
    open[0] = 'G';  // no border on the grid's edge
    struct Case {
        std::string shapes, totals, problem;
    } cases[] = {
        {good.substr(1), kTellingLayouts[4].totals, "81 characters"},
        {good.substr(0, 80) + "H", kTellingLayouts[4].totals, "character 81"},
        {open, kTellingLayouts[4].totals, "borders of cell 0"},
        {good, "24,13,20", "end with a comma"},
        {good, "24,x,", "total 2 is not a number"},
        {good, "24,13,", "23 cages but 2 totals"},
        {good, "24,13,20,11,20,12,13,23,14,19,19,28,18,9,33,18,31,26,4,19,11,11,46,", "outside 1-45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Only a part of the problem text is matched; the full text is printed when it is missing.
        EXPECT_NE(ReadKillerLayout(c.shapes, c.totals).problem.find(c.problem), std::string::npos)
            << ReadKillerLayout(c.shapes, c.totals).problem;
    }
}

TEST(CageLayout, ShapeCodesAndBordersAgree) {
    // For every code, borders and code, and code and character, convert each way and back to the
    // same code.
    for (int code = 1; code <= kShapeKinds; ++code) {
        EXPECT_EQ(ShapeCodeOf(BordersOf(code)), code);
        EXPECT_EQ(ShapeCodeOfCharacter(ShapeCharacter(code)), code);
    }
    EXPECT_TRUE(BordersOf(15).top && BordersOf(15).bottom && BordersOf(15).left && BordersOf(15).right);
}

}  // namespace
}  // namespace gridmoor
