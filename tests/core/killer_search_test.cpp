// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/killer_search.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "killer/killer_library.h"
#include "killer/layout_maker.h"
#include "killer_fixture.h"
#include "run_digest.h"

namespace gridmoor {
namespace {

std::string GridText(const KillerGrid& grid) {
    std::string text;
    for (int v : grid) text += static_cast<char>('0' + v);
    return text;
}

// Nine cages, one per row, each of 45.
std::string RowCages() {
    std::string shapes;
    for (int r = 0; r < 9; ++r) shapes += "1DDDDDDD2";
    return shapes;
}

TEST(KillerSearch, CountsSolutionsUpToTheLimit) {
    const std::string sixteen = "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244";
    struct Case {
        const char* name;
        std::string shapes, totals;
        int count;
    } cases[] = {
        {"a row of 45 per row", RowCages(), "45,45,45,45,45,45,45,45,45,", 2},
        {"a row of 44", RowCages(), "44,45,45,45,45,45,45,45,45,", 0},
        {"a stored layout", sixteen, "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KillerState k = testing::LayoutState(c.shapes, c.totals);
        const KillerSolutions found = CountKillerSolutions(k.cages, 2);
        EXPECT_EQ(found.count, c.count);
        EXPECT_FALSE(found.gaveUp);
    }
}

TEST(KillerSearch, FindsTheGridALayoutWasGrownOn) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20; ++i) {
        const MadeLayout made = MakeRandomLayout(rng, {0, 1, 6, 3, 2, 1, 0, 0, 0, 0});
        const KillerState k = testing::LayoutState(made.shapes, made.totals);
        const KillerSolutions found = CountKillerSolutions(k.cages, 1);
        ASSERT_EQ(found.count, 1);
        // Any solution the search returns must satisfy the cages; for a
        // unique layout it is the grid the cages were grown on.
        if (CountKillerSolutions(k.cages, 2).count == 1) {
            EXPECT_EQ(GridText(found.first), GridText(made.solution));
        }
    }
}

TEST(KillerSearch, GivesUpAtItsNodeLimit) {
    const KillerState k = testing::LayoutState(RowCages(), "45,45,45,45,45,45,45,45,45,");
    const KillerSolutions found = CountKillerSolutions(k.cages, 1000000, 50);
    EXPECT_TRUE(found.gaveUp);
}

// The search tree the table maker walks, pinned: candidate layouts grown
// as the killer tables grow them (with the tables' cage-size weights),
// each counted as the maker counts it, once more with two cage totals
// nudged apart, which mostly leaves no solution, and once more with the
// last cage then left out, its cells in no cage. Count, give-up, nodes
// visited and first solution are folded into a digest recorded from the
// search; any change of the cell chosen, the digit order or the pruning
// moves a node count and with it the layouts the maker passes over.
TEST(KillerSearch, WalksTheTreeTheTableMakerWalks) {
    const auto tables = KillerTableProfiles();
    std::mt19937_64 rng(19);
    testing::Digest digest;
    int unique = 0, several = 0, none = 0, gaveUp = 0;
    auto count = [&](const CageTable& cages) {
        const KillerSolutions found = CountKillerSolutions(cages, 2, kLayoutSearchLimit);
        digest.addLine(std::to_string(found.count) + ' ' + std::to_string(found.gaveUp) + ' ' +
                       std::to_string(found.nodes) + ' ' + GridText(found.first));
        ++(found.gaveUp ? gaveUp : found.count == 0 ? none : found.count == 1 ? unique : several);
    };
    for (int i = 0; i < 150; ++i) {
        const MadeLayout made = MakeRandomLayout(rng, tables[i % tables.size()].weights);
        KillerState k = testing::LayoutState(made.shapes, made.totals);
        count(k.cages);
        ++k.cages.asBuilt[1].total;
        --k.cages.asBuilt[k.cages.cageCount].total;
        count(k.cages);
        --k.cages.cageCount;
        count(k.cages);
    }
    EXPECT_GT(unique, 0);
    EXPECT_GT(several, 0);
    EXPECT_GT(none, 0);
    EXPECT_GT(gaveUp, 0);
    EXPECT_EQ(digest.hex(), "354997847e261a5d");
}

}  // namespace
}  // namespace gridmoor
