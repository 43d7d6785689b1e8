// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: tier 1 runs every pass; a tier is entered only when the
// whole pass below it has placed nothing, and any placement sends the
// engine back to tier 1. The highest tier entered is the grade.
#include "engine/solve.h"

#include <span>

#include "engine/techniques.h"

namespace gridmoor {

namespace {

using Technique = void (*)(EngineState&);

// One kind's driver as data: its tiers in order, the pass limit, and how
// many hint-order entries a new run clears.
struct Driver {
    Kind kind;
    std::span<const Technique> tiers[4];
    int passLimit;       // the run stops once the pass counter exceeds it
    int clearedEntries;  // SolveOrder entries 1 … this are zeroed first
};

constexpr Technique kClassicTier1[] = {HouseScan, NakedSingles};
constexpr Technique kClassicTier2[] = {BoxPairColumnReduction, LockedCandidates, NakedSubsets, HiddenSubsets,
                                       TwoWayChain};
constexpr Technique kClassicTier3[] = {XWing, PairPincer, ThreeLineFish, LockedCandidatesRepeat,
                                       HiddenPairsTriplesRepeat};
constexpr Technique kClassicTier4[] = {BivalueTrial, TrivalueTrial, ChainTrial};

const Driver kDrivers[] = {
    {Kind::Classic, {kClassicTier1, kClassicTier2, kClassicTier3, kClassicTier4}, 5, 60},
};

const Driver* DriverOf(Kind kind) {
    for (const Driver& d : kDrivers)
        if (d.kind == kind) return &d;
    return nullptr;
}

void EnterTier(EngineState& s, int tier) {
    if (tier == 1) s.tier2Entered = true;
    if (tier == 2) s.tier3Entered = true;
    if (tier == 3) s.tier4Entered = true;
}

void RunDriver(EngineState& s, const Driver& driver) {
    s.stepCount = 0;
    ClearGivenCandidates(s);
    for (int i = 1; i <= driver.clearedEntries; ++i) s.solveOrder[i] = 0;
    int passes = 0;
    for (;;) {
        const int start = s.fillCount;
        for (Technique technique : driver.tiers[0]) technique(s);
        ++passes;
        bool progressed = false;
        for (int tier = 1; tier < 4 && !IsFull(s); ++tier) {
            progressed = s.fillCount > start;
            if (progressed) break;
            EnterTier(s, tier);
            for (Technique technique : driver.tiers[tier]) technique(s);
        }
        // Progress below the top tier goes straight back to tier 1; only a
        // pass that reached the top counts against the limit.
        if (IsFull(s)) return;
        if (!progressed && passes > driver.passLimit) return;
    }
}

}  // namespace

bool HasEngine(Kind kind) { return DriverOf(kind) != nullptr; }

bool Solve(EngineState& s) {
    const Driver* driver = DriverOf(s.g().kind);
    if (driver == nullptr) return false;
    RunDriver(s, *driver);
    return true;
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
        case Grade::NotPossible: break;
    }
    return "Not possible !";
}

}  // namespace gridmoor
