// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the engine over generated puzzles with a known unique
// solution: whatever the engine completes must be that solution, and its
// record of the run (FillCount, StepCount, SolveOrder, grade) must agree
// with the grid. How many puzzles it completes is reported, not asserted:
// the engine is a grader, not a complete solver.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <ostream>
#include <string>

#include "backtrack.h"
#include "engine/solve.h"

#include "slow_build.h"

namespace gridmoor {
namespace {

using testing::GeneratedPuzzle;
using testing::GridString;
using testing::MakeUniquePuzzle;

#ifdef GRIDMOOR_SLOW_BUILD
constexpr int kScale = 2;
#else
constexpr int kScale = 5;
#endif

// A set of generated puzzles of one kind. The lower bound on givens is
// spread over `fewest` … `fewest + spread − 1`, so a set runs from minimal
// (often hard) puzzles to easy ones; the large grids start higher, where
// the generator's uniqueness search stays quick.
struct PuzzleSet {
    const char* name;
    Kind kind;
    bool sudokuX;
    int count;
    std::uint64_t seedBase;
    int fewest;
    int spread;
    int minGivens(int i) const { return fewest + i % spread; }
};

std::ostream& operator<<(std::ostream& out, const PuzzleSet& set) { return out << set.name; }

// Spreads the lower bound on givens over 17 … 36 for the 9 × 9.
int MinGivensFor(int seed) { return 17 + seed % 20; }

struct Tally {
    std::array<int, 5> byGrade{};
    int total = 0;
};

// Checks one run against the puzzle; returns the grade for the tally.
Grade CheckRun(Kind kind, const GeneratedPuzzle& puzzle, bool sudokuX) {
    const std::string text = GridString(kind, puzzle.givens);
    SCOPED_TRACE((sudokuX ? "Sudoku X " : "") + text);

    EngineState s = MakeState(kind, sudokuX);
    SetGivens(s, puzzle.givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    Solve(s);

    const int cells = GeometryOf(kind).cells;
    bool matchesSolution = true;
    for (int cell = 0; cell < cells; ++cell) {
        if (puzzle.givens[cell] != 0) {
            EXPECT_EQ(s.gridValues[cell], puzzle.givens[cell]) << "given cell " << cell;
        }
        if (s.gridValues[cell] != puzzle.solution[cell]) matchesSolution = false;
    }
    if (s.fillCount >= cells) {
        EXPECT_TRUE(matchesSolution) << "completed as " << GridString(kind, s.gridValues) << "\nsolution is  "
                                     << GridString(kind, puzzle.solution);
    }

    const Grade grade = GradeOf(s);
    EXPECT_EQ(grade == Grade::NotPossible, !matchesSolution) << "grade " << GradeText(grade);
    EXPECT_EQ(IsSolved(s), matchesSolution);

    // SolveOrder 1 … StepCount: distinct cells that were empty and are now filled.
    std::array<int, kMaxCells> listed{};
    for (int step = 1; step <= s.stepCount; ++step) {
        const int cell = s.solveOrder[step];
        if (cell < 0 || cell >= cells) {
            ADD_FAILURE() << "step " << step << " lists " << cell;
            continue;
        }
        EXPECT_EQ(puzzle.givens[cell], 0) << "step " << step << " lists given cell " << cell;
        EXPECT_NE(s.gridValues[cell], 0) << "step " << step << " lists empty cell " << cell;
        EXPECT_EQ(++listed[cell], 1) << "cell " << cell << " listed twice";
    }
    if (matchesSolution) {
        EXPECT_EQ(s.stepCount + puzzle.givenCount, cells);
        for (int cell = 0; cell < cells; ++cell) {
            if (puzzle.givens[cell] == 0) {
                EXPECT_EQ(listed[cell], 1) << "cell " << cell << " missing from SolveOrder";
            }
        }
    }
    return grade;
}

void Report(const char* name, const Tally& t) {
    const int solved = t.total - t.byGrade[static_cast<int>(Grade::NotPossible)];
    std::cout << name << ": " << solved << " of " << t.total << " completed";
    for (Grade g : {Grade::Easy, Grade::Moderate, Grade::Difficult, Grade::VeryDifficult, Grade::NotPossible})
        std::cout << "; " << GradeText(g) << " " << t.byGrade[static_cast<int>(g)];
    std::cout << '\n';
    ::testing::Test::RecordProperty("completed", solved);
    ::testing::Test::RecordProperty("puzzles", t.total);
}

void RunSet(const PuzzleSet& set) {
    Tally tally;
    for (int i = 0; i < set.count; ++i) {
        const GeneratedPuzzle puzzle = MakeUniquePuzzle(set.seedBase + i, set.sudokuX, set.minGivens(i), set.kind);
        ++tally.byGrade[static_cast<int>(CheckRun(set.kind, puzzle, set.sudokuX))];
        ++tally.total;
    }
    Report(set.name, tally);
}

class EngineProperties : public ::testing::TestWithParam<PuzzleSet> {};

TEST_P(EngineProperties, RunsAgreeWithTheUniqueSolution) { RunSet(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, EngineProperties,
    ::testing::Values(PuzzleSet{"junior", Kind::Junior, false, 20 * kScale, 100, 4, 6},
                      PuzzleSet{"mini", Kind::Mini, false, 20 * kScale, 200, 8, 8},
                      PuzzleSet{"mini_x", Kind::Mini, true, 20 * kScale, 300, 5, 6},
                      PuzzleSet{"classic", Kind::Classic, false, 60 * kScale, 1000, 17, 20},
                      PuzzleSet{"classic_x", Kind::Classic, true, 20 * kScale, 5000, 17, 20},
                      PuzzleSet{"giant", Kind::Giant, false, 8 * kScale, 400, 56, 16},
                      PuzzleSet{"xl", Kind::XL, false, 2 * kScale, 500, 118, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// The generator itself: what it calls unique has one solution, and it is
// the stored one.
TEST(Backtracker, GeneratedPuzzlesHaveTheirSolutionOnly) {
    for (bool sudokuX : {false, true})
        for (int seed = 0; seed < 20; ++seed) {
            const GeneratedPuzzle p = MakeUniquePuzzle(seed, sudokuX, MinGivensFor(seed));
            testing::Grid first{};
            ASSERT_EQ(testing::CountSolutions(Kind::Classic, sudokuX, p.givens, 3, &first), 1) << seed;
            EXPECT_EQ(first, p.solution) << seed;
            int clues = 0;
            for (int cell = 0; cell < 81; ++cell) clues += p.givens[cell] != 0;
            EXPECT_EQ(clues, p.givenCount);
            EXPECT_GE(clues, MinGivensFor(seed));
        }
}

TEST(Backtracker, CountsSeveralSolutionsAndClashes) {
    testing::Grid empty{};
    EXPECT_EQ(testing::CountSolutions(Kind::Classic, false, empty, 5), 5);
    EXPECT_EQ(testing::CountSolutions(Kind::Junior, false, empty, 1000), 288);  // all 4 × 4 grids

    testing::Grid clash{};
    clash[0] = 5;
    clash[8] = 5;  // same row
    EXPECT_EQ(testing::CountSolutions(Kind::Classic, false, clash, 2), 0);

    testing::Grid diagonalClash{};
    diagonalClash[0] = 3;
    diagonalClash[80] = 3;  // same main diagonal only
    EXPECT_EQ(testing::CountSolutions(Kind::Classic, true, diagonalClash, 2), 0);
    EXPECT_EQ(testing::CountSolutions(Kind::Classic, false, diagonalClash, 2), 2);
}

}  // namespace
}  // namespace gridmoor
