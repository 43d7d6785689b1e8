// SPDX-License-Identifier: GPL-3.0-or-later
// The killer driver: the 45-rule setup once, then passes of tier 1; a
// higher tier only after a pass placed nothing below it, and any placement
// in tiers 1–3 starts the next pass at once. The run ends when the grid is
// full or a pass reaching its end finds the pass counter above 13.
#include "killer/killer_solve.h"

#include <span>

#include "engine/techniques.h"
#include "killer/killer_techniques.h"

namespace gridmoor {

namespace {

using KillerTechnique = void (*)(KillerState&);

// A technique of a tier, and the name its clearings go by in the reasons;
// None for those that place, or name their own clearings more closely.
struct TierStep {
    KillerTechnique run;
    // When set, RunTier runs the step inside Because with this rule, so the clearings the step
    // makes are recorded under that name.
    Rule clears = Rule::None;
};
using KillerTier = std::span<const TierStep>;

// The classic techniques the killer tiers reuse, over rows, columns and
// boxes; the hidden pairs and triples close with the killer singles.
void KillerBoxPairColumnReduction(KillerState& k) { BoxPairColumnReduction(k.grid); }
void KillerNakedSubsets(KillerState& k) { NakedSubsets(k.grid); }
void KillerHiddenSubsets(KillerState& k) { HiddenSubsets(k.grid); }
void KillerLockedCandidatesRepeat(KillerState& k) { LockedCandidatesRepeat(k.grid); }
void KillerHiddenPairsTriplesRepeat(KillerState& k) {
    HiddenPairsTriplesRounds(k.grid);
    KillerNakedSingles(k);
}

// Steps shared by several tiers; kRestriction files its clearings under CageCombinations and not
// under its own function's name.
constexpr TierStep kRulebook{CageRulebook, Rule::CageRulebook};
constexpr TierStep kRestriction{CageRestriction, Rule::CageCombinations};

// Runs once, before the first pass and under tier number 1. Both 45-rule totals steps go by
// RegionTotals, and the cage restriction then works on the cages they may have added.
constexpr TierStep kSetup[] = {{HouseTotals, Rule::RegionTotals}, {BandTotals, Rule::RegionTotals},
                               kRestriction};
constexpr TierStep kTier1[] = {kRulebook, {KillerNakedSingles}};
// CageRulebook runs both first and again after CompactCages, so the house scan and singles that
// close the tier follow a rulebook pass over the compacted cages.
constexpr TierStep kTier2[] = {kRulebook,
                               {BoxLinePointing},
                               {CageBounds, Rule::CageBounds},
                               {PairSumBounds, Rule::PairSumBounds},
                               {CompactCages},
                               kRulebook,
                               {KillerHouseScan},
                               {KillerNakedSingles}};
constexpr TierStep kTier3[] = {{RegionTotalsLive, Rule::RegionTotals},
                               {InnieOutieSums, Rule::InnieOutieSums},
                               {PairCageLock, Rule::PairCageLock},
                               {BoxTotalsLive, Rule::BoxTotals},
                               {KillerBoxPairColumnReduction},
                               {KillerNakedSubsets},
                               {KillerHiddenSubsets},
                               kRestriction,
                               kRulebook,
                               {KillerLockedCandidatesRepeat},
                               {KillerHiddenPairsTriplesRepeat},
                               {KillerNakedSingles},
                               {KillerHouseScan}};
// The wider KillerBivalueTrial is not in this list; SolveKiller calls it after this tier, and only
// once enough passes have gone by.
constexpr TierStep kTier4[] = {{CageBivalueTrial, Rule::CageTrial},
                               {TwoPlaceCageDigit, Rule::TwoPlaceCageDigit},
                               {CageClaimsDigit, Rule::CageClaimsDigit},
                               {PairCageLineExclusion},
                               {CagePairSupport, Rule::CagePairSupport},
                               kRestriction,
                               kRulebook,
                               {CagePermutationFilter, Rule::CagePermutations},
                               {KillerHouseScan},
                               {KillerNakedSingles}};

// Checked only when a pass reaches its end without a restart. With passes = 14 such a pass ends
// the run, while passes that keep placing in tiers 1–3 never meet it.
constexpr int kPassLimit = 13;
// The full trial waits until the cheaper tiers have had this many passes.
constexpr int kBivalueTrialAfterPass = 8;

// SetTier comes before any step, so every step of the list runs with the tier's number set. Steps
// run in list order, and those with a named rule are wrapped in Because.
void RunTier(KillerState& k, int number, KillerTier tier) {
    SetTier(k.grid, number);
    for (const TierStep& step : tier) {
        if (step.clears == Rule::None)
            step.run(k);
        else
            Because(k.grid, Plain(step.clears), [&] { step.run(k); });
    }
}

bool Open(const KillerState& k) { return !IsFull(k.grid); }

}  // namespace

// Every tier is entered only while the grid is open, and its flag is set on entry even when it
// places nothing. Each restart needs at least one new placement, and fillCount can only grow to
// 81, so the loop ends.
void SolveKiller(KillerState& k) {
    EngineState& s = k.grid;
    if (s.reasons) s.reasons->beginRun();
    s.stepCount = 0;
    RunTier(k, 1, kSetup);
    for (int i = 1; i <= 60; ++i) s.solveOrder[i] = 0;
    s.consistentFlag = true;
    // passes counts the runs of tier 1, restarts included; the tier-4 trial and the pass limit
    // both read it.
    for (int passes = 0;;) {
        const int start = s.fillCount;
        RunTier(k, 1, kTier1);
        ++passes;
        if (s.fillCount > start) continue;
        // A placement that fills the grid does not restart the loop. The later Open checks fail,
        // and the end-of-pass test returns.
        const auto grew = [&] { return Open(k) && s.fillCount > start; };
        if (Open(k)) {
            s.tier2Entered = true;
            RunTier(k, 2, kTier2);
            if (grew()) continue;
        }
        if (Open(k)) {
            s.tier3Entered = true;
            RunTier(k, 3, kTier3);
            if (grew()) continue;
        }
        if (Open(k)) {
            s.tier4Entered = true;
            RunTier(k, 4, kTier4);
            // passes > 8 holds from the ninth pass on. Before that, tier 4 runs without the full
            // trial.
            if (passes > kBivalueTrialAfterPass) KillerBivalueTrial(k);
            KillerNakedSingles(k);
        }
        // Tier 4 never restarts early; the loop ends here when the grid is full or past the pass
        // limit, and otherwise begins another pass.
        if (!Open(k) || passes > kPassLimit) return;
    }
}

// The check reads the real cages as built, not the working cages, which the engine shrinks and
// adds to. For a cage of total 10, 3 and 7 pass, while 5 and 5 fail at the repeat, before the sum
// is compared.
bool KillerIsSolved(const KillerState& k) {
    const EngineState& s = k.grid;
    if (!IsSolved(s)) return false;
    for (int number = 1; number <= k.cages.cageCount; ++number) {
        const Cage& c = k.cages.asBuilt[number];
        Mask seen = 0;
        int sum = 0;
        for (int cell : CellsOf(c)) {
            const int v = s.gridValues[cell];
            if (seen & Bit(v)) return false;
            seen |= Bit(v);
            sum += v;
        }
        if (sum != c.total) return false;
    }
    return true;
}

// Unsolved runs grade NotPossible; otherwise the highest tier entered decides, even if that tier
// placed nothing.
Grade KillerGradeOf(const KillerState& k) {
    if (!KillerIsSolved(k)) return Grade::NotPossible;
    const EngineState& s = k.grid;
    if (s.tier4Entered) return Grade::VeryDifficult;
    if (s.tier3Entered) return Grade::Difficult;
    if (s.tier2Entered) return Grade::Moderate;
    return Grade::Easy;
}

// The checks run in order and the first problem ends the read. The state is only reset once all
// checks pass, so a layout with a problem holds whatever was built so far.
KillerLayout ReadKillerLayout(std::string_view shapeString, std::string_view totalsList) {
    KillerLayout layout;
    if (const auto problem = ShapeStringProblem(shapeString)) {
        layout.problem = *problem;
        return layout;
    }
    layout.shapes = DecodeShapeString(shapeString);
    if (const auto open = CellsWithOpenBorders(layout.shapes); !open.empty()) {
        layout.problem = "the borders of cell " + std::to_string(open.front()) +
                         " do not agree with its neighbours or leave the grid open";
        return layout;
    }
    const ParsedTotals totals = ParseTotalsList(totalsList);
    if (!totals.problem.empty()) {
        layout.problem = totals.problem;
        return layout;
    }
    CageTable& table = layout.state.cages;
    BuildCages(layout.shapes, table);
    // Example: a shape that builds 38 cages with 37 totals is reported as "the layout has 38 cages
    // but 37 totals".
    if (static_cast<int>(totals.totals.size()) != table.cageCount) {
        layout.problem = "the layout has " + std::to_string(table.cageCount) + " cages but " +
                         std::to_string(totals.totals.size()) + " totals";
        return layout;
    }
    for (std::size_t i = 0; i < totals.totals.size(); ++i)
        if (totals.totals[i] < 1 || totals.totals[i] > 45) {
            // Totals are reported 1-based in list order; a first total of 0 gives "total 1 (0)
            // lies outside 1-45".
            layout.problem = "total " + std::to_string(i + 1) + " (" + std::to_string(totals.totals[i]) +
                             ") lies outside 1-45";
            return layout;
        }
    SetTotals(table, totals.totals);
    ResetForRun(layout.state);
    return layout;
}

}  // namespace gridmoor
