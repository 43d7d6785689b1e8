// SPDX-License-Identifier: GPL-3.0-or-later
// The driver that completes a prepared grid tier by tier, and the grade
// the screens show for the outcome.
#pragma once

#include <string_view>

#include "engine/engine_state.h"

namespace gridmoor {

// BeyondLogic: a typed-in puzzle with one solution that the engine could
// not finish, completed by exhaustive search; the engine never gives it.
enum class Grade { NotPossible, Easy, Moderate, Difficult, VeryDifficult, BeyondLogic };

// Runs the kind's engine on a prepared state (PrepareCandidates done).
void Solve(EngineState& s);

// The grade of the state Solve left: NotPossible unless solved.
Grade GradeOf(const EngineState& s);
std::string_view GradeText(Grade grade);

}  // namespace gridmoor
