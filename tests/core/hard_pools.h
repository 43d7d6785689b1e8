// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded 9 × 9 puzzles on which the engine works hardest, shared by the
// golden digests and the benchmarks.
#pragma once

#include "backtrack.h"

namespace gridmoor::testing {

// A minimal puzzle: no given can go without a second solution. These are
// the hardest the generator makes; about a third need the trials of tier 4.
inline Grid MinimalClassic(std::uint64_t seed) { return MakeUniquePuzzle(seed, false, 17).givens; }

// A minimal puzzle less `missing` givens, drawn by the seed: a puzzle typed
// in with givens left out. With several solutions the engine mostly ends
// with "Not possible !" after every pass up to the limit has run its
// trials, its slowest runs.
inline Grid ShortOfGivens(std::uint64_t seed, int missing) {
    Grid givens = MinimalClassic(seed);
    std::mt19937_64 rng(~seed);
    for (int left = missing; left > 0;) {
        const int cell = static_cast<int>(rng() % 81);
        if (givens[cell] == 0) continue;
        givens[cell] = 0;
        --left;
    }
    return givens;
}

}  // namespace gridmoor::testing
