// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles as the text players pass around: one line of N×N characters, '.'
// for an empty cell, '1'–'9' then 'A'–'G' (the stored tables' alphabet);
// a killer puzzle as its shape string and totals list, separated by a tab.
// Pasted text may also use '0' for an empty cell and white space anywhere
// (nine lines of nine, say).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "killer/cage_layout.h"
#include "model/geometry.h"

namespace gridmoor {

// The givens of a puzzle; the other cells are empty.
std::string PuzzleAsText(Kind kind, std::span<const std::int16_t> values, std::span<const std::int16_t> givenFlags);
std::string KillerPuzzleAsText(const ShapeCodes& shapes, const CageTable& cages);

struct PastedPuzzle {
    std::array<std::int16_t, kMaxCells> values{};  // 0 for an empty cell
    std::string problem;                           // empty when the text fits the kind
};
PastedPuzzle ReadPastedPuzzle(std::string_view text, Kind kind);

struct PastedKiller {
    ShapeCodes shapes{};
    std::vector<int> totals;  // in cage order
    std::string problem;
};
PastedKiller ReadPastedKiller(std::string_view text);

}  // namespace gridmoor
