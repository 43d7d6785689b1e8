// SPDX-License-Identifier: GPL-3.0-or-later
// 45-rule totals and derived cages (being written).
#include "killer/killer_techniques.h"

namespace gridmoor {

void HouseTotals(KillerState&) {}
void BandTotals(KillerState&) {}
void BoxGroupTotals(KillerState&) {}
void DerivedCageFilter(KillerState&) {}
void RegionTotalsLive(KillerState&) {}
void InnieOutieSums(KillerState&) {}
void BoxGroupTotalsLive(KillerState&) {}
void BoxTotalsLive(KillerState&) {}

}  // namespace gridmoor
