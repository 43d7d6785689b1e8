// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/hint_reasons.h"

#include <gtest/gtest.h>

#include "engine/solve.h"
#include "killer/killer_library.h"
#include "killer_fixture.h"
#include "model/stored_tables.h"

namespace gridmoor {
namespace {

// One row of the sentence table: the reason to put in words, the value placed, the kind code, how
// symbols are shown and the exact sentence expected; the killer rows show the kind code can change
// the wording.
struct SentenceCase {
    const char* name;
    StepReason reason;
    int value;
    int kindCode;
    SymbolMode mode;
    const char* sentence;
};

// Printing only the name keeps gtest's failure output readable instead of showing the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const SentenceCase& c) { return out << c.name; }

// The cast is needed because brace initialisation will not narrow an int argument into the
// std::int16_t field.
Cause Row(Rule rule, int number) { return {rule, Where::Row, 1, static_cast<std::int16_t>(number), 0, 0}; }

class Sentences : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, SayWhyTheValueGoesThere) {
    const SentenceCase& c = GetParam();
    EXPECT_EQ(ReasonSentence(c.reason, c.value, c.kindCode, c.mode), c.sentence);
}

// The third part of each reason is the step the single followed: empty gives the bare form, filled
// adds "after" and names that rule with its house or symbol. In letter mode, with kind 12, value
// 10 is shown as J, the tenth letter. Cell 40, counted from zero, is 4 × 9 + 4, so row 5, column
// 5. Bit(2) | Bit(3) gives "2 or 3", and the cage partner is 9 − 5 = 4.
INSTANTIATE_TEST_SUITE_P(
    Reasons, Sentences,
    ::testing::Values(
        SentenceCase{"hidden_single", {30, Row(Rule::HiddenSingle, 4), {}}, 7, 9, SymbolMode::Numbers,
                     "Hidden single: 7 can go nowhere else in row 4."},
        SentenceCase{"naked_single_after_locked",
                     {30, Plain(Rule::NakedSingle), {Rule::LockedCandidates, Where::Box, 2, 5, 0, Bit(3)}},
                     7, 9, SymbolMode::Numbers,
                     "Naked single after locked candidates in box 5: 7 is the only value left for this cell."},
        SentenceCase{"hidden_single_after_x_wing",
                     {30, {Rule::HiddenSingle, Where::Column, 1, 2, 0, 0}, OnSymbol(Rule::XWing, 6)}, 6, 9,
                     SymbolMode::Numbers, "Hidden single after an X-Wing on 6: 6 can go nowhere else in column 2."},
        SentenceCase{"naked_single_on_diagonal", {10, {Rule::NakedSingle, Where::Diagonal, 1, 2, 0, 0}, {}}, 8, 9,
                     SymbolMode::Numbers,
                     "Naked single: counting the anti-diagonal too, 8 is the only value left for this cell."},
        SentenceCase{"letters", {0, {Rule::HiddenSingle, Where::Box, 1, 3, 0, 0}, {}}, 10, 12, SymbolMode::Letters,
                     "Hidden single: J can go nowhere else in box 3."},
        SentenceCase{"two_way_chain", {5, AtCell(Rule::TwoWayChain, 40), {}}, 2, 9, SymbolMode::Numbers,
                     "Two-way chain: whichever value the cell in row 5, column 5 takes, a chain of two-value cells "
                     "leads to 2 here."},
        SentenceCase{"trial_contradiction", {5, Plain(Rule::TrialContradiction, Bit(3)), {}}, 8, 9,
                     SymbolMode::Numbers,
                     "Found by trial: assuming 3 here leads to a contradiction (a cell left with no value, or a "
                     "symbol twice in a house), so it is 8."},
        SentenceCase{"trivalue_contradiction", {5, Plain(Rule::TrialContradiction, Bit(2) | Bit(3)), {}}, 8, 9,
                     SymbolMode::Numbers,
                     "Found by trial: assuming 2 or 3 here leads to a contradiction (a cell left with no value, or a "
                     "symbol twice in a house), so it is 8."},
        SentenceCase{"killer_trial_contradiction", {5, Plain(Rule::TrialContradiction, Bit(6)), {}}, 2,
                     kKillerKindCode, SymbolMode::Numbers,
                     "Found by trial: assuming 6 here leads to a contradiction (a cell left with no digit, a digit "
                     "twice in a house, or a cage that cannot make its total), so it is 2."},
        SentenceCase{"trial_completes", {5, Plain(Rule::TrialCompletes), {}}, 4, 6, SymbolMode::Numbers,
                     "Found by trial: with 4 assumed here, the rest of the grid fills in without a contradiction."},
        SentenceCase{"cage_partner", {1, {Rule::CagePartner, Where::Cage, 1, 3, 9, 0}, {}}, 5, kKillerKindCode,
                     SymbolMode::Numbers, "Killer cage of 2 cells with total 9: the other cell holds 4."},
        SentenceCase{"naked_single_after_45_rule", {1, Plain(Rule::NakedSingle), Plain(Rule::RegionTotals)}, 5,
                     kKillerKindCode, SymbolMode::Numbers,
                     "Naked single after the 45 rule: 5 is the only value left for this cell."}),
    [](const auto& info) { return std::string(info.param.name); });

// The tier number and its grade are joined with a middle dot.
TEST(TierText, NamesTheGradeOfItsTier) {
    EXPECT_EQ(TierText(1), "Tier 1 · Easy");
    EXPECT_EQ(TierText(4), "Tier 4 · Very difficult");
}

// The state returned carries stepCount and solveOrder from a full solve, which the reason recovery
// replays.
EngineState Solved(Kind kind, std::string_view text) {
    const ParsedPuzzle p = ParsePuzzle(text, &kind);
    EngineState s = MakeState(kind, false);
    SetGivens(s, p.values);
    PrepareCandidates(s);
    Solve(s);
    return s;
}

// The puzzle as the screen keeps it, and with its order spoiled: two steps
// swapped, or a step taken off the end.
TEST(RecoverReasons, OnlyWhenTheRunFillsCellsInTheSameOrder) {
    // For each kind, the first puzzle of stored table 3 must recover, and every step from 1 to
    // stepCount must have a reason for the cell that solveOrder records.
    for (Kind kind : {Kind::Junior, Kind::Classic, Kind::XL}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const EngineState puzzle = Solved(kind, StoredTable(kind, 3).front());
        ReasonLog log;
        ASSERT_TRUE(RecoverReasons(puzzle, log));
        for (int step = 1; step <= puzzle.stepCount; ++step)
            ASSERT_NE(log.reasonOf(step, puzzle.solveOrder[step]), nullptr) << step;
        // Swapping steps 2 and 3, or dropping the last step, makes the recorded order disagree
        // with the run, so recovery must fail.
        EngineState swapped = puzzle;
        std::swap(swapped.solveOrder[2], swapped.solveOrder[3]);
        EXPECT_FALSE(RecoverReasons(swapped, log));
        EngineState shorter = puzzle;
        --shorter.stepCount;
        EXPECT_FALSE(RecoverReasons(shorter, log));
    }
}

// Recovery is given the cage table as it stands after the solve and must still succeed; swapping
// steps 1 and 2 must make it fail.
TEST(RecoverReasons, KillerFromTheCagesAsBuilt) {
    const StoredLayoutText text = SplitStoredLayout(KillerTable(2).front());
    KillerState k = testing::LayoutState(text.shapes, text.totals);
    SolveKiller(k);  // the working cages shrink as the run goes
    ReasonLog log;
    ASSERT_TRUE(RecoverKillerReasons(k.cages, k.grid, log));
    EngineState swapped = k.grid;
    std::swap(swapped.solveOrder[1], swapped.solveOrder[2]);
    EXPECT_FALSE(RecoverKillerReasons(k.cages, swapped, log));
}

// A hint comes from the first entry naming its cell; a cell the searched
// entries do not name has no reason.
TEST(HintReasonOf, TheFirstEntryNamingTheCell) {
    // Searching to stepCount returns the reason stored for step 5 for the cell filled at that
    // step; searching only to step 4 finds none.
    const EngineState puzzle = Solved(Kind::Classic, StoredTable(Kind::Classic, 2).front());
    ReasonLog log;
    ASSERT_TRUE(RecoverReasons(puzzle, log));
    const int cell = puzzle.solveOrder[5];
    EXPECT_EQ(HintReasonOf(puzzle, puzzle.stepCount, log, cell), log.reasonOf(5, cell));
    EXPECT_EQ(HintReasonOf(puzzle, 4, log, cell), nullptr);
    // The loop relies on the puzzle having at least one given, and a given cell never has a
    // reason.
    int given = 0;
    while (puzzle.givenFlags[given] == 0) ++given;
    EXPECT_EQ(HintReasonOf(puzzle, puzzle.stepCount, log, given), nullptr);
}

}  // namespace
}  // namespace gridmoor
