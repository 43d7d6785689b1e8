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

using Technique = void (*)(EngineState&);

// Runs the techniques that follow the first `always` ones only while the
// grid is not full, and repeats the whole round until it places nothing.
// Says whether the grid was filled.
template <std::size_t Count>
bool Propagate(EngineState& s, const Technique (&round)[Count], std::size_t always) {
    int before;
    do {
        before = s.fillCount;
        for (std::size_t i = 0; i < Count; ++i)
            if (i < always || !IsFull(s)) round[i](s);
        if (IsFull(s)) return true;
    } while (s.fillCount != before);
    return false;
}

constexpr Technique kClassicRound[] = {LockedCandidatesRepeat, HiddenPairsTriplesRepeat, HouseScan, NakedSingles,
                                       BoxPairColumnReduction, LockedCandidates, NakedSubsets, HiddenSubsets};
constexpr Technique kXLTrivalueRound[] = {LockedCandidatesRepeatLarge, HiddenPairsTriplesRepeat, HouseScan,
                                          NakedSingles, NakedSubsetsXL};
constexpr Technique kXLBivalueRound[] = {LockedCandidatesRepeatLarge, HouseScan, NakedSingles};

bool ClassicRound(EngineState& s) { return Propagate(s, kClassicRound, 2); }
bool XLTrivalueRound(EngineState& s) { return Propagate(s, kXLTrivalueRound, 2); }
bool XLBivalueRound(EngineState& s) { return Propagate(s, kXLBivalueRound, 1); }

// How a kind runs its bivalue or trivalue trial.
struct TrialRules {
    int candidates;                  // cells with exactly this many are tried
    bool (*propagate)(EngineState&);
    bool lastWithoutTrial;           // once the others are refuted, the last value is placed untried
};

// Places v in the cell and clears it from its row, column and box (a trial
// placement clears no diagonal).
void Assume(EngineState& s, int cell, int v) {
    const Geometry& g = s.g();
    PlaceAndClear(s, cell, v, {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell)});
}

// Tries the values of each qualifying cell in ascending order. The last
// value stays when every earlier one led to a contradiction; a valid
// completion stays at once.
void ValueTrial(EngineState& s, const TrialRules& rules) {
    const Snapshot start = TakeSnapshot(s);
    for (int cell = 0; cell < s.g().cells; ++cell) {
        const Mask m = s.candidates[cell];
        if (s.gridValues[cell] != 0 || CountOf(m) != rules.candidates) continue;
        bool earlierRefuted = true;
        for (Mask left = m; left != 0; left &= left - 1) {
            const bool last = (left & (left - 1)) == 0;
            if (last && earlierRefuted && rules.lastWithoutTrial) {
                Assume(s, cell, LowestOf(left));
                return;
            }
            Assume(s, cell, LowestOf(left));
            const bool full = rules.propagate(s);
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
        for (Technique technique : {HouseScan, NakedSingles, BoxPairColumnReduction, LockedCandidates, NakedSubsets,
                                    HiddenSubsets})
            if (!IsFull(s) && s.consistentFlag) {
                technique(s);
                CheckConsistency(s);
            }
    } while (!IsFull(s) && s.fillCount != before && s.consistentFlag);
    return IsFull(s);
}

// The 6 × 6 trial's propagation: repeated while the grid is open and a
// round places something.
void MiniPropagation(EngineState& s) {
    int before;
    do {
        before = s.fillCount;
        LockedPairs(s);
        HouseScanRows(s);
        for (Technique technique : {HouseScanColumns, BoxPassByValues, HouseScanDiagonals, CandidateHiddenSingles})
            if (!IsFull(s)) technique(s);
    } while (!IsFull(s) && s.fillCount != before);
}

}  // namespace

// A cell {3, 8}: if assuming 3 ends with some empty cell out of
// candidates, 8 stays with all its consequences.
void BivalueTrial(EngineState& s) { ValueTrial(s, {2, ClassicRound, false}); }

// A cell {x, y, z} keeps z only when x and y both led to a contradiction.
void TrivalueTrial(EngineState& s) { ValueTrial(s, {3, ClassicRound, false}); }

void TrivalueTrialXL(EngineState& s) { ValueTrial(s, {3, XLTrivalueRound, false}); }

// The 16 × 16 places the second value as soon as the first is refuted.
void BivalueTrialXL(EngineState& s) { ValueTrial(s, {2, XLBivalueRound, true}); }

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
        for (int step = 0; step < chain.length; ++step) PlaceAndClearAll(s, chain.cell[step], chain.value[step]);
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

// The 6 × 6 trial: every candidate of every empty cell in turn, kept only
// when it leads to a valid full grid. No contradiction is looked for.
void AnyCandidateTrial(EngineState& s) {
    const Snapshot start = TakeSnapshot(s);
    for (int cell = 0; cell < s.g().cells; ++cell) {
        if (s.gridValues[cell] != 0) continue;
        for (Mask left = s.candidates[cell]; left != 0; left &= left - 1) {
            Assume(s, cell, LowestOf(left));
            MiniPropagation(s);
            if (IsSolved(s)) return;
            RestoreSnapshot(s, start);
        }
    }
}

}  // namespace gridmoor
