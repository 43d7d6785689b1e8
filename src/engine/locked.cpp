// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 2, first half: locked candidates and the box-pair column reduction.
// Both only clear candidates; the singles of the next pass place.
#include "engine/grid_places.h"
#include "engine/house_cells.h"
#include "engine/techniques.h"

namespace gridmoor {

namespace {

// A box of a stack qualifies for d when d has exactly two candidate cells
// there, in different columns; `columns` is that pair as a column mask.
struct BoxPair {
    bool qualifies = false;
    Mask columns = 0;
};

BoxPair BoxPairOf(const EngineState& s, const GridPlaces& places, int box, int d) {
    const Geometry& g = s.g();
    const Mask at = places.at(g.boxHouse(box), d);
    BoxPair pair;
    if (CountOf(at) != 2) return pair;
    int found[2];
    CellsAt(s, g.boxHouse(box), at, found);
    const int c1 = g.colOf[found[0]], c2 = g.colOf[found[1]];
    pair.qualifies = c1 != c2;
    pair.columns = Bit(c1) | Bit(c2);
    return pair;
}

void ClearColumnsInBox(EngineState& s, GridPlaces& places, int box, Mask columns, int d) {
    const Geometry& g = s.g();
    const int house = g.boxHouse(box);
    Mask positions = 0;
    for (int p = 0; p < g.n; ++p)
        if (columns & Bit(g.colOf[g.house[house][p]])) positions |= Mask{1} << p;
    Because(s, AtHouse(Rule::BoxPairColumns, g, house, Bit(d)),
            [&] { return places.clearAt(s, house, positions, d); });
}

}  // namespace

// A line whose two or three candidate cells for d share a box: d is theirs
// in that box. Example: row 2 holds 8 only in cells 21, 22, 23 (box 1), so
// 8 leaves cells 3, 4, 5, 12, 13, 14.
bool LineToBox(EngineState& s, GridPlaces& places, int line, int largest) {
    const Geometry& g = s.g();
    bool cleared = false;
    // Clearing d touches no other symbol's places: the symbols can be
    // chosen before.
    for (Mask symbols = places.withPlaces(line, 2, largest); symbols != 0; symbols &= symbols - 1) {
        const int d = LowestOf(symbols);
        const Mask at = places.at(line, d);
        const int count = CountOf(at);
        // Along a line the box row and the box column each move one way
        // only, so the cells between two of a box lie in it too.
        const int box = g.boxHouseOf(g.house[line][LowestOf(at)]);
        if (box != g.boxHouseOf(g.house[line][HighestOf(at)])) continue;
        // Mostly the box holds d in these cells alone already.
        if (CountOf(places.at(box, d)) == count) continue;
        int found[kMaxN];
        CellsAt(s, line, at, found);
        cleared = Because(s, AtHouse(Rule::LockedCandidates, g, line, Bit(d)),
                          [&] { return places.clearAllBut(s, box, d, found, count); }) ||
                  cleared;
    }
    return cleared;
}

// Two boxes of a stack that hold d only in the same two columns take d in
// those columns: the third box of the stack loses d there. Example: the
// top box of stack 0 holds 3 only in cells 0 and 11 (columns 0, 2), the
// middle box only in 29 and 45 (columns 2, 0): 3 leaves 54, 56, 63, 65,
// 72, 74. The first qualifying pair of boxes decides, equal or not.
void BoxPairColumnReduction(EngineState& s) {
    const Geometry& g = s.g();
    GridPlaces& places = PlacesOf(s);
    const int stacks = g.n / g.boxCols;
    for (int stack = 0; stack < stacks; ++stack) {
        const int top = stack, middle = stack + stacks, bottom = stack + 2 * stacks;
        for (int d = 1; d <= g.n; ++d) {
            const BoxPair t = BoxPairOf(s, places, top, d), m = BoxPairOf(s, places, middle, d),
                          b = BoxPairOf(s, places, bottom, d);
            if (t.qualifies && m.qualifies) {
                if (t.columns == m.columns) ClearColumnsInBox(s, places, bottom, t.columns, d);
            } else if (t.qualifies && b.qualifies) {
                if (t.columns == b.columns) ClearColumnsInBox(s, places, middle, t.columns, d);
            } else if (m.qualifies && b.qualifies && m.columns == b.columns) {
                ClearColumnsInBox(s, places, top, m.columns, d);
            }
        }
    }
}

// Boxes to lines, rows to boxes, columns to boxes, and under Sudoku X the
// diagonals both ways. Only two or three candidate cells are handled.
// Example: box 0 holds 5 only in cells 1 and 19 (column 1): 5 leaves the
// rest of column 1.
void LockedCandidates(EngineState& s) {
    const Geometry& g = s.g();
    GridPlaces& places = PlacesOf(s);
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        for (Mask symbols = places.withPlaces(box, 2, 3); symbols != 0; symbols &= symbols - 1) {
            const int d = LowestOf(symbols);
            const Mask at = places.at(box, d);
            const int count = CountOf(at);
            int found[3];
            CellsAt(s, box, at, found);
            // The first line of the box's cells that holds them all loses d
            // everywhere else.
            const auto onOneLine = [&](int line, auto on) {
                for (int i = 0; i < count; ++i)
                    if (!on(found[i])) return false;
                // Mostly the line holds d in these cells alone already.
                if (CountOf(places.at(line, d)) != count)
                    Because(s, AtHouse(Rule::LockedCandidates, g, box, Bit(d)),
                            [&] { return places.clearAllBut(s, line, d, found, count); });
                return true;
            };
            const int col = g.colOf[found[0]], row = g.rowOf[found[0]];
            if (onOneLine(g.colHouse(col), [&](int k) { return g.colOf[k] == col; })) continue;
            if (onOneLine(g.rowHouse(row), [&](int k) { return g.rowOf[k] == row; })) continue;
            if (!s.sudokuX) continue;
            if (onOneLine(g.mainDiagonal(), [&](int k) { return g.onMain(k); })) continue;
            onOneLine(g.antiDiagonal(), [&](int k) { return g.onAnti(k); });
        }
    }
    for (int r = 0; r < g.n; ++r) LineToBox(s, places, g.rowHouse(r), 3);
    for (int c = 0; c < g.n; ++c) LineToBox(s, places, g.colHouse(c), 3);
    if (s.sudokuX) {
        LineToBox(s, places, g.mainDiagonal(), 3);
        LineToBox(s, places, g.antiDiagonal(), 3);
    }
}

}  // namespace gridmoor
