// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solve.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine_fixture.h"
#include "golden_run.h"

namespace gridmoor {
namespace {

using testing::ExpectGolden;
using testing::GoldenRun;
using testing::PuzzleGrid;
using testing::Solved;

// Whole runs, golden: the grade, the grid left behind and the hint order.
// The three chain-trial puzzles end "Not possible !" after wrong placements
// when a chain's placements leave their houses uncleared. Under Sudoku X,
// the last two fill every cell with a diagonal repeating a symbol when a
// trial accepts any full grid: the first is then really solved, the second
// has no completion the engine can find.
class Golden : public ::testing::TestWithParam<GoldenRun> {};

// ExpectGolden takes the whole run from the parameter, so adding a golden case needs only a new
// GoldenRun entry and no new test body.
TEST_P(Golden, GradeGridAndHintOrder) { ExpectGolden(GetParam()); }

// Each GoldenRun gives, in order: a name, the Sudoku X flag, the puzzle as 81 digits with 0 for an
// open cell, the expected grade text, the grid as left behind, and the hint order as
// comma-separated cell indices 0 to 80. Adjacent literals are joined by the compiler, so a break
// inside a number reads as one number: ",13,1" followed by "4,76" gives 14. The lambda turns each
// name into the test's name, so names must stay distinct and valid as identifiers. In the last run
// the grid still holds zeros and only 11 cells are listed.
INSTANTIATE_TEST_SUITE_P(
    Engine, Golden,
    ::testing::Values(
    GoldenRun{"easy_sample", false,
              "080009040000500083053700000016200000000901000000008460000003670130005000020400030",
              "Easy puzzle",
              "782139546961542783453786219316274958845961327279358461594813672137625894628497135",
              "22,40,53,66,72,10,57,23,25,8,6,15,78,48,77,4,18,58,62,67,65,3,76,14,32,43,34,70,71,80,11,0"
              ",9,13,24,26,49,31,44,33,74,69,2,35,37,38,42,45,47,54,55,56,27,36,46"},
    GoldenRun{"moderate", false,
              "005009000003200100400080900920004000300002009070100002000500300730800000006040007",
              "Moderate difficulty",
              "285419763693275184417386925928634571361752849574198632142567398739821456856943217",
              "10,49,20,3,75,50,0,25,77,47,52,78,55,39,19,4,8,21,31,30,40,45,37,51,73,1,6,7,9,13,14,23,26"
              ",68,34,59,70,61,33,65,56,58,67,69,71,43,42,79,16,35,17,62,38,29,54,72"},
    GoldenRun{"difficult_sample", false,
              "000900106050207040090000080000420870000301000043068000030000010020805030409002000",
              "Difficult puzzle",
              "378954126651287349294613587516429873982371465743568291835746912127895634469132758",
              "35,76,53,17,32,15,71,42,43,36,52,80,7,79,4,44,48,45,65,18,0,1,37,38,13,23,59,24,62,26,2,21"
              ",40,51,54,58,67,60,5,22,56,57,69,75,78,20,27,63,73,9,28,11,29"},
    GoldenRun{"chain_trial_clears_houses_1", false,
              "708000300000201000500000000040000026300080000000100090090600004000070500000000000",
              "Very difficult puzzle !",
              "728946315934251678516738249147593826369482157852167493293615784481379562675824931",
              "53,31,38,9,64,3,54,15,13,22,25,11,10,58,60,42,51,33,45,27,39,63,72,70,66,32,65,73,50,46,29"
              ",21,75,59,23,17,16,30,44,74,61,43,56,80,8,19,20,49,79,37,47,76,4,41,77,5,68,24,78,7,71,26,"
              "1"},
    GoldenRun{"chain_trial_clears_houses_2", false,
              "402100000050000078000300000070050006000000100000400000000067050200000400300000000",
              "Very difficult puzzle !",
              "432178569951624378786395214173952846549786132628413795814267953267539481395841627",
              "4,18,39,12,20,26,25,22,19,5,23,24,33,54,9,11,15,62,27,60,1,56,57,34,37,55,46,30,29,32,13,1"
              "4,76,66,65,71,67,40,38,47,70,77,74,75,73,64,49,68,79,80,78,7,8,44,36,41,45,51,52,50,6,43,5"
              "3"},
    GoldenRun{"chain_trial_clears_houses_3", false,
              "409000500000800002700300000000040700080000060010000000000600120500090000000000030",
              "Very difficult puzzle !",
              "429761583136859472758324691395246718284517369617938254943685127572193846861472935",
              "20,56,52,68,7,75,39,3,8,70,16,55,69,14,15,23,19,22,1,13,29,48,28,34,35,36,42,45,51,53,26,2"
              "4,25,27,32,38,44,49,50,54,78,72,10,47,66,30,4,58,77,59,41,80,71,62,11,5,40,74,65,73,64,76,"
              "9"},
    GoldenRun{"sudoku_x_sample", true,
              "600000847800046300002050000709000020020780039004600000500000000000100000000090003",
              "Easy puzzle",
              "695231847817946352432857916789513624126784539354629781561372498943168275278495163",
              "49,50,23,21,17,16,70,10,11,12,36,45,60,1,19,18,41,51,61,64,63,75,73,72,30,58,69,24,35,2,46"
              ",28,42,33,67,71,38,55,78,56,77,79,74,65,5,59,32,68,52,26,62,3,4,25,31,53,57"},
    GoldenRun{"sudoku_x_trial_keeps_only_valid_fills", true,
              "000084000000070810000000000000000100004800060005000034500007000000000203970000000",
              "Very difficult puzzle !",
              "317984526452673819869152347796435182134829765285761934528347691641598273973216458",
              "70,48,51,42,2,26,27,8,17,61,34,0,6,7,25,79,24,36,56,62,63,64,65,80,9,68,1,3,30,60,78,50,66"
              ",67,49,58,41,31,37,55,57,74,10,14,18,40,44,45,46,76,21,23,22,19,20,35,32,29,28,75,77,11,12"},
    GoldenRun{"sudoku_x_invalid_fill_is_not_a_solution", true,
              "000500000008600020500034000700000000000000000000100000260090014300000800900001000",
              "Not possible !",
              "100500000408610020500034001700400008600080000800100000260090014301000800980001000",
              "65,73,9,26,45,36,0,13,40,30,35"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same puzzle as the easy_sample golden run. It has 26 givens, so a full run must place 55
// cells.
const char* const kEasy =
    "080009040000500083053700000016200000000901000000008460000003670130005000020400030";

// The hint list is read from index 1 up to stepCount. Counting how often each cell appears catches
// both a cell placed twice and an open cell never placed.
TEST(Solve, EasyPuzzleEntersNoHigherTierAndListsEveryOpenCellOnce) {
    const EngineState s = Solved(kEasy, false);
    EXPECT_FALSE(s.tier2Entered || s.tier3Entered || s.tier4Entered);
    int givens = 0;
    std::array<int, 81> listed{};
    for (int cell = 0; cell < 81; ++cell) givens += s.givenFlags[cell] != 0;
    for (int i = 1; i <= s.stepCount; ++i) ++listed[s.solveOrder[i]];
    // With 26 givens, this holds only when exactly 55 steps were recorded.
    EXPECT_EQ(s.stepCount + givens, 81);
    // A given must never appear in the list, and each open cell must appear exactly once.
    for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(listed[cell], s.givenFlags[cell] != 0 ? 0 : 1) << cell;
}

TEST(Solve, ContradictoryOrEmptyGridsStallIntoNotPossible) {
    // Two 5s in cells 0 and 1 share row 0, so no solution exists. The 2 digits plus 79 zeros make
    // the full 81-cell text.
    const std::string clash = "55" + std::string(79, '0');
    // The empty grid has many solutions, yet it must end with the same grade as the contradictory
    // one.
    for (const std::string& puzzle : {clash, std::string(81, '0')}) {
        const EngineState s = Solved(puzzle, false);
        EXPECT_EQ(GradeOf(s), Grade::NotPossible);
        EXPECT_TRUE(s.tier4Entered) << "every tier is tried before the pass limit ends the run";
    }
}

// Entries 1 and 60 lie inside the cleared range and entry 61 just past it, so both sides of the
// boundary are pinned. A stale value beyond entry 60 survives the new run.
TEST(Solve, ANewRunClearsOnlyTheFirstSixtyHintEntries) {
    EngineState s = PuzzleGrid(std::string(81, '0'));
    s.solveOrder[1] = 5;
    s.solveOrder[60] = 6;
    s.solveOrder[61] = 7;
    Solve(s);
    EXPECT_EQ(s.solveOrder[1], 0);
    EXPECT_EQ(s.solveOrder[60], 0);
    EXPECT_EQ(s.solveOrder[61], 7);
}

}  // namespace
}  // namespace gridmoor
