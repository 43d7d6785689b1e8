// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: tier 1 runs every pass; a tier is entered only when the
// whole pass below it has placed nothing, and any placement sends the
// engine back to tier 1. The highest tier entered is the grade.
#include "engine/solve.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/techniques.h"

namespace gridmoor {

namespace {

using Technique = void (*)(EngineState&);
using Tier = std::span<const Technique>;

void RunAll(EngineState& s, Tier techniques) {
    for (Technique technique : techniques) technique(s);
}

// Runs each technique only while the grid is still open.
void RunWhileOpen(EngineState& s, Tier techniques) {
    for (Technique technique : techniques)
        if (!IsFull(s)) technique(s);
}

void BeginRun(EngineState& s, int clearedEntries) {
    if (s.reasons) s.reasons->beginRun();
    s.stepCount = 0;
    for (int i = 1; i <= clearedEntries; ++i) s.solveOrder[i] = 0;
}

// The frame of the 9 × 9, 12 × 12 and 16 × 16: tier 1 every pass; a higher
// tier only after a pass placed nothing below it; any placement returns to
// tier 1. Each kind is its tiers, its pass limit and how many hint-order
// entries a new run clears.
struct TieredDriver {
    Kind kind;
    Tier tiers[4];       // an empty tier ends the list
    int passLimit;       // the run stops once the pass counter exceeds it
    int clearedEntries;  // SolveOrder entries 1 … this are zeroed first
};

constexpr Technique kClassicTier1[] = {HouseScan, NakedSingles};
constexpr Technique kClassicTier2[] = {BoxPairColumnReduction, LockedCandidates, NakedSubsets, HiddenSubsets,
                                       TwoWayChain};
constexpr Technique kClassicTier3[] = {XWing, PairPincer, ThreeLineFish, LockedCandidatesRepeat,
                                       HiddenPairsTriplesRepeat};
constexpr Technique kClassicTier4[] = {BivalueTrial, TrivalueTrial, ChainTrial};

constexpr Technique kLargeTier1[] = {HouseScan};
constexpr Technique kGiantTier2[] = {NakedSingles};
constexpr Technique kGiantTier3[] = {LockedCandidatesRepeatLarge, NakedSingles, HouseScan};
constexpr Technique kXLTier2[] = {NakedSingles, NakedSubsetsXL, TwoWayChain};
constexpr Technique kXLTier3[] = {LockedCandidatesRepeatLarge, HiddenPairsTriplesRepeat, TrivalueTrialXL,
                                  BivalueTrialXL};

const TieredDriver kTieredDrivers[] = {
    {Kind::Classic, {kClassicTier1, kClassicTier2, kClassicTier3, kClassicTier4}, 5, 60},
    {Kind::Giant, {kLargeTier1, kGiantTier2, kGiantTier3, {}}, 19, 80},
    {Kind::XL, {kLargeTier1, kXLTier2, kXLTier3, {}}, 19, 80},
};

// `tier` counts from 0 here, from 1 in the reasons.
void EnterTier(EngineState& s, int tier) {
    SetTier(s, tier + 1);
    if (tier == 1) s.tier2Entered = true;
    if (tier == 2) s.tier3Entered = true;
    if (tier == 3) s.tier4Entered = true;
}

// Whether a pass left the grid exactly as it found it. The techniques
// read nothing else (a trial that teaches nothing is rolled back whole),
// so every later pass would repeat such a pass to the letter.
bool LeftAsFound(const EngineState& s, const std::array<Mask, kMaxCells>& candidates, int fillCount, bool consistent) {
    return s.fillCount == fillCount && s.consistentFlag == consistent &&
           std::equal(candidates.begin(), candidates.begin() + s.g().cells, s.candidates.begin());
}

void RunTiered(EngineState& s, const TieredDriver& driver) {
    BeginRun(s, driver.clearedEntries);
    ClearGivenCandidates(s);
    int passes = 0;
    std::array<Mask, kMaxCells> candidates;
    for (;;) {
        const int start = s.fillCount;
        const bool consistent = s.consistentFlag;
        std::copy_n(s.candidates.begin(), s.g().cells, candidates.begin());
        SetTier(s, 1);
        RunAll(s, driver.tiers[0]);
        ++passes;
        bool progressed = false;
        for (int tier = 1; tier < 4 && !driver.tiers[tier].empty() && !IsFull(s); ++tier) {
            progressed = s.fillCount > start;
            if (progressed) break;
            EnterTier(s, tier);
            RunAll(s, driver.tiers[tier]);
        }
        // Progress below the top tier goes straight back to tier 1; only a
        // pass that reached the top counts against the limit.
        if (IsFull(s)) return;
        if (!progressed && passes > driver.passLimit) return;
        // Passes that repeat one another to the limit end the run at once.
        if (!progressed && LeftAsFound(s, candidates, start, consistent)) return;
    }
}

// The 4 × 4: passes until one places nothing, with no limit. Anything past
// the first row and column passes is tier 2.
void RunJunior(EngineState& s) {
    static constexpr Technique kFirst[] = {HouseScanRows, HouseScanColumns};
    static constexpr Technique kRest[] = {BoxPassByValues, CandidateHiddenSingles, NakedSingles};
    BeginRun(s, 12);
    int start;
    do {
        start = s.fillCount;
        SetTier(s, 1);
        RunWhileOpen(s, kFirst);
        if (!IsFull(s)) s.tier2Entered = true;
        SetTier(s, 2);
        RunWhileOpen(s, kRest);
    } while (s.fillCount != start);
}

// The 6 × 6: tier 2 runs in every pass that tier 1 leaves open; tier 3 only
// after a pass placed nothing; the trial once more at the very end.
void RunMini(EngineState& s) {
    static constexpr Technique kTier1[] = {HouseScanRows, HouseScanColumns, BoxPassByValues, HouseScanDiagonals};
    static constexpr Technique kTier2[] = {LockedPairs, CandidateHiddenSingles, NakedSingles};
    static constexpr Technique kTier3[] = {TwoWayChain, BoxPairColumnReduction, AnyCandidateTrial};
    BeginRun(s, 30);
    for (;;) {
        const int start = s.fillCount;
        SetTier(s, 1);
        RunWhileOpen(s, kTier1);
        if (!IsFull(s)) {
            s.tier2Entered = true;
            SetTier(s, 2);
            RunAll(s, kTier2);
        }
        if (s.fillCount > start) continue;
        if (!IsFull(s)) {
            s.tier3Entered = true;
            SetTier(s, 3);
            RunAll(s, kTier3);
        }
        if (s.fillCount == start) break;
    }
    if (!IsFull(s)) {
        s.tier4Entered = true;
        SetTier(s, 4);
        AnyCandidateTrial(s);
    }
}

}  // namespace

void Solve(EngineState& s) {
    const Kind kind = s.g().kind;
    if (kind == Kind::Junior) return RunJunior(s);
    if (kind == Kind::Mini) return RunMini(s);
    for (const TieredDriver& driver : kTieredDrivers)
        if (driver.kind == kind) RunTiered(s, driver);
}

Grade GradeOf(const EngineState& s) {
    if (!IsSolved(s)) return Grade::NotPossible;
    if (s.tier4Entered) return Grade::VeryDifficult;
    if (s.tier3Entered) return Grade::Difficult;
    if (s.tier2Entered) return Grade::Moderate;
    return Grade::Easy;
}

std::string_view GradeText(Grade grade) {
    switch (grade) {
        case Grade::Easy: return "Easy puzzle";
        case Grade::Moderate: return "Moderate difficulty";
        case Grade::Difficult: return "Difficult puzzle";
        case Grade::VeryDifficult: return "Very difficult puzzle !";
        case Grade::BeyondLogic: return "Beyond logic: solved by search";
        case Grade::NotPossible: break;
    }
    return "Not possible !";
}

}  // namespace gridmoor
