// SPDX-License-Identifier: GPL-3.0-or-later
// Random killer layouts for making the stored tables and for tests: a
// random full grid, cages grown on it whose cells never repeat a digit,
// and the totals read off the grid. Whether the layout is a puzzle (one
// solution, a fitting grade) is for the caller to judge.
//
// The same generator state makes the same layout on every machine: only
// the generator's raw output is used, never a library distribution.
#pragma once

#include <array>
#include <random>
#include <string>

#include "killer/killer_search.h"

namespace gridmoor {

// How often each cage size (1 … 9 cells) is aimed for when a cage starts;
// a cage that runs out of room ends smaller.
using CageSizeWeights = std::array<int, 10>;

struct MadeLayout {
    std::string shapes;  // the shape string
    std::string totals;  // the totals list in stored form
    KillerGrid solution;  // the grid the cages were grown on
    int cages = 0;
};

KillerGrid RandomFullGrid(std::mt19937_64& rng);
MadeLayout MakeRandomLayout(std::mt19937_64& rng, const CageSizeWeights& weights);

}  // namespace gridmoor
