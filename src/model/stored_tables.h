// SPDX-License-Identifier: GPL-3.0-or-later
// The stored puzzle tables, built into the program from data/tables at
// build time (one entry a line there). The killer tables hold layouts in
// text form instead (see killer/killer_library.h).
//
// An entry is one character per cell in reading order: '0' for an empty
// cell, '1'–'9' for 1–9 and, on the 12 × 12 and 16 × 16, 'A' = 10 up to
// 'G' = 16. An entry may be shorter than the grid; its missing last cells
// are empty. Entries are numbered from 1, as the library counters count.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "model/geometry.h"

namespace gridmoor {

// The file name (without ".txt") of the table a kind takes at a
// DifficultyLevel: 1 Difficult (the 4 × 4's " Moderate"), 2 Moderate,
// 3 Easy, 4 Sudoku X. Empty where the kind has no such table.
std::string_view StoredTableName(Kind kind, int difficultyLevel);

// The entries of that table; empty where the kind has no such table.
std::span<const std::string_view> StoredTable(Kind kind, int difficultyLevel);

// The entries of the table built from data/tables/NAME.txt; empty when
// there is none.
std::span<const std::string_view> EmbeddedTable(std::string_view name);

namespace detail {
struct EmbeddedTable {
    std::string_view name;
    std::span<const std::string_view> entries;
};
extern const EmbeddedTable kEmbeddedTables[];
extern const std::size_t kEmbeddedTableCount;
}  // namespace detail

}  // namespace gridmoor
