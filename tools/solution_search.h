// SPDX-License-Identifier: GPL-3.0-or-later
// A fast exhaustive search over a grid kind, for making stored tables: it
// counts completions, tells whether a clue can go without a second
// solution appearing, and draws random full grids.
//
// Each search state keeps one candidate mask per cell (bit d = symbol d,
// bit 0 unused, as in the engine) and, per house, the symbols placed. A
// state is closed under naked and hidden singles before the search
// branches on the empty cell with the fewest candidates; with that, a
// near-minimal 16 × 16 is settled in milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "model/geometry.h"

namespace gridmoor::tools {

using Grid = std::array<std::int16_t, kMaxCells>;

class SolutionSearch {
public:
    SolutionSearch(Kind kind, bool sudokuX);

    // Completions of `givens`, counted up to `limit`; the first goes to
    // `first` when given. Givens that clash have none.
    int Count(const Grid& givens, int limit, Grid* first = nullptr);

    // Whether `givens` has a completion with something other than `value`
    // in `cell`. With `givens` taken from a grid that has `value` there,
    // false means the puzzle still has that grid as its only solution.
    bool HasCompletionWithout(const Grid& givens, int cell, int value);

    // A random full grid, every cell's symbols tried in a shuffled order.
    Grid RandomFull(std::mt19937_64& rng);

    const Geometry& geometry() const { return geo_; }

private:
    using Mask = std::uint32_t;
    struct State {
        std::array<Mask, kMaxCells> cand;
        std::array<Mask, kMaxHouses> placed;
        Grid value;
        int filled;
    };

    bool Load(State& st, const Grid& givens) const;
    bool Assign(State& st, int cell, int d) const;
    bool Propagate(State& st) const;
    void Search(const State& st);

    const Geometry& geo_;
    int houseCount_;
    Mask all_;
    std::vector<std::vector<std::int16_t>> peers_;   // per cell, every other cell of its houses
    std::vector<std::vector<std::int16_t>> housesOf_;

    int limit_ = 2;
    int found_ = 0;
    Grid* first_ = nullptr;
    std::mt19937_64* rng_ = nullptr;
};

}  // namespace gridmoor::tools
