// SPDX-License-Identifier: GPL-3.0-or-later
// Why each placement of a run was made, kept beside SolveOrder as data:
// the technique that placed the cell, and the most recent clearing
// technique that made room for it.
//
// Conventions: a Cause names where its technique worked with a Where and a
// number — rows, columns, boxes (in reading order), diagonals (1 the main,
// 2 the anti-diagonal) and cages (in cage order) count from 1; a cell is its
// index as in SolveOrder; a symbol is its value. Recording is off unless a
// state's `reasons` points at a log: every hook below is one test of that
// pointer, and a run with a log places exactly what it places without one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mask.h"
#include "model/geometry.h"

namespace gridmoor {

struct EngineState;

enum class Rule : std::uint8_t {
    None,
    // Placing.
    HiddenSingle,          // from the candidates of the house
    HiddenSingleByValues,  // from the values placed around a box alone
    NakedSingle,
    TwoWayChain,
    TrialCompletes,
    TrialContradiction,
    ChainTrialCompletes,
    ChainTrialContradiction,
    CagePartner,   // a real cage built with two cells
    CageLastPair,  // the last two open cells of a larger real cage
    RegionPartner, // a 2-cell cage the 45 rule derived
    // Clearing.
    LockedCandidates,
    BoxPairColumns,
    NakedPair,
    NakedTriple,
    NakedQuad,
    HiddenPair,
    HiddenTriple,
    HiddenQuad,
    XWing,
    Swordfish,
    PairPincer,
    CageCombinations,
    CageRulebook,
    CageBounds,
    PairSumBounds,
    RegionTotals,
    InnieOutieSums,
    PairCageLock,
    BoxTotals,
    CageTrial,
    TwoPlaceCageDigit,
    CageClaimsDigit,
    PairCageLineExclusion,
    CagePairSupport,
    CagePermutations,
};

enum class Where : std::uint8_t { None, Row, Column, Box, Diagonal, Cage, Cell, Symbol };

struct Cause {
    Rule rule = Rule::None;
    Where where = Where::None;
    std::uint8_t tier = 0;     // the tier the technique ran in; set by the log
    std::int16_t number = 0;   // what `where` names
    std::int16_t total = 0;    // a cage pair's total
    Mask symbols = 0;          // the symbols it is about; for a trial, those it refuted
    friend bool operator==(const Cause&, const Cause&) = default;
};
// Small enough to travel in two registers: every placement passes one.
static_assert(sizeof(Cause) <= 16);

// A cause at a house of the engine's numbering. Inline, as the others: a
// run that keeps no reasons never needs the cause it names.
inline Cause AtHouse(Rule rule, const Geometry& g, int house, Mask symbols = 0) {
    Where where = Where::Diagonal;
    int first = g.mainDiagonal();
    if (house < g.colHouse(0)) where = Where::Row, first = g.rowHouse(0);
    else if (house < g.boxHouse(0)) where = Where::Column, first = g.colHouse(0);
    else if (house < g.mainDiagonal()) where = Where::Box, first = g.boxHouse(0);
    return {rule, where, 0, static_cast<std::int16_t>(house - first + 1), 0, symbols};
}
inline Cause AtCell(Rule rule, int cell, Mask symbols = 0) {
    return {rule, Where::Cell, 0, static_cast<std::int16_t>(cell), 0, symbols};
}
inline Cause OnSymbol(Rule rule, int d) {
    return {rule, Where::Symbol, 0, static_cast<std::int16_t>(d), 0, Bit(d)};
}
inline Cause Plain(Rule rule, Mask symbols = 0) { return {rule, Where::None, 0, 0, 0, symbols}; }

struct StepReason {
    std::int16_t cell = -1;  // the SolveOrder entry it explains
    Cause placed;
    Cause cleared;           // rule None when no clearing made room
    // The tier the hint belongs to: the higher of the two.
    int tier() const { return placed.tier > cleared.tier ? placed.tier : cleared.tier; }
    friend bool operator==(const StepReason&, const StepReason&) = default;
};

// The reason as a short stable token: `placing[/clearing]`, each part a
// technique name with `:where:number` where it has one, for example
// `naked-single/locked-candidates:box:5`.
std::string ReasonToken(const StepReason& reason);

class ReasonLog;
// The tokens of SolveOrder entries 1 … StepCount, comma-separated; `none`
// for an entry without a reason.
std::string ReasonsText(const EngineState& s, const ReasonLog& log);

class ReasonLog {
public:
    ReasonLog();

    // The reason of SolveOrder entry `step` when it still explains `cell`;
    // nullptr otherwise (never recorded, or taken back).
    const StepReason* reasonOf(int step, int cell) const;
    const std::array<StepReason, kMaxCells + 1>& steps() const { return steps_; }

    // --- Hooks of the engine -----------------------------------------------
    void beginRun();
    void setTier(int tier) { tier_ = static_cast<std::uint8_t>(tier); }
    // The state has just recorded its step for `cell`, whose value is set.
    void placed(const EngineState& s, int cell, Cause why);
    void forget(int step) { steps_[step] = StepReason{}; }

    // Candidates before a clearing technique runs, compared after it.
    struct Watch {
        std::uint32_t firstEvent;
        std::array<Mask, kMaxCells> before;
    };
    void watch(const EngineState& s, Watch& w) const;
    // Each open cell that lost candidates since `w` — and each house, for
    // each symbol lost — now names `why`, unless a technique watched inside
    // this one named it first.
    void cleared(const EngineState& s, const Watch& w, Cause why);

    // One trial snapshot at a time: what the trial records after `save` is
    // undone by `restore`, steps after `stepCount` included.
    void save() { saved_ = latest_; }
    void restore(int stepCount, int recordedUpTo);

private:
    // Event 0 is "none"; the others are the causes of clearings, in order.
    struct Latest {
        std::array<std::uint32_t, kMaxCells> ofCell{};
        std::array<std::array<std::uint32_t, kMaxN + 1>, kMaxHouses> ofHouse{};
        std::uint32_t events = 1;
    };
    std::array<StepReason, kMaxCells + 1> steps_{};
    std::vector<Cause> events_;
    Latest latest_, saved_;
    std::uint8_t tier_ = 1;
};

}  // namespace gridmoor
