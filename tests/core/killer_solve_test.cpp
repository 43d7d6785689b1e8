// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the killer engine: golden runs of stored layouts and of
// layouts that show the engine's mends (grade, grid and hint order), and
// generated layouts with a unique solution, on which no run may place a
// value that differs from the solution.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "killer/layout_maker.h"
#include "killer_fixture.h"
#include "slow_build.h"

namespace gridmoor {
namespace {

// One pinned run. The grid and solution are 81 digit characters with '0' for an empty cell, the
// grade is the text GradeText gives, and the order is cell numbers joined by commas.
struct KillerGoldenRun {
    const char* name;
    const char* shapes;
    const char* totals;
    const char* grade;
    const char* grid;      // as the run leaves it
    const char* solution;  // the layout's only solution
    // This is empty when the run placed nothing, as in the run graded not possible.
    const char* order;
};

// gtest prints a failing parameter through this, so messages show the run's name instead of its
// bytes.
std::ostream& operator<<(std::ostream& out, const KillerGoldenRun& run) { return out << run.name; }

std::string GridOf(const KillerState& k) {
    std::string text;
    for (int cell = 0; cell < kKillerCells; ++cell) text += static_cast<char>('0' + k.grid.gridValues[cell]);
    return text;
}

// solveOrder counts from 1 up to stepCount. Entries past stepCount, such as one left behind by a
// placement that was taken back, are not listed. Commas go only between cells, with none at the
// end.
std::string OrderOf(const KillerState& k) {
    std::string text;
    for (int i = 1; i <= k.grid.stepCount; ++i) text += (i > 1 ? "," : "") + std::to_string(k.grid.solveOrder[i]);
    return text;
}

// Cells holding a value other than the solution's.
std::vector<int> WrongCells(const std::string& grid, const std::string& solution) {
    std::vector<int> wrong;
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (grid[cell] != '0' && grid[cell] != solution[cell]) wrong.push_back(cell);
    return wrong;
}

// The six layouts stored at fixed places, then one layout for each wrong
// deduction a literal reading of the techniques makes (the last word of
// each name says which rule is mended).
const KillerGoldenRun kGoldenRuns[] = {
    {"easy_1",
     "31D212523B2333343443444E37234333445272444124331212123EE333312444444E1DD2121241212",
     "14,12,17,12,8,16,5,13,7,22,17,4,18,11,10,4,14,14,11,13,3,17,12,15,6,12,16,11,8,23,16,3,14,7,",
     "Easy puzzle",
     "243589716569371482187264359795632148836415927421897563358746291614923875972158634",
     "243589716569371482187264359795632148836415927421897563358746291614923875972158634",
     "2,4,5,49,48,24,33,28,19,45,32,1,3,46,47,74,75,31,40,44,51,50,41,42,52,61,53,62,55,64,57,66,60,59"
     ",73,72,76,77,78,68,80,79,6,10,37,25,35,38,29,39,30,43,34,58,67,69,70,71,26,16,7,15,13,22,14,23,1"
     "7,8,0,20,11,21,12,27,36,54,63,65,56,9,18"},
    {"easy_168",
     "12121D6121DD21241235212521244312E3331D8524E4E3318334344412443723335234124444181D2",
     "11, 15, 22, 3, 20, 12, 7, 11, 8, 8, 19, 13, 22, 9, 8, 12, 23, 19, 13, 8, 17, 11, 6, 13, 7, 4, 16"
     ", 9, 8, 17, 13, 21,",
     "Moderate difficulty",
     "657843912982175643413629785749362158238951476561487329826794531394518267175236894",
     "657843912982175643413629785749362158238951476561487329826794531394518267175236894",
     "15,25,26,52,60,69,78,7,8,61,62,16,17,46,55,50,59,56,57,54,45,58,49,68,14,13,53,5,4,6,76,77,24,72"
     ",63,79,80,70,71,73,64,74,65,75,0,1,2,3,21,22,18,27,23,12,29,43,34,39,67,66,9,36,11,10,38,37,40,3"
     "1,30,32,41,51,44,35,20,19,28,47,48,33,42"},
    {"moderate_1",
     "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244",
     "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,",
     "Moderate difficulty",
     "859317642473682915612549738364758129728196453195423876586271394941835267237964581",
     "859317642473682915612549738364758129728196453195423876586271394941835267237964581",
     "60,59,50,3,33,69,46,55,45,54,39,4,52,61,62,53,78,67,68,8,7,42,51,41,56,74,80,71,5,6,1,27,18,47,5"
     "7,29,38,35,44,48,49,58,63,72,65,66,75,70,79,76,77,14,0,2,11,20,19,21,30,25,16,26,17,24,15,32,23,"
     "36,9,10,37,28,43,34,64,73,12,13,22,31,40"},
    {"moderate_172",
     "521DD216341D21D24E523165D2E4372441641852523431643E3E1837244E412B21D241D241DD21212",
     "7, 18, 23, 16, 14, 19, 23, 19, 18, 10, 10, 16, 13, 26, 9, 23, 16, 3, 19, 24, 15, 10, 11, 25, 14,"
     " 4,",
     "Moderate difficulty",
     "429531867173486592685972314918624753362758149754193286531249678896317425247865931",
     "429531867173486592685972314918624753362758149754193286531249678896317425247865931",
     "60,78,77,72,6,1,68,25,80,79,45,5,70,35,26,0,9,52,54,61,62,71,69,8,17,7,16,24,15,23,32,28,33,34,4"
     "3,55,56,46,57,48,59,50,65,66,67,37,36,41,44,53,51,42,58,14,13,38,49,40,76,4,10,11,12,22,30,31,21"
     ",39,47,75,3,2,19,20,29,27,18,63,64,73,74"},
    {"difficult_1",
     "1D631635616443E4783E56E41D6E47843524E1D258E124352434563E456E1A8476B8E563124418784",
     "24,13,20,11,20,12,13,23,14,19,19,28,18,9,33,18,31,26,4,19,11,11,9,",
     "Very difficult puzzle !",
     "984612573513749682726538149841263795295471836637985421372154968169827354458396217",
     "984612573513749682726538149841263795295471836637985421372154968169827354458396217",
     "35,50,46,55,56,71,80,0,38,37,39,47,48,18,32,51,59,33,34,42,66,74,64,65,1,36,67,58,68,41,40,49,45"
     ",27,31,30,21,76,77,4,5,6,15,8,12,3,44,43,60,62,61,2,11,7,9,72,73,13,22,20,29,28,19,10,25,23,14,2"
     "6,24,70,78,69,79,52,53,16,17,54,63,57,75"},
    {"difficult_180",
     "123335233524EE45CE456EE37CE3784E724EE1D241D64E52565643441A8785C1D2561DA81D2781DD2",
     "13, 9, 14, 25, 7, 32, 27, 7, 24, 23, 24, 19, 16, 10, 32, 25, 28, 8, 21, 19, 22,",
     "Very difficult puzzle !",
     "856374291423591687197268435735416928984723156612859374279645813341987562568132749",
     "856374291423591687197268435735416928984723156612859374279645813341987562568132749",
     "67,66,48,23,28,29,60,56,63,19,20,47,6,27,46,55,54,39,10,65,64,74,38,37,1,0,73,72,40,44,53,33,32,"
     "36,45,52,49,51,50,59,41,21,12,4,16,34,35,61,62,77,68,78,80,79,71,13,24,25,70,69,7,15,26,17,8,9,1"
     "8,2,11,14,5,3,30,22,31,42,43,75,76,57,58"},
    {"trial_pair_count_counts_placed_values",
     "331D9D233E4124124E431DDD2345831D23764185967241237A83121243334121234E4312127241812",
     "11,5,31,16,14,10,13,27,24,21,17,11,9,34,6,5,13,10,13,9,17,12,8,6,12,17,14,16,4,",
     "Very difficult puzzle !",
     "619384275348257691275691348937416582864925137152738964583179426421863759796542813",
     "619384275348257691275691348937416582864925137152738964583179426421863759796542813",
     "37,43,79,80,65,56,47,74,60,51,75,77,15,14,16,7,59,68,11,12,57,66,58,67,76,69,78,70,71,48,61,62,3"
     "4,52,53,19,25,26,18,36,50,49,54,55,63,64,73,72,24,6,28,27,45,46,9,0,3,5,4,2,13,20,17,8,10,1,23,2"
     "1,22,31,35,44,30,32,39,41,40,33,42,29,38"},
    {"cage_trial_keeps_the_assumed_value",
     "5612312567AD2E1DA81233E3312334444433EB21D21CE4433333441244E441259D2E1D96781241278",
     "23,7,27,9,35,13,13,10,10,15,7,11,22,18,18,13,10,4,14,12,8,13,11,36,22,11,13,",
     "Very difficult puzzle !",
     "485276391231598467679431825124689753356742189798315246942157638867923514513864972",
     "485276391231598467679431825124689753356742189798315246942157638867923514513864972",
     "39,40,41,29,20,47,56,33,24,51,60,32,23,48,57,49,50,58,59,31,22,30,21,68,77,78,75,74,66,2,3,12,11"
     ",38,65,45,46,55,54,18,19,28,37,9,0,63,69,72,15,6,5,42,14,1,10,27,36,43,44,62,61,35,53,34,52,71,2"
     "6,25,16,7,80,79,70,4,13,8,17,64,73,67,76"},
    {"full_trial_keeps_the_assumed_value",
     "56523123378437234431D816E164352347241841G235231634184372E725D24334164356441241878",
     "24,14,14,14,12,9,14,16,13,16,15,14,14,29,17,19,9,18,19,6,14,13,10,10,11,26,15,",
     "Not possible !",
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000",
     "287315946954267183613849752745193628198652437362478591429786315871534269536921874",
     ""},
    {"different_digits_only_where_they_must_differ_trial",
     "31231D252761852583376341834E344312724721G216316124334E345234764458185276181D24124",
     "31,12,12,14,31,11,17,11,13,11,24,25,9,13,17,12,3,11,29,6,31,18,13,14,17,",
     "Very difficult puzzle !",
     "975682413862431579314579628693817245287945136451263897539128764148796352726354981",
     "975682413862431579314579628693817245287945136451263897539128764148796352726354981",
     "72,45,47,48,57,54,63,80,74,55,46,2,1,38,69,50,59,68,77,73,25,32,33,30,21,28,37,29,35,34,11,44,49"
     ",53,62,51,52,56,64,65,71,8,75,76,78,79,14,20,23,26,17,27,36,18,31,39,66,40,41,42,43,58,67,70,4,5"
     ",6,9,0,10,19,12,3,7,16,22,13,24,15,60,61"},
    {"different_digits_only_where_they_must_differ_bounds",
     "1D2331D2331244356E7D21D8B84331D234124419DA23312341D24435C5D21D6E7843312441D2441D2",
     "18,15,8,14,7,16,11,19,33,11,10,15,36,9,6,8,5,28,20,17,16,25,12,15,7,11,13,",
     "Difficult puzzle",
     "891723564247865391365914872532497618678132945419658723923571486186349257754286139",
     "891723564247865391365914872532497618678132945419658723923571486186349257754286139",
     "5,33,47,51,42,75,35,34,6,7,1,27,36,48,28,37,32,29,38,52,43,53,44,8,3,12,4,13,15,24,25,16,49,50,6"
     "1,0,2,41,78,10,11,46,45,9,18,17,26,14,58,64,74,73,76,67,55,19,20,40,39,23,69,70,60,79,80,71,62,2"
     "2,21,31,30,65,56,72,77,68,54,63,59,66,57"},
    {"innie_outie_sums_need_differing_outies",
     "1633312163E4E41234E43E1218343441DD2E1GDD21D2E34331DD2EE34E121644E3E31243184441218",
     "22,11,19,16,10,12,14,4,19,3,9,27,36,17,19,16,15,22,25,15,7,18,13,9,9,11,7,",
     "Difficult puzzle",
     "345698217986271354172345689491823576753469821628157493217534968864912735539786142",
     "345698217986271354172345689491823576753469821628157493217534968864912735539786142",
     "38,39,40,27,29,20,44,28,48,5,6,14,15,26,30,35,62,53,46,49,22,23,7,79,12,51,59,58,31,70,32,43,41,"
     "42,50,52,68,69,78,77,71,80,76,67,24,33,34,60,61,66,21,3,25,16,56,47,45,57,75,63,54,18,9,19,37,36"
     ",55,73,1,2,11,8,17,10,0,72,64,13,4,65,74"},
    {"box_group_outies_raise_by_one_over_a_shared_cell",
     "1D21DD21616125923E37D2783444335618163447G6334725278443334561D64E41A81272721DD21D2",
     "15,20,24,22,6,21,10,16,14,14,14,42,18,7,10,7,9,13,20,4,26,26,12,23,12,",
     "Difficult puzzle",
     "582937164361584279974216835758362491196745328243198756435829617617453982829671543",
     "582937164361584279974216835758362491196745328243198756435829617617453982829671543",
     "18,27,24,47,53,62,33,48,56,32,36,42,51,17,43,52,44,35,34,38,29,28,37,26,59,68,69,60,78,64,55,65,"
     "74,50,49,3,61,57,71,70,72,73,45,46,54,63,21,12,11,30,31,75,39,58,41,40,6,15,2,20,0,1,13,67,66,9,"
     "4,5,7,8,79,80,16,25,22,23,14,76,77,10,19"},
};

// A value-parameterized suite with no setup of its own; each instance takes one KillerGoldenRun.
class KillerGolden : public ::testing::TestWithParam<KillerGoldenRun> {};

TEST_P(KillerGolden, GradeGridAndHintOrder) {
    const KillerGoldenRun& run = GetParam();
    // LayoutState only EXPECTs a clean read, so a bad text still goes on to run and fails again in
    // the checks below.
    KillerState k = testing::LayoutState(run.shapes, run.totals);
    SolveKiller(k);
    EXPECT_EQ(GradeText(KillerGradeOf(k)), run.grade);
    EXPECT_EQ(GridOf(k), run.grid);
    // This holds even if the pinned grid is rewritten. For the run left all zeros, this is its
    // only link to the solution.
    EXPECT_EQ(WrongCells(GridOf(k), run.solution), std::vector<int>{});
    EXPECT_EQ(OrderOf(k), run.order);
}

// gtest accepts only letters, digits and underscores in parameter names, which is why every run
// name is written with underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, KillerGolden, ::testing::ValuesIn(kGoldenRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// Each total is followed by a comma, matching the trailing comma of the stored totals texts.
std::string Totals(const std::vector<int>& totals) {
    std::string text;
    for (int t : totals) text += std::to_string(t) + ",";
    return text;
}

// Cages that cannot hold their totals are no reason to read or write out
// of bounds (the sanitizer build runs these): the run ends unsolved.
TEST(KillerImpossibleTotals, EndNotPossible) {
    std::vector<int> singles(81);
    // The value of a cell at row r and column c is (c + 3r + r/3) mod 9 + 1. For example, cell 0
    // gives 1, cell 9 gives (0+3+0) mod 9 + 1 = 4, and cell 27 gives (0+9+1) mod 9 + 1 = 2. Each
    // row, column and box then holds 1 to 9 once, so each one-cell cage gets a total that is
    // otherwise possible.
    for (int cell = 0; cell < 81; ++cell) singles[cell] = (cell % 9 + cell / 9 * 3 + cell / 27) % 9 + 1;
    std::vector<int> twelve = singles, fortyFive = singles;
    // Cell 40 is the middle cell. Twelve cannot be one digit, so only this cage is impossible.
    twelve[40] = 12;
    fortyFive[0] = 45;
    // The first total belongs to the ten-cell cage and is followed by the singles from cell 10 on,
    // so 1 + 71 = 72 totals for 72 cages.
    std::vector<int> tenCells = {45};  // row 0 and the cell below its first
    tenCells.insert(tenCells.end(), singles.begin() + 10, singles.end());
    // One shape string for the ten-cell cage, then 71 one-cell shapes for cells 10 to 80.
    const std::string rowAndOne = "5DDDDDDD24" + std::string(71, 'F');
    struct Case {
        const char* name;
        std::string shapes, totals;
    } cases[] = {
        {"a one-cell cage of 12", std::string(81, 'F'), Totals(twelve)},
        {"a one-cell cage of 45", std::string(81, 'F'), Totals(fortyFive)},
        {"a cage of ten cells", rowAndOne, Totals(tenCells)},
        {"totals adding up to 404", "1DDDDDDD2" + std::string(72, 'F'),
         Totals([&] {
             // Row 0 as a single cage of 44 cannot hold 1 to 9, whose sum is 45, and the totals
             // now add up to 405 − 1 = 404.
             std::vector<int> t = {44};
             t.insert(t.end(), singles.begin() + 9, singles.end());
             return t;
         }())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KillerState k = testing::LayoutState(c.shapes, c.totals);
        SolveKiller(k);
        // Each case must end graded not possible, after a run that stays within the grid's bounds.
        EXPECT_EQ(KillerGradeOf(k), Grade::NotPossible);
    }
}

// A full grid that keeps every house but breaks a cage is no solution.
TEST(KillerSolved, NeedsEveryCageToHoldItsTotal) {
    // The first golden run, whose run grid equals its solution.
    const KillerGoldenRun& run = kGoldenRuns[0];
    KillerState k = testing::LayoutState(run.shapes, run.totals);
    // Every cell is placed through the recording call, so the grid is full before the swap.
    for (int cell = 0; cell < kKillerCells; ++cell) PlaceRecorded(k.grid, cell, run.solution[cell] - '0', {});
    EXPECT_TRUE(KillerIsSolved(k));
    // Rows 0 and 1 swapped: the houses still hold every digit once.
    for (int c = 0; c < 9; ++c) {
        // WriteValue overwrites the value without adding to the solve order.
        WriteValue(k.grid, c, run.solution[9 + c] - '0');
        WriteValue(k.grid, 9 + c, run.solution[c] - '0');
    }
    EXPECT_TRUE(HousesAreValid(k.grid));
    EXPECT_FALSE(KillerIsSolved(k));
}

#ifdef GRIDMOOR_SLOW_BUILD
// The sanitizer build checks fewer unique layouts so the test stays short.
constexpr int kLayouts = 12;
#else
constexpr int kLayouts = 200;
#endif

// Generated layouts with a unique solution (small cages and larger): a run
// places only the solution's values, a completed grid is the solution, and
// the hint order lists each placed cell once.
TEST(KillerProperty, RunsOnUniqueLayoutsPlaceOnlyTheSolution) {
    // Two cage-size weightings, used in turn by the parity of the attempt number.
    const CageSizeWeights weights[] = {{0, 1, 8, 4, 2, 1, 0, 0, 0, 0}, {0, 1, 4, 5, 4, 2, 1, 0, 0, 0}};
    // A fixed seed makes the sequence of generated layouts, and so every failure, repeatable.
    std::mt19937_64 rng(2027);
    int unique = 0, completed = 0;
    // The loop ends only after kLayouts unique layouts have been found. The attempt count i has no
    // bound of its own.
    for (int i = 0; unique < kLayouts; ++i) {
        const MadeLayout made = MakeRandomLayout(rng, weights[i % 2]);
        KillerState k = testing::LayoutState(made.shapes, made.totals);
        const KillerSolutions found = CountKillerSolutions(k.cages, 2, 20000);
        // Layouts with no solution, with several, or where the search gave up within 20000 nodes
        // are skipped and not counted.
        if (found.count != 1 || found.gaveUp) continue;
        ++unique;
        SolveKiller(k);
        SCOPED_TRACE(made.shapes + "\t" + made.totals);
        std::string solution;
        for (int v : made.solution) solution += static_cast<char>('0' + v);
        // The trace names the layout's text, and ASSERT ends the whole test at the first layout
        // with a misplaced value.
        ASSERT_EQ(WrongCells(GridOf(k), solution), std::vector<int>{});
        std::set<int> listed;
        for (int i = 1; i <= k.grid.stepCount; ++i) listed.insert(k.grid.solveOrder[i]);
        int filled = 0;
        for (int cell = 0; cell < kKillerCells; ++cell) filled += k.grid.gridValues[cell] != 0;
        // fillCount must equal the number of non-empty cells even when the run ends unsolved.
        EXPECT_EQ(k.grid.fillCount, filled);
        // An unsolved run has passed the value and fill checks but skips the completeness ones.
        if (KillerGradeOf(k) == Grade::NotPossible) continue;
        ++completed;
        EXPECT_EQ(k.grid.stepCount, kKillerCells);
        // With 81 steps recorded and 81 distinct cells listed, no cell appears twice in the hint
        // order.
        EXPECT_EQ(listed.size(), std::size_t(kKillerCells));
    }
    // The ratio is only reported and never checked.
    std::cout << "completed " << completed << " of " << unique << " unique layouts\n";
}

}  // namespace
}  // namespace gridmoor
