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

// Whether the first `count` cells share the value of `key` (row, column, box…).
template <typename Key>
bool AllShare(const int* cells, int count, Key key) {
    for (int i = 1; i < count; ++i)
        if (key(cells[i]) != key(cells[0])) return false;
    return true;
}

}  // namespace gridmoor
