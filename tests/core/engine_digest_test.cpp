// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's exact behaviour, pinned by digests recorded from it: the
// grade, grid and hint order of every stored entry; whole runs over seeded
// hard puzzles, candidates included; and every technique alone on seeded
// states taken in mid-solve. A change that moves one placement or one
// cleared candidate anywhere in these fails here, even when every grade
// stays the same. Keeping the reasons of the placements changes none of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/techniques.h"
#include "hard_pools.h"
#include "killer/killer_library.h"
#include "killer/killer_solve.h"
#include "model/stored_tables.h"
#include "model/table_profiles.h"
#include "run_digest.h"

namespace gridmoor {
namespace {

using testing::Digest;
using testing::Grid;

EngineState RunOf(Kind kind, bool sudokuX, const Grid& givens, ReasonLog* reasons = nullptr) {
    EngineState s = MakeState(kind, sudokuX);
    SetGivens(s, givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    s.reasons = reasons;
    Solve(s);
    s.reasons = nullptr;
    return s;
}

// Stored tables: one digest a table over its entries' run lines.
struct TableDigest {
    const char* table;
    const char* digest;
};

constexpr TableDigest kTableDigests[] = {
    {"4x4-moderate", "67500b865664494f"},
    {"4x4-easy", "3dfc4942c32b6a71"},
    {"6x6-difficult", "61868e7e21204fee"},
    {"6x6-moderate", "161431da437804d3"},
    {"6x6-easy", "01151973c1028064"},
    {"6x6-sudokux", "81823387e213db59"},
    {"9x9-difficult", "8cf834fb9f344d86"},
    {"9x9-moderate", "d61b373020a5cc5c"},
    {"9x9-easy", "969839894a4184af"},
    {"9x9-sudokux", "ec8d69d3ea869382"},
    {"12x12-difficult", "1ba366da68ecbb10"},
    {"12x12-moderate", "c0109e6459433bca"},
    {"12x12-easy", "ec2e38f2f60282e7"},
    {"16x16-difficult", "1b24c525b4ba6484"},
    {"16x16-moderate", "175b2ebb0c9386de"},
    {"16x16-easy", "bc65915d79d76bf6"},
};

class StoredEntries : public ::testing::TestWithParam<bool> {};

TEST_P(StoredEntries, EveryStoredEntryKeepsItsGradeGridAndHintOrder) {
    ReasonLog reasons;
    for (const TableProfile& t : TableProfiles()) {
        const std::string_view name = StoredTableName(t.kind, t.level);
        Digest digest;
        for (std::string_view text : StoredTable(t.kind, t.level)) {
            const ParsedPuzzle p = ParsePuzzle(text, &t.kind);
            ASSERT_TRUE(p.ok) << p.error;
            digest.addLine(testing::RunLine(RunOf(t.kind, t.sudokuX, p.values, GetParam() ? &reasons : nullptr)));
        }
        const auto recorded = std::find_if(std::begin(kTableDigests), std::end(kTableDigests),
                                           [&](const TableDigest& d) { return d.table == name; });
        ASSERT_NE(recorded, std::end(kTableDigests)) << name;
        EXPECT_EQ(digest.hex(), recorded->digest) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EngineDigest, StoredEntries, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "reasons_kept" : "plain"; });

// Killer layouts have no recorded digest; a run keeping its reasons must
// leave everything as the same run without them.
TEST(EngineDigest, EveryStoredKillerLayoutRunsAlikeWithReasonsKept) {
    ReasonLog reasons;
    for (const KillerTableProfile& p : KillerTableProfiles())
        for (std::string_view entry : KillerTable(p.level)) {
            const StoredLayoutText text = SplitStoredLayout(entry);
            KillerState plain = ReadKillerLayout(text.shapes, text.totals).state;
            KillerState kept = plain;
            kept.grid.reasons = &reasons;
            SolveKiller(plain);
            SolveKiller(kept);
            ASSERT_EQ(testing::FullStateText(kept.grid), testing::FullStateText(plain.grid)) << entry;
            ASSERT_EQ(kept.cages.workingCageCount, plain.cages.workingCageCount) << entry;
        }
}

// The same for the hard pools, where trials are taken and rolled back.
TEST(EngineDigest, HardPoolsRunAlikeWithReasonsKept) {
    ReasonLog reasons;
    for (int seed = 0; seed < 150; ++seed) {
        const Grid givens = testing::MinimalClassic(seed);
        ASSERT_EQ(testing::FullStateText(RunOf(Kind::Classic, false, givens, &reasons)),
                  testing::FullStateText(RunOf(Kind::Classic, false, givens)))
            << seed;
    }
}

// Minimal puzzles, a third of them reaching tier 4, and puzzles short of
// two givens, which mostly end "Not possible !" after the pass limit.
TEST(EngineDigest, HardPoolsKeepEveryRunWhole) {
    Digest minimal, shortOfTwo;
    int tier4 = 0, notPossible = 0;
    for (int seed = 0; seed < 150; ++seed) {
        const EngineState s = RunOf(Kind::Classic, false, testing::MinimalClassic(seed));
        tier4 += s.tier4Entered;
        minimal.addLine(testing::StateText(s));
    }
    for (int seed = 0; seed < 24; ++seed) {
        const EngineState s = RunOf(Kind::Classic, false, testing::ShortOfGivens(seed, 2));
        notPossible += GradeOf(s) == Grade::NotPossible;
        shortOfTwo.addLine(testing::StateText(s));
    }
    EXPECT_EQ(tier4, 53);
    EXPECT_EQ(notPossible, 17);
    EXPECT_EQ(minimal.hex(), "70e9758e2a99dde0");
    EXPECT_EQ(shortOfTwo.hex(), "b112501447df7da8");
}

// Every technique of a kind, each run alone on a copy of seeded mid-solve
// states: the givens of a generated puzzle plus about a quarter of its
// solution; in four states of five the placed symbols are first cleared
// from their houses; then each open cell keeps its solution symbol and
// each other candidate with a chance of 1/2, 1/4 or 1/8 by state. Every
// other state keeps each filled cell's own symbol as a candidate, as the
// killer engine's states do.
using Technique = void (*)(EngineState&);

struct TechniqueSet {
    const char* name;
    Kind kind;
    bool sudokuX;
    int fewestGivens;
    std::uint64_t seedBase;
    int states;
    std::vector<Technique> techniques;
    const char* digest;
    // The hint order still holds a longer earlier run past the last step:
    // a trial's rollback clears the entries its placements wrote, so what
    // is left over depends on how far every trial went.
    bool leftovers = false;
};

std::ostream& operator<<(std::ostream& out, const TechniqueSet& set) { return out << set.name; }

// A puzzle of the large kinds without a search, which is slow there: the
// shifted pattern grid with rows and columns shuffled inside their bands
// and stacks and the symbols relabelled, and `givens` cells of it drawn at
// random. Mid-solve states need no single solution.
testing::GeneratedPuzzle PatternPuzzle(Kind kind, std::uint64_t seed, int givens) {
    const Geometry& g = GeometryOf(kind);
    std::mt19937_64 rng(seed);
    const auto shuffled = [&](int count, int group) {
        std::vector<int> order(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) order[i] = i;
        for (int i = count - 1; i > 0; --i) std::swap(order[i], order[i / group * group + rng() % (i % group + 1)]);
        return order;
    };
    const std::vector<int> rows = shuffled(g.n, g.boxRows), cols = shuffled(g.n, g.boxCols);
    const std::vector<int> symbols = shuffled(g.n, g.n);
    testing::GeneratedPuzzle p;
    for (int cell = 0; cell < g.cells; ++cell) {
        const int r = rows[g.rowOf[cell]], c = cols[g.colOf[cell]];
        p.solution[cell] = static_cast<std::int16_t>(symbols[(g.boxCols * (r % g.boxRows) + r / g.boxRows + c) % g.n] + 1);
    }
    for (p.givenCount = 0; p.givenCount < givens;) {
        const int cell = static_cast<int>(rng() % static_cast<unsigned>(g.cells));
        if (p.givens[cell] != 0) continue;
        p.givens[cell] = p.solution[cell];
        ++p.givenCount;
    }
    return p;
}

EngineState MidSolveState(const TechniqueSet& set, std::uint64_t seed) {
    const bool large = set.kind == Kind::Giant || set.kind == Kind::XL;
    const testing::GeneratedPuzzle p = large ? PatternPuzzle(set.kind, seed, set.fewestGivens)
                                             : testing::MakeUniquePuzzle(seed, set.sudokuX, set.fewestGivens, set.kind);
    std::mt19937_64 rng(seed);
    Grid values = p.givens;
    const int cells = GeometryOf(set.kind).cells;
    for (int cell = 0; cell < cells; ++cell)
        if (values[cell] == 0 && rng() % 4 == 0) values[cell] = p.solution[cell];
    EngineState s = MakeState(set.kind, set.sudokuX);
    SetGivens(s, values);
    PrepareCandidates(s);
    const Geometry& g = s.g();
    if (seed % 5 != 0)
        for (int cell = 0; cell < cells; ++cell)
            if (values[cell] != 0)
                for (int house : {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell),
                                  g.diagonalOf(cell, set.sudokuX)})
                    if (house != kNoHouse) ClearFromHouse(s, house, Bit(values[cell]));
    const bool keepOwn = seed % 2 == 1;
    const std::uint64_t keepOneIn = std::uint64_t{2} << seed % 3;
    for (int cell = 0; cell < cells; ++cell) {
        if (values[cell] != 0) {
            if (keepOwn) s.candidates[cell] = Bit(values[cell]);
            continue;
        }
        for (int d = 1; d <= g.n; ++d)
            if (d != p.solution[cell] && rng() % keepOneIn != 0) s.candidates[cell] &= ~Bit(d);
    }
    return s;
}

class TechniqueDigest : public ::testing::TestWithParam<TechniqueSet> {};

TEST_P(TechniqueDigest, EachTechniqueClearsAndPlacesAsRecorded) {
    const TechniqueSet& set = GetParam();
    Digest digest;
    ReasonLog reasons;
    for (int i = 0; i < set.states; ++i) {
        EngineState start = MidSolveState(set, set.seedBase + static_cast<std::uint64_t>(i));
        if (set.leftovers)
            for (int entry = start.stepCount + 1; entry <= start.g().cells; ++entry)
                start.solveOrder[entry] = static_cast<std::int16_t>(entry * 7 % start.g().cells);
        for (Technique technique : set.techniques) {
            EngineState s = start;
            technique(s);
            digest.addLine(testing::FullStateText(s));
            EngineState kept = start;
            kept.reasons = &reasons;
            technique(kept);
            ASSERT_EQ(testing::FullStateText(kept), testing::FullStateText(s)) << "with reasons kept";
        }
    }
    EXPECT_EQ(digest.hex(), set.digest);
}

const std::vector<Technique> kClassicTechniques = {
    HouseScan,     HouseScanRows, HouseScanColumns,       HouseScanBoxes,         HouseScanDiagonals,
    NakedSingles,  BoxPairColumnReduction, LockedCandidates, NakedSubsets,         HiddenSubsets,
    TwoWayChain,   XWing,         PairPincer,             ThreeLineFish,          LockedCandidatesRepeat,
    HiddenPairsTriplesRounds,     HiddenPairsTriplesRepeat, BivalueTrial,         TrivalueTrial,
    ChainTrial,
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, TechniqueDigest,
    ::testing::Values(
        TechniqueSet{"junior", Kind::Junior, false, 4, 9000, 20,
                     {HouseScanRows, HouseScanColumns, BoxPassByValues, CandidateHiddenSingles, NakedSingles}, "e7cd2259f90ff578"},
        TechniqueSet{"mini", Kind::Mini, false, 8, 9000, 20,
                     {HouseScanRows, HouseScanColumns, BoxPassByValues, CandidateHiddenSingles, NakedSingles,
                      LockedPairs, TwoWayChain, BoxPairColumnReduction, AnyCandidateTrial},
                     "73851a89de6c213a"},
        TechniqueSet{"mini_x", Kind::Mini, true, 5, 9000, 20,
                     {HouseScanRows, HouseScanColumns, BoxPassByValues, HouseScanDiagonals, CandidateHiddenSingles,
                      NakedSingles, LockedPairs, TwoWayChain, BoxPairColumnReduction, AnyCandidateTrial},
                     "911d50cde3c52fd7"},
        TechniqueSet{"classic", Kind::Classic, false, 17, 9000, 80, kClassicTechniques, "3d60835de71b5b53"},
        TechniqueSet{"classic_x", Kind::Classic, true, 17, 9000, 40, kClassicTechniques, "d1d049203e357f23"},
        TechniqueSet{"giant", Kind::Giant, false, 50, 9000, 20,
                     {HouseScan, NakedSingles, LockedCandidatesRepeatLarge}, "01ddd3087ca945c1"},
        TechniqueSet{"xl", Kind::XL, false, 110, 9000, 20,
                     {HouseScan, NakedSingles, NakedSubsetsXL, TwoWayChain, LockedCandidatesRepeatLarge,
                      HiddenPairsTriplesRepeat, TrivalueTrialXL, BivalueTrialXL},
                     "3b9166b24a8bb6b3"},
        // A state where the deepest trial is one that can only matter by
        // completing the grid.
        TechniqueSet{"xl_leftovers", Kind::XL, false, 60, 9078, 1, {TrivalueTrialXL, BivalueTrialXL},
                     "e93eefd83e57e663", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridmoor
