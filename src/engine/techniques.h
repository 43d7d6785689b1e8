// SPDX-License-Identifier: GPL-3.0-or-later
// The techniques of the solving engine. Each works in place on an
// EngineState, reads the candidates as they stand at that moment, and
// walks houses in their fixed orders: those orders decide the order of
// placements, and so the order in which hints reveal cells.
#pragma once

#include <initializer_list>

#include "engine/engine_state.h"
#include "engine/grid_places.h"

namespace gridmoor {

// Tier 1 — singles.
void HouseScan(EngineState& s);
void HouseScanRows(EngineState& s);
void HouseScanColumns(EngineState& s);
void HouseScanBoxes(EngineState& s);
void HouseScanDiagonals(EngineState& s);
void NakedSingles(EngineState& s);

// Tier 2 — eliminations, then the two-way chain, which places.
void BoxPairColumnReduction(EngineState& s);
void LockedCandidates(EngineState& s);
void NakedSubsets(EngineState& s);
void HiddenSubsets(EngineState& s);
void TwoWayChain(EngineState& s);

// Tier 3.
void XWing(EngineState& s);
void PairPincer(EngineState& s);
void ThreeLineFish(EngineState& s);
void LockedCandidatesRepeat(EngineState& s);
// The hidden pairs and triples rounds, then naked singles.
void HiddenPairsTriplesRepeat(EngineState& s);
void HiddenPairsTriplesRounds(EngineState& s);

// Tier 4 — trials.
void BivalueTrial(EngineState& s);
void TrivalueTrial(EngineState& s);
void ChainTrial(EngineState& s);

// The variations of the other kinds.
void BoxPassByValues(EngineState& s);
void CandidateHiddenSingles(EngineState& s);
void LockedPairs(EngineState& s);                   // 6 × 6
void AnyCandidateTrial(EngineState& s);             // 6 × 6
void LockedCandidatesRepeatLarge(EngineState& s);  // 12 × 12, 16 × 16
void NakedSubsetsXL(EngineState& s);                // 16 × 16
void TrivalueTrialXL(EngineState& s);               // 16 × 16
void BivalueTrialXL(EngineState& s);                // 16 × 16

// A line (row, column or diagonal) whose two … `largest` candidate cells
// for a symbol share a box leaves the symbol to them in that box; clears
// through `places` and says whether it cleared anything.
bool LineToBox(EngineState& s, GridPlaces& places, int line, int largest);

// A chain of two-candidate cells: step i says cell[i] would take value[i].
struct Chain {
    static constexpr int kMaxSteps = 25;
    int length = 0;
    int cell[kMaxSteps];
    int value[kMaxSteps];

    void start(int c, int v) {
        length = 1;
        cell[0] = c;
        value[0] = v;
    }
    bool holds(int c) const {
        for (int i = 0; i < length; ++i)
            if (cell[i] == c) return true;
        return false;
    }
};
// Grows the chain from its last step; `excluded` (or −1) may not join it.
void ExtendChain(const EngineState& s, Chain& chain, int excluded);

// A placement followed by the clean-up its technique names: the cell loses
// every candidate and the value is cleared from each listed house (kNoHouse
// entries are skipped).
void PlaceAndClear(EngineState& s, int cell, int value, std::initializer_list<int> houses, Cause why);
// The same with every house of the cell: row, column, box and its diagonal.
void PlaceAndClearAll(EngineState& s, int cell, int value, Cause why);

}  // namespace gridmoor
