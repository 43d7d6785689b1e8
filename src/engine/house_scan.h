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
#include <span>

#include "engine/engine_state.h"

namespace gridmoor {

// The symbols each house may still hold as a candidate in some cell,
// filled cells included, read when first asked for. Clearing only narrows
// the truth, so a mask once read stays a superset of it, and a clearing it
// shows to change nothing is skipped. The caller's placement may do
// anything, so the masks are forgotten after each one.
class HousePresence {
public:
    void forget() { read_ = 0; }

    Mask of(const EngineState& s, int house) {
        if (!(read_ >> house & 1)) {
            Mask m = 0;
            for (int i = 0; i < s.g().n; ++i) m |= s.candidates[s.g().house[house][i]];
            present_[house] = m;
            read_ |= std::uint64_t{1} << house;
        }
        return present_[house];
    }

    // When d is already placed in the house, clears it from the whole house
    // and says so: the cell being tested then cannot take d.
    bool clearIfPlaced(EngineState& s, int house, int d) {
        if (house == kNoHouse || !IsPlaced(s, house, d)) return false;
        if (of(s, house) & Bit(d)) {
            ClearFromHouse(s, house, Bit(d));
            present_[house] &= ~Bit(d);
        }
        return true;
    }

private:
    Mask present_[kMaxHouses];
    std::uint64_t read_ = 0;  // bit h: present_[h] has been read
};
static_assert(kMaxHouses <= 64, "HousePresence keeps one bit per house");

// One house as a pass walks it, symbol by symbol: for each symbol not
// placed in the house, the open cells that count for it, and those where
// one of the cell's other houses, tested in the pass's order, holds it and
// may still have to lose it. Read when the pass reaches the house and
// again after every placement; in between, clearing d changes nothing the
// walk records for another symbol, nor which cells count for d.
//
// Only a symbol that counts in exactly one cell matters, so the walk keeps
// per position the symbols it counts for, and the symbols counted at least
// once and at least twice, rather than every symbol's positions.
struct HouseWalk {
    using OtherHouses = std::array<int, 3>;

    int cell[kMaxN];
    OtherHouses others[kMaxN];  // read only where a cell is blocked
    Mask counts[kMaxN];         // by position: the symbols the cell counts for
    Mask once = 0, twice = 0;   // symbols counted in one cell or more, two or more
    Mask clearing[kMaxN + 1];   // positions, for the symbols of `cleared`
    Mask cleared = 0;

    // `tested(cell)`: the symbols a cell is tested for (its candidates in a
    // line pass, every symbol in the box pass); `othersOf(cell)`: the houses
    // it is tested against: two always, then its diagonal or kNoHouse.
    template <typename Tested, typename OthersOf>
    void read(const EngineState& s, HousePresence& houses, int house, Tested tested, OthersOf othersOf) {
        const Geometry& g = s.g();
        const Mask missing = s.allSymbols() & ~s.placed[house];
        once = twice = cleared = 0;
        for (int p = 0; p < g.n; ++p) {
            const int k = cell[p] = g.house[house][p];
            counts[p] = 0;
            if (s.gridValues[k] != 0) continue;
            const OtherHouses o = othersOf(k);
            const Mask symbols = tested(k) & missing;
            const Mask blocked = s.placed[o[0]] | s.placed[o[1]] | PlacedIn(s, o[2]);
            count(p, symbols & ~blocked);
            if ((symbols & blocked) == 0) continue;
            // A cell a placed symbol blocks: the first of its houses holding
            // the symbol loses it, if any cell there may still hold it.
            others[p] = o;
            Mask seen = 0, mayClear = 0;
            for (int h : o) {
                const Mask first = PlacedIn(s, h) & ~seen;
                if (symbols & first) mayClear |= first & houses.of(s, h);
                seen |= first;
            }
            const Mask clear = symbols & mayClear;
            for (Mask m = clear & ~cleared; m != 0; m &= m - 1) clearing[LowestOf(m)] = 0;
            Add(clearing, clear, p);
            cleared |= clear;
        }
    }

    // The symbols that count in exactly one cell, and that cell's position.
    Mask singles() const { return once & ~twice; }
    int onlyPlaceOf(int d) const {
        int p = 0;
        while (!(counts[p] & Bit(d))) ++p;
        return p;
    }

    // The cell at p has just been filled with a symbol the walk is done
    // with; nothing else it records has changed.
    void fill(int p, int n) {
        const Mask rest = ~(Mask{1} << p);
        counts[p] = 0;
        once = twice = 0;
        for (int q = 0; q < n; ++q) count(q, counts[q]);
        for (Mask m = cleared; m != 0; m &= m - 1) clearing[LowestOf(m)] &= rest;
    }

    // The first of the cell's other houses that holds d loses it.
    void clearAt(EngineState& s, HousePresence& houses, int p, int d) const {
        for (int h : others[p])
            if (houses.clearIfPlaced(s, h, d)) return;
    }

private:
    void count(int p, Mask symbols) {
        counts[p] = symbols;
        twice |= once & symbols;
        once |= symbols;
    }
    static Mask PlacedIn(const EngineState& s, int house) { return house == kNoHouse ? 0 : s.placed[house]; }
    static void Add(Mask* at, Mask symbols, int p) {
        for (; symbols != 0; symbols &= symbols - 1) at[LowestOf(symbols)] |= Mask{1} << p;
    }
};

// What a pass's `place(cell, d)` tells it: to stop, or what the placement
// changed. A plain placement fills the cell and clears d from its houses,
// which changes nothing the pass still reads; any other may change
// anything, so the pass reads afresh. A `place` that returns a bool says
// true for "go on, reading afresh".
enum class Placed { EndThePass, Anything, PlainlyFilled };
inline Placed WhatPlaced(bool goOn) { return goOn ? Placed::Anything : Placed::EndThePass; }
inline Placed WhatPlaced(Placed placed) { return placed; }

// Walks the houses of a pass: for each symbol, one that the house holds
// already is cleared from it; otherwise the tests clear it where a cell's
// other house holds it, and a symbol with exactly one counting cell is
// placed by `place(cell, d)`.
template <typename Tested, typename OthersOf, typename PlaceFound>
bool WalkHouses(EngineState& s, const int* houseList, Tested tested, OthersOf othersOf, PlaceFound place) {
    const Geometry& g = s.g();
    HousePresence houses;
    HouseWalk walk;
    for (int i = 0; i < g.n; ++i) {
        const int house = houseList[i];
        // A full house whose symbols no cell holds as a candidate any more
        // has nothing left to do.
        if ((s.placed[house] | ~s.allSymbols()) == ~Mask{0} && !(houses.of(s, house) & s.placed[house])) continue;
        walk.read(s, houses, house, tested, othersOf);
        for (int d = 1; d <= g.n; ++d) {
            if (houses.clearIfPlaced(s, house, d)) continue;
            if (walk.cleared & Bit(d))
                for (Mask at = walk.clearing[d]; at != 0; at &= at - 1) walk.clearAt(s, houses, LowestOf(at), d);
            if (!(walk.singles() & Bit(d))) continue;
            const int p = walk.onlyPlaceOf(d);
            switch (WhatPlaced(place(walk.cell[p], d))) {
                case Placed::EndThePass: return false;
                case Placed::PlainlyFilled: walk.fill(p, g.n); break;
                case Placed::Anything:
                    houses.forget();
                    walk.read(s, houses, house, tested, othersOf);
                    break;
            }
        }
    }
    return true;
}

// The line pass on the 4 × 4 and 6 × 6, cell by cell and symbol by symbol:
// on lines this short, reading a line into a walk costs more than it
// saves, most of all on the easy puzzles that one pass finishes.
template <typename PlaceFound>
bool ShortLinePassWith(EngineState& s, bool rows, PlaceFound place) {
    const Geometry& g = s.g();
    const auto clearIfPlaced = [&](int house, int d) {
        if (house == kNoHouse || !IsPlaced(s, house, d)) return false;
        ClearFromHouse(s, house, Bit(d));
        return true;
    };
    for (int line = 0; line < g.n; ++line) {
        const int house = rows ? g.rowHouse(line) : g.colHouse(line);
        for (int d = 1; d <= g.n; ++d) {
            if (clearIfPlaced(house, d)) continue;
            int count = 0, found = -1;
            for (int k : std::span(g.house[house].data(), g.n)) {
                if (s.gridValues[k] != 0 || !HasCandidate(s, k, d)) continue;
                if (clearIfPlaced(g.boxHouseOf(k), d) || clearIfPlaced(rows ? g.colHouseOf(k) : g.rowHouseOf(k), d) ||
                    clearIfPlaced(g.diagonalOf(k, s.sudokuX), d))
                    continue;
                ++count;
                found = k;
            }
            if (count == 1 && WhatPlaced(place(found, d)) == Placed::EndThePass) return false;
        }
    }
    return true;
}

// The row or column pass. For each symbol not yet in the line, the cells
// that still hold it as a candidate are tested against their box, the
// crossing line and their diagonal; a symbol with one cell left is placed
// by `place(cell, d)`.
// Example: row 4 lacks 7 and every cell but 40 sees a 7 in its box or
// column — 7 goes into 40, whatever else 40 could hold.
template <typename PlaceFound>
bool LinePassWith(EngineState& s, bool rows, PlaceFound place) {
    const Geometry& g = s.g();
    if (g.n <= 6) return ShortLinePassWith(s, rows, place);
    int lines[kMaxN];
    for (int i = 0; i < g.n; ++i) lines[i] = rows ? g.rowHouse(i) : g.colHouse(i);
    return WalkHouses(
        s, lines, [&](int k) { return s.candidates[k]; },
        [&](int k) {
            return HouseWalk::OtherHouses{g.boxHouseOf(k), rows ? g.colHouseOf(k) : g.rowHouseOf(k),
                                          g.diagonalOf(k, s.sudokuX)};
        },
        place);
}

// The box pass. Unlike the line passes, a cell counts whenever the placed
// values allow d, even if d was eliminated from it by an earlier technique.
template <typename PlaceFound>
bool BoxPassWith(EngineState& s, PlaceFound place) {
    const Geometry& g = s.g();
    int boxes[kMaxN];
    for (int b = 0; b < g.n; ++b) boxes[b] = g.boxHouse(b);
    return WalkHouses(
        s, boxes, [&](int) { return s.allSymbols(); },
        [&](int k) {
            return HouseWalk::OtherHouses{g.rowHouseOf(k), g.colHouseOf(k), g.diagonalOf(k, s.sudokuX)};
        },
        place);
}

}  // namespace gridmoor
