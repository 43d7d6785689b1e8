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

#include "engine/house_cells.h"

namespace gridmoor {

// The symbols each house may still hold as a candidate in some cell,
// filled cells included. Clearing only narrows the truth, so the masks stay
// a superset of it and a clearing they show to change nothing is skipped.
// The caller's placement may do anything, so they are taken again after
// each one.
struct HousePresence {
    Mask present[kMaxHouses];

    void take(const EngineState& s) {
        const Geometry& g = s.g();
        for (int h = 0; h < g.houseCount(s.sudokuX); ++h) {
            Mask m = 0;
            for (int i = 0; i < g.n; ++i) m |= s.candidates[g.house[h][i]];
            present[h] = m;
        }
    }

    // When d is already placed in the house, clears it from the whole house
    // and says so: the cell being tested then cannot take d.
    bool clearIfPlaced(EngineState& s, int house, int d) {
        if (house == kNoHouse || !IsPlaced(s, house, d)) return false;
        if (present[house] & Bit(d)) {
            ClearFromHouse(s, house, Bit(d));
            present[house] &= ~Bit(d);
        }
        return true;
    }
};

// The row or column pass. For each symbol not yet in the line, the cells
// that still hold it as a candidate are tested against their box, the
// crossing line and their diagonal; a symbol with one cell left is placed
// by `place(cell, d)`, which returns false to end the pass.
// Example: row 4 lacks 7 and every cell but 40 sees a 7 in its box or
// column — 7 goes into 40, whatever else 40 could hold.
// The line's places of d, read when the line starts, are a superset of the
// cells that still hold d when they are tested, and each is tested live.
template <typename PlaceFound>
bool LinePassWith(EngineState& s, bool rows, PlaceFound place) {
    const Geometry& g = s.g();
    HousePresence houses;
    houses.take(s);
    for (int line = 0; line < g.n; ++line) {
        const int house = rows ? g.rowHouse(line) : g.colHouse(line);
        SymbolPlaces places = PlacesIn(s, house);
        for (int d = 1; d <= g.n; ++d) {
            if (houses.clearIfPlaced(s, house, d)) continue;
            int count = 0, found = -1;
            for (Mask at = places.at[d]; at != 0; at &= at - 1) {
                const int k = g.house[house][LowestOf(at)];
                if (s.gridValues[k] != 0 || !HasCandidate(s, k, d)) continue;
                const int cross = rows ? g.colHouseOf(k) : g.rowHouseOf(k);
                if (houses.clearIfPlaced(s, g.boxHouseOf(k), d)) continue;
                if (houses.clearIfPlaced(s, cross, d)) continue;
                if (houses.clearIfPlaced(s, g.diagonalOf(k, s.sudokuX), d)) continue;
                ++count;
                found = k;
            }
            if (count != 1) continue;
            if (!place(found, d)) return false;
            houses.take(s);
            places = PlacesIn(s, house);
        }
    }
    return true;
}

// The box pass. Unlike the line passes, a cell counts whenever the placed
// values allow d, even if d was eliminated from it by an earlier technique.
template <typename PlaceFound>
bool BoxPassWith(EngineState& s, PlaceFound place) {
    const Geometry& g = s.g();
    HousePresence houses;
    houses.take(s);
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        for (int d = 1; d <= g.n; ++d) {
            if (houses.clearIfPlaced(s, box, d)) continue;
            int count = 0, found = -1;
            for (int i = 0; i < g.n; ++i) {
                const int k = g.house[box][i];
                if (s.gridValues[k] != 0) continue;
                if (houses.clearIfPlaced(s, g.rowHouseOf(k), d)) continue;
                if (houses.clearIfPlaced(s, g.colHouseOf(k), d)) continue;
                if (houses.clearIfPlaced(s, g.diagonalOf(k, s.sudokuX), d)) continue;
                ++count;
                found = k;
            }
            if (count != 1) continue;
            if (!place(found, d)) return false;
            houses.take(s);
        }
    }
    return true;
}

}  // namespace gridmoor
