// SPDX-License-Identifier: GPL-3.0-or-later
// The row, column and box passes of the house scan, with what a found
// single does left to the caller: the classic engine places and clears,
// the killer engine also follows the value through its cages and may take
// the placement back.
//
// The house scan is also the engine's lazy clean-up: wherever it meets a
// symbol already placed in a house, it clears that symbol from the whole
// house. Other techniques clear only the houses they name, so candidates
// are never fully up to date and each technique reads them as they stand.
#pragma once

#include "engine/engine_state.h"

namespace gridmoor {

// When d is already placed in the house, clears it from the whole house
// and says so: the cell being tested then cannot take d.
inline bool ClearIfPlaced(EngineState& s, int house, int d) {
    if (house == kNoHouse || !IsPlaced(s, house, d)) return false;
    ClearFromHouse(s, house, Bit(d));
    return true;
}

// The row or column pass. For each symbol not yet in the line, the cells
// that still hold it as a candidate are tested against their box, the
// crossing line and their diagonal; a symbol with one cell left is placed
// by `place(cell, d)`, which returns false to end the pass.
// Example: row 4 lacks 7 and every cell but 40 sees a 7 in its box or
// column — 7 goes into 40, whatever else 40 could hold.
template <typename PlaceFound>
bool LinePassWith(EngineState& s, bool rows, PlaceFound place) {
    const Geometry& g = s.g();
    for (int line = 0; line < g.n; ++line) {
        const int house = rows ? g.rowHouse(line) : g.colHouse(line);
        for (int d = 1; d <= g.n; ++d) {
            if (ClearIfPlaced(s, house, d)) continue;
            int count = 0, found = -1;
            for (int i = 0; i < g.n; ++i) {
                const int k = g.house[house][i];
                if (s.gridValues[k] != 0 || !HasCandidate(s, k, d)) continue;
                const int cross = rows ? g.colHouseOf(k) : g.rowHouseOf(k);
                if (ClearIfPlaced(s, g.boxHouseOf(k), d)) continue;
                if (ClearIfPlaced(s, cross, d)) continue;
                if (ClearIfPlaced(s, g.diagonalOf(k, s.sudokuX), d)) continue;
                ++count;
                found = k;
            }
            if (count == 1 && !place(found, d)) return false;
        }
    }
    return true;
}

// The box pass. Unlike the line passes, a cell counts whenever the placed
// values allow d, even if d was eliminated from it by an earlier technique.
template <typename PlaceFound>
bool BoxPassWith(EngineState& s, PlaceFound place) {
    const Geometry& g = s.g();
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        for (int d = 1; d <= g.n; ++d) {
            if (ClearIfPlaced(s, box, d)) continue;
            int count = 0, found = -1;
            for (int i = 0; i < g.n; ++i) {
                const int k = g.house[box][i];
                if (s.gridValues[k] != 0) continue;
                if (ClearIfPlaced(s, g.rowHouseOf(k), d)) continue;
                if (ClearIfPlaced(s, g.colHouseOf(k), d)) continue;
                if (ClearIfPlaced(s, g.diagonalOf(k, s.sudokuX), d)) continue;
                ++count;
                found = k;
            }
            if (count == 1 && !place(found, d)) return false;
        }
    }
    return true;
}

}  // namespace gridmoor
