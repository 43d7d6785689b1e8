// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace gridmoor {
namespace {

// The test of KindOfSize below passes each kind's enum value as a side length and gets the kind
// back.
constexpr Kind kAllKinds[] = {Kind::Junior, Kind::Mini, Kind::Classic, Kind::Giant, Kind::XL};

// Only the first n entries of a house are its cells, so the copy stops there.
std::vector<int> HouseCells(const Geometry& g, int house) {
    return {g.house[house].begin(), g.house[house].begin() + g.n};
}

// Trace label: the kind's numeric value followed by x.
std::string Name(Kind kind) { return std::to_string(static_cast<int>(kind)) + "x"; }

// In each case boxRows × boxCols equals n, so n boxes tile the grid. For example, Giant has 3 × 4
// = 12.
TEST(Geometry, ShapeOfEachKind) {
    struct Case {
        Kind kind;
        int n, boxRows, boxCols;
    };
    const Case cases[] = {
        {Kind::Junior, 4, 2, 2}, {Kind::Mini, 6, 2, 3}, {Kind::Classic, 9, 3, 3},
        {Kind::Giant, 12, 3, 4}, {Kind::XL, 16, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind));
        const Geometry& g = GeometryOf(c.kind);
        EXPECT_EQ(g.kind, c.kind);
        EXPECT_EQ(g.n, c.n);
        EXPECT_EQ(g.boxRows, c.boxRows);
        EXPECT_EQ(g.boxCols, c.boxCols);
        EXPECT_EQ(g.cells, c.n * c.n);
    }
}

// The expected box is band × (n / boxCols) + stack. For Giant cell 47 (row 3, column 11): band 3 /
// 3 = 1, stack 11 / 4 = 2, three boxes per band, so the box is 1 × 3 + 2 = 5.
TEST(Geometry, RowColumnAndBoxOfCells) {
    struct Case {
        Kind kind;
        int cell, row, col, box;
    };
    const Case cases[] = {
        {Kind::Junior, 6, 1, 2, 1},     {Kind::Junior, 9, 2, 1, 2},
        {Kind::Mini, 11, 1, 5, 1},      {Kind::Mini, 12, 2, 0, 2},
        {Kind::Mini, 35, 5, 5, 5},      {Kind::Classic, 40, 4, 4, 4},
        {Kind::Classic, 26, 2, 8, 2},   {Kind::Classic, 27, 3, 0, 3},
        {Kind::Giant, 47, 3, 11, 5},    {Kind::Giant, 143, 11, 11, 11},
        {Kind::Giant, 40, 3, 4, 4},     {Kind::XL, 67, 4, 3, 4},
        {Kind::XL, 255, 15, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind) + " cell " + std::to_string(c.cell));
        const Geometry& g = GeometryOf(c.kind);
        EXPECT_EQ(g.rowOf[c.cell], c.row);
        EXPECT_EQ(g.colOf[c.cell], c.col);
        EXPECT_EQ(g.boxOf[c.cell], c.box);
    }
}

// Across a band, first cells step by boxCols; from band to band they step by boxRows × n. Giant
// steps 4 across and 3 × 12 = 36 down.
TEST(Geometry, BoxFirstCells) {
    struct Case {
        Kind kind;
        std::vector<int> first;
    };
    const Case cases[] = {
        {Kind::Junior, {0, 2, 8, 10}},
        {Kind::Mini, {0, 3, 12, 15, 24, 27}},
        {Kind::Classic, {0, 3, 6, 27, 30, 33, 54, 57, 60}},
        {Kind::Giant, {0, 4, 8, 36, 40, 44, 72, 76, 80, 108, 112, 116}},
        {Kind::XL, {0, 4, 8, 12, 64, 68, 72, 76, 128, 132, 136, 140, 192, 196, 200, 204}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind));
        const Geometry& g = GeometryOf(c.kind);
        EXPECT_EQ(std::vector<int>(g.boxFirstCell.begin(), g.boxFirstCell.begin() + g.n), c.first);
    }
}

// Giant box 5 starts at cell 44 (row 3, column 8) and runs four cells across for three rows, each
// row 12 cells further on.
TEST(Geometry, BoxesAreWalkedInReadingOrder) {
    struct Case {
        Kind kind;
        int box;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {Kind::Mini, 1, {3, 4, 5, 9, 10, 11}},
        {Kind::Classic, 4, {30, 31, 32, 39, 40, 41, 48, 49, 50}},
        {Kind::Giant, 5, {44, 45, 46, 47, 56, 57, 58, 59, 68, 69, 70, 71}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind) + " box " + std::to_string(c.box));
        const Geometry& g = GeometryOf(c.kind);
        EXPECT_EQ(HouseCells(g, g.boxHouse(c.box)), c.cells);
    }
}

// Every house of every kind holds N distinct cells that agree with the
// per-cell tables, rows and boxes run in reading order, columns top down.
TEST(Geometry, HousesAgreeWithCellTables) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(Name(kind));
        const Geometry& g = GeometryOf(kind);
        // How many boxes claim each cell. Exactly one each means the boxes partition the grid.
        std::vector<int> seenInBoxes(g.cells, 0);
        for (int i = 0; i < g.n; ++i) {
            const std::vector<int> row = HouseCells(g, g.rowHouse(i));
            const std::vector<int> col = HouseCells(g, g.colHouse(i));
            const std::vector<int> box = HouseCells(g, g.boxHouse(i));
            EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
            EXPECT_TRUE(std::is_sorted(col.begin(), col.end()));
            // adjacent_find with greater_equal finds the first pair that is not strictly rising.
            // Finding none means the box cells strictly increase.
            EXPECT_TRUE(std::adjacent_find(box.begin(), box.end(), std::greater_equal<int>()) == box.end())
                << "box " << i << " is not in reading order";
            EXPECT_EQ(box.front(), g.boxFirstCell[i]);
            for (int j = 0; j < g.n; ++j) {
                EXPECT_EQ(g.rowOf[row[j]], i);
                EXPECT_EQ(g.colOf[col[j]], i);
                EXPECT_EQ(g.boxOf[box[j]], i);
                ++seenInBoxes[box[j]];
            }
        }
        EXPECT_TRUE(std::all_of(seenInBoxes.begin(), seenInBoxes.end(), [](int k) { return k == 1; }));
        // Cells are numbered row-major: rowOf × n + colOf gives the cell back.
        for (int cell = 0; cell < g.cells; ++cell)
            EXPECT_EQ(g.rowOf[cell] * g.n + g.colOf[cell], cell);
    }
}

// Expected codes: 1 for main diagonal only, 2 for anti-diagonal only, 3 for both, -1 for neither.
// With even n (Mini) the diagonals never meet, so no cell is 3; on the 9 × 9 only the centre cell
// 40 is.
TEST(Geometry, DiagonalCodes) {
    struct Case {
        Kind kind;
        std::vector<int> mainOnly, antiOnly, both;
    };
    const Case cases[] = {
        {Kind::Mini, {0, 7, 14, 21, 28, 35}, {5, 10, 15, 20, 25, 30}, {}},
        {Kind::Classic, {0, 10, 20, 30, 50, 60, 70, 80}, {8, 16, 24, 32, 48, 56, 64, 72}, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind));
        const Geometry& g = GeometryOf(c.kind);
        for (int cell = 0; cell < g.cells; ++cell) {
            const auto in = [cell](const std::vector<int>& v) {
                return std::find(v.begin(), v.end(), cell) != v.end();
            };
            const int expected = in(c.both) ? 3 : in(c.mainOnly) ? 1 : in(c.antiOnly) ? 2 : -1;
            EXPECT_EQ(g.diagonalCode[cell], expected) << "cell " << cell;
        }
    }
}

TEST(Geometry, DiagonalHouses) {
    struct Case {
        Kind kind;
        std::vector<int> main, anti;
    };
    // Main-diagonal cells step by n + 1 from 0, anti-diagonal cells by n - 1 from n - 1. On Mini
    // that gives 0, 7, 14… and 5, 10, 15….
    const Case cases[] = {
        {Kind::Mini, {0, 7, 14, 21, 28, 35}, {5, 10, 15, 20, 25, 30}},
        {Kind::Classic, {0, 10, 20, 30, 40, 50, 60, 70, 80}, {8, 16, 24, 32, 40, 48, 56, 64, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind));
        const Geometry& g = GeometryOf(c.kind);
        EXPECT_EQ(HouseCells(g, g.mainDiagonal()), c.main);
        EXPECT_EQ(HouseCells(g, g.antiDiagonal()), c.anti);
        // Passing true adds the two diagonals to the 3n rows, columns and boxes.
        EXPECT_EQ(g.houseCount(true), 3 * g.n + 2);
        EXPECT_EQ(g.houseCount(false), 3 * g.n);
    }
}

// A cell on both diagonals reports the main one. With the flag false, even the centre has no
// diagonal house.
TEST(Geometry, DiagonalOfCell) {
    const Geometry& g = GeometryOf(Kind::Classic);
    EXPECT_EQ(g.diagonalOf(40, true), g.mainDiagonal());  // on both: the main one
    EXPECT_EQ(g.diagonalOf(10, true), g.mainDiagonal());
    EXPECT_EQ(g.diagonalOf(72, true), g.antiDiagonal());
    EXPECT_EQ(g.diagonalOf(1, true), kNoHouse);
    EXPECT_EQ(g.diagonalOf(40, false), kNoHouse);
}

TEST(Geometry, KindOfSize) {
    for (Kind kind : kAllKinds) {
        // found starts as Classic for each size. It is checked only after a true result; a failing
        // size is judged by the return value alone.
        Kind found = Kind::Classic;
        ASSERT_TRUE(KindOfSize(static_cast<int>(kind), found));
        EXPECT_EQ(found, kind);
    }
    // None of these is a kind's side length.
    for (int n : {0, 1, 5, 8, 10, 17}) {
        Kind found = Kind::Classic;
        EXPECT_FALSE(KindOfSize(n, found)) << n;
    }
}

}  // namespace
}  // namespace gridmoor
