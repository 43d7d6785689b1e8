// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 4: trials. Each assumes a value, follows it with a fixed set of
// simpler techniques, and keeps the outcome only when it completes the grid
// validly or when the cell's other values have all led to a contradiction;
// otherwise the grid is put back exactly as it was, hint order included.
//
// A full grid that repeats a symbol in some house is no completion: it
// refutes the assumption that led to it, like an empty cell without
// candidates.
#include "engine/techniques.h"

namespace gridmoor {

namespace {

bool Incomplete(const EngineState& s) { return !IsFull(s); }

// The propagation of the bivalue and trivalue trials, repeated until a
// round places nothing. Says whether the grid was filled.
bool PropagationRound(EngineState& s) {
    int before;
    do {
        before = s.fillCount;
        LockedCandidatesRepeat(s);
        HiddenPairsTriplesRepeat(s);
        for (auto technique : {HouseScan, NakedSingles, BoxPairColumnReduction, LockedCandidates, NakedSubsets,
                               HiddenSubsets})
            if (Incomplete(s)) technique(s);
        if (IsFull(s)) return true;
    } while (s.fillCount != before);
    return false;
}

// Places v in the cell and clears it from its row, column and box (a trial
// placement clears no diagonal).
void Assume(EngineState& s, int cell, int v) {
    const Geometry& g = s.g();
    PlaceAndClear(s, cell, v, {g.rowHouse(g.rowOf[cell]), g.colHouse(g.colOf[cell]), g.boxHouse(g.boxOf[cell])});
}

// Tries every value of each cell with `candidateCount` candidates, in
// ascending order. The last value stays when every earlier one led to a
// contradiction; a valid completion stays at once.
void ValueTrial(EngineState& s, int candidateCount) {
    const Snapshot start = TakeSnapshot(s);
    for (int cell = 0; cell < s.g().cells; ++cell) {
        const Mask m = s.candidates[cell];
        if (s.gridValues[cell] != 0 || CountOf(m) != candidateCount) continue;
        bool earlierRefuted = true;
        for (Mask left = m; left != 0; left &= left - 1) {
            const bool last = (left & (left - 1)) == 0;
            Assume(s, cell, LowestOf(left));
            const bool full = PropagationRound(s);
            if (full && HousesAreValid(s)) return;
            if (!full && last && earlierRefuted) return;
            if (!last) earlierRefuted = earlierRefuted && (full || !CheckConsistency(s));
            RestoreSnapshot(s, start);
        }
    }
}

// The chain trial's propagation, abandoned as soon as a contradiction
// shows. Says whether the grid ended full.
bool ChainPropagation(EngineState& s) {
    int before;
    do {
        before = s.fillCount;
        LockedCandidatesRepeat(s);
        HiddenPairsTriplesRepeat(s);
        CheckConsistency(s);
        for (auto technique : {HouseScan, NakedSingles, BoxPairColumnReduction, LockedCandidates, NakedSubsets,
                               HiddenSubsets})
            if (Incomplete(s) && s.consistentFlag) {
                technique(s);
                CheckConsistency(s);
            }
    } while (!IsFull(s) && s.fillCount != before && s.consistentFlag);
    return IsFull(s);
}

}  // namespace

// A cell {3, 8}: if assuming 3 ends with some empty cell out of
// candidates, 8 stays with all its consequences.
void BivalueTrial(EngineState& s) { ValueTrial(s, 2); }

// A cell {x, y, z} keeps z only when x and y both led to a contradiction.
void TrivalueTrial(EngineState& s) { ValueTrial(s, 3); }

// From a cell {a, b}, writes a whole chain assuming a (three steps or
// more) and propagates; a contradiction proves b.
void ChainTrial(EngineState& s) {
    const Geometry& g = s.g();
    const Snapshot start = TakeSnapshot(s);
    for (int i = 0; i < g.cells; ++i) {
        const Mask m = s.candidates[i];
        if (CountOf(m) != 2) continue;
        Chain chain;
        chain.start(i, LowestOf(m));
        ExtendChain(s, chain, -1);
        if (chain.length < 3) continue;
        // Each chain placement clears its houses like any other placement:
        // left in, the placed symbol would still count as a candidate nearby
        // and the techniques that follow would refute true assumptions.
        for (int step = 0; step < chain.length; ++step) {
            const int cell = chain.cell[step];
            PlaceAndClear(s, cell, chain.value[step],
                          {g.rowHouse(g.rowOf[cell]), g.colHouse(g.colOf[cell]), g.boxHouse(g.boxOf[cell]),
                           g.diagonalOf(cell, s.sudokuX)});
        }
        const bool full = ChainPropagation(s);
        if (full && HousesAreValid(s)) return;
        const bool refuted = full || !s.consistentFlag;
        RestoreSnapshot(s, start);
        if (refuted) {
            Place(s, i, HighestOf(m));
            s.candidates[i] = 0;
            return;
        }
    }
}

}  // namespace gridmoor
