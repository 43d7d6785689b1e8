// SPDX-License-Identifier: GPL-3.0-or-later
// What each stored table must hold: how many entries, how many givens each,
// and which grades of the kind's engine belong in it. make-library builds
// the tables to these profiles; the tests hold the shipped tables to them.
#pragma once

#include <span>

#include "engine/solve.h"
#include "model/geometry.h"

namespace gridmoor {

// Which grades a table takes.
enum class TableFit { Easy, Moderate, Hard, Any };

struct TableProfile {
    Kind kind;
    int level;  // DifficultyLevel: 1 Difficult (the 4 × 4's " Moderate"), 2 Moderate, 3 Easy, 4 Sudoku X
    bool sudokuX;
    int count;
    int fewestGivens, mostGivens;
    TableFit fit;
};

std::span<const TableProfile> TableProfiles();

bool GradeFits(TableFit fit, Grade grade);

}  // namespace gridmoor
