// SPDX-License-Identifier: GPL-3.0-or-later
// The engines of the 4 × 4, 6 × 6, 12 × 12 and 16 × 16 grids: whole runs
// and the techniques and variations only they use.
#include <gtest/gtest.h>

#include <string>

#include "engine/solve.h"
#include "engine/techniques.h"
#include "engine_fixture.h"
#include "golden_run.h"

namespace gridmoor {
namespace {

using testing::ExpectGolden;
using testing::GoldenRun;
using testing::OnlyIn;
using testing::OpenGrid;
using testing::SetCandidates;
using testing::Solved;
using testing::Symbols;

// Whole runs, golden: grade, grid and hint order. The two 6 × 6 Sudoku X
// puzzles end with a repeated symbol on a diagonal when the trial keeps any
// full grid; the 35-character stored 6 × 6 entry leaves its last cell empty.
class KindGolden : public ::testing::TestWithParam<GoldenRun> {};

// Each GoldenRun holds a name, a flag set only on the two Sudoku X entries, the puzzle, the
// expected grade text, the solved grid and the hint order as cell indexes. In junior_easy_sample
// the puzzle 3042000000002003 has givens in cells 0, 2, 3, 12 and 15, so its hint order lists the
// other eleven cells, each once.
TEST_P(KindGolden, GradeGridAndHintOrder) { ExpectGolden(GetParam()); }

// Puzzle and grid strings give one character per cell, 0 for empty, with letters for values from
// 10 up. The lambda turns each case name into the test name. In mini_short_stored_entry the puzzle
// has no 36th character, so cell 35 starts empty, and 35 appears in the hint order like any other
// cell the run fills.
INSTANTIATE_TEST_SUITE_P(
    Engine, KindGolden,
    ::testing::Values(
    GoldenRun{"junior_easy_sample", false,
              "3042000000002003",
              "Easy puzzle",
              "3142423113242413",
              "1,5,6,4,10,9,11,14,13,8,7"},
    GoldenRun{"junior_level_one_sample", false,
              "2000000000041003",
              "Moderate difficulty",
              "2341413232141423",
              "10,9,8,14,13,4,2,7,3,6,1,5"},
    GoldenRun{"mini_easy_sample", false,
              "004010600000003601506400000002040300",
              "Moderate difficulty",
              "234516651234423651516423365142142365",
              "5,12,16,19,22,23,28,25,34,27,10,11,35,8,13,30,32,24,26,1,3,9,7,0"},
    GoldenRun{"mini_difficult_sample", false,
              "610003000000134005000000500010000004",
              "Difficult puzzle",
              "612543453126134265265431546312321654",
              "25,32,6,8,30,27,22,21,18,9,4,23,20,19,2,3,7,29,26,31,34,33,15,10,16,11"},
    GoldenRun{"mini_short_stored_entry", false,
              "00401006050021000000560000300004003",
              "Difficult puzzle",
              "524316361542216453435621153264642135",
              "5,14,23,22,18,30,28,19,35,16,10,15,17,29,0,1,3,11,6,27,25,32,24,8,33"},
    GoldenRun{"mini_x_trial_keeps_only_valid_fills_1", true,
              "005000400000050000210600000000000000",
              "Difficult puzzle",
              "165234432561654123213645321456546312",
              "12,3,25,8,31,1,0,7,14,28,35,20,30,4,5,16,17,22,23,27,33,24,9,15,10,11,26,29,34,32"},
    GoldenRun{"mini_x_trial_keeps_only_valid_fills_2", true,
              "000000002000040010000000000000000306",
              "Difficult puzzle",
              "136254452631643512521463364125215346",
              "15,12,22,14,20,9,17,23,21,31,0,28,7,30,25,3,4,2,11,19,18,27,24,32,6,1,26,10,34,5,29"},
    GoldenRun{"giant_easy", false,
              "C97010A00003402005000600A600203709000000A00000750060810540007014B00020A000A06950073B004000"
              "0850120380070000006000508C00010000060290000B520000C006",
              "Easy puzzle",
              "C97814A6B253412395CB768AA6B5283719C4B8C9A2436175326A81754B9C7514BC6923A82CA16954873B97463A"
              "B85C12538BC721A46964975B8C3A218A3C461295B71B52739AC846",
              "7,15,54,61,66,79,80,87,85,84,136,96,124,16,41,102,42,138,45,106,58,107,65,44,57,59,99,103,"
              "89,90,105,104,93,109,126,139,113,142,130,5,8,23,19,35,26,34,36,48,67,88,100,129,132,141,72"
              ",120,49,121,51,137,29,18,43,116,20,69,117,10,22,131,71,27,3,32,9,37,122,111,110,123,118,13"
              ",39,38,75,73"},
    GoldenRun{"giant_moderate", false,
              "000500C00090800700300500A009007001027A02B3900018000080A0207008001200A0C0000000B31600603000"
              "1090200170200580B000B60C00403049A000006C003C00005B0800",
              "Moderate difficulty",
              "231568CAB7948B479132C56AA6C95B7431827A62B39C5418149C85A62B73B8531247A9C6C28A79B31645653BC4"
              "189A2791742A6583BC57B6AC89423149A837216C5B3C21465B78A9",
              "67,124,131,134,109,74,123,28,53,114,44,117,34,108,130,62,125,50,126,69,22,57,135,119,143,1"
              "42,48,127,140,82,45,60,87,0,19,73,83,76,85,88,115,99,75,107,112,66,71,72,105,101,96,51,16,"
              "77,102,7,43,93,23,5,11,9,49,38,55,59,91,95,2,17,14,20,26,63,89,136,137,4,29,31,8,25,13,32,"
              "1"},
    GoldenRun{"giant_difficult", false,
              "403000B0A0C07A00081000B390B000C0080500007C0B0410BC130040070007000061000C000B060C0A000000B0"
              "307060006000200000109000060054C080A3500B000B4000820007",
              "Difficult puzzle",
              "453827B9A1C67AC6481592B391B26AC3487568597CAB3412BC135248679A27A43961B58C537B169C2A48842CB5"
              "3A7961A96184275C3B129ACB768354C687A3541B293B459182C6A7",
              "44,64,63,68,107,116,111,113,127,123,142,74,114,42,31,34,59,29,56,78,69,112,130,140,109,117"
              ",132,135,141,36,11,47,121,25,38,58,70,9,65,136,1,3,37,39,137,7,103,91,5,96,4,53,62,100,76,"
              "55,60,52,19,80,72,83,89,84,104,101,128,20,21,82,95,131,27,15,14,28,32,99,86,85,97,87,106,9"
              "3,105,16,73"},
    GoldenRun{"xl_moderate", false,
              "00096010E8F30G00F00DE0001090283600309800BC7000F0000B030500G0EC00EB60AF7C002053G000D000G000"
              "5F800409012600400700BF0G00103400000D90100A00500000002000G8000F000A006C90B730600008F500D003"
              "00B076000A0002EC0003000B010G3800G0A10240C00000100000CEA000000000000E07010248",
              "Moderate difficulty",
              "2C496A17E8F3DG5BFA7DEGCB15942836G53E98D2BC7614FA618BF345DAG2EC79EB64AF7C8D2953G173D2BEG9A1"
              "5F86C4C951268D4G37AEBF8GAF15346BEC7D9216CA4D58F3BEG92754G871EF29DA3B6C9EB7326AG4C8F51DDF23"
              "C9BG76154A8E42ECD7935F8B61AG38F6GBA1924DC7E5B7158426CEAG9FD3AD9G5CFE3761B248",
              "63,67,72,105,129,81,35,231,202,190,94,127,32,117,106,79,248,235,43,48,50,89,112,243,83,211"
              ",93,124,108,109,206,80,88,85,114,115,227,150,87,84,244,45,120,121,191,192,224,240,204,222,"
              "250,161,14,223,33,49,174,44,57,145,175,177,96,2,0,98,178,144,130,187,25,200,180,59,123,139"
              ",27,56,12,122,170,238,241,62,15,23,47,21,17,22,245,1,213,18,225,221,252,237,219,75,143,73,"
              "236,181,239,149,7,167,186,5,165,148,152,230,197,228,39,38,103,135,154,169,168,188,183,196,"
              "229,52,133,54,102,138,140,157,132,156,141,137,136,153,198,201,210,242,246,216"},
    GoldenRun{"xl_difficult", false,
              "00F00000D40000052A500000701E0GF0140E070G20000080B0900E60A08G700D0700GA000001065C0G40901E0A"
              "050800A0E06050G7B0040000B000004C200A0000040B0000A09037001F00060D00BE000B0000G706F00C003900"
              "40FA10E7000042GB0690000057000070020F00030D0E0F800100000A00G00E000G7DC1060000",
              "Difficult puzzle",
              "G8F7A329D46CE1B52A56D4B8731ECGF914DEF7CG295BA386B39C1E65AF8G724DD738GA4BFE91265CFG429C1E6A"
              "35D87BACE16852G7BD349F96B57FD34C28GAE1ED64CB815GA29F37751F29368DC4BEAG8B2AE5G736F91CD439CG"
              "4DFA1BE7856242GB369CE8DF571A617982AFB5G34DCECF8D51E4927A6BG35EA3BG7DC146F928",
              "94,95,116,141,144,185,234,3,179,21,88,124,189,159,0,62,137,233,218,126,158,12,250,155,202,"
              "90,74,118,181,107,174,103,111,178,252,129,108,49,172,175,51,1,5,38,145,149,154,165,28,119,"
              "136,42,10,11,43,217,171,139,57,130,199,206,19,20,34,36,132,224,227,64,80,97,85,117,23,7,20"
              "3,92,222,127,99,72,76,110,135,209,208,22,71,73,83,101,113,123,162,163,201,200,242,67,231,5"
              "5,220,188,44,190,255,207,47,66,70,191,243,240,211,228,230,232,216,236,253,41,115,112,128,1"
              "64,196,237,254,244,160,150,168,152,25,45,14,239,31,148,134,212,214,4,61,52,6,13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxPassByValues, LeavesCandidatesAloneWhereTheSymbolIsPlaced) {
    EngineState s = OpenGrid(false, Kind::Mini);
    Place(s, 0, 3, {});  // 3 stays a candidate of the rest of box 0
    // Cell 1 shares row 0 with the placed 3 and cell 8 lies in row 1, column 2. This pass keeps 3
    // as a candidate in both, so a symbol already placed in a box is not cleared from that box's
    // other cells here.
    BoxPassByValues(s);
    EXPECT_TRUE(HasCandidate(s, 1, 3));
    EXPECT_TRUE(HasCandidate(s, 8, 3));
    // The house scan's own box pass, run on the same state, does clear 3 from cell 1.
    HouseScanBoxes(s);
    EXPECT_FALSE(HasCandidate(s, 1, 3)) << "unlike the box pass of the house scan";
}

TEST(CandidateHiddenSingles, PlacesTheOnlyCandidateCellOfAHouse) {
    EngineState s = OpenGrid(false, Kind::Junior);
    // Symbol 2 is left as a candidate of row 1 only at cell 6, which is row 1, column 2 of the 4 ×
    // 4 grid, so it is a hidden single there.
    OnlyIn(s, s.g().rowHouse(1), 2, {6});
    CandidateHiddenSingles(s);
    EXPECT_EQ(s.gridValues[6], 2);
    // The placement is recorded at index 1 of solveOrder.
    EXPECT_EQ(s.solveOrder[1], 6);
    // Placing the single also strips 2 from its peers: cell 14 lower down column 2, and cell 3 in
    // the same box.
    EXPECT_FALSE(HasCandidate(s, 14, 2)) << "column 2";
    EXPECT_FALSE(HasCandidate(s, 3, 2)) << "box 1";
}

TEST(AnyCandidateTrial, TriesEveryCandidateAndKeepsTheFirstValidFill) {
    // One empty cell whose true value is its fourth candidate: 1, 2 and 3
    // each fill the grid with a repeated symbol and are put back.
    const std::string solution = "123456456123231564564231312645645312";
    std::string puzzle = solution;
    // Cell 3 is row 0, column 3, and clearing it leaves a puzzle with exactly one gap.
    puzzle[3] = '0';
    EngineState s = testing::PuzzleGrid(puzzle);
    SetCandidates(s, 3, "1234");
    AnyCandidateTrial(s);
    // The grid equals the solution in every cell, so none of the three rejected fills left
    // anything behind.
    EXPECT_EQ(GridText(s), solution);
    // The whole trial counts as a single step, however many candidates it tried.
    EXPECT_EQ(s.stepCount, 1);
}

TEST(NakedSubsetsXL, SearchesRowsForPairsAndTriplesOnly) {
    // The same quad, once across row 0 and once down column 0, one cell in
    // each of four boxes.
    for (bool inRow : {true, false}) {
        EngineState s = OpenGrid(false, Kind::XL);
        // Step 4 puts the cells at 0, 4, 8 and 12 along row 0, one per box across. Step 64, four
        // rows of 16, puts them at 0, 64, 128 and 192 down column 0.
        const int step = inRow ? 4 : 64;
        // The four cells hold {1,2}, {2,3}, {3,4} and {1,2,3,4}. That makes four cells sharing
        // four symbols, a quad, with no pair or triple among them.
        for (auto [i, symbols] : {std::pair{0, "12"}, {1, "23"}, {2, "34"}, {3, "1234"}})
            SetCandidates(s, i * step, symbols);
        NakedSubsetsXL(s);
        // Cell 15 ends row 0, and cell 240 (15 × 16) is row 15 of column 0. Each shares the line
        // of the quad but is not one of its cells.
        const int other = inRow ? 15 : 240;
        // Only the column search removes the quad's symbols, here from cell 240. Rows are searched
        // for pairs and triples alone, so cell 15 keeps at least one of 1 to 4.
        EXPECT_EQ((s.candidates[other] & Symbols("1234")) == 0, !inRow);
    }
}

TEST(HouseScan, FindsAHiddenSingleInTheLastBoxOfTheGiantGrid) {
    // 5s in rows 9 and 10 and columns 8, 9, 10 leave cell 143 for box 11.
    std::string puzzle(144, '0');
    // Cell 108 is row 9, column 0 and cell 124 is row 10, column 4. Cells 8, 45 and 82 put a 5 in
    // columns 8, 9 and 10 at rows 0, 3 and 6. Cell 143 is row 11, column 11, the box-11 cell none
    // of these lines reaches.
    for (int cell : {108, 124, 8, 45, 82}) puzzle[cell] = '5';
    EngineState s = testing::PuzzleGrid(puzzle);
    HouseScanBoxes(s);
    EXPECT_EQ(s.gridValues[143], 5);
}

TEST(BivalueTrialXL, TakesTheSecondValueUntriedOnceTheFirstIsRefuted) {
    EngineState s = OpenGrid(false, Kind::XL);
    SetCandidates(s, 0, "38");
    SetCandidates(s, 1, "3");  // emptied by 3 at cell 0
    // Trying 3 at cell 0 empties cell 1, whose only candidate is 3. That refutes 3, so 8 is placed
    // without a trial of its own.
    BivalueTrialXL(s);
    EXPECT_EQ(s.gridValues[0], 8);
    EXPECT_EQ(s.gridValues[1], 0) << "no propagation follows the second value";
    // The whole bivalue trial is counted as one step.
    EXPECT_EQ(s.stepCount, 1);
}

TEST(Solve, StalledLargeAndSmallGridsEndNotPossible) {
    for (Kind kind : {Kind::Junior, Kind::Mini, Kind::Giant, Kind::XL}) {
        const int cells = GeometryOf(kind).cells;
        // Two 1s side by side in cells 0 and 1 break row 0. The rest is zeros up to the kind's
        // cell count (16 on 4 × 4), so each grid has full size but cannot be completed.
        const std::string clash = "11" + std::string(cells - 2, '0');
        EXPECT_EQ(GradeOf(Solved(clash, false)), Grade::NotPossible) << cells;
    }
}

}  // namespace
}  // namespace gridmoor
