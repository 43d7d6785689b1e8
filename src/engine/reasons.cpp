// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reasons.h"

#include <algorithm>
#include <string_view>

#include "engine/engine_state.h"

namespace gridmoor {

namespace {

// Which clearing a placing technique owes its cell to: one of the cell's
// own candidates (a naked single), the placed symbol somewhere else in the
// house it was found in (a hidden single from candidates), or none (the
// technique stands on its own, or reads placed values only).
enum class Enabler { None, Cell, House };

// Rules can share a token: HiddenSingleByValues shares one with HiddenSingle, and CageLastPair
// with CagePartner. A token therefore does not always name a single Rule.
struct RuleRow {
    Rule rule;
    std::string_view token;
    Enabler enabler;
};

// RowOf dereferences its search result without checking it, so every Rule passed to it needs a row
// here. The enabler column decides which clearing placed() links to a placement.
constexpr RuleRow kRules[] = {
    {Rule::None, "none", Enabler::None},
    {Rule::HiddenSingle, "hidden-single", Enabler::House},
    {Rule::HiddenSingleByValues, "hidden-single", Enabler::None},
    {Rule::NakedSingle, "naked-single", Enabler::Cell},
    {Rule::TwoWayChain, "two-way-chain", Enabler::None},
    {Rule::TrialCompletes, "trial-completes", Enabler::None},
    {Rule::TrialContradiction, "trial-contradiction", Enabler::None},
    {Rule::ChainTrialCompletes, "chain-trial-completes", Enabler::None},
    {Rule::ChainTrialContradiction, "chain-trial-contradiction", Enabler::None},
    {Rule::CagePartner, "cage-partner", Enabler::None},
    {Rule::CageLastPair, "cage-partner", Enabler::None},
    {Rule::RegionPartner, "region-partner", Enabler::None},
    {Rule::LockedCandidates, "locked-candidates", Enabler::None},
    {Rule::BoxPairColumns, "box-pair-columns", Enabler::None},
    {Rule::NakedPair, "naked-pair", Enabler::None},
    {Rule::NakedTriple, "naked-triple", Enabler::None},
    {Rule::NakedQuad, "naked-quad", Enabler::None},
    {Rule::HiddenPair, "hidden-pair", Enabler::None},
    {Rule::HiddenTriple, "hidden-triple", Enabler::None},
    {Rule::HiddenQuad, "hidden-quad", Enabler::None},
    {Rule::XWing, "x-wing", Enabler::None},
    {Rule::Swordfish, "swordfish", Enabler::None},
    {Rule::PairPincer, "pair-pincer", Enabler::None},
    {Rule::CageCombinations, "cage-combinations", Enabler::None},
    {Rule::CageRulebook, "cage-rulebook", Enabler::None},
    {Rule::CageBounds, "cage-bounds", Enabler::None},
    {Rule::PairSumBounds, "pair-sum-bounds", Enabler::None},
    {Rule::RegionTotals, "region-totals", Enabler::None},
    {Rule::InnieOutieSums, "innie-outie-sums", Enabler::None},
    {Rule::PairCageLock, "pair-cage-lock", Enabler::None},
    {Rule::BoxTotals, "box-totals", Enabler::None},
    {Rule::CageTrial, "cage-trial", Enabler::None},
    {Rule::TwoPlaceCageDigit, "two-place-cage-digit", Enabler::None},
    {Rule::CageClaimsDigit, "cage-claims-digit", Enabler::None},
    {Rule::PairCageLineExclusion, "pair-cage-line-exclusion", Enabler::None},
    {Rule::CagePairSupport, "cage-pair-support", Enabler::None},
    {Rule::CagePermutations, "cage-permutations", Enabler::None},
};

const RuleRow& RowOf(Rule rule) {
    return *std::find_if(std::begin(kRules), std::end(kRules),
                         [&](const RuleRow& row) { return row.rule == rule; });
}

// Indexed by the underlying value of Where, so the order must follow the enum: None maps to the
// empty string, and Row to Symbol map in turn.
constexpr std::string_view kWhereTokens[] = {"", "row", "column", "box", "diagonal", "cage", "cell", "symbol"};

// For example, LockedCandidates at Box 5 gives "locked-candidates:box:5". A Cause with Where::None
// gives the bare technique name.
std::string PartToken(const Cause& c) {
    std::string token(RowOf(c.rule).token);
    if (c.where != Where::None)
        token += ':' + std::string(kWhereTokens[static_cast<int>(c.where)]) + ':' + std::to_string(c.number);
    return token;
}

// Cause numbers count from 1, hence the minus one. Diagonal 1 maps to mainDiagonal() and diagonal
// 2 to the house after it. Cage, cell, symbol and none causes have no house.
int HouseOf(const Geometry& g, const Cause& c) {
    const int i = c.number - 1;
    switch (c.where) {
        case Where::Row: return g.rowHouse(i);
        case Where::Column: return g.colHouse(i);
        case Where::Box: return g.boxHouse(i);
        case Where::Diagonal: return g.mainDiagonal() + i;
        default: return kNoHouse;
    }
}

}  // namespace

std::string ReasonToken(const StepReason& reason) {
    std::string token = PartToken(reason.placed);
    // The "/clearing" part is added only when a clearing rule was recorded.
    if (reason.cleared.rule != Rule::None) token += '/' + PartToken(reason.cleared);
    return token;
}

std::string ReasonsText(const EngineState& s, const ReasonLog& log) {
    std::string text;
    // Stops at the cell count even if stepCount is larger. Each step is checked against the
    // current SolveOrder cell, so an entry recorded for a different cell prints "none".
    for (int step = 1; step <= std::min(s.stepCount, s.g().cells); ++step) {
        if (step > 1) text += ',';
        const StepReason* reason = log.reasonOf(step, s.solveOrder[step]);
        text += reason ? ReasonToken(*reason) : "none";
    }
    return text;
}

ReasonLog::ReasonLog() { beginRun(); }

const StepReason* ReasonLog::reasonOf(int step, int cell) const {
    // Steps outside 1 to kMaxCells give nullptr. The stored entry must name this same cell and
    // carry a placing rule.
    if (step < 1 || step > kMaxCells) return nullptr;
    const StepReason& r = steps_[step];
    return r.cell == cell && r.placed.rule != Rule::None ? &r : nullptr;
}

// Event 0 is a default Cause. Any latest entry still at 0 therefore points placed() to a cleared
// cause with rule None.
void ReasonLog::beginRun() {
    steps_.fill(StepReason{});
    latest_ = Latest{};
    events_.assign(1, Cause{});
    tier_ = 1;
}

// Writes to slot s.stepCount, so the state must have advanced its step count first. For a House
// enabler the placed value is read from gridValues, so it must already be set.
void ReasonLog::placed(const EngineState& s, int cell, Cause why) {
    why.tier = tier_;
    StepReason& r = steps_[s.stepCount];
    r = StepReason{static_cast<std::int16_t>(cell), why, Cause{}};
    std::uint32_t event = 0;
    switch (RowOf(why.rule).enabler) {
        case Enabler::Cell: event = latest_.ofCell[cell]; break;
        case Enabler::House:
            if (const int house = HouseOf(s.g(), why); house != kNoHouse)
                event = latest_.ofHouse[house][s.gridValues[cell]];
            break;
        case Enabler::None: break;
    }
    // With no enabler, event stays 0 and the cleared part has rule None.
    r.cleared = events_[event];
}

void ReasonLog::watch(const EngineState& s, Watch& w) const {
    // cleared() later compares the candidates against this copy. It keeps any naming from event
    // number firstEvent onward.
    w.firstEvent = latest_.events;
    std::copy_n(s.candidates.begin(), s.g().cells, w.before.begin());
}

void ReasonLog::cleared(const EngineState& s, const Watch& w, Cause why) {
    const Geometry& g = s.g();
    // This is the index the next push_back will get, so it is the number this clearing records
    // under.
    const std::uint32_t event = latest_.events;
    // Only entries older than the watch are overwritten, so a technique nested inside keeps its
    // naming. Example: outer and inner watches both see 5 events; the inner clearing names cell 10
    // as event 5. The outer clearing then runs as event 6 and leaves cell 10 at 5, because 5 is
    // not below 5.
    const auto name = [&](std::uint32_t& latest) {
        if (latest < w.firstEvent) latest = event;
    };
    bool any = false;
    for (int cell = 0; cell < g.cells; ++cell) {
        const Mask gone = w.before[cell] & ~s.candidates[cell];
        // Placed cells are skipped even if their candidate masks changed.
        if (gone == 0 || s.gridValues[cell] != 0) continue;
        any = true;
        name(latest_.ofCell[cell]);
        const int houses[] = {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell),
                              s.sudokuX && g.onMain(cell) ? g.mainDiagonal() : kNoHouse,
                              s.sudokuX && g.onAnti(cell) ? g.antiDiagonal() : kNoHouse};
        // Each lost symbol is named in the cell's row, column and box. It is named in a diagonal
        // only in Sudoku X and only when the cell lies on that diagonal.
        for (int house : houses)
            if (house != kNoHouse)
                for (Mask m = gone; m != 0; m &= m - 1) name(latest_.ofHouse[house][LowestOf(m)]);
    }
    // When no open cell lost anything, no event is pushed. Event numbers then stay equal to
    // indices into events_.
    if (!any) return;
    why.tier = tier_;
    events_.push_back(why);
    ++latest_.events;
}

void ReasonLog::restore(int stepCount, int recordedUpTo) {
    // Returns to the save() snapshot. Truncating events_ drops the causes the trial pushed, and
    // steps after stepCount up to recordedUpTo are cleared. A negative stepCount counts as 0.
    latest_ = saved_;
    events_.resize(latest_.events);
    for (int step = std::max(stepCount, 0) + 1; step <= std::min(recordedUpTo, kMaxCells); ++step) forget(step);
}

}  // namespace gridmoor
