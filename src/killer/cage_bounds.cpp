// SPDX-License-Identifier: GPL-3.0-or-later
// Cage bounds, pair locks and permutation filters (being written).
#include "killer/killer_techniques.h"

namespace gridmoor {

void CageBounds(KillerState&) {}
void PairSumBounds(KillerState&) {}
void PairCageLock(KillerState&) {}
void CagePairSupport(KillerState&) {}
void CagePermutationFilter(KillerState&) {}
void TwoPlaceCageDigit(KillerState&) {}

}  // namespace gridmoor
