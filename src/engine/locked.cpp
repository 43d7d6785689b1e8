// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 2, first half: locked candidates and the box-pair column reduction.
// Both only clear candidates; the singles of the next pass place.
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

// `positions`: where d can go in the box.
BoxPair BoxPairOf(const EngineState& s, int box, Mask positions) {
    const Geometry& g = s.g();
    BoxPair pair;
    if (CountOf(positions) != 2) return pair;
    int found[2];
    CellsAt(s, g.boxHouse(box), positions, found);
    const int c1 = g.colOf[found[0]], c2 = g.colOf[found[1]];
    pair.qualifies = c1 != c2;
    pair.columns = Bit(c1) | Bit(c2);
    return pair;
}

void ClearColumnsInBox(EngineState& s, int box, Mask columns, int d) {
    const Geometry& g = s.g();
    for (int i = 0; i < g.n; ++i) {
        const int k = g.house[g.boxHouse(box)][i];
        if (columns & Bit(g.colOf[k])) s.candidates[k] &= ~Bit(d);
    }
}

// Every other cell of `line` loses d when all of `found` lie on it.
bool ClearLineIfAllOn(EngineState& s, int line, const CandidateCells& found, int d, bool allOn) {
    if (!allOn) return false;
    ClearFromHouseExcept(s, line, Bit(d), found.cell, found.count);
    return true;
}

}  // namespace

// A line whose two or three candidate cells for d share a box: d is theirs
// in that box. Example: row 2 holds 8 only in cells 21, 22, 23 (box 1), so
// 8 leaves cells 3, 4, 5, 12, 13, 14. The line's own candidates stay as
// they are meanwhile: d leaves only box cells off the line, or on it where
// d is not a candidate.
void LineToBox(EngineState& s, int line, int largest) {
    const Geometry& g = s.g();
    const SymbolPlaces places = PlacesIn(s, line);
    for (int d = 1; d <= g.n; ++d) {
        const int count = places.count(d);
        if (count < 2 || count > largest) continue;
        int found[kMaxN];
        CellsAt(s, line, places.at[d], found);
        if (AllShare(found, count, [&](int k) { return g.boxOf[k]; }))
            ClearFromHouseExcept(s, g.boxHouseOf(found[0]), Bit(d), found, count);
    }
}


// Two boxes of a stack that hold d only in the same two columns take d in
// those columns: the third box of the stack loses d there. Example: the
// top box of stack 0 holds 3 only in cells 0 and 11 (columns 0, 2), the
// middle box only in 29 and 45 (columns 2, 0): 3 leaves 54, 56, 63, 65,
// 72, 74. The first qualifying pair of boxes decides, equal or not.
// Clearing d touches no other symbol, so a stack's places are read once.
void BoxPairColumnReduction(EngineState& s) {
    const Geometry& g = s.g();
    const int stacks = g.n / g.boxCols;
    for (int stack = 0; stack < stacks; ++stack) {
        const int top = stack, middle = stack + stacks, bottom = stack + 2 * stacks;
        const SymbolPlaces inTop = PlacesIn(s, g.boxHouse(top)), inMiddle = PlacesIn(s, g.boxHouse(middle)),
                           inBottom = PlacesIn(s, g.boxHouse(bottom));
        for (int d = 1; d <= g.n; ++d) {
            const BoxPair t = BoxPairOf(s, top, inTop.at[d]), m = BoxPairOf(s, middle, inMiddle.at[d]),
                          b = BoxPairOf(s, bottom, inBottom.at[d]);
            if (t.qualifies && m.qualifies) {
                if (t.columns == m.columns) ClearColumnsInBox(s, bottom, t.columns, d);
            } else if (t.qualifies && b.qualifies) {
                if (t.columns == b.columns) ClearColumnsInBox(s, middle, t.columns, d);
            } else if (m.qualifies && b.qualifies && m.columns == b.columns) {
                ClearColumnsInBox(s, top, m.columns, d);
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
    for (int b = 0; b < g.n; ++b) {
        // As in LineToBox, the box's own candidates stay as they are.
        const SymbolPlaces places = PlacesIn(s, g.boxHouse(b));
        for (int d = 1; d <= g.n; ++d) {
            CandidateCells found;
            found.count = places.count(d);
            if (found.count != 2 && found.count != 3) continue;
            CellsAt(s, g.boxHouse(b), places.at[d], found.cell);
            const int first = found.cell[0];
            const auto all = [&](auto in) {
                for (int i = 0; i < found.count; ++i)
                    if (!in(found.cell[i])) return false;
                return true;
            };
            const int col = g.colOf[first], row = g.rowOf[first];
            if (ClearLineIfAllOn(s, g.colHouse(col), found, d, all([&](int k) { return g.colOf[k] == col; })))
                continue;
            if (ClearLineIfAllOn(s, g.rowHouse(row), found, d, all([&](int k) { return g.rowOf[k] == row; })))
                continue;
            if (!s.sudokuX) continue;
            if (ClearLineIfAllOn(s, g.mainDiagonal(), found, d, all([&](int k) { return g.onMain(k); }))) continue;
            ClearLineIfAllOn(s, g.antiDiagonal(), found, d, all([&](int k) { return g.onAnti(k); }));
        }
    }
    for (int r = 0; r < g.n; ++r) LineToBox(s, g.rowHouse(r), 3);
    for (int c = 0; c < g.n; ++c) LineToBox(s, g.colHouse(c), 3);
    if (s.sudokuX) {
        LineToBox(s, g.mainDiagonal(), 3);
        LineToBox(s, g.antiDiagonal(), 3);
    }
}

}  // namespace gridmoor
