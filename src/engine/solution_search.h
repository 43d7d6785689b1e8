// SPDX-License-Identifier: GPL-3.0-or-later
// A fast exhaustive search over a grid kind: it counts completions (the
// verdict on a typed-in puzzle the engine cannot finish), tells whether a
// clue can go without a second solution appearing, and draws random full
// grids (for making the stored tables).
//
// Each search state keeps one candidate mask per cell (bit d = symbol d,
// bit 0 unused, as in the engine), per house the symbols placed, and per
// house and symbol how many open cells can still take it. A state is
// closed under naked and hidden singles before the search branches on the
// empty cell with the fewest candidates; with that, a near-minimal
// 16 × 16 is settled in milliseconds.
//
// The closure does not depend on the order in which singles are taken: a
// single stays forced whatever else is placed, so every order reaches the
// same state, or a contradiction. Singles are therefore taken from a list
// that placements fill as they go, and the random grids are those a cell-
// by-cell sweep would reach.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include "engine/engine_state.h"
#include "model/geometry.h"

namespace gridmoor {

// Whether a puzzle is one: it has no solution, exactly one, or several.
enum class Verdict { None, Unique, Multiple };
Verdict VerdictOfCount(int solutions);
// "none", "unique" or "multiple".
std::string_view VerdictToken(Verdict verdict);

using SearchGrid = std::array<std::int16_t, kMaxCells>;

// What the player is told when the engine cannot finish a typed-in puzzle:
// "Not possible !" or "More than one solution !".
std::string_view VerdictMessage(Verdict verdict);

class SolutionSearch {
public:
    SolutionSearch(Kind kind, bool sudokuX);

    // Completions of `givens`, counted up to `limit`; the first goes to
    // `first` when given. Givens that clash have none.
    int Count(const SearchGrid& givens, int limit, SearchGrid* first = nullptr);

    // Whether `givens` has a completion with something other than `value`
    // in `cell`. With `givens` taken from a grid that has `value` there,
    // false means the puzzle still has that grid as its only solution.
    bool HasCompletionWithout(const SearchGrid& givens, int cell, int value);

    // The verdict on `givens`, and in `first` its first solution if any.
    Verdict Judge(const SearchGrid& givens, SearchGrid* first = nullptr) { return VerdictOfCount(Count(givens, 2, first)); }

    // A random full grid, every cell's symbols tried in a shuffled order.
    SearchGrid RandomFull(std::mt19937_64& rng);

    const Geometry& geometry() const { return geo_; }

private:
    using Mask = std::uint32_t;
    struct State {
        std::array<Mask, kMaxCells> cand;  // 0 once the cell holds a value
        std::array<Mask, kMaxHouses> placed;
        std::array<std::array<std::uint8_t, kMaxN + 1>, kMaxHouses> open;  // open cells that can take the symbol
        SearchGrid value;
        int filled;
    };
    // A single found while placing: a cell left with one candidate
    // (house < 0), or a symbol left with one cell in a house.
    struct Single {
        std::int16_t house;
        std::int16_t what;  // the cell, or the symbol
    };
    // A cell becomes single once, a symbol in a house once: the most that
    // can be waiting at a time.
    static constexpr int kMaxSingles = kMaxCells + kMaxHouses * kMaxN;

    int HousesOf(int cell, int* houses) const;
    void Found(int house, int what) { singles_[singleCount_++] = {static_cast<std::int16_t>(house), static_cast<std::int16_t>(what)}; }
    bool Load(State& st, const SearchGrid& givens);
    bool TakeFromHouses(State& st, int cell, Mask gone);
    bool Remove(State& st, int cell, Mask symbols);
    bool Assign(State& st, int cell, int d);
    bool Propagate(State& st);
    void Search(State& st);

    const Geometry& geo_;
    int houseCount_;
    Mask all_;
    std::array<Single, kMaxSingles> singles_;  // found and not yet taken
    int singleCount_ = 0;

    int limit_ = 2;
    int found_ = 0;
    SearchGrid* first_ = nullptr;
    std::mt19937_64* rng_ = nullptr;
};

// The full grids that keep the state's values: `found` 0, 1, or 2 for more
// than one, and `grid` the one when found is 1. A full grid keeping some
// values keeps those of every grid with fewer of them, so a count that
// found one or none answers again while the values only grow, as they do
// in a run whose trials ask it again and again.
const CountedCompletions& CompletionsOf(EngineState& s);

// Takes the search's solution for a puzzle the engine left unfinished: the
// grid becomes the solution, and the hint order lists the engine's own
// placements first, then the cells it left empty in reading order.
void CompleteBySearch(EngineState& s, const SearchGrid& solution);

}  // namespace gridmoor
