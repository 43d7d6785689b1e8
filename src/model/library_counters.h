// SPDX-License-Identifier: GPL-3.0-or-later
// Where each stored-puzzle table has got to: the number of the entry last
// taken from it (0 before any). Kept between runs in the settings file; the
// 16 × 16 counter is the screen's own and is not kept.
#pragma once

#include <array>
#include <cstdint>

namespace gridmoor {

struct LibraryCounters {
    std::array<std::int16_t, 3> killer{};   // Difficult, Moderate, Easy
    std::array<std::int16_t, 2> junior{};   // level 1 (shown as " Moderate"), Easy
    std::array<std::int16_t, 4> mini{};     // Difficult, Moderate, Easy, Sudoku X
    std::array<std::int16_t, 4> classic{};  // Difficult, Moderate, Easy, Sudoku X
    std::int16_t giant = 0;                 // one counter for the three 12 × 12 tables

    bool operator==(const LibraryCounters&) const = default;
};

}  // namespace gridmoor
