// SPDX-License-Identifier: GPL-3.0-or-later
// The killer engine's driver, and what its run means: the solution, the
// hint order and the grade.
#pragma once

#include <string>
#include <string_view>

#include "engine/solve.h"
#include "killer/cage_layout.h"

namespace gridmoor {

// Runs the killer engine on a state reset for the run (ResetForRun) over
// freshly built cages with their totals.
void SolveKiller(KillerState& k);

// Full, with every row, column and box holding each digit once and every
// real cage (as built) holding different digits that add up to its total.
bool KillerIsSolved(const KillerState& k);
Grade KillerGradeOf(const KillerState& k);

// A layout from its text forms: cages built from the shape string, totals
// given in cage order. Either the state (reset for a run) or a problem.
struct KillerLayout {
    KillerState state;
    ShapeCodes shapes{};
    std::string problem;  // empty when the layout is usable
};
// Checks the text as outside input: shape characters, borders that agree
// and close the grid, a totals list with one total 1 … 45 per cage.
KillerLayout ReadKillerLayout(std::string_view shapeString, std::string_view totalsList);

}  // namespace gridmoor
