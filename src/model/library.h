// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle library: every new puzzle is the next entry of a stored table,
// its symbols relabelled by a fresh random permutation and the grid laid
// out in one of four ways.
//
// The counters say which entry each table has got to. Those of the 4 × 4,
// 6 × 6, 9 × 9 and 12 × 12 are the program's LibraryCounters and survive
// between runs; the 16 × 16 counter and the layout (Variation) belong to
// the screen and start afresh whenever it is opened.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "model/geometry.h"
#include "model/library_counters.h"

namespace gridmoor {

// What a grid screen keeps for the library while it is open.
struct LibraryScreenState {
    int variation = 1;            // Variation: 1 as stored, 2 mirrored left-right, 3 top-bottom, 4 half turn
    std::int16_t xlCounter = 0;   // the 16 × 16 screen's counter, shared by its three tables
};

// A screen opened from the main menu: a random layout, and the 16 × 16
// table starts again at its first entry.
void OpenLibraryScreen(LibraryScreenState& screen, std::mt19937& rng);

struct LibraryPuzzle {
    int entry = 0;  // the stored entry taken, numbered from 1
    std::array<std::int16_t, kMaxCells> rawPuzzle{};          // RawPuzzle: the entry decoded
    std::array<std::int16_t, kMaxN + 1> symbolPermutation{};  // SymbolPermutation(1 … N): new value of each
    std::array<std::int16_t, kMaxCells> gridValues{};         // the givens, relabelled and laid out
    std::array<std::int16_t, kMaxCells> givenFlags{};         // −1 given, 0 not
};

// Where `variation` puts the stored cell `cell` of an n × n grid.
int LayoutCell(int n, int variation, int cell);

// Takes the next entry of the kind's table at `difficultyLevel` (1 … 4):
// advances its counter, wrapping to 1 (and moving the screen's Variation
// on) past the table's end, decodes, relabels and lays it out. Nothing
// changes and nothing is returned where the kind has no table at that
// level. A screen whose engine cannot complete the puzzle simply calls
// again: the next entry follows.
std::optional<LibraryPuzzle> TakeLibraryPuzzle(Kind kind, int difficultyLevel, LibraryCounters& counters,
                                               LibraryScreenState& screen, std::mt19937& rng);

}  // namespace gridmoor
