// SPDX-License-Identifier: GPL-3.0-or-later
// Every stored entry, as built into the program: its form, its number of
// givens, a single solution (by the test-only backtracking counter, not
// the generator's search), and the kind's engine completing it to that
// solution with a grade that fits its table. The few fixed texts stand at
// their places, and their grades are pinned as they are.
//
// Two independent counters check uniqueness: the test-only backtracking
// one for the small grids, an exact-cover one for the 12 × 12 and 16 × 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "backtrack.h"
#include "exact_cover.h"
#include "engine/puzzle_text.h"
#include "engine/solve.h"
#include "model/stored_tables.h"
#include "model/table_profiles.h"

#include "slow_build.h"

namespace gridmoor {

// Test listings name a table by its file.
std::ostream& operator<<(std::ostream& out, const TableProfile& t) { return out << StoredTableName(t.kind, t.level); }

namespace {

using testing::CountSolutions;
using testing::Grid;

using TableCase = TableProfile;

// Texts that stand verbatim in the tables. Two of them are not graded as
// their tables are: the 6 × 6 Easy entry 1 needs tier 2 of the 6 × 6
// engine, and the 9 × 9 Sudoku X entry 1 is an easy one.
struct FixedEntry {
    Kind kind;
    int level;
    int number;
    const char* text;
    Grade grade;
};

constexpr FixedEntry kFixed[] = {
    {Kind::Junior, 3, 1, "3042000000002003", Grade::Easy},
    {Kind::Junior, 1, 1, "2000000000041003", Grade::Moderate},
    {Kind::Mini, 3, 1, "004010600000003601506400000002040300", Grade::Moderate},
    {Kind::Mini, 1, 1, "610003000000134005000000500010000004", Grade::Difficult},
    {Kind::Mini, 1, 4, "00401006050021000000560000300004003", Grade::Difficult},
    {Kind::Classic, 3, 1, "080009040000500083053700000016200000000901000000008460000003670130005000020400030",
     Grade::Easy},
    {Kind::Classic, 1, 1, "000900106050207040090000080000420870000301000043068000030000010020805030409002000",
     Grade::Difficult},
    {Kind::Classic, 4, 1, "600000847800046300002050000709000020020780039004600000500000000000100000000090003",
     Grade::Easy},
};

const FixedEntry* FixedAt(const TableCase& t, int number) {
    for (const FixedEntry& f : kFixed)
        if (f.kind == t.kind && f.level == t.level && f.number == number) return &f;
    return nullptr;
}

bool InAlphabet(char c, int n) {
    if (c == '0') return true;
    if (c >= '1' && c <= '9') return c - '0' <= n;
    return c >= 'A' && c <= 'G' && c - 'A' + 10 <= n;
}

// The engine and the counter take about 0.2 s over a 16 × 16 Difficult
// entry; the sanitizer build runs them on every fourth of those only.
bool RunsInThisBuild(Kind kind, int number) {
#ifdef GRIDMOOR_SLOW_BUILD
    return kind != Kind::XL || number % 4 == 1;
#else
    (void)kind;
    (void)number;
    return true;
#endif
}

// The backtracking counter settles the small grids at once but not a
// near-minimal 16 × 16; the large grids go to the exact-cover counter.
int Solutions(Kind kind, bool sudokuX, const Grid& givens) {
    if (kind == Kind::Giant || kind == Kind::XL) return testing::ExactCover(kind, sudokuX).Count(givens, 2);
    return CountSolutions(kind, sudokuX, givens, 2);
}

class StoredTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(StoredTableTest, EveryEntryIsAPuzzleOfItsTable) {
    const TableCase& t = GetParam();
    const std::span<const std::string_view> table = StoredTable(t.kind, t.level);
    ASSERT_EQ(static_cast<int>(table.size()), t.count);
    const Geometry& g = GeometryOf(t.kind);

    std::vector<std::string_view> seen;
    for (int number = 1; number <= t.count; ++number) {
        const std::string_view text = table[static_cast<std::size_t>(number - 1)];
        SCOPED_TRACE("entry " + std::to_string(number) + ": " + std::string(text));
        const FixedEntry* fixed = FixedAt(t, number);
        if (fixed != nullptr) {
            EXPECT_EQ(text, fixed->text);
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << "repeated entry";
        seen.push_back(text);

        // Only the one fixed 35-character entry is short.
        if (fixed == nullptr || std::string_view(fixed->text).size() == static_cast<std::size_t>(g.cells)) {
            EXPECT_EQ(text.size(), static_cast<std::size_t>(g.cells));
        }
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [&](char c) { return InAlphabet(c, g.n); }));
        const auto givens = std::count_if(text.begin(), text.end(), [](char c) { return c != '0'; });
        EXPECT_GE(givens, t.fewestGivens);
        EXPECT_LE(givens, t.mostGivens);

        const ParsedPuzzle p = ParsePuzzle(text, &t.kind);
        ASSERT_TRUE(p.ok) << p.error;
        if (!RunsInThisBuild(t.kind, number)) continue;
        EngineState s = MakeState(t.kind, t.sudokuX);
        SetGivens(s, p.values);
        PrepareCandidates(s);
        ClearTierFlags(s);
        Solve(s);
        const Grade grade = GradeOf(s);
        EXPECT_TRUE(fixed != nullptr ? grade == fixed->grade : GradeFits(t.fit, grade)) << GradeText(grade);

        // A full grid that keeps the givens and breaks no house is a
        // solution; with only one, it is the solution.
        EXPECT_TRUE(IsSolved(s)) << GridText(s);
        for (int cell = 0; cell < g.cells; ++cell) {
            if (p.values[cell] != 0) {
                ASSERT_EQ(s.gridValues[cell], p.values[cell]) << "given changed at cell " << cell;
            }
        }
        EXPECT_EQ(Solutions(t.kind, t.sudokuX, p.values), 1) << "not a single solution";
        // Sudoku X needs its diagonals: without them there is more than one.
        if (t.sudokuX) {
            EXPECT_EQ(Solutions(t.kind, false, p.values), 2) << "unique without the diagonals";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Library, StoredTableTest, ::testing::ValuesIn(TableProfiles()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             std::string name(StoredTableName(info.param.kind, info.param.level));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return "t" + name;
                         });

TEST(StoredTableTest, KindsWithoutALevelHaveNoTable) {
    EXPECT_TRUE(StoredTable(Kind::Junior, 2).empty());
    EXPECT_TRUE(StoredTable(Kind::Junior, 4).empty());
    EXPECT_TRUE(StoredTable(Kind::Giant, 4).empty());
    EXPECT_TRUE(StoredTable(Kind::XL, 4).empty());
    EXPECT_TRUE(StoredTable(Kind::Classic, 0).empty());
    EXPECT_TRUE(StoredTable(Kind::Classic, 5).empty());
}

}  // namespace
}  // namespace gridmoor
