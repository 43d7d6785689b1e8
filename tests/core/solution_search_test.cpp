// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/puzzle_text.h"
#include "engine/solve.h"
#include "killer/killer_search.h"
#include "killer_fixture.h"
#include "model/stored_tables.h"

namespace gridmoor {
namespace {

SearchGrid Values(Kind kind, std::string_view text) {
    const ParsedPuzzle p = ParsePuzzle(text, &kind);
    EXPECT_TRUE(p.ok) << p.error;
    return p.values;
}

// The verdict on each kind: an empty grid has several solutions, a symbol
// twice in a row none, a stored entry exactly one.
TEST(Verdict, OfEveryKind) {
    struct Case {
        Kind kind;
        bool sudokuX;
        int level;  // the stored table whose first entry is unique
    } cases[] = {{Kind::Junior, false, 3}, {Kind::Mini, false, 1},   {Kind::Mini, true, 4}, {Kind::Classic, false, 1},
                 {Kind::Classic, true, 4}, {Kind::Giant, false, 2}, {Kind::XL, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(GeometryOf(c.kind).n) + (c.sudokuX ? " X" : ""));
        SolutionSearch search(c.kind, c.sudokuX);
        EXPECT_EQ(search.Judge(SearchGrid{}), Verdict::Multiple);
        SearchGrid clash{};
        clash[0] = clash[1] = 1;
        EXPECT_EQ(search.Judge(clash), Verdict::None);
        SearchGrid first{};
        EXPECT_EQ(search.Judge(Values(c.kind, StoredTable(c.kind, c.level)[0]), &first), Verdict::Unique);
        EXPECT_NE(first[0], 0);
    }
    EXPECT_EQ(VerdictToken(Verdict::Unique), "unique");
    EXPECT_EQ(VerdictToken(Verdict::Multiple), "multiple");
    EXPECT_EQ(VerdictToken(Verdict::None), "none");
}

// A 9 × 9 Sudoku X puzzle is unique only with its diagonals as houses.
TEST(Verdict, SudokuXCountsTheDiagonals) {
    const SearchGrid x = Values(Kind::Classic, StoredTable(Kind::Classic, 4)[0]);
    EXPECT_EQ(SolutionSearch(Kind::Classic, true).Judge(x), Verdict::Unique);
    EXPECT_EQ(SolutionSearch(Kind::Classic, false).Judge(x), Verdict::Multiple);
}

// The count the trials reuse answers for grids that keep its values, and
// only for those: a wrong value leaves none, fewer values or the diagonals
// as houses ask the search again.
TEST(CompletionsOf, AnswersOnlyForGridsThatKeepItsValues) {
    const SearchGrid puzzle = Values(Kind::Classic, StoredTable(Kind::Classic, 4)[0]);
    SearchGrid solution{};
    ASSERT_EQ(SolutionSearch(Kind::Classic, true).Count(puzzle, 2, &solution), 1);
    const int open = static_cast<int>(std::find(puzzle.begin(), puzzle.end(), 0) - puzzle.begin());
    const int other = solution[open] % 9 + 1;

    EngineState s = MakeState(Kind::Classic, false);
    s.gridValues = puzzle;
    EXPECT_EQ(CompletionsOf(s).found, 2);  // without its diagonals, not unique
    s.sudokuX = true;
    EXPECT_EQ(CompletionsOf(s).found, 1);
    EXPECT_EQ(CompletionsOf(s).grid, solution);
    s.gridValues[open] = static_cast<std::int16_t>(solution[open]);
    EXPECT_EQ(CompletionsOf(s).found, 1);
    s.gridValues[open] = static_cast<std::int16_t>(other);
    EXPECT_EQ(CompletionsOf(s).found, 0);
    s.gridValues = puzzle;  // fewer values than the last count
    EXPECT_EQ(CompletionsOf(s).found, 1);
    s.sudokuX = false;
    EXPECT_EQ(CompletionsOf(s).found, 2);
}

// A unique Sudoku X puzzle the engine leaves unfinished: the search's
// solution is taken, and the hint order keeps the engine's placements and
// then lists the cells it left empty, in reading order.
TEST(CompleteBySearch, KeepsTheEnginesStepsThenTheRestInReadingOrder) {
    const std::string_view x = "906040000300000009010003008002100090000007000000400030500000600000200000008000100";
    EngineState s = testing::PuzzleGrid(x, true);
    ClearTierFlags(s);
    Solve(s);
    ASSERT_FALSE(IsSolved(s));
    const std::vector<int> engineSteps = testing::SolveOrderOf(s);
    std::vector<int> left;
    for (int cell = 0; cell < 81; ++cell)
        if (s.gridValues[cell] == 0) left.push_back(cell);
    SearchGrid solution{};
    ASSERT_EQ(SolutionSearch(Kind::Classic, true).Judge(Values(Kind::Classic, x), &solution), Verdict::Unique);

    CompleteBySearch(s, solution);
    EXPECT_TRUE(IsSolved(s));
    std::vector<int> expected = engineSteps;
    expected.insert(expected.end(), left.begin(), left.end());
    EXPECT_EQ(testing::SolveOrderOf(s), expected);
    for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(s.gridValues[cell], solution[cell]);
    EXPECT_EQ(GradeText(Grade::BeyondLogic), "Beyond logic: solved by search");
}

}  // namespace
}  // namespace gridmoor
