// SPDX-License-Identifier: GPL-3.0-or-later
// Line techniques and trials (being written).
#include "killer/killer_techniques.h"

namespace gridmoor {

void BoxLinePointing(KillerState&) {}
void PairCageLineExclusion(KillerState&) {}
void CageBivalueTrial(KillerState&) {}
void KillerBivalueTrial(KillerState&) {}

}  // namespace gridmoor
