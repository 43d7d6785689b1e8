// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the engine over generated puzzles with a known unique
// solution: whatever the engine completes must be that solution, and its
// record of the run (FillCount, StepCount, SolveOrder, grade) must agree
// with the grid. How many puzzles it completes is reported, not asserted:
// the engine is a grader, not a complete solver.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>

#include "backtrack.h"
#include "engine/solve.h"

#if defined(__SANITIZE_ADDRESS__)
#define GRIDMOOR_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRIDMOOR_SLOW_BUILD 1
#endif
#endif

namespace gridmoor {
namespace {

using testing::GeneratedPuzzle;
using testing::GridString;
using testing::MakeUniquePuzzle;

#ifdef GRIDMOOR_SLOW_BUILD
constexpr int kPlainCount = 120;
constexpr int kXCount = 30;
#else
constexpr int kPlainCount = 300;
constexpr int kXCount = 100;
#endif

// Spreads the lower bound on givens over 17 … 36 so the set runs from
// minimal (often hard) puzzles to easy ones.
int MinGivensFor(int seed) { return 17 + seed % 20; }

struct Tally {
    std::array<int, 5> byGrade{};
    int total = 0;
};

// Checks one run against the puzzle; returns the grade for the tally.
Grade CheckRun(const GeneratedPuzzle& puzzle, bool sudokuX) {
    const std::string text = GridString(Kind::Classic, puzzle.givens);
    SCOPED_TRACE((sudokuX ? "Sudoku X " : "") + text);

    EngineState s = MakeState(Kind::Classic, sudokuX);
    SetGivens(s, puzzle.givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    EXPECT_TRUE(Solve(s));

    const int cells = 81;
    bool matchesSolution = true;
    for (int cell = 0; cell < cells; ++cell) {
        if (puzzle.givens[cell] != 0) {
            EXPECT_EQ(s.gridValues[cell], puzzle.givens[cell]) << "given cell " << cell;
        }
        if (s.gridValues[cell] != puzzle.solution[cell]) matchesSolution = false;
    }
    if (s.fillCount >= cells) {
        EXPECT_TRUE(matchesSolution) << "completed as " << GridString(Kind::Classic, s.gridValues) << "\nsolution is  "
                                     << GridString(Kind::Classic, puzzle.solution);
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

void RunSet(const char* name, bool sudokuX, int count, std::uint64_t seedBase) {
    Tally tally;
    for (int i = 0; i < count; ++i) {
        const GeneratedPuzzle puzzle = MakeUniquePuzzle(seedBase + i, sudokuX, MinGivensFor(i));
        ++tally.byGrade[static_cast<int>(CheckRun(puzzle, sudokuX))];
        ++tally.total;
    }
    Report(name, tally);
}

TEST(EngineProperties, ClassicRunsAgreeWithTheUniqueSolution) { RunSet("9 x 9", false, kPlainCount, 1000); }

TEST(EngineProperties, SudokuXRunsAgreeWithTheUniqueSolution) { RunSet("9 x 9 Sudoku X", true, kXCount, 5000); }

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
