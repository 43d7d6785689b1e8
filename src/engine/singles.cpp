// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 1: the house scan (hidden singles) and naked singles.
#include "engine/house_scan.h"
#include "engine/techniques.h"

namespace gridmoor {

void PlaceAndClear(EngineState& s, int cell, int value, std::initializer_list<int> houses, Cause why) {
    Place(s, cell, value, why);
    s.candidates[cell] = 0;
    for (int h : houses)
        if (h != kNoHouse) ClearFromHouse(s, h, Bit(value));
}

void PlaceAndClearAll(EngineState& s, int cell, int value, Cause why) {
    const Geometry& g = s.g();
    PlaceAndClear(s, cell, value,
                  {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell), g.diagonalOf(cell, s.sudokuX)}, why);
}

namespace {

// A found single in a line: the crossing line, the box and the diagonal
// lose the symbol; the line itself is cleared when next scanned.
void LinePass(EngineState& s, bool rows) {
    const Geometry& g = s.g();
    LinePassWith(s, rows, [&](int found, int d) {
        const int cross = rows ? g.colHouseOf(found) : g.rowHouseOf(found);
        const int line = rows ? g.rowHouseOf(found) : g.colHouseOf(found);
        PlaceAndClear(s, found, d, {cross, g.boxHouseOf(found), g.diagonalOf(found, s.sudokuX)},
                      AtHouse(Rule::HiddenSingle, g, line));
        return Placed::PlainlyFilled;
    });
}

// A single cell on a diagonal whose candidates, less the symbols already
// on that diagonal, come down to one.
void DiagonalPass(EngineState& s, int diagonal) {
    const Geometry& g = s.g();
    HousePresence houses;
    for (int i = 0; i < g.n; ++i) {
        const int cell = g.house[diagonal][i];
        int count = 0, symbol = 0;
        for (int d = 1; d <= g.n; ++d) {
            if (houses.clearIfPlaced(s, diagonal, d)) continue;
            if (HasCandidate(s, cell, d)) {
                ++count;
                symbol = d;
            }
        }
        if (count != 1) continue;
        PlaceAndClearAll(s, cell, symbol, AtHouse(Rule::NakedSingle, g, diagonal));
        houses.forget();
    }
}

}  // namespace

void HouseScanRows(EngineState& s) { LinePass(s, true); }
void HouseScanColumns(EngineState& s) { LinePass(s, false); }

void HouseScanBoxes(EngineState& s) {
    BoxPassWith(s, [&](int found, int d) {
        PlaceAndClearAll(s, found, d, AtHouse(Rule::HiddenSingleByValues, s.g(), s.g().boxHouseOf(found)));
        return Placed::PlainlyFilled;
    });
}

void HouseScanDiagonals(EngineState& s) {
    if (!s.sudokuX) return;
    DiagonalPass(s, s.g().mainDiagonal());
    DiagonalPass(s, s.g().antiDiagonal());
}

void HouseScan(EngineState& s) {
    HouseScanRows(s);
    HouseScanColumns(s);
    HouseScanBoxes(s);
    HouseScanDiagonals(s);
}

// The box pass of the 4 × 4 and 6 × 6: judged by placed values alone. It
// clears nothing while it looks, and a symbol already in the box is simply
// passed over.
void BoxPassByValues(EngineState& s) {
    const Geometry& g = s.g();
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        for (int d = 1; d <= g.n; ++d) {
            if (IsPlaced(s, box, d)) continue;
            int count = 0, found = -1;
            for (int i = 0; i < g.n && count < 2; ++i) {
                const int k = g.house[box][i];
                if (s.gridValues[k] != 0 || IsPlaced(s, g.rowHouseOf(k), d) ||
                    IsPlaced(s, g.colHouseOf(k), d))
                    continue;
                ++count;
                found = k;
            }
            if (count == 1) PlaceAndClearAll(s, found, d, AtHouse(Rule::HiddenSingleByValues, g, box));
        }
    }
}

// A symbol with one candidate cell left in a house goes there, whether or
// not it is placed in the house already (stale candidates included). The
// houses of the cell other than the finding one lose the symbol.
void CandidateHiddenSingles(EngineState& s) {
    const Geometry& g = s.g();
    for (int h = 0; h < g.houseCount(s.sudokuX); ++h) {
        const bool diagonal = h >= g.mainDiagonal();
        for (int d = 1; d <= g.n; ++d) {
            int count = 0, found = -1;
            for (int i = 0; i < g.n; ++i)
                if (HasCandidate(s, g.house[h][i], d)) {
                    ++count;
                    found = g.house[h][i];
                }
            if (count != 1) continue;
            const int row = g.rowHouseOf(found), col = g.colHouseOf(found),
                      box = g.boxHouseOf(found);
            PlaceAndClear(s, found, d,
                          {row == h ? kNoHouse : row, col == h ? kNoHouse : col, box == h ? kNoHouse : box,
                           diagonal ? kNoHouse : g.diagonalOf(found, s.sudokuX)},
                          AtHouse(Rule::HiddenSingle, g, h));
        }
    }
}

void NakedSingles(EngineState& s) {
    const Geometry& g = s.g();
    for (int cell = 0; cell < g.cells; ++cell) {
        if (s.gridValues[cell] != 0 || CountOf(s.candidates[cell]) != 1) continue;
        PlaceAndClearAll(s, cell, LowestOf(s.candidates[cell]), Plain(Rule::NakedSingle));
    }
}

}  // namespace gridmoor
