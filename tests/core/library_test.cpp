// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a library puzzle: which entry each request takes and how the
// counters and the layout move on, and what the disguise keeps of the
// stored entry.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/puzzle_text.h"
#include "engine/solve.h"
#include "model/library.h"
#include "model/stored_tables.h"

namespace gridmoor {
namespace {

// The stored entry as the puzzle-line reader sees it: an independent
// decoding to compare RawPuzzle with.
std::array<std::int16_t, kMaxCells> Decoded(Kind kind, int level, int number) {
    // Entry numbers start at 1, so entry number sits at index number − 1 of the stored table. A
    // parse failure is reported here, but the values are still returned.
    const ParsedPuzzle p = ParsePuzzle(StoredTable(kind, level)[static_cast<std::size_t>(number - 1)], &kind);
    EXPECT_TRUE(p.ok) << p.error;
    return p.values;
}

// Requests with the counters and Variation before and what they lead to.
struct CounterCase {
    const char* name;
    Kind kind;
    int level;
    LibraryCounters before;
    // Layout variation, 1 to 4, and the 16 × 16 counter, which the screen state holds rather than
    // the persisted counters.
    LibraryScreenState screenBefore;
    int entry;                  // the entry taken
    // In every case the taken entry's number is also the counter's new value, so a counter holds
    // the last entry taken.
    LibraryCounters after;
    LibraryScreenState screenAfter;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const CounterCase& c) { return out << c.name; }

// Classic counters in level order: index 0 for level 1 (difficult) through index 3 for level 4
// (Sudoku X). The casts match the int16 fields.
LibraryCounters Classic(int d, int m, int e, int x) {
    LibraryCounters c;
    c.classic = {static_cast<std::int16_t>(d), static_cast<std::int16_t>(m), static_cast<std::int16_t>(e),
                 static_cast<std::int16_t>(x)};
    return c;
}
// The 12 × 12 grid keeps one counter for all of its levels.
LibraryCounters Giant(int shared) {
    LibraryCounters c;
    c.giant = static_cast<std::int16_t>(shared);
    return c;
}
// Junior has counters only for level 1 and level 3 (easy), at indexes 0 and 1.
LibraryCounters Junior(int levelOne, int easy) {
    LibraryCounters c;
    c.junior = {static_cast<std::int16_t>(levelOne), static_cast<std::int16_t>(easy)};
    return c;
}
// Same level order as Classic, for the 6 × 6 grid.
LibraryCounters Mini(int d, int m, int e, int x) {
    LibraryCounters c;
    c.mini = {static_cast<std::int16_t>(d), static_cast<std::int16_t>(m), static_cast<std::int16_t>(e),
              static_cast<std::int16_t>(x)};
    return c;
}
// xl is the screen's 16 × 16 counter, 0 unless given.
LibraryScreenState Screen(int variation, int xl = 0) { return {variation, static_cast<std::int16_t>(xl)}; }

class CounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterTest, TakesTheEntryAndMovesOn) {
    const CounterCase& c = GetParam();
    LibraryCounters counters = c.before;
    LibraryScreenState screen = c.screenBefore;
    // A fixed seed makes the symbol draw, and so the whole puzzle, repeat from run to run.
    std::mt19937 rng(7);
    const auto p = TakeLibraryPuzzle(c.kind, c.level, counters, screen, rng);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->entry, c.entry);
    // rawPuzzle is the entry as stored, before any layout or symbol change, so it must match the
    // independent decoding cell for cell.
    EXPECT_EQ(p->rawPuzzle, Decoded(c.kind, c.level, c.entry));
    // Counters are compared whole, so a request may move only its own counter.
    EXPECT_EQ(counters, c.after);
    EXPECT_EQ(screen.variation, c.screenAfter.variation);
    EXPECT_EQ(screen.xlCounter, c.screenAfter.xlCounter);
}

// A request takes counter + 1. When that passes the table size, or the counter is negative, it
// takes entry 1 and the variation steps on, with 4 going back to 1. The sizes pinned here are:
// classic 40 difficult, 76 moderate, 53 easy, 51 Sudoku X; 12 × 12 20 difficult, 19 moderate, 35
// easy; junior level one 40; mini 30 difficult, 24 easy; 16 × 16 level 3, 20. For example,
// Classic(0, 0, 53, 0) with variation 4 asks for easy entry 54, wraps to 1 and sets variation 1.
INSTANTIATE_TEST_SUITE_P(
    Library, CounterTest,
    ::testing::Values(
        CounterCase{"first_request_takes_entry_1", Kind::Classic, 3, {}, Screen(2), 1, Classic(0, 0, 1, 0),
                    Screen(2)},
        CounterCase{"classic_easy_last_entry", Kind::Classic, 3, Classic(0, 0, 52, 0), Screen(4), 53,
                    Classic(0, 0, 53, 0), Screen(4)},
        CounterCase{"classic_easy_wraps_and_variation_4_becomes_1", Kind::Classic, 3, Classic(0, 0, 53, 0),
                    Screen(4), 1, Classic(0, 0, 1, 0), Screen(1)},
        CounterCase{"classic_difficult_wraps_past_40", Kind::Classic, 1, Classic(40, 5, 6, 7), Screen(1), 1,
                    Classic(1, 5, 6, 7), Screen(2)},
        CounterCase{"classic_moderate_wraps_past_76", Kind::Classic, 2, Classic(0, 76, 0, 0), Screen(2), 1,
                    Classic(0, 1, 0, 0), Screen(3)},
        CounterCase{"classic_sudoku_x_wraps_past_51", Kind::Classic, 4, Classic(0, 0, 0, 51), Screen(3), 1,
                    Classic(0, 0, 0, 1), Screen(4)},
        CounterCase{"counter_left_above_its_table_wraps", Kind::Classic, 2, Classic(0, 500, 0, 0), Screen(1), 1,
                    Classic(0, 1, 0, 0), Screen(2)},
        CounterCase{"negative_counter_starts_the_table_again", Kind::Classic, 2, Classic(0, -7, 0, 0), Screen(1),
                    1, Classic(0, 1, 0, 0), Screen(2)},
        CounterCase{"giant_moderate_at_19_wraps", Kind::Giant, 2, Giant(19), Screen(1), 1, Giant(1), Screen(2)},
        CounterCase{"giant_moderate_at_18_takes_19", Kind::Giant, 2, Giant(18), Screen(1), 19, Giant(19),
                    Screen(1)},
        CounterCase{"giant_easy_at_21_takes_22", Kind::Giant, 3, Giant(21), Screen(1), 22, Giant(22), Screen(1)},
        CounterCase{"giant_difficult_at_21_wraps", Kind::Giant, 1, Giant(21), Screen(1), 1, Giant(1), Screen(2)},
        CounterCase{"giant_difficult_at_19_takes_20", Kind::Giant, 1, Giant(19), Screen(1), 20, Giant(20),
                    Screen(1)},
        CounterCase{"giant_easy_wraps_past_35", Kind::Giant, 3, Giant(35), Screen(2), 1, Giant(1), Screen(3)},
        CounterCase{"junior_level_one_wraps_past_40", Kind::Junior, 1, Junior(40, 9), Screen(1), 1, Junior(1, 9),
                    Screen(2)},
        CounterCase{"junior_easy_takes_37", Kind::Junior, 3, Junior(9, 36), Screen(1), 37, Junior(9, 37),
                    Screen(1)},
        CounterCase{"mini_difficult_wraps_past_30", Kind::Mini, 1, Mini(30, 0, 0, 0), Screen(1), 1,
                    Mini(1, 0, 0, 0), Screen(2)},
        CounterCase{"mini_moderate_takes_35", Kind::Mini, 2, Mini(0, 34, 0, 0), Screen(1), 35, Mini(0, 35, 0, 0),
                    Screen(1)},
        CounterCase{"mini_easy_wraps_past_24", Kind::Mini, 3, Mini(0, 0, 24, 0), Screen(1), 1, Mini(0, 0, 1, 0),
                    Screen(2)},
        CounterCase{"mini_sudoku_x_takes_36", Kind::Mini, 4, Mini(0, 0, 0, 35), Screen(1), 36,
                    Mini(0, 0, 0, 36), Screen(1)},
        // The 16 × 16 counter is the screen's: the persisted ones stay put.
        CounterCase{"xl_takes_20", Kind::XL, 2, Giant(7), Screen(1, 19), 20, Giant(7), Screen(1, 20)},
        CounterCase{"xl_wraps_past_20", Kind::XL, 3, Giant(7), Screen(1, 20), 1, Giant(7), Screen(2, 1)}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// Junior levels 2 and 4, 12 × 12 and 16 × 16 level 4, and classic level 0 have no table. The
// request returns nothing and leaves every counter, the variation and the 16 × 16 counter as they
// were.
TEST(LibraryTest, LevelsWithoutATableTakeNothing) {
    struct Case {
        Kind kind;
        int level;
    };
    for (const Case c : {Case{Kind::Junior, 2}, Case{Kind::Junior, 4}, Case{Kind::Giant, 4}, Case{Kind::XL, 4},
                         Case{Kind::Classic, 0}}) {
        // Non-default starting values, so any reset or step on a failed request would show.
        LibraryCounters counters = Classic(3, 3, 3, 3);
        counters.junior = {5, 5};
        LibraryScreenState screen = Screen(2, 4);
        std::mt19937 rng(1);
        EXPECT_FALSE(TakeLibraryPuzzle(c.kind, c.level, counters, screen, rng).has_value());
        EXPECT_EQ(counters.junior[0], 5);
        EXPECT_EQ(counters.classic[0], 3);
        EXPECT_EQ(screen.variation, 2);
        EXPECT_EQ(screen.xlCounter, 4);
    }
}

TEST(LibraryTest, TwelveByTwelveLevelsShareOneCounter) {
    LibraryCounters counters = Giant(29);
    LibraryScreenState screen = Screen(3);
    std::mt19937 rng(2);
    // Easy entry 30 sets the shared counter to 30.
    EXPECT_EQ(TakeLibraryPuzzle(Kind::Giant, 3, counters, screen, rng)->entry, 30);
    // After Easy entry 30 a Difficult request goes to 31, past its 20.
    EXPECT_EQ(TakeLibraryPuzzle(Kind::Giant, 1, counters, screen, rng)->entry, 1);
    // The wrap to entry 1 also moved the layout from 3 to 4.
    EXPECT_EQ(screen.variation, 4);
    // Moderate continues from the shared counter, now 1, and takes entry 2.
    EXPECT_EQ(TakeLibraryPuzzle(Kind::Giant, 2, counters, screen, rng)->entry, 2);
    EXPECT_EQ(counters.giant, 2);
}

TEST(LibraryTest, OpeningTheXLScreenStartsItsTableAgain) {
    LibraryCounters counters;
    LibraryScreenState xl, classic;
    std::mt19937 rng(3);
    // Each opening resets the 16 × 16 counter, so XL entries run 1, 2, 3 both times. The classic
    // easy counter lives in counters, so it goes on to 4, 5, 6 on the second opening.
    for (int opening = 0; opening < 2; ++opening) {
        OpenLibraryScreen(xl, rng);
        OpenLibraryScreen(classic, rng);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(TakeLibraryPuzzle(Kind::XL, 1, counters, xl, rng)->entry, i);
            EXPECT_EQ(TakeLibraryPuzzle(Kind::Classic, 3, counters, classic, rng)->entry, 3 * opening + i);
        }
    }
}

TEST(LibraryTest, OpeningDrawsEveryLayout) {
    std::mt19937 rng(4);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Each round starts from variation 1 and counter 9. The opening must zero the counter and
        // draw a variation in 1 to 4, and the 200 draws must hit all four.
        LibraryScreenState screen = Screen(1, 9);
        OpenLibraryScreen(screen, rng);
        EXPECT_EQ(screen.xlCounter, 0);
        EXPECT_GE(screen.variation, 1);
        EXPECT_LE(screen.variation, 4);
        seen.insert(screen.variation);
    }
    EXPECT_EQ(seen.size(), 4u);
}

struct LayoutCase {
    // n is the side length; cell and target are row-major indexes into an n × n grid.
    int n, variation, cell, target;
};

TEST(LibraryTest, LayoutsMoveCells) {
    // Variation 1 leaves cells in place. The cases fit a left-right mirror for 2 (cell 10, row 1
    // column 1, goes to 16, row 1 column 7), a top-bottom mirror for 3 (10 goes to 64, row 7
    // column 1) and a half turn for 4 (0 goes to 80 and the centre 40 stays). The 6 × 6 and 16 ×
    // 16 rows check the same maps at other sizes.
    constexpr LayoutCase kCases[] = {
        {9, 1, 10, 10}, {9, 2, 0, 8},  {9, 2, 10, 16}, {9, 3, 0, 72}, {9, 3, 10, 64},
        {9, 4, 0, 80},  {9, 4, 40, 40}, {6, 2, 7, 10}, {6, 3, 7, 25}, {16, 4, 0, 255},
    };
    for (const LayoutCase& c : kCases)
        EXPECT_EQ(LayoutCell(c.n, c.variation, c.cell), c.target) << c.n << " variation " << c.variation;
}

// Each layout moves every cell somewhere else on the grid, never two onto
// one, and diagonal cells onto diagonal cells, so a Sudoku X stays one.
TEST(LibraryTest, LayoutsArePermutationsKeepingTheDiagonals) {
    for (Kind kind : {Kind::Junior, Kind::Mini, Kind::Classic, Kind::Giant, Kind::XL}) {
        const Geometry& g = GeometryOf(kind);
        for (int variation = 1; variation <= 4; ++variation) {
            std::set<int> targets;
            for (int cell = 0; cell < g.cells; ++cell) {
                const int t = LayoutCell(g.n, variation, cell);
                ASSERT_GE(t, 0);
                ASSERT_LT(t, g.cells);
                targets.insert(t);
                // diagonalCode is −1 off the diagonals, so a cell and its target must both lie on
                // a diagonal or both lie off.
                EXPECT_EQ(g.diagonalCode[cell] == -1, g.diagonalCode[t] == -1) << cell << " to " << t;
            }
            // With every target in range and none repeated, the map is a permutation of the cells.
            EXPECT_EQ(static_cast<int>(targets.size()), g.cells);
        }
    }
}

// The disguise: every stored given reaches its laid-out cell under the
// permutation, nothing else is filled, and two givens hold equal values
// after it exactly when they did before.
TEST(LibraryTest, DisguiseKeepsThePatternOfTheEntry) {
    struct Case {
        Kind kind;
        int level;
    };
    std::mt19937 rng(5);
    for (const Case c : {Case{Kind::Junior, 1}, Case{Kind::Mini, 4}, Case{Kind::Classic, 2}, Case{Kind::Giant, 3},
                         Case{Kind::XL, 1}}) {
        const Geometry& g = GeometryOf(c.kind);
        LibraryCounters counters;
        for (int variation = 1; variation <= 4; ++variation) {
            LibraryScreenState screen = Screen(variation);
            const auto p = TakeLibraryPuzzle(c.kind, c.level, counters, screen, rng);
            ASSERT_TRUE(p.has_value());
            SCOPED_TRACE(std::string(StoredTableName(c.kind, c.level)) + " variation " + std::to_string(variation));

            std::set<int> values;
            // symbolPermutation is read at 1 to n. Having n distinct values from 1 to n makes it a
            // permutation of the symbols.
            for (int d = 1; d <= g.n; ++d) values.insert(p->symbolPermutation[d]);
            EXPECT_EQ(static_cast<int>(values.size()), g.n);
            EXPECT_EQ(*values.begin(), 1);
            EXPECT_EQ(*values.rbegin(), g.n);

            int givens = 0;
            for (int i = 0; i < g.cells; ++i) {
                // Stored cell i lands at ti under the same map the layout tests check.
                const int ti = LayoutCell(g.n, variation, i);
                const int raw = p->rawPuzzle[i];
                // A given carries its value through the symbol permutation, and an empty stored
                // cell stays 0.
                EXPECT_EQ(p->gridValues[ti], raw == 0 ? 0 : p->symbolPermutation[raw]);
                // At its laid-out place, a given is flagged −1 and any other cell 0.
                EXPECT_EQ(p->givenFlags[ti], raw == 0 ? 0 : -1);
                givens += raw != 0;
                // Pairwise over earlier cells: two givens are equal after the disguise exactly
                // when they were equal in the entry.
                for (int j = 0; j < i; ++j) {
                    if (raw == 0 || p->rawPuzzle[j] == 0) continue;
                    const int tj = LayoutCell(g.n, variation, j);
                    EXPECT_EQ(raw == p->rawPuzzle[j], p->gridValues[ti] == p->gridValues[tj]);
                }
            }
            int flagged = 0;
            for (int cell = 0; cell < g.cells; ++cell) flagged += p->givenFlags[cell] == -1;
            // Counting −1 flags over the whole grid shows that no cell beyond the laid-out givens
            // is flagged.
            EXPECT_EQ(flagged, givens);
        }
    }
}

TEST(LibraryTest, ShortEntryLeavesItsLastCellEmpty) {
    LibraryCounters counters = Mini(3, 0, 0, 0);
    LibraryScreenState screen = Screen(1);
    std::mt19937 rng(6);
    // Mini level 1 at counter 3 takes entry 4, stored at index 3 of the table.
    const auto p = TakeLibraryPuzzle(Kind::Mini, 1, counters, screen, rng);
    ASSERT_TRUE(p.has_value());
    ASSERT_EQ(p->entry, 4);
    const std::string_view text = StoredTable(Kind::Mini, 1)[3];
    // That entry is one character short of the 36 cells.
    ASSERT_EQ(text.size(), 35u);
    // The missing last cell is read as empty.
    EXPECT_EQ(p->rawPuzzle[35], 0);
    // The other cells are the digits of the text in order, as stored.
    for (int cell = 0; cell < 35; ++cell) EXPECT_EQ(p->rawPuzzle[cell], text[static_cast<std::size_t>(cell)] - '0');
}

// Letters stand for 10 and up on the large grids.
TEST(LibraryTest, LargeGridsDecodeLetters) {
    for (Kind kind : {Kind::Giant, Kind::XL}) {
        LibraryCounters counters;
        LibraryScreenState screen = Screen(1);
        std::mt19937 rng(7);
        // Fresh counters take entry 1 of level 1, the first string of the table.
        const auto p = TakeLibraryPuzzle(kind, 1, counters, screen, rng);
        ASSERT_TRUE(p.has_value());
        const std::string_view text = StoredTable(kind, 1)[0];
        bool sawLetter = false;
        for (std::size_t cell = 0; cell < text.size(); ++cell) {
            // Digits sort below 'A', so only letters are checked here; 'C', for instance, must
            // read as 12.
            if (text[cell] < 'A') continue;
            sawLetter = true;
            EXPECT_EQ(p->rawPuzzle[cell], text[cell] - 'A' + 10);
        }
        // The first entry of each large table must hold at least one letter for the check to mean
        // anything.
        EXPECT_TRUE(sawLetter);
    }
}

// Every value turns up in every place of the permutation: the draw covers
// 1 … N, and the rejection of repeats favours no place.
TEST(LibraryTest, PermutationDrawsCoverEverySymbol) {
    std::mt19937 rng(8);
    LibraryCounters counters;
    LibraryScreenState screen = Screen(1);
    std::array<std::set<int>, kMaxN + 1> seen{};
    for (int i = 0; i < 1500; ++i) {
        // Each take draws a new symbol permutation.
        const auto p = TakeLibraryPuzzle(Kind::XL, 3, counters, screen, rng);
        for (int d = 1; d <= 16; ++d) seen[d].insert(p->symbolPermutation[d]);
    }
    // Each of the 16 places must have held all 16 values at least once.
    for (int d = 1; d <= 16; ++d) EXPECT_EQ(seen[d].size(), 16u) << "place " << d;
}

TEST(LibraryTest, SameSeedSamePuzzle) {
    auto take = [](std::uint32_t seed) {
        // Every call uses the same counters and layout: moderate counter 10 takes entry 11 in
        // variation 3. Only the symbol draw from the seed can vary.
        LibraryCounters counters = Classic(0, 10, 0, 0);
        LibraryScreenState screen = Screen(3);
        std::mt19937 rng(seed);
        return TakeLibraryPuzzle(Kind::Classic, 2, counters, screen, rng)->gridValues;
    };
    EXPECT_EQ(take(11), take(11));
    // If seed 12 gave the same grid as seed 11, the draw would be ignoring the seed.
    EXPECT_NE(take(11), take(12));
}

// What the screen does next: the engine completes a disguised puzzle, a
// Sudoku X one with its diagonals, in every layout.
TEST(LibraryTest, EngineCompletesDisguisedPuzzles) {
    std::mt19937 rng(9);
    for (const bool sudokuX : {false, true}) {
        LibraryCounters counters;
        for (int variation = 1; variation <= 4; ++variation) {
            LibraryScreenState screen = Screen(variation);
            // Level 1 is the classic difficult table and level 4 the Sudoku X one. The engine
            // state gets the matching Sudoku X flag.
            const auto p = TakeLibraryPuzzle(Kind::Classic, sudokuX ? 4 : 1, counters, screen, rng);
            EngineState s = MakeState(Kind::Classic, sudokuX);
            SetGivens(s, p->gridValues);
            PrepareCandidates(s);
            ClearTierFlags(s);
            // The solve runs on the laid-out values, not the stored entry, so a layout that broke
            // a house or a diagonal would leave the grid unsolved.
            Solve(s);
            EXPECT_TRUE(IsSolved(s)) << "variation " << variation << ": " << GridText(s);
            for (int cell = 0; cell < 81; ++cell) {
                // Cells flagged as givens must come through the solve holding their disguised
                // values.
                if (p->givenFlags[cell] != 0) {
                    EXPECT_EQ(s.gridValues[cell], p->gridValues[cell]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace gridmoor
