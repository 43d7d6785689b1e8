// SPDX-License-Identifier: GPL-3.0-or-later
// The techniques of the killer engine. Each works in place on a
// KillerState, reads candidates and cages as they stand at that moment and
// walks cages, houses and digits in fixed orders: those orders decide the
// order of placements, and so the hint order.
#pragma once

#include "killer/killer_state.h"

namespace gridmoor {

// --- Frame: placements and their bookkeeping ---------------------------------

// Follows a value just placed and recorded in `cell`: clears it from the
// cell's houses and cages, fills the partner of a 2-cell cage, and shrinks
// the other cages that list the cell.
void CagePropagation(KillerState& k, int cell);
// ConsistentFlag: false at an empty cell without candidates or a digit
// twice in a row, column or box.
bool KillerCheckConsistency(KillerState& k);
void KillerNakedSingles(KillerState& k);
void KillerHouseScan(KillerState& k);
void CompactCages(KillerState& k);

// --- 45-rule totals and derived cages ------------------------------------------

void HouseTotals(KillerState& k);
void BandTotals(KillerState& k);      // ends with BoxGroupTotals
void BoxGroupTotals(KillerState& k);
// Drops the derived cage just appended when it repeats an earlier cage or
// its total is impossible for its size.
void DerivedCageFilter(KillerState& k);
void RegionTotalsLive(KillerState& k);
void InnieOutieSums(KillerState& k);
void BoxGroupTotalsLive(KillerState& k);
void BoxTotalsLive(KillerState& k);

// --- Cage combination logic ----------------------------------------------------

void CageRestriction(KillerState& k);
void RequiredDigitFilter(KillerState& k, int cage, int d);
void CageRulebook(KillerState& k);
void CageBounds(KillerState& k);
void PairSumBounds(KillerState& k);
void PairCageLock(KillerState& k);    // ends with BoxGroupTotalsLive
void CagePairSupport(KillerState& k);
void CagePermutationFilter(KillerState& k);
void CageClaimsDigit(KillerState& k);
void TwoPlaceCageDigit(KillerState& k);

// --- Line techniques and trials -------------------------------------------------

void BoxLinePointing(KillerState& k);
void PairCageLineExclusion(KillerState& k);
void CageBivalueTrial(KillerState& k);
void KillerBivalueTrial(KillerState& k);

}  // namespace gridmoor
