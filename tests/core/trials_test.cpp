// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/techniques.h"
#include "engine_fixture.h"

namespace gridmoor {
namespace {

using testing::OpenGrid;
using testing::SetCandidates;
using testing::SolveOrderOf;
using ::testing::ElementsAre;

// Compares every field a trial writes: grid values, candidates, fill count, step count and solve
// order. A technique that finds nothing must leave all five as they were, so even a bare
// step-count bump fails the test.
void ExpectUnchanged(const EngineState& s, const EngineState& before) {
    EXPECT_EQ(s.gridValues, before.gridValues);
    EXPECT_EQ(s.candidates, before.candidates);
    EXPECT_EQ(s.fillCount, before.fillCount);
    EXPECT_EQ(s.stepCount, before.stepCount);
    EXPECT_EQ(s.solveOrder, before.solveOrder);
}

TEST(BivalueTrial, KeepsTheSecondValueWhenTheFirstLeadsToAContradiction) {
    // 0 = {3,8}; 3 there would leave its row neighbour 1 = {3} empty.
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "38");
    SetCandidates(s, 1, "3");
    BivalueTrial(s);
    EXPECT_EQ(s.gridValues[0], 8);
    EXPECT_EQ(s.gridValues[1], 3) << "the kept trial keeps its consequences";
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(0, 1));
}

// Neither 3 nor 8 at cell 0 runs into a contradiction here, so both trials stay open and the trial
// must keep nothing.
TEST(BivalueTrial, TwoOpenTrialsLeaveEverythingAsItWas) {
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "38");
    Place(s, 80, 1, {});
    s.candidates[80] = 0;
    // The copy is taken after all setup, so only what BivalueTrial itself does is compared.
    const EngineState before = s;
    BivalueTrial(s);
    ExpectUnchanged(s, before);
}

// `name` becomes the instance's test name through the lambda passed to INSTANTIATE_TEST_SUITE_P;
// `secondRefuted` decides whether cell 9 is narrowed to {3}.
struct TrivalueCase {
    const char* name;
    bool secondRefuted;
};

class TrivalueTrialCases : public ::testing::TestWithParam<TrivalueCase> {};

TEST_P(TrivalueTrialCases, KeepsTheThirdValueOnlyWhenBothOthersFail) {
    // 0 = {2,3,8}: 2 there empties its row neighbour 1 = {2}; 3 there
    // empties its column neighbour 9 = {3}, when 9 is so narrowed.
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "238");
    SetCandidates(s, 1, "2");
    if (GetParam().secondRefuted) SetCandidates(s, 9, "3");
    const EngineState before = s;
    TrivalueTrial(s);
    if (GetParam().secondRefuted) {
        EXPECT_EQ(s.gridValues[0], 8);
        EXPECT_EQ(s.solveOrder[1], 0);
    } else {
        // With cell 9 left open, only 2 is refuted and two values remain, so the trial keeps
        // nothing.
        ExpectUnchanged(s, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, TrivalueTrialCases,
                         ::testing::Values(TrivalueCase{"both_refuted", true}, TrivalueCase{"second_open", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChainTrial, RefutedChainGivesTheStartCellItsSecondValue) {
    // From 0 = {1,2}: 0(1), 1(3), 2(4). Writing 4 at 2 clears 4 from row 0,
    // so 3 = {4} is left without a candidate.
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "12");
    SetCandidates(s, 1, "13");
    SetCandidates(s, 2, "34");
    SetCandidates(s, 3, "4");
    ChainTrial(s);
    // Only the start cell enters the solve order; the chain's trial values at cells 1 and 2 are
    // dropped, leaving them empty.
    EXPECT_THAT(SolveOrderOf(s), ElementsAre(0));
    EXPECT_EQ(s.gridValues[0], 2);
    EXPECT_EQ(s.gridValues[1], 0);
    EXPECT_EQ(s.gridValues[2], 0);
}

// Here 0(1) forces 1(3), and only cell 2 = {3} would then be emptied; the trial does not try a
// chain that short, so nothing changes.
TEST(ChainTrial, TwoStepChainsAreNotTried) {
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "12");
    SetCandidates(s, 1, "13");
    SetCandidates(s, 2, "3");  // refutes the chain, were it tried
    const EngineState before = s;
    ChainTrial(s);
    ExpectUnchanged(s, before);
}

}  // namespace
}  // namespace gridmoor
