// SPDX-License-Identifier: GPL-3.0-or-later
// The grid state the solving engine works on in place, and the small
// operations every technique shares.
//
// Candidates are one bit mask per cell: bit d set means symbol d (1 … N)
// is still possible there; bit 0 is never set, so clearing "symbol 0"
// changes nothing. `placed` keeps, per house, the symbols already written
// into its cells; it always agrees with `gridValues` and stands in for a
// fresh scan of the house.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/grid_places.h"
#include "engine/mask.h"
#include "engine/reasons.h"
#include "model/geometry.h"

namespace gridmoor {

// What a state works out from its candidates or values and keeps for
// later, made when first asked for: most runs on the small grids never
// ask, and a state that carried it inline would cost them more to make.
// It catches up with whatever state it belongs to, so a copied state starts
// without one and an assigned state keeps its own.
template <typename T>
class OnDemand {
public:
    OnDemand() = default;
    OnDemand(const OnDemand&) {}
    OnDemand& operator=(const OnDemand&) { return *this; }
    OnDemand(OnDemand&&) = default;
    OnDemand& operator=(OnDemand&&) = default;

    T& get() {
        if (!made_) made_ = std::make_unique<T>();
        return *made_;
    }

private:
    std::unique_ptr<T> made_;
};

// The last count of full grids made for the trials (CompletionsOf keeps it).
struct CountedCompletions {
    bool counted = false;
    Kind kind;
    bool sudokuX;
    int found;                                 // 0, 1, or 2 for more than one
    std::array<std::int16_t, kMaxCells> from;  // the values the count started from
    std::array<std::int16_t, kMaxCells> grid;  // the full grid, when found is 1
};

struct EngineState {
    const Geometry* geo = nullptr;
    bool sudokuX = false;

    std::array<std::int16_t, kMaxCells> gridValues{};   // 0 empty, else 1 … N
    std::array<std::int16_t, kMaxCells> givenFlags{};   // −1 given, 0 not
    std::array<Mask, kMaxCells> candidates{};
    int fillCount = 0;
    int stepCount = 0;
    std::array<std::int16_t, kMaxCells + 1> solveOrder{};  // entries 1 … cells
    bool tier2Entered = false;
    bool tier3Entered = false;
    bool tier4Entered = false;
    bool consistentFlag = true;

    std::array<Mask, kMaxHouses> placed{};

    // Derived from the candidates for the techniques that read many
    // houses' places; brought up to date when one of them starts.
    OnDemand<GridPlaces> housePlaces;

    // Where the reasons of the placements go; none are kept when null.
    ReasonLog* reasons = nullptr;

    OnDemand<CountedCompletions> completions;

    const Geometry& g() const { return *geo; }
    Mask allSymbols() const { return ((Mask{1} << geo->n) - 1) << 1; }
};

// An empty grid of the kind; Sudoku X only where the kind has it in use.
EngineState MakeState(Kind kind, bool sudokuX);

// Sets the givens: every non-zero value is a given cell. Values must lie
// in 0 … N (callers validate outside input).
void SetGivens(EngineState& s, const std::array<std::int16_t, kMaxCells>& values);

// FillCount from the filled cells; a filled cell loses its candidates, an
// empty one gets every symbol.
void PrepareCandidates(EngineState& s);

void ClearTierFlags(EngineState& s);

// FillCount and StepCount one higher, the cell listed in SolveOrder, and
// `why` its reason.
void RecordStep(EngineState& s, int cell, Cause why);
// GridValues(cell) := value and RecordStep(cell): the one way to place.
void Place(EngineState& s, int cell, int value, Cause why);

// The tier the driver is in, for the reasons.
inline void SetTier(EngineState& s, int tier) {
    if (s.reasons) s.reasons->setTier(tier);
}

// Kept out of line, so that a run without reasons keeps its techniques'
// code as it was.
template <typename Clear>
[[gnu::cold, gnu::noinline]] auto Watched(EngineState& s, Cause why, Clear& clear) {
    ReasonLog::Watch w;
    s.reasons->watch(s, w);
    if constexpr (std::is_void_v<decltype(clear())>) {
        clear();
        s.reasons->cleared(s, w, why);
    } else {
        auto result = clear();
        s.reasons->cleared(s, w, why);
        return result;
    }
}

// Runs `clear` (a clearing step of one technique) and, when reasons are
// kept, names `why` for every candidate it took away.
template <typename Clear>
auto Because(EngineState& s, Cause why, Clear&& clear) {
    if (s.reasons == nullptr) [[likely]]
        return clear();
    return Watched(s, why, clear);
}

inline bool IsPlaced(const EngineState& s, int house, int d) { return (s.placed[house] & Bit(d)) != 0; }
inline bool HasCandidate(const EngineState& s, int cell, int d) { return (s.candidates[cell] & Bit(d)) != 0; }

// Clears the symbols of `symbols` from every cell of the house, filled or not.
void ClearFromHouse(EngineState& s, int house, Mask symbols);
// The same, sparing the cells of `keep` (cells, not positions).
void ClearFromHouseExcept(EngineState& s, int house, Mask symbols, const int* keep, int keepCount);

void ClearGivenCandidates(EngineState& s);
// ConsistentFlag: false at the first empty cell without any candidate.
bool CheckConsistency(EngineState& s);

// Every cell filled. Says nothing about whether the fill is right.
inline bool IsFull(const EngineState& s) { return s.fillCount >= s.g().cells; }
// No house (diagonals under Sudoku X included) holds a symbol twice.
bool HousesAreValid(const EngineState& s);
// Full and valid: the only completion the engine may keep.
inline bool IsSolved(const EngineState& s) { return IsFull(s) && HousesAreValid(s); }

// What a trial puts back when its assumption teaches nothing, the reasons
// recorded since included (one snapshot at a time keeps them).
struct Snapshot {
    std::array<std::int16_t, kMaxCells> gridValues;
    std::array<Mask, kMaxCells> candidates;
    std::array<Mask, kMaxHouses> placed;
    int fillCount;
    int stepCount;
};
Snapshot TakeSnapshot(const EngineState& s);
void RestoreSnapshot(EngineState& s, const Snapshot& snap);

}  // namespace gridmoor
