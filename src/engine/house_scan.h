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

#include <array>
#include <cstdint>

#include "engine/house_cells.h"

namespace gridmoor {

// The symbols each house may still hold as a candidate in some cell,
// filled cells included, read when first asked for. Clearing only narrows
// the truth, so a mask once read stays a superset of it, and a clearing it
// shows to change nothing is skipped. The caller's placement may do
// anything, so the masks are forgotten after each one.
struct HousePresence {
    Mask present[kMaxHouses];
    std::uint64_t read = 0;  // bit h: present[h] has been read

    void forget() { read = 0; }

    // When d is already placed in the house, clears it from the whole house
    // and says so: the cell being tested then cannot take d.
    bool clearIfPlaced(EngineState& s, int house, int d) {
        if (house == kNoHouse || !IsPlaced(s, house, d)) return false;
        if (!(read >> house & 1)) {
            Mask m = 0;
            for (int i = 0; i < s.g().n; ++i) m |= s.candidates[s.g().house[house][i]];
            present[house] = m;
            read |= std::uint64_t{1} << house;
        }
        if (present[house] & Bit(d)) {
            ClearFromHouse(s, house, Bit(d));
            present[house] &= ~Bit(d);
        }
        return true;
    }
};
static_assert(kMaxHouses <= 64, "HousePresence keeps one bit per house");

// One house as a pass walks it: its empty cells, and for each position the
// symbols already placed in the other houses the cell is tested against,
// in the pass's order. A cell none of whose houses holds d counts for d at
// once; only a cell that one of them blocks goes through the tests, which
// clear d from the first house holding it. Read again after every
// placement.
struct ScannedHouse {
    using OtherHouses = std::array<int, 3>;

    int cell[kMaxN];
    OtherHouses others[kMaxN];
    Mask blocked[kMaxN];
    Mask open = 0;  // positions of the empty cells

    template <typename OthersOf>
    void read(const EngineState& s, int house, OthersOf othersOf) {
        open = 0;
        for (int p = 0; p < s.g().n; ++p) {
            cell[p] = s.g().house[house][p];
            if (s.gridValues[cell[p]] != 0) continue;
            open |= Mask{1} << p;
            others[p] = othersOf(cell[p]);
            blocked[p] = 0;
            for (int h : others[p])
                if (h != kNoHouse) blocked[p] |= s.placed[h];
        }
    }

    // Whether the cell at p may take d; when it may not, d leaves the first
    // of its houses that holds it.
    bool counts(EngineState& s, HousePresence& houses, int p, int d) const {
        if (!(blocked[p] & Bit(d))) return true;
        for (int h : others[p])
            if (houses.clearIfPlaced(s, h, d)) return false;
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
    const auto othersOf = [&](int k) {
        return ScannedHouse::OtherHouses{g.boxHouseOf(k), rows ? g.colHouseOf(k) : g.rowHouseOf(k),
                                         g.diagonalOf(k, s.sudokuX)};
    };
    HousePresence houses;
    ScannedHouse scanned;
    for (int line = 0; line < g.n; ++line) {
        const int house = rows ? g.rowHouse(line) : g.colHouse(line);
        scanned.read(s, house, othersOf);
        SymbolPlaces places = PlacesIn(s, house);
        for (int d = 1; d <= g.n; ++d) {
            if (houses.clearIfPlaced(s, house, d)) continue;
            int count = 0, found = -1;
            for (Mask at = places.at[d] & scanned.open; at != 0; at &= at - 1) {
                const int p = LowestOf(at);
                if (!HasCandidate(s, scanned.cell[p], d) || !scanned.counts(s, houses, p, d)) continue;
                ++count;
                found = scanned.cell[p];
            }
            if (count != 1) continue;
            if (!place(found, d)) return false;
            houses.forget();
            scanned.read(s, house, othersOf);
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
    const auto othersOf = [&](int k) {
        return ScannedHouse::OtherHouses{g.rowHouseOf(k), g.colHouseOf(k), g.diagonalOf(k, s.sudokuX)};
    };
    HousePresence houses;
    ScannedHouse scanned;
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        scanned.read(s, box, othersOf);
        for (int d = 1; d <= g.n; ++d) {
            if (houses.clearIfPlaced(s, box, d)) continue;
            int count = 0, found = -1;
            for (Mask left = scanned.open; left != 0; left &= left - 1) {
                const int p = LowestOf(left);
                if (!scanned.counts(s, houses, p, d)) continue;
                ++count;
                found = scanned.cell[p];
            }
            if (count != 1) continue;
            if (!place(found, d)) return false;
            houses.forget();
            scanned.read(s, box, othersOf);
        }
    }
    return true;
}

}  // namespace gridmoor
