// SPDX-License-Identifier: GPL-3.0-or-later
// The reason behind a hint: which recorded reason belongs to the hinted
// cell, how a puzzle's reasons are found again by solving it once more,
// and the plain words a hint shows.
#pragma once

#include <string>

#include "engine/reasons.h"
#include "killer/killer_state.h"
#include "model/symbols.h"

namespace gridmoor {

// Solves the puzzle's givens (the cells whose givenFlags are set) once more
// with its kind's engine, keeping the reasons in `log`. Says whether that
// run filled cells in the same order as `puzzle`'s SolveOrder, step for
// step: only then do the reasons explain its hints.
bool RecoverReasons(const EngineState& puzzle, ReasonLog& log);
// The same for a killer puzzle, solved from its cages as built.
bool RecoverKillerReasons(const CageTable& cages, const EngineState& puzzle, ReasonLog& log);

// The reason of the first SolveOrder entry 1 … `searched` naming the cell
// (the entry a hint for it comes from); nullptr when there is none.
const StepReason* HintReasonOf(const EngineState& solved, int searched, const ReasonLog& log, int cell);

// Why `value` goes into the cell, in a sentence, with symbols shown as the
// kind and mode show them.
std::string ReasonSentence(const StepReason& reason, int value, int kindCode, SymbolMode mode);
// The tier a reason belongs to, with the grade it stands for.
std::string TierText(int tier);

}  // namespace gridmoor
