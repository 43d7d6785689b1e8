// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/killer_library.h"

#include <gtest/gtest.h>

#include "killer/killer_search.h"
#include "killer/killer_solve.h"
#include "slow_build.h"

namespace gridmoor {
namespace {

#ifdef GRIDMOOR_SLOW_BUILD
// Layout indices whose remainder by kEvery is zero get the solution search at the end of the loop.
// With 15, indices 0, 15, 30 and so on are searched; the grade and sum checks still run on every
// layout.
constexpr std::size_t kEvery = 15;  // the sanitizer build checks a sample
#else
// In the normal build every index is divisible by 1, so every layout is searched.
constexpr std::size_t kEvery = 1;
#endif

// Every stored layout is a killer puzzle of its level: borders that close,
// one total per cage adding up to 405, each total possible for its cage,
// cage counts and sizes of the level, one solution, completed by the
// engine to that solution with a grade the level takes.
TEST(KillerTables, EveryLayoutIsAPuzzleOfItsLevel) {
    // Each profile names a level and the bounds its table must keep: count, cage count, cage size,
    // grade range and very-difficult share.
    for (const KillerTableProfile& p : KillerTableProfiles()) {
        SCOPED_TRACE(p.name);
        const auto table = KillerTable(p.level);
        // ASSERT ends this test here, so a table of the wrong length is never indexed past its
        // end.
        ASSERT_EQ(table.size(), static_cast<std::size_t>(p.count));
        int veryDifficult = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE("layout " + std::to_string(i + 1));
            // A stored entry holds the shape text and the totals text joined by a tab, as in the
            // printed cases below.
            const StoredLayoutText text = SplitStoredLayout(table[i]);
            KillerLayout layout = ReadKillerLayout(text.shapes, text.totals);
            // A layout that does not read stops the test before it is solved or searched.
            ASSERT_EQ(layout.problem, "");
            const CageTable& cages = layout.state.cages;
            EXPECT_GE(cages.cageCount, p.fewestCages);
            EXPECT_LE(cages.cageCount, p.mostCages);
            int sum = 0;
            for (int number = 1; number <= cages.cageCount; ++number) {
                const Cage& c = cages.cage[number];
                EXPECT_LE(c.size, p.largestCage);
                EXPECT_GE(c.total, LeastTotal(c.size));
                EXPECT_LE(c.total, GreatestTotal(c.size));
                sum += c.total;
            }
            // Every cell lies in one cage and each of the nine rows holds 1 to 9, which sums to
            // 45, so the totals must add up to 9 × 45 = 405.
            EXPECT_EQ(sum, 405);
            // The engine works on layout.state in place; the grade and the grid compared below are
            // read from it afterwards.
            SolveKiller(layout.state);
            const Grade grade = KillerGradeOf(layout.state);
            EXPECT_GE(grade, p.easiest);
            EXPECT_LE(grade, p.hardest);
            veryDifficult += grade == Grade::VeryDifficult;
            if (i % kEvery != 0) continue;
            // A limit of 2 is enough to tell one solution from several: a count of 2 means at
            // least two.
            const KillerSolutions found = CountKillerSolutions(cages, 2);
            EXPECT_EQ(found.count, 1);
            // ASSERT leaves the whole test at the first cell where the engine's grid and the
            // search's solution differ.
            for (int cell = 0; cell < kKillerCells; ++cell)
                ASSERT_EQ(layout.state.grid.gridValues[cell], found.first[cell]) << "cell " << cell;
        }
        if (p.veryDifficultPart > 0) {
            // The share is checked by multiplying, so there is no rounding. For a table of 180 and
            // a part of 4, at least 45 layouts must grade very difficult, because 45 × 4 = 180.
            EXPECT_GE(veryDifficult * p.veryDifficultPart, p.count);
        }
    }
}

// The first and last entry of each level's table is pinned as exact text. Some totals are
// separated by ", " and some by ",", and both forms must stay as stored.
TEST(KillerTables, TheSixPrintedLayoutsStandAtTheirPlaces) {
    struct Case {
        int level, number;
        std::string_view entry;
    } cases[] = {
        {3, 1, "31D212523B2333343443444E37234333445272444124331212123EE333312444444E1DD2121241212\t"
               "14,12,17,12,8,16,5,13,7,22,17,4,18,11,10,4,14,14,11,13,3,17,12,15,6,12,16,11,8,23,16,3,14,7,"},
        {3, 168, "12121D6121DD21241235212521244312E3331D8524E4E3318334344412443723335234124444181D2\t"
                 "11, 15, 22, 3, 20, 12, 7, 11, 8, 8, 19, 13, 22, 9, 8, 12, 23, 19, 13, 8, 17, 11, 6, 13, 7, 4, 16, 9, 8, "
                 "17, 13, 21,"},
        {2, 1, "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244\t"
               "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,"},
        {2, 172, "521DD216341D21D24E523165D2E4372441641852523431643E3E1837244E412B21D241D241DD21212\t"
                 "7, 18, 23, 16, 14, 19, 23, 19, 18, 10, 10, 16, 13, 26, 9, 23, 16, 3, 19, 24, 15, 10, 11, 25, 14, 4,"},
        {1, 1, "1D631635616443E4783E56E41D6E47843524E1D258E124352434563E456E1A8476B8E563124418784\t"
               "24,13,20,11,20,12,13,23,14,19,19,28,18,9,33,18,31,26,4,19,11,11,9,"},
        {1, 180, "123335233524EE45CE456EE37CE3784E724EE1D241D64E52565643441A8785C1D2561DA81D2781DD2\t"
                 "13, 9, 14, 25, 7, 32, 27, 7, 24, 23, 24, 19, 16, 10, 32, 25, 28, 8, 21, 19, 22,"},
    };
    // Layout numbers start at 1, so number 1 is index 0.
    for (const Case& c : cases) EXPECT_EQ(KillerTable(c.level)[static_cast<std::size_t>(c.number - 1)], c.entry);
}

// Which layout a request takes: the level's counter plus one, wrapping to
// 1 past the table's end, from a counter beyond it, or from a damaged
// negative one; the other levels' counters stay.
TEST(KillerLibrary, TheCounterAdvancesAndWraps) {
    struct Case {
        const char* name;
        int level;
        std::int16_t counter;
        int taken;
    } cases[] = {
        {"easy moves on", 3, 5, 6},         {"easy wraps after 168", 3, 168, 1},
        {"moderate wraps after 172", 2, 172, 1}, {"difficult wraps after 180", 1, 180, 1},
        {"beyond the end", 3, 200, 1},      {"below the start", 3, -7, 1},
        {"difficult at 179", 1, 179, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryCounters counters;
        // The other levels' counters are set to values no case uses. A change to the wrong level
        // then shows in the equality check below.
        counters.killer = {40, 41, 42};
        counters.killer[static_cast<std::size_t>(c.level - 1)] = c.counter;
        LibraryCounters expected = counters;
        // After the call the level's counter holds the number it returned, so the next request
        // starts from there.
        expected.killer[static_cast<std::size_t>(c.level - 1)] = static_cast<std::int16_t>(c.taken);
        // For example, "easy wraps after 168" gives 168 + 1 = 169, which is past the 168 entries,
        // so it takes 1. "difficult at 179" gives 180, the last entry, which still stands.
        EXPECT_EQ(AdvanceKillerCounter(c.level, counters), c.taken);
        EXPECT_EQ(counters, expected);
    }
    LibraryCounters counters;
    // Level 0 takes no layout, returns 0 and leaves every counter at its default.
    EXPECT_EQ(AdvanceKillerCounter(0, counters), 0);
    EXPECT_EQ(counters, LibraryCounters{});
}

TEST(KillerLibrary, ANewPuzzleIsTheNextLayoutSolved) {
    struct Case {
        int level, totals;
    } cases[] = {{2, 30}, {1, 23}, {3, 34}};
    for (const Case& c : cases) {
        LibraryCounters counters;
        KillerPuzzle puzzle;
        // Default counters lead each level to entry 1, and the cage count expected is that
        // layout's number of totals.
        ASSERT_TRUE(LoadKillerPuzzle(c.level, counters, puzzle));
        EXPECT_EQ(puzzle.entry, 1);
        EXPECT_EQ(puzzle.state.cages.cageCount, c.totals);
        EXPECT_EQ(puzzle.shapeString, SplitStoredLayout(KillerTable(c.level)[0]).shapes);
        // The loaded puzzle comes back already run to completion by the engine.
        EXPECT_TRUE(KillerIsSolved(puzzle.state));
    }
}

// A layout the engine cannot complete is passed over for the next; a
// table of such layouts ends after one round, never looping.
TEST(KillerLibrary, UnsolvedLayoutsArePassedOverForOneRoundAtMost) {
    // Nine row cages of 45 each, the layout that stands in for one the engine cannot complete.
    const std::string rows = [] {
        std::string shapes;
        for (int r = 0; r < 9; ++r) shapes += "1DDDDDDD2";
        return shapes + "\t45,45,45,45,45,45,45,45,45,";
    }();
    const std::string_view good = KillerTable(2)[0];
    const std::string_view mixed[] = {rows, good, rows};
    std::int16_t counter = 2;
    KillerPuzzle puzzle;
    // The counter starts at 2, so entry 3 is tried first, then entry 1 after the wrap, and then
    // entry 2, the good one.
    ASSERT_TRUE(LoadKillerPuzzleFrom(mixed, counter, puzzle));
    EXPECT_EQ(counter, 2);  // 3 and then 1 failed; 2 is taken
    EXPECT_EQ(puzzle.entry, 2);

    const std::string_view none[] = {rows, rows};
    counter = 0;
    // From 0, entries 1 and 2 are both tried and fail. The load gives up after that one round with
    // the counter left on the last entry tried.
    EXPECT_FALSE(LoadKillerPuzzleFrom(none, counter, puzzle));
    EXPECT_EQ(counter, 2);
}

}  // namespace
}  // namespace gridmoor
