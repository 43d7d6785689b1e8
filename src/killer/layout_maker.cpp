// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/layout_maker.h"

#include <algorithm>
#include <numeric>

#include "killer/cage_layout.h"

namespace gridmoor {

namespace {

// Reduces the generator's raw 64-bit output modulo n, giving a value in 0 … n−1.
int Below(std::mt19937_64& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

template <typename T, std::size_t N>
void Shuffle(std::array<T, N>& items, int count, std::mt19937_64& rng) {
    // Fisher–Yates over the first `count` items: each position from the end swaps with a random
    // position at or before it.
    for (int i = count - 1; i > 0; --i) std::swap(items[i], items[Below(rng, i + 1)]);
}

// Fills cells in row-major order by backtracking, trying the nine digits in a shuffled order at
// each cell; a false return means no digit fits here and the caller tries its next digit.
bool Fill(KillerGrid& grid, int cell, std::mt19937_64& rng) {
    if (cell == kKillerCells) return true;
    const int r = cell / 9, c = cell % 9;
    std::array<int, 9> digits;
    std::iota(digits.begin(), digits.end(), 1);
    Shuffle(digits, 9, rng);
    for (int d : digits) {
        bool clash = false;
        for (int i = 0; i < 9 && !clash; ++i) {
            const int br = (r / 3) * 3 + i / 3, bc = (c / 3) * 3 + i % 3;
            // Cells after this one are still 0 and never match a digit 1 … 9, so only cells
            // already filled can clash; box cell i is offset (i / 3, i % 3) from the box's
            // top-left corner.
            clash = grid[r * 9 + i] == d || grid[i * 9 + c] == d || grid[br * 9 + bc] == d;
        }
        if (clash) continue;
        grid[cell] = static_cast<std::int8_t>(d);
        if (Fill(grid, cell + 1, rng)) return true;
        // Resets the cell so later clash checks do not see a digit that was abandoned.
        grid[cell] = 0;
    }
    return false;
}

// Weight 0 is ignored; pick walks the running sums. Example: weights 0, 3, 5 for sizes 1, 2, 3
// give sum 8; pick 4 skips size 1, passes size 2 (4 − 3 = 1) and lands on size 3. With all weights
// zero, pick is 0 and size 1 is returned.
int DrawSize(std::mt19937_64& rng, const CageSizeWeights& weights) {
    const int sum = std::accumulate(weights.begin() + 1, weights.end(), 0);
    int pick = Below(rng, std::max(sum, 1));
    for (int size = 1; size <= 9; ++size) {
        if (pick < weights[size]) return size;
        pick -= weights[size];
    }
    return 1;
}

// The open cells next to the cage whose digit the cage does not hold yet.
int Frontier(const KillerGrid& grid, const std::array<int, kKillerCells>& cageOf, const std::array<int, 9>& cells,
             int size, Mask digits, std::array<int, 36>& out) {
    // Nine cells with four neighbours each bound the list at 36; the find keeps each cell in it at
    // most once.
    int n = 0;
    for (int i = 0; i < size; ++i) {
        const int cell = cells[i], r = cell / 9, c = cell % 9;
        const int around[4] = {r > 0 ? cell - 9 : -1, r < 8 ? cell + 9 : -1, c > 0 ? cell - 1 : -1,
                               c < 8 ? cell + 1 : -1};
        for (int next : around)
            if (next >= 0 && cageOf[next] < 0 && !(digits & Bit(grid[next])) &&
                std::find(out.begin(), out.begin() + n, next) == out.begin() + n)
                out[n++] = next;
    }
    return n;
}

}  // namespace

KillerGrid RandomFullGrid(std::mt19937_64& rng) {
    KillerGrid grid{};
    Fill(grid, 0, rng);
    return grid;
}

MadeLayout MakeRandomLayout(std::mt19937_64& rng, const CageSizeWeights& weights) {
    MadeLayout made;
    made.solution = RandomFullGrid(rng);
    std::array<int, kKillerCells> cageOf;
    cageOf.fill(-1);
    std::array<int, kKillerCells> order;
    std::iota(order.begin(), order.end(), 0);
    Shuffle(order, kKillerCells, rng);
    std::array<int, kKillerCells> sizeOf{};   // by cage number
    std::array<Mask, kKillerCells> digitsOf{};
    std::array<int, kKillerCells> strays{};    // cells left alone although meant to grow
    int cages = 0, strayCount = 0;
    // Seeds are visited in shuffled order, so cages start at random cells and later seeds only get
    // what earlier cages left.
    for (int seed : order) {
        if (cageOf[seed] >= 0) continue;
        const int target = DrawSize(rng, weights);
        std::array<int, 9> cells{seed};
        int size = 1;
        Mask digits = Bit(made.solution[seed]);
        cageOf[seed] = cages;
        std::array<int, 36> frontier;
        while (size < target) {
            const int n = Frontier(made.solution, cageOf, cells, size, digits, frontier);
            if (n == 0) break;
            const int next = frontier[Below(rng, n)];
            cells[size++] = next;
            cageOf[next] = cages;
            digits |= Bit(made.solution[next]);
        }
        // Only cages meant to grow count as strays; a drawn size of 1 stays as it is.
        if (size == 1 && target > 1) strays[strayCount++] = seed;
        sizeOf[cages] = size;
        digitsOf[cages] = digits;
        ++cages;
    }
    // A cell that found no room to grow joins the smallest neighbouring
    // cage that lacks its digit, so one-cell cages stay as rare as asked.
    int largest = 1;
    // largest is the biggest size with a positive weight; joining never lets a cage grow beyond
    // it.
    for (int size = 1; size <= 9; ++size)
        if (weights[size] > 0) largest = size;
    for (int i = 0; i < strayCount; ++i) {
        const int cell = strays[i], r = cell / 9, c = cell % 9, own = cageOf[cell];
        if (sizeOf[own] != 1) continue;  // another stray joined it meanwhile
        int best = -1;
        for (int next : {r > 0 ? cell - 9 : -1, r < 8 ? cell + 9 : -1, c > 0 ? cell - 1 : -1, c < 8 ? cell + 1 : -1}) {
            if (next < 0) continue;
            const int cage = cageOf[next];
            if (sizeOf[cage] >= largest || (digitsOf[cage] & Bit(made.solution[cell]))) continue;
            if (best < 0 || sizeOf[cage] < sizeOf[best]) best = cage;
        }
        if (best < 0) continue;
        cageOf[cell] = best;
        ++sizeOf[best];
        digitsOf[best] |= Bit(made.solution[cell]);
        // The stray's old cage number is left empty; the shape codes below are read from cageOf
        // alone, so the gap does no harm.
        sizeOf[own] = 0;
    }
    ShapeCodes codes{};
    for (int cell = 0; cell < kKillerCells; ++cell) {
        const int r = cell / 9, c = cell % 9;
        // A side counts as a wall at the grid edge or where the neighbour belongs to another cage.
        const auto apart = [&](int other) { return other < 0 || cageOf[other] != cageOf[cell]; };
        codes[cell] = static_cast<std::int8_t>(ShapeCodeOf({apart(r > 0 ? cell - 9 : -1), apart(r < 8 ? cell + 9 : -1),
                                                            apart(c > 0 ? cell - 1 : -1), apart(c < 8 ? cell + 1 : -1)}));
    }
    CageTable table;
    // Cages are rebuilt from the shape codes, so their numbering comes from BuildCages rather than
    // cageOf; each total is read off the solution.
    BuildCages(codes, table);
    for (int number = 1; number <= table.cageCount; ++number) {
        int total = 0;
        for (int cell : CellsOf(table.cage[number])) total += made.solution[cell];
        table.cage[number].total = static_cast<std::int16_t>(total);
    }
    made.shapes = EncodeShapeString(codes);
    made.totals = FormatTotalsList(table);
    made.cages = table.cageCount;
    return made;
}

}  // namespace gridmoor
