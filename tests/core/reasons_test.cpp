// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reasons.h"

#include <gtest/gtest.h>

#include "engine/solve.h"
#include "engine/techniques.h"
#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::AddCage;
using testing::OnlyIn;
using testing::OpenGrid;
using testing::OpenKiller;
using testing::SetCandidates;

// The reasons text (as --explain prints it) of a whole run from a grid
// whose candidates were narrowed by hand.
std::string ExplainedRun(EngineState s) {
    ReasonLog log;
    s.reasons = &log;
    ClearTierFlags(s);
    Solve(s);
    return ReasonsText(s, log);
}

struct HandCase {
    const char* name;
    Kind kind;
    bool sudokuX;
    void (*narrow)(EngineState& s);
    const char* reasons;  // the first of them
};

std::ostream& operator<<(std::ostream& out, const HandCase& c) { return out << c.name; }

class FirstReasons : public ::testing::TestWithParam<HandCase> {};

TEST_P(FirstReasons, AreTheTechniquesThatPlacedAndMadeRoom) {
    const HandCase& c = GetParam();
    EngineState s = OpenGrid(c.sudokuX, c.kind);
    c.narrow(s);
    EXPECT_TRUE(ExplainedRun(s).starts_with(c.reasons)) << ExplainedRun(s);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FirstReasons,
    ::testing::Values(
        // Row 1 (house 0) holds 3 only in cell 2, which takes 3 from its
        // column and box: then column 4 holds 3 only in cell 11, as cell 15
        // has just 2 left.
        HandCase{"junior", Kind::Junior, false,
                 [](EngineState& s) {
                     OnlyIn(s, 0, 3, {2});
                     SetCandidates(s, 15, "2");
                 },
                 "hidden-single:row:1,hidden-single:column:4,naked-single"},
        // Row 3 holds 5 only in cell 14. Row 1 holds 3 only in cells 0 and 1
        // of box 1, so 3 leaves cell 8 = {3, 4}: a naked single after them.
        HandCase{"mini", Kind::Mini, false,
                 [](EngineState& s) {
                     OnlyIn(s, 2, 5, {14});
                     OnlyIn(s, 0, 3, {0, 1});
                     SetCandidates(s, 8, "34");
                 },
                 "hidden-single:row:3,naked-single/locked-candidates:row:1"},
        // Row 4 holds 7 only in cell 30; cell 80 has 5 left. Box 1 holds 4
        // only in cells 0 and 1 (row 1), so 4 leaves cell 8 = {4, 6}.
        HandCase{"classic", Kind::Classic, false,
                 [](EngineState& s) {
                     OnlyIn(s, 3, 7, {30});
                     SetCandidates(s, 80, "5");
                     OnlyIn(s, 18, 4, {0, 1});
                     SetCandidates(s, 8, "46");
                 },
                 "hidden-single:row:4,naked-single,naked-single/locked-candidates:box:1"},
        // Cell 10 lies on the main diagonal with 8 left.
        HandCase{"classic_x", Kind::Classic, true, [](EngineState& s) { SetCandidates(s, 10, "8"); },
                 "naked-single:diagonal:1"},
        // Column 2 (house 13) holds 9 only in cell 25; cell 143 has 1 left.
        HandCase{"giant", Kind::Giant, false,
                 [](EngineState& s) {
                     OnlyIn(s, 13, 9, {25});
                     SetCandidates(s, 143, "1");
                 },
                 "hidden-single:column:2,naked-single"},
        // Cells 0 and 1 hold just {1, 2}: a naked pair in row 1 takes 1
        // from cell 15 = {1, 7}.
        HandCase{"xl", Kind::XL, false,
                 [](EngineState& s) {
                     SetCandidates(s, 0, "12");
                     SetCandidates(s, 1, "12");
                     SetCandidates(s, 15, "17");
                 },
                 "naked-single/naked-pair:row:1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two 2-cell cages, each with one cell down to one digit: the killer
// naked singles place it, and the cage gives its partner the rest of the
// total at once.
TEST(FirstReasons, KillerCagePartners) {
    KillerState k = OpenKiller();
    AddCage(k, {0, 1}, 3);
    AddCage(k, {30, 31}, 4);
    SetCandidates(k.grid, 0, "1");
    SetCandidates(k.grid, 30, "3");
    ReasonLog log;
    k.grid.reasons = &log;
    KillerNakedSingles(k);
    EXPECT_EQ(ReasonsText(k.grid, log), "naked-single,cage-partner:cage:1,naked-single,cage-partner:cage:2");
    EXPECT_EQ(k.grid.gridValues[31], 1);
}

// A clearing names its technique for the cells it narrowed; one watched
// inside another keeps its own name for the cells it narrowed itself.
TEST(ClearingReasons, TheInnermostTechniqueNamesACell) {
    EngineState s = OpenGrid();
    const Geometry& g = s.g();
    SetCandidates(s, 5, "12");
    SetCandidates(s, 6, "34");
    ReasonLog log;
    s.reasons = &log;
    Because(s, OnSymbol(Rule::XWing, 4), [&] {
        Because(s, AtHouse(Rule::NakedPair, g, g.rowHouse(0)), [&] { s.candidates[5] &= ~Bit(2); });
        s.candidates[6] &= ~Bit(4);
    });
    NakedSingles(s);
    EXPECT_EQ(ReasonsText(s, log), "naked-single/naked-pair:row:1,naked-single/x-wing:symbol:4");
}

// What a trial cleared and placed before it was rolled back explains nothing
// afterwards.
TEST(ClearingReasons, ARolledBackTrialLeavesNoneBehind) {
    for (bool rolledBack : {false, true}) {
        SCOPED_TRACE(rolledBack ? "rolled back" : "kept");
        EngineState s = OpenGrid();
        SetCandidates(s, 5, "12");
        ReasonLog log;
        s.reasons = &log;
        const Snapshot start = TakeSnapshot(s);
        Because(s, AtHouse(Rule::LockedCandidates, s.g(), s.g().boxHouse(0)),
                [&] { s.candidates[5] &= ~Bit(2); });
        Place(s, 70, 9, Plain(Rule::TrialCompletes));
        if (rolledBack) RestoreSnapshot(s, start);
        s.candidates[5] = Bit(1);
        NakedSingles(s);
        EXPECT_EQ(ReasonsText(s, log), rolledBack ? "naked-single" : "trial-completes,naked-single/locked-candidates:box:1");
        EXPECT_EQ(log.reasonOf(1, 70) != nullptr, !rolledBack);
    }
}

// The value kept after the others' contradictions, with the refuted ones;
// what follows from it keeps its own reasons.
TEST(TrialReasons, NameTheValuesThatLedToAContradiction) {
    // 0 = {3, 8}: 3 there leaves its row neighbour 1 = {3} empty.
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "38");
    SetCandidates(s, 1, "3");
    ReasonLog log;
    s.reasons = &log;
    BivalueTrial(s);
    ASSERT_EQ(s.gridValues[0], 8);
    EXPECT_EQ(ReasonsText(s, log), "trial-contradiction,naked-single");
    EXPECT_EQ(log.reasonOf(1, 0)->placed.symbols, Bit(3));
}

TEST(TrialReasons, TrialsThatStayOpenRecordNothing) {
    EngineState s = OpenGrid();
    SetCandidates(s, 0, "38");
    Place(s, 80, 1, {});
    s.candidates[80] = 0;
    ReasonLog log;
    s.reasons = &log;
    BivalueTrial(s);
    EXPECT_EQ(ReasonsText(s, log), "none");  // the hand placement of cell 80
    for (int step = 2; step <= s.g().cells; ++step) EXPECT_EQ(log.steps()[step], StepReason{}) << step;
}

}  // namespace
}  // namespace gridmoor
