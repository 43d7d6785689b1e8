// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::AddCage;
using testing::AddDerived;
using testing::CellsWith;
using testing::OpenKiller;
using testing::SetCandidates;
using testing::SolveOrderOf;
using testing::Symbols;

void OnlyIn(KillerState& k, int house, int d, std::vector<int> cells) {
    ClearFromHouseExcept(k.grid, house, Bit(d), cells.data(), static_cast<int>(cells.size()));
}

TEST(BoxLinePointing, ADigitInOneRowOfABoxLeavesTheRestOfThatRow) {
    struct Case {
        const char* name;
        std::vector<int> keep;     // box 4's cells that keep 6
        std::vector<int> cleared;  // cells outside box 4 that lose 6
    } cases[] = {
        {"one row", {39, 41}, {36, 37, 38, 42, 43, 44}},
        {"one column", {30, 48}, {3, 12, 21, 57, 66, 75}},
        {"two rows and columns", {30, 41}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KillerState k = OpenKiller();
        OnlyIn(k, k.g().boxHouse(4), 6, c.keep);
        const std::vector<int> before = CellsWith(k.grid, 6);
        BoxLinePointing(k);
        std::vector<int> lost;
        for (int cell : before)
            if (!HasCandidate(k.grid, cell, 6)) lost.push_back(cell);
        EXPECT_EQ(lost, c.cleared);
    }
}

// A cage of 9 over cells 0 and 1 holding {1, 2, 7, 8}: the pair 1 + 2
// cannot make 9, and sits together only in cells 4 and 6 of row 0, which
// hold just 5 besides — so 5 is theirs and leaves the rest of the row.
TEST(PairCageLineExclusion, TwoCellsHoldingAPairThatMissesTheTotalClaimTheirThirdDigit) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1}, 9);
    SetCandidates(k.grid, 0, "1278");
    SetCandidates(k.grid, 1, "127");
    for (int cell : {2, 3, 5, 7, 8}) SetCandidates(k.grid, cell, "3456789");
    SetCandidates(k.grid, 4, "125");
    SetCandidates(k.grid, 6, "125");
    PairCageLineExclusion(k);
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(HasCandidate(k.grid, cell, 5), cell == 4 || cell == 6) << cell;
    EXPECT_TRUE(HasCandidate(k.grid, 13, 5));  // 4 and 6 share no box
}

TEST(PairCageLineExclusion, NeedsFourDigitsInTheCage) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1}, 9);
    SetCandidates(k.grid, 0, "127");
    SetCandidates(k.grid, 1, "278");
    SetCandidates(k.grid, 4, "125");
    SetCandidates(k.grid, 6, "125");
    const KillerState before = k;
    PairCageLineExclusion(k);
    EXPECT_EQ(k.grid.candidates, before.grid.candidates);
}

// A cage of 15 whose cell 0 holds {6, 9}: with 9 the others must make 6,
// and neither 1 + 5 nor 2 + 4 fits {3, 7} and {2, 8}, so 0 keeps only 6.
// The next cells are tried against that: 1 keeps 7, 2 keeps 2.
TEST(CageBivalueTrial, AValueThatLeavesTheOtherCellsNoPairIsRefuted) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1, 2}, 15);
    SetCandidates(k.grid, 0, "69");
    SetCandidates(k.grid, 1, "37");
    SetCandidates(k.grid, 2, "28");
    CageBivalueTrial(k);
    EXPECT_EQ(k.grid.candidates[0], Bit(6));
    EXPECT_EQ(k.grid.candidates[1], Bit(7));
    EXPECT_EQ(k.grid.candidates[2], Bit(2));
    EXPECT_EQ(k.grid.gridValues[0], 0);  // the singles place them later
    EXPECT_EQ(k.grid.fillCount, 0);
}

// Each value of cell 0 leaves exactly one pair: with 1, {6, 8}; with 3,
// {4, 8}. The pairs share 8, so cells 1 and 2 keep only 4, 6 and 8, and 8
// leaves the rest of row 0 and of box 0.
TEST(CageBivalueTrial, TwoSurvivingPairsSharingADigitPinItToTheOtherTwoCells) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1, 2}, 15);
    SetCandidates(k.grid, 0, "13");
    SetCandidates(k.grid, 1, "468");
    SetCandidates(k.grid, 2, "689");
    CageBivalueTrial(k);
    EXPECT_EQ(k.grid.candidates[1], Symbols("468"));
    EXPECT_EQ(k.grid.candidates[2], Symbols("68"));
    for (int cell : {3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20}) EXPECT_FALSE(HasCandidate(k.grid, cell, 8)) << cell;
    EXPECT_TRUE(HasCandidate(k.grid, 27, 8));
}

// A 3-cell derived cage whose cells share no house may repeat a digit:
// the trial leaves it alone.
TEST(CageBivalueTrial, SkipsCagesWhoseDigitsMayRepeat) {
    KillerState k = OpenKiller();
    AddDerived(k, {0, 40, 80}, 15);
    SetCandidates(k.grid, 0, "69");
    SetCandidates(k.grid, 40, "1378");
    SetCandidates(k.grid, 80, "2368");
    CageBivalueTrial(k);
    EXPECT_EQ(k.grid.candidates[0], Symbols("69"));
}

// Assuming 1 in cell 0 leaves cells 1 and 2 both needing 3: a
// contradiction, so 0 takes 2 for good and the hint order lists it once.
TEST(KillerBivalueTrial, ARefutedValueLeavesTheOtherPlacedAndListedOnce) {
    KillerState k = OpenKiller();
    SetCandidates(k.grid, 0, "12");
    SetCandidates(k.grid, 1, "13");
    SetCandidates(k.grid, 2, "13");
    KillerBivalueTrial(k);
    EXPECT_EQ(k.grid.gridValues[0], 2);
    EXPECT_EQ(SolveOrderOf(k.grid), (std::vector<int>{0}));
    EXPECT_EQ(k.grid.solveOrder[2], 0);
    EXPECT_EQ(k.grid.fillCount, 1);
    EXPECT_EQ(k.cages.workingCageCount, 0);
}

}  // namespace
}  // namespace gridmoor
