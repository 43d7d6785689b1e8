// SPDX-License-Identifier: GPL-3.0-or-later
// Small fixtures for technique tests: an open 9 × 9 grid whose candidates
// are then narrowed by hand, and readers of the outcome.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_state.h"
#include "engine/puzzle_text.h"

namespace gridmoor::testing {

// An empty grid, every candidate set everywhere.
inline EngineState OpenGrid(bool sudokuX = false, Kind kind = Kind::Classic) {
    EngineState s = MakeState(kind, sudokuX);
    PrepareCandidates(s);
    return s;
}

// A prepared puzzle from its line text.
inline EngineState PuzzleGrid(std::string_view text, bool sudokuX = false) {
    const ParsedPuzzle p = ParsePuzzle(text, nullptr);
    EngineState s = MakeState(p.kind, sudokuX);
    SetGivens(s, p.values);
    PrepareCandidates(s);
    return s;
}

inline Mask Symbols(std::string_view digits) {
    Mask m = 0;
    for (char c : digits) m |= Bit(c - '0');
    return m;
}

inline void SetCandidates(EngineState& s, int cell, std::string_view digits) { s.candidates[cell] = Symbols(digits); }

// Leaves d a candidate of the house only in `cells`.
inline void OnlyIn(EngineState& s, int house, int d, const std::vector<int>& cells) {
    ClearFromHouseExcept(s, house, Bit(d), cells.data(), static_cast<int>(cells.size()));
}

// The cells that hold d as a candidate, in index order.
inline std::vector<int> CellsWith(const EngineState& s, int d) {
    std::vector<int> cells;
    for (int cell = 0; cell < s.g().cells; ++cell)
        if (HasCandidate(s, cell, d)) cells.push_back(cell);
    return cells;
}

// Every cell except those of `gone`.
inline std::vector<int> AllBut(const EngineState& s, std::vector<int> gone) {
    std::vector<int> cells;
    for (int cell = 0; cell < s.g().cells; ++cell) {
        bool out = false;
        for (int g : gone) out = out || g == cell;
        if (!out) cells.push_back(cell);
    }
    return cells;
}

inline std::vector<int> SolveOrderOf(const EngineState& s) {
    return std::vector<int>(s.solveOrder.begin() + 1, s.solveOrder.begin() + 1 + s.stepCount);
}

}  // namespace gridmoor::testing
