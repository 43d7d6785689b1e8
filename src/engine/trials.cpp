// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 4: trials. Each assumes a value, follows it with a fixed set of
// simpler techniques, and keeps the outcome only when it completes the grid
// validly or when the cell's other values have all led to a contradiction;
// otherwise the grid is put back exactly as it was, hint order included.
//
// A full grid that repeats a symbol in some house is no completion: it
// refutes the assumption that led to it, like an empty cell without
// candidates.
#include <algorithm>

#include "engine/solution_search.h"
#include "engine/techniques.h"

namespace gridmoor {

namespace {

using Technique = void (*)(EngineState&);

// Whether some house lacks a symbol that none of its open cells can still
// take: not as a candidate, nor by the values placed in the cell's row,
// column and box, which is all a box pass asks. Placing only narrows both,
// so such a grid can no longer be completed validly.
bool CannotComplete(const EngineState& s) {
    const Geometry& g = s.g();
    const Mask all = s.allSymbols();
    for (int h = 0; h < g.houseCount(s.sudokuX); ++h) {
        Mask reachable = s.placed[h];
        for (int i = 0; i < g.n; ++i) {
            const int k = g.house[h][i];
            if (s.gridValues[k] != 0) continue;
            reachable |= s.candidates[k] |
                         (all & ~(s.placed[g.rowHouseOf(k)] | s.placed[g.colHouseOf(k)] | s.placed[g.boxHouseOf(k)]));
        }
        if ((reachable & all) != all) return true;
    }
    return false;
}

// Runs the techniques that follow the first `always` ones only while the
// grid is not full, and repeats the whole round until it places nothing.
// Says whether the grid was filled. With `untilHopeless`, the trial can
// only matter by filling the grid, and stops once it no longer can.
template <std::size_t Count>
bool Propagate(EngineState& s, const Technique (&round)[Count], std::size_t always, bool untilHopeless) {
    int before;
    do {
        before = s.fillCount;
        for (std::size_t i = 0; i < Count; ++i)
            if (i < always || !IsFull(s)) round[i](s);
        if (IsFull(s)) return true;
        if (untilHopeless && CannotComplete(s)) return false;
    } while (s.fillCount != before);
    return false;
}

constexpr Technique kClassicRound[] = {LockedCandidatesRepeat, HiddenPairsTriplesRepeat, HouseScan, NakedSingles,
                                       BoxPairColumnReduction, LockedCandidates, NakedSubsets, HiddenSubsets};
constexpr Technique kXLTrivalueRound[] = {LockedCandidatesRepeatLarge, HiddenPairsTriplesRepeat, HouseScan,
                                          NakedSingles, NakedSubsetsXL};
constexpr Technique kXLBivalueRound[] = {LockedCandidatesRepeatLarge, HouseScan, NakedSingles};

bool ClassicRound(EngineState& s, bool untilHopeless) { return Propagate(s, kClassicRound, 2, untilHopeless); }
bool XLTrivalueRound(EngineState& s, bool untilHopeless) { return Propagate(s, kXLTrivalueRound, 2, untilHopeless); }
bool XLBivalueRound(EngineState& s, bool untilHopeless) { return Propagate(s, kXLBivalueRound, 1, untilHopeless); }

// How a kind runs its bivalue or trivalue trial.
struct TrialRules {
    int candidates;                        // cells with exactly this many are tried
    bool (*propagate)(EngineState&, bool);
    bool lastWithoutTrial;                 // once the others are refuted, the last value is placed untried
    bool searchCompletions;                // the full grids are quick to find on this kind
};

// A trial that can matter only by completing the grid (one tried after an
// earlier value of its cell has stood, and every 6 × 6 trial) has no effect
// at all when it does not complete it: the rollback puts everything back.
// Such a trial need not run when no full grid keeping the values placed so
// far has its value in its cell, and may stop as soon as the grid cannot be
// completed. Both hold only while the fill count counts the filled cells
// and no hint-order entry past the last step is set (a longer trial's
// rollback would clear it); otherwise every trial runs to its end.
class CompletionOnly {
public:
    CompletionOnly(EngineState& s, bool searchCompletions) : s_(s), search_(searchCompletions) {
        const int cells = s.g().cells;
        const auto filled = std::count_if(s.gridValues.begin(), s.gridValues.begin() + cells,
                                          [](std::int16_t v) { return v != 0; });
        traceless_ = s.fillCount == filled &&
                     std::all_of(s.solveOrder.begin() + std::min(s.stepCount, cells) + 1,
                                 s.solveOrder.begin() + cells + 1, [](std::int16_t e) { return e == 0; });
    }

    bool applies() const { return traceless_; }

    // Whether no full grid keeping the values placed at the start has v in
    // the cell; worked out on the first question, from the start.
    bool ruledOut(int cell, int v) {
        if (!traceless_ || !search_) return false;
        if (found_ == nullptr) found_ = &CompletionsOf(s_);
        return found_->found == 0 || (found_->found == 1 && found_->grid[cell] != v);
    }

private:
    EngineState& s_;
    bool search_;
    bool traceless_;
    const CountedCompletions* found_ = nullptr;
};

// Places v in the cell and clears it from its row, column and box (a trial
// placement clears no diagonal). `why` is what keeping it will mean.
void Assume(EngineState& s, int cell, int v, Cause why) {
    const Geometry& g = s.g();
    PlaceAndClear(s, cell, v, {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell)}, why);
}

// A kept value whose cell's other values `refuted` all led to a contradiction.
Cause Refuted(Mask refuted) { return Plain(Rule::TrialContradiction, refuted); }

// Tries the values of each qualifying cell in ascending order. The last
// value stays when every earlier one led to a contradiction; a valid
// completion stays at once.
void ValueTrial(EngineState& s, const TrialRules& rules) {
    const Snapshot start = TakeSnapshot(s);
    CompletionOnly completionOnly(s, rules.searchCompletions);
    for (int cell = 0; cell < s.g().cells; ++cell) {
        const Mask m = s.candidates[cell];
        if (s.gridValues[cell] != 0 || CountOf(m) != rules.candidates) continue;
        bool earlierRefuted = true;
        for (Mask left = m; left != 0; left &= left - 1) {
            const bool last = (left & (left - 1)) == 0;
            if (last && earlierRefuted && rules.lastWithoutTrial) {
                Assume(s, cell, LowestOf(left), Refuted(m & ~left));
                return;
            }
            // Once an earlier value has stood, only completing the grid counts.
            const bool onlyCompletion = !earlierRefuted;
            if (onlyCompletion && completionOnly.ruledOut(cell, LowestOf(left))) continue;
            // The last value after the others' contradictions stays whatever
            // follows; any other stays only by completing the grid.
            Assume(s, cell, LowestOf(left),
                   last && earlierRefuted ? Refuted(m & ~left) : Plain(Rule::TrialCompletes));
            const bool full = rules.propagate(s, onlyCompletion && completionOnly.applies());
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
void MiniPropagation(EngineState& s, bool untilHopeless) {
    int before;
    do {
        before = s.fillCount;
        LockedPairs(s);
        HouseScanRows(s);
        for (Technique technique : {HouseScanColumns, BoxPassByValues, HouseScanDiagonals, CandidateHiddenSingles})
            if (!IsFull(s)) technique(s);
        if (untilHopeless && !IsFull(s) && CannotComplete(s)) return;
    } while (!IsFull(s) && s.fillCount != before);
}

}  // namespace

// A cell {3, 8}: if assuming 3 ends with some empty cell out of
// candidates, 8 stays with all its consequences.
void BivalueTrial(EngineState& s) { ValueTrial(s, {2, ClassicRound, false, true}); }

// A cell {x, y, z} keeps z only when x and y both led to a contradiction.
void TrivalueTrial(EngineState& s) { ValueTrial(s, {3, ClassicRound, false, true}); }

// On the 16 × 16 a search for the full grids can take longer than the
// trials it would spare.
void TrivalueTrialXL(EngineState& s) { ValueTrial(s, {3, XLTrivalueRound, false, false}); }

// The 16 × 16 places the second value as soon as the first is refuted.
void BivalueTrialXL(EngineState& s) { ValueTrial(s, {2, XLBivalueRound, true, false}); }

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
        for (int step = 0; step < chain.length; ++step)
            PlaceAndClearAll(s, chain.cell[step], chain.value[step], AtCell(Rule::ChainTrialCompletes, i));
        const bool full = ChainPropagation(s);
        if (full && HousesAreValid(s)) return;
        const bool refuted = full || !s.consistentFlag;
        RestoreSnapshot(s, start);
        if (refuted) {
            Place(s, i, HighestOf(m), Plain(Rule::ChainTrialContradiction, Bit(LowestOf(m))));
            s.candidates[i] = 0;
            return;
        }
    }
}

// The 6 × 6 trial: every candidate of every empty cell in turn, kept only
// when it leads to a valid full grid. No contradiction is looked for.
void AnyCandidateTrial(EngineState& s) {
    const Snapshot start = TakeSnapshot(s);
    CompletionOnly completionOnly(s, true);
    for (int cell = 0; cell < s.g().cells; ++cell) {
        if (s.gridValues[cell] != 0) continue;
        for (Mask left = s.candidates[cell]; left != 0; left &= left - 1) {
            if (completionOnly.ruledOut(cell, LowestOf(left))) continue;
            Assume(s, cell, LowestOf(left), Plain(Rule::TrialCompletes));
            MiniPropagation(s, completionOnly.applies());
            if (IsSolved(s)) return;
            RestoreSnapshot(s, start);
        }
    }
}

}  // namespace gridmoor
