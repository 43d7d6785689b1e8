// SPDX-License-Identifier: GPL-3.0-or-later
// A plain backtracking solver and a seeded puzzle generator, for tests and
// benchmarks only: they give the engine puzzles with a known unique
// solution to be checked against. Nothing here grades anything.
//
// Masks use the engine's layout: bit d set means symbol d is used (or
// possible); bit 0 is never set. The search takes the empty cell with the
// fewest candidates first, which keeps 9 × 9 counts to well under a
// millisecond for the puzzles made here.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "model/geometry.h"

namespace gridmoor::testing {

using Grid = std::array<std::int16_t, kMaxCells>;

class Backtracker {
public:
    Backtracker(Kind kind, bool sudokuX) : geo_(GeometryOf(kind)), sudokuX_(sudokuX) {}

    // Counts the completions of `givens`, stopping at `limit`. The first one
    // found goes to `first` when given. A grid whose givens already clash
    // has none.
    int Count(const Grid& givens, int limit, Grid* first = nullptr) {
        limit_ = limit;
        found_ = 0;
        first_ = first;
        rng_ = nullptr;
        return Load(givens) ? (Search(), found_) : 0;
    }

    // A random full grid: the search with the symbols of each cell tried in
    // a shuffled order.
    Grid RandomFull(std::mt19937_64& rng) {
        Grid full{};
        limit_ = 1;
        found_ = 0;
        first_ = &full;
        rng_ = &rng;
        Load(Grid{});
        Search();
        return full;
    }

    const Geometry& geometry() const { return geo_; }

private:
    using Mask = std::uint32_t;

    bool Load(const Grid& givens) {
        grid_ = givens;
        used_.fill(0);
        for (int cell = 0; cell < geo_.cells; ++cell) {
            const int d = grid_[cell];
            if (d == 0) continue;
            if (d < 0 || d > geo_.n || (UsedAt(cell) & Bit(d)) != 0) return false;
            Mark(cell, d, true);
        }
        return true;
    }

    static Mask Bit(int d) { return Mask{1} << d; }
    Mask All() const { return ((Mask{1} << geo_.n) - 1) << 1; }

    // House slots: rows, columns, boxes, then the two diagonals.
    Mask UsedAt(int cell) const {
        Mask m = used_[geo_.rowOf[cell]] | used_[geo_.n + geo_.colOf[cell]] | used_[2 * geo_.n + geo_.boxOf[cell]];
        if (sudokuX_) {
            if (geo_.onMain(cell)) m |= used_[3 * geo_.n];
            if (geo_.onAnti(cell)) m |= used_[3 * geo_.n + 1];
        }
        return m;
    }

    void Mark(int cell, int d, bool on) {
        const auto flip = [&](int slot) {
            if (on)
                used_[slot] |= Bit(d);
            else
                used_[slot] &= ~Bit(d);
        };
        flip(geo_.rowOf[cell]);
        flip(geo_.n + geo_.colOf[cell]);
        flip(2 * geo_.n + geo_.boxOf[cell]);
        if (sudokuX_ && geo_.onMain(cell)) flip(3 * geo_.n);
        if (sudokuX_ && geo_.onAnti(cell)) flip(3 * geo_.n + 1);
    }

    void Search() {
        int best = -1, bestCount = 99;
        Mask bestMask = 0;
        for (int cell = 0; cell < geo_.cells && bestCount > 1; ++cell) {
            if (grid_[cell] != 0) continue;
            const Mask m = All() & ~UsedAt(cell);
            const int c = std::popcount(m);
            if (c == 0) return;
            if (c < bestCount) {
                best = cell;
                bestCount = c;
                bestMask = m;
            }
        }
        if (best < 0) {
            if (found_++ == 0 && first_ != nullptr) *first_ = grid_;
            return;
        }
        std::array<int, kMaxN> order{};
        int count = 0;
        for (Mask m = bestMask; m != 0; m &= m - 1) order[count++] = std::countr_zero(m);
        if (rng_ != nullptr)
            for (int i = count - 1; i > 0; --i) std::swap(order[i], order[(*rng_)() % static_cast<unsigned>(i + 1)]);
        for (int i = 0; i < count && found_ < limit_; ++i) {
            grid_[best] = static_cast<std::int16_t>(order[i]);
            Mark(best, order[i], true);
            Search();
            Mark(best, order[i], false);
        }
        grid_[best] = 0;
    }

    const Geometry& geo_;
    bool sudokuX_;
    Grid grid_{};
    std::array<Mask, kMaxHouses> used_{};
    int limit_ = 2;
    int found_ = 0;
    Grid* first_ = nullptr;
    std::mt19937_64* rng_ = nullptr;
};

inline int CountSolutions(Kind kind, bool sudokuX, const Grid& givens, int limit, Grid* first = nullptr) {
    return Backtracker(kind, sudokuX).Count(givens, limit, first);
}

struct GeneratedPuzzle {
    Grid givens{};
    Grid solution{};
    int givenCount = 0;
};

// A random puzzle with exactly one solution, the same for the same
// arguments on every machine (the generator and the draws are fixed, no
// library distribution is used). Clues are taken away in a random order
// while the solution stays unique, stopping at `minGivens`: a high bound
// leaves easy puzzles, a low one (17 for 9 × 9) leaves minimal ones, which
// are the hardest this makes.
inline GeneratedPuzzle MakeUniquePuzzle(std::uint64_t seed, bool sudokuX, int minGivens = 17,
                                        Kind kind = Kind::Classic) {
    std::mt19937_64 rng(seed);
    Backtracker solver(kind, sudokuX);
    const int cells = solver.geometry().cells;

    GeneratedPuzzle p;
    p.solution = solver.RandomFull(rng);
    p.givens = p.solution;
    p.givenCount = cells;

    std::array<int, kMaxCells> order{};
    for (int i = 0; i < cells; ++i) order[i] = i;
    for (int i = cells - 1; i > 0; --i) std::swap(order[i], order[rng() % static_cast<unsigned>(i + 1)]);

    for (int i = 0; i < cells && p.givenCount > minGivens; ++i) {
        const int cell = order[i];
        const std::int16_t kept = p.givens[cell];
        p.givens[cell] = 0;
        if (solver.Count(p.givens, 2) == 1)
            --p.givenCount;
        else
            p.givens[cell] = kept;
    }
    return p;
}

// The grid in the puzzle-line alphabet, for failure messages.
inline std::string GridString(Kind kind, const Grid& grid) {
    constexpr char kAlphabet[] = "0123456789ABCDEFG";
    std::string text;
    for (int cell = 0; cell < GeometryOf(kind).cells; ++cell) text += kAlphabet[grid[cell]];
    return text;
}

}  // namespace gridmoor::testing
