// SPDX-License-Identifier: GPL-3.0-or-later
// Cage restriction, the rulebook and claimed digits (being written).
#include "killer/killer_techniques.h"

namespace gridmoor {

void CageRestriction(KillerState&) {}
void CageRulebook(KillerState&) {}
void CageClaimsDigit(KillerState&) {}

}  // namespace gridmoor
namespace gridmoor { void RequiredDigitFilter(KillerState&, int, int) {} }
