// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::AddCage;
using testing::AddDerived;
using testing::CageCells;
using testing::OpenKiller;
using testing::SetCandidates;
using testing::SolveOrderOf;

// A value written by a technique: recorded, then followed through its cages.
void PlaceAndPropagate(KillerState& k, int cell, int value) {
    PlaceRecorded(k.grid, cell, value, {});
    CagePropagation(k, cell);
}

bool Peers(int a, int b) { return a != b && ShareHouse(GeometryOf(Kind::Classic), a, b); }

TEST(CagePropagation, APairCageFillsItsPartnerAtOnce) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1}, 7);
    PlaceAndPropagate(k, 0, 3);
    EXPECT_EQ(k.grid.gridValues[1], 4);
    EXPECT_EQ(SolveOrderOf(k.grid), (std::vector<int>{0, 1}));
    EXPECT_EQ(k.grid.fillCount, 2);
    EXPECT_EQ(k.grid.candidates[1], Bit(4));
    for (int cell = 0; cell < 81; ++cell) {
        if (Peers(1, cell)) {
            EXPECT_FALSE(HasCandidate(k.grid, cell, 4)) << cell;
        }
        if (Peers(0, cell)) {
            EXPECT_FALSE(HasCandidate(k.grid, cell, 3)) << cell;
        }
    }
    EXPECT_TRUE(k.grid.consistentFlag);
    EXPECT_EQ(k.cage(1).size, 2);  // a pair keeps both cells
}

TEST(CagePropagation, APartnerThatCannotBeFailsAndStaysEmpty) {
    struct Case {
        const char* name;
        int total, value;
    } cases[] = {{"equal digits", 10, 5}, {"above nine", 14, 4}, {"below one", 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KillerState k = OpenKiller();
        AddCage(k, {0, 1}, c.total);
        PlaceAndPropagate(k, 0, c.value);
        EXPECT_EQ(k.grid.gridValues[1], 0);
        EXPECT_FALSE(k.grid.consistentFlag);
        EXPECT_EQ(k.grid.stepCount, 1);
    }
}

TEST(CagePropagation, ALargerCageLetsTheCellGoAndTheRestBecomesAPair) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1, 2}, 15);
    PlaceAndPropagate(k, 0, 6);
    EXPECT_EQ(CageCells(k, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(k.cage(1).total, 9);
    EXPECT_EQ(k.cages.cageOf[0], 0);
    PlaceAndPropagate(k, 1, 2);
    EXPECT_EQ(k.grid.gridValues[2], 7);
    EXPECT_EQ(SolveOrderOf(k.grid), (std::vector<int>{0, 1, 2}));
}

// A derived cage that lists the cell shrinks too; within it only cells
// that share a house with the placed one lose its value.
TEST(CagePropagation, DerivedCagesListingTheCellShrinkAndClearOnlyPeers) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 9, 18}, 12);
    AddDerived(k, {0, 40, 80}, 15);
    PlaceAndPropagate(k, 0, 5);
    EXPECT_EQ(CageCells(k, 2), (std::vector<int>{40, 80}));
    EXPECT_EQ(k.cage(2).total, 10);
    EXPECT_TRUE(HasCandidate(k.grid, 40, 5));
    // Now a pair of 10 whose cells share no house: 5 may repeat there.
    PlaceAndPropagate(k, 40, 5);
    EXPECT_EQ(k.grid.gridValues[80], 5);
    EXPECT_TRUE(k.grid.consistentFlag);
}

TEST(KillerConsistency, FindsEmptyCellsWithoutCandidatesAndRepeatedDigits) {
    KillerState k = OpenKiller();
    EXPECT_TRUE(KillerCheckConsistency(k));
    WriteValue(k.grid, 0, 4);
    WriteValue(k.grid, 80, 4);
    EXPECT_TRUE(KillerCheckConsistency(k));
    WriteValue(k.grid, 72, 4);  // column 0 twice
    EXPECT_FALSE(KillerCheckConsistency(k));
    WriteValue(k.grid, 72, 0);
    k.grid.candidates[50] = 0;
    EXPECT_FALSE(KillerCheckConsistency(k));
}

TEST(KillerNakedSingles, PlacesInSweepsUntilNothingIsLeft) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1}, 9);
    SetCandidates(k.grid, 2, "3");
    KillerNakedSingles(k);
    EXPECT_EQ(k.grid.gridValues[2], 3);
    EXPECT_EQ(k.grid.candidates[2], Bit(3));  // keeps its own digit
    EXPECT_FALSE(HasCandidate(k.grid, 0, 3));
}

// The flag is not reset first: a contradiction left by an earlier step
// takes back the first placement, and the technique ends.
TEST(KillerNakedSingles, AFlagLeftFalseTakesBackTheFirstPlacement) {
    KillerState k = OpenKiller();
    SetCandidates(k.grid, 10, "3");
    SetCandidates(k.grid, 70, "6");
    k.grid.consistentFlag = false;
    KillerNakedSingles(k);
    EXPECT_EQ(k.grid.gridValues[10], 0);
    EXPECT_EQ(k.grid.gridValues[70], 0);
    EXPECT_EQ(k.grid.fillCount, 0);
    EXPECT_EQ(k.grid.stepCount, 0);
    EXPECT_EQ(k.grid.solveOrder[1], 10);  // the entry stays as written
    EXPECT_FALSE(HasCandidate(k.grid, 11, 3));  // and what propagation did
}

TEST(KillerHouseScan, AHiddenSingleKeepsOnlyItsDigitAndIsFollowedThroughItsCage) {
    KillerState k = OpenKiller();
    AddCage(k, {3, 4}, 10);
    for (int cell = 0; cell < 9; ++cell)
        if (cell != 3) k.grid.candidates[cell] &= ~Bit(7);
    KillerHouseScan(k);
    EXPECT_EQ(k.grid.gridValues[3], 7);
    // Its other digits go; its own goes only when a later pass clears the
    // column or box it now stands in.
    EXPECT_EQ(k.grid.candidates[3] & ~Bit(7), 0u);
    EXPECT_EQ(k.grid.gridValues[4], 3);
    EXPECT_EQ(SolveOrderOf(k.grid).size(), 2u);
    EXPECT_EQ(SolveOrderOf(k.grid)[0], 3);
}

TEST(KillerHouseScan, AContradictionTakesThePlacementBackAndEndsTheScan) {
    KillerState k = OpenKiller();
    AddCage(k, {3, 4}, 14);   // 7 here would need 7 beside it
    for (int cell = 0; cell < 9; ++cell)
        if (cell != 3) k.grid.candidates[cell] &= ~Bit(7);
    for (int cell = 9; cell < 18; ++cell)
        if (cell != 12) k.grid.candidates[cell] &= ~Bit(8);
    KillerHouseScan(k);
    EXPECT_EQ(k.grid.gridValues[3], 0);
    EXPECT_EQ(k.grid.gridValues[12], 0);  // the scan ended before row 1
    EXPECT_EQ(k.grid.fillCount, 0);
}

TEST(CompactCages, SolvedCellsLeaveTheRealCagesWithTheirValues) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1, 2}, 12);
    AddCage(k, {9, 10}, 5);
    AddDerived(k, {0, 40}, 9);
    WriteValue(k.grid, 1, 4);
    WriteValue(k.grid, 10, 2);
    WriteValue(k.grid, 0, 1);
    CompactCages(k);
    EXPECT_EQ(CageCells(k, 1), (std::vector<int>{2}));
    EXPECT_EQ(k.cage(1).total, 7);
    EXPECT_EQ(CageCells(k, 2), (std::vector<int>{9}));
    EXPECT_EQ(k.cage(2).total, 3);
    EXPECT_EQ(CageCells(k, 3), (std::vector<int>{0, 40}));  // derived cages untouched
    EXPECT_EQ(k.cages.cageOf[1], 0);
    EXPECT_EQ(k.cages.cageOf[2], 1);
}

// The table holds every drawable real cage and a few hundred derived ones;
// a derived cage beyond that is simply not appended.
TEST(DerivedCages, BeyondTheTablesRoomAreNotAppended) {
    KillerState k = OpenKiller();
    for (int cell = 0; cell < 38; ++cell) AddCage(k, {cell}, 5);
    const std::vector<std::int8_t> cells = {40, 41};
    int appended = 0;
    while (AppendDerivedCage(k, cells, 9) != 0) ++appended;
    EXPECT_GE(appended, 200);
    EXPECT_EQ(k.cages.workingCageCount, 38 + appended);
    EXPECT_EQ(AppendDerivedCage(k, cells, 9), 0);
    EXPECT_EQ(k.cages.workingCageCount, 38 + appended);
}

TEST(CageCombinations, ListEveryWayToMakeATotal) {
    struct Case {
        int n, t;
        std::vector<std::vector<int>> entries;
    } cases[] = {
        {2, 11, {{2, 9}, {3, 8}, {4, 7}, {5, 6}}},
        {2, 2, {{1, 1}}},
        {2, 18, {{9, 9}}},
        {3, 15, {{1, 5, 9}, {1, 6, 8}, {2, 4, 9}, {2, 5, 8}, {2, 6, 7}, {3, 4, 8}, {3, 5, 7}, {4, 5, 6}}},
        {2, 19, {}},
        {3, 25, {}},
        {5, 15, {{1, 2, 3, 4, 5}}},
        {6, 21, {}},  // only 2 … 5 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " cells, total " + std::to_string(c.t));
        std::vector<std::vector<int>> got;
        for (const Combination& e : CageCombinations(c.n, c.t)) got.emplace_back(e.digit.begin(), e.digit.begin() + c.n);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.entries);
    }
    EXPECT_EQ(DistinctDigitSets(9, 45).size(), 1u);
    EXPECT_EQ(DigitsOfRepeatingSums(2, 4), Bit(1) | Bit(2) | Bit(3));
}

}  // namespace
}  // namespace gridmoor
