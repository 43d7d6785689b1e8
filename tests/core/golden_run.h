// SPDX-License-Identifier: GPL-3.0-or-later
// A whole engine run, golden: the grade as the player reads it, the grid
// left behind and the hint order (cell indexes, comma-separated).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/solve.h"
#include "engine_fixture.h"

namespace gridmoor::testing {

struct GoldenRun {
    const char* name;
    bool sudokuX;
    const char* puzzle;  // a short line is padded with empty cells
    const char* grade;
    const char* grid;
    const char* order;
};

inline std::ostream& operator<<(std::ostream& out, const GoldenRun& run) { return out << run.name; }

inline std::string OrderText(const EngineState& s) {
    std::string text;
    for (int i = 1; i <= s.stepCount; ++i) text += (i > 1 ? "," : "") + std::to_string(s.solveOrder[i]);
    return text;
}

inline EngineState Solved(std::string_view puzzle, bool sudokuX) {
    EngineState s = PuzzleGrid(puzzle, sudokuX);
    ClearTierFlags(s);
    Solve(s);
    return s;
}

inline void ExpectGolden(const GoldenRun& run) {
    std::string puzzle = run.puzzle;
    for (std::size_t cells : {16, 36, 81, 144, 256})
        if (puzzle.size() <= cells) {
            puzzle.resize(cells, '0');
            break;
        }
    const EngineState s = Solved(puzzle, run.sudokuX);
    EXPECT_EQ(GradeText(GradeOf(s)), run.grade);
    EXPECT_EQ(GridText(s), run.grid);
    EXPECT_EQ(OrderText(s), run.order);
}

}  // namespace gridmoor::testing
