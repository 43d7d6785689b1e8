// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate cells of one symbol in one house, in walking order.
#pragma once

#include "engine/engine_state.h"

namespace gridmoor {

struct CandidateCells {
    int count = 0;          // all of them
    int cell[kMaxN] = {};   // the first `count`, in walking order
};

inline CandidateCells CandidateCellsOf(const EngineState& s, int house, int d) {
    CandidateCells found;
    const Geometry& g = s.g();
    for (int i = 0; i < g.n; ++i) {
        const int k = g.house[house][i];
        if (HasCandidate(s, k, d)) found.cell[found.count++] = k;
    }
    return found;
}

// Where each symbol can still go in one house: bit p of at[d] is set when
// the cell at position p of the walking order has candidate d. Built by
// walking each cell's candidates once, rather than every cell per symbol.
struct SymbolPlaces {
    Mask at[kMaxN + 1];
    int count(int d) const { return CountOf(at[d]); }
};

inline SymbolPlaces PlacesIn(const EngineState& s, int house) {
    SymbolPlaces places{};
    const Geometry& g = s.g();
    for (int p = 0; p < g.n; ++p)
        for (Mask m = s.candidates[g.house[house][p]]; m != 0; m &= m - 1) places.at[LowestOf(m)] |= Mask{1} << p;
    return places;
}

// The cells at `positions` of the house, in walking order; returns how many.
inline int CellsAt(const EngineState& s, int house, Mask positions, int* cells) {
    int count = 0;
    for (; positions != 0; positions &= positions - 1) cells[count++] = s.g().house[house][LowestOf(positions)];
    return count;
}

// Whether the first `count` cells share the value of `key` (row, column, box…).
template <typename Key>
bool AllShare(const int* cells, int count, Key key) {
    for (int i = 1; i < count; ++i)
        if (key(cells[i]) != key(cells[0])) return false;
    return true;
}

}  // namespace gridmoor
