// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/hint_reasons.h"

#include <algorithm>
#include <string_view>

#include "engine/solve.h"
#include "killer/cage_layout.h"
#include "killer/killer_solve.h"

namespace gridmoor {

namespace {

// Index 0 of solveOrder is unused. Steps 1 to the run's stepCount must match the puzzle's entry
// for entry, so a run that stops earlier still matches when its steps are a prefix of the
// puzzle's.
bool SameOrder(const EngineState& run, const EngineState& puzzle) {
    return run.stepCount >= 1 && run.stepCount <= puzzle.stepCount &&
           std::equal(run.solveOrder.begin() + 1, run.solveOrder.begin() + 1 + run.stepCount,
                      puzzle.solveOrder.begin() + 1);
}

// Sentences are patterns: {v} the value, {w} where the technique worked,
// {t} a cage total, {o} the other cell's value, {x} the refuted values,
// {broken} what a contradiction is on the kind, {after} " after " and the
// clearing that made room, when there was one.
struct Words {
    // The rule the row words; tables are searched by it, and the first match wins.
    Rule rule;
    std::string_view plain;      // where it names no place
    std::string_view somewhere;  // where it does
};

// Sentences for the rule that placed the value. PatternOf falls back to plain when somewhere is
// empty, so a row with an empty plain pattern yields no sentence for a cause without a place.
constexpr Words kPlacing[] = {
    {Rule::HiddenSingle, "", "Hidden single{after}: {v} can go nowhere else in {w}."},
    {Rule::HiddenSingleByValues, "", "Hidden single{after}: {v} can go nowhere else in {w}."},
    {Rule::NakedSingle, "Naked single{after}: {v} is the only value left for this cell.",
     "Naked single{after}: counting {w} too, {v} is the only value left for this cell."},
    {Rule::TwoWayChain, "",
     "Two-way chain: whichever value the cell in {w} takes, a chain of two-value cells leads to {v} here."},
    {Rule::TrialCompletes, "Found by trial: with {v} assumed here, the rest of the grid fills in without a contradiction.",
     ""},
    {Rule::TrialContradiction, "Found by trial: assuming {x} here leads to a contradiction ({broken}), so it is {v}.",
     ""},
    {Rule::ChainTrialCompletes, "",
     "Found by trial: assuming the chain of two-value cells that starts in {w}, the rest of the grid fills in "
     "without a contradiction."},
    {Rule::ChainTrialContradiction,
     "Found by trial: assuming {x} here and following its chain of two-value cells leads to a contradiction, so "
     "it is {v}.",
     ""},
    {Rule::CagePartner, "", "Killer cage of 2 cells with total {t}: the other cell holds {o}."},
    {Rule::CageLastPair, "", "Killer cage with two open cells left, adding up to {t}: the other cell holds {o}."},
    {Rule::RegionPartner, "The 45 rule makes this cell and one other add up to {t}: the other cell holds {o}.", ""},
};

// Phrases for the rule that cleared candidates first. ReasonSentence puts them after " after " in
// place of {after}, so they start in lower case and end without a stop.
constexpr Words kClearing[] = {
    {Rule::LockedCandidates, "locked candidates", "locked candidates in {w}"},
    {Rule::BoxPairColumns, "", "two boxes holding {x} in the same two columns"},
    {Rule::NakedPair, "", "a naked pair in {w}"},
    {Rule::NakedTriple, "", "a naked triple in {w}"},
    {Rule::NakedQuad, "", "a naked quad in {w}"},
    {Rule::HiddenPair, "", "a hidden pair in {w}"},
    {Rule::HiddenTriple, "", "a hidden triple in {w}"},
    {Rule::HiddenQuad, "", "a hidden quad in {w}"},
    {Rule::XWing, "", "an X-Wing on {w}"},
    {Rule::Swordfish, "", "a swordfish on {w}"},
    {Rule::PairPincer, "", "an XY-Wing pivoting on {w}"},
    {Rule::CageCombinations, "the combinations that fit the cage totals", ""},
    {Rule::CageRulebook, "the rules of cage sums", ""},
    {Rule::CageBounds, "the bounds of cage sums", ""},
    {Rule::PairSumBounds, "the bounds of 2-cell cage sums", ""},
    {Rule::RegionTotals, "the 45 rule", ""},
    {Rule::InnieOutieSums, "innie and outie sums (the 45 rule)", ""},
    {Rule::PairCageLock, "a locked 2-cell cage", ""},
    {Rule::BoxTotals, "box totals (the 45 rule)", ""},
    {Rule::CageTrial, "a trial inside a cage", ""},
    {Rule::TwoPlaceCageDigit, "a cage digit with two places", ""},
    {Rule::CageClaimsDigit, "a cage claiming a digit", ""},
    {Rule::PairCageLineExclusion, "", "a 2-cell cage excluding digits along its line"},
    {Rule::CagePairSupport, "cage pair support", ""},
    {Rule::CagePermutations, "the orders that fit a cage", ""},
};

// Finds the rule's row; an unknown rule gives an empty pattern. NakedSingle with a box as its
// place takes the somewhere text, and with Where::None the plain one.
template <std::size_t N>
std::string_view PatternOf(const Words (&table)[N], const Cause& c) {
    const auto row =
        std::find_if(std::begin(table), std::end(table), [&](const Words& w) { return w.rule == c.rule; });
    if (row == std::end(table)) return "";
    return c.where == Where::None || row->somewhere.empty() ? row->plain : row->somewhere;
}

// Replaces every occurrence. The search resumes after the inserted value, so a value that itself
// contains the key is not expanded again, and an empty value simply removes each key.
void Fill(std::string& text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

class Wording {
public:
    // n_ is the grid's side, needed to turn a cell index into its row and column.
    Wording(int kindCode, SymbolMode mode) : kindCode_(kindCode), mode_(mode), n_(VariantOf(kindCode)->n) {}

    // What the kind's trials take for a contradiction.
    std::string broken() const {
        return kindCode_ == kKillerKindCode
                   ? "a cell left with no digit, a digit twice in a house, or a cage that cannot make its total"
                   : "a cell left with no value, or a symbol twice in a house";
    }

    std::string symbol(int value) const { return std::string(SymbolText(kindCode_, mode_, value)); }

    // "3", "3 or 5", "3, 5 or 8".
    std::string symbols(Mask m) const {
        // Walks the bits from the lowest, and " or " goes before the last one, found when only its
        // bit is left. For {3, 5, 8}: "3", then ", 5" with two bits left, then " or 8".
        std::string text;
        for (Mask left = m; left != 0; left &= left - 1) {
            if (!text.empty()) text += (left & (left - 1)) == 0 ? " or " : ", ";
            text += symbol(LowestOf(left));
        }
        return text;
    }

    std::string where(const Cause& c) const {
        const std::string number = std::to_string(c.number);
        switch (c.where) {
            case Where::Row: return "row " + number;
            case Where::Column: return "column " + number;
            case Where::Box: return "box " + number;
            // Diagonal number 1 is the main one; any other number is taken as the anti-diagonal.
            case Where::Diagonal: return c.number == 1 ? "the main diagonal" : "the anti-diagonal";
            case Where::Cage: return "cage " + number;
            case Where::Cell:
                // Here number is a cell index: with n 9, cell 20 is row 3, column 3.
                return "row " + std::to_string(c.number / n_ + 1) + ", column " + std::to_string(c.number % n_ + 1);
            case Where::Symbol: return symbol(c.number);
            case Where::None: break;
        }
        return "";
    }

    // {after} is left untouched here for ReasonSentence to fill. {o} is the partner's value, total
    // minus this value: a total of 10 with 3 placed shows 7.
    std::string fill(std::string_view pattern, const Cause& c, int value) const {
        std::string text(pattern);
        Fill(text, "{w}", where(c));
        Fill(text, "{x}", symbols(c.symbols));
        Fill(text, "{broken}", broken());
        Fill(text, "{t}", std::to_string(c.total));
        Fill(text, "{o}", symbol(c.total - value));
        Fill(text, "{v}", symbol(value));
        return text;
    }

private:
    int kindCode_;
    SymbolMode mode_;
    int n_;
};

}  // namespace

// A fresh state of the same kind and Sudoku X setting receives only the given values, with every
// other cell zero, so the run repeats the puzzle's solve from its start.
bool RecoverReasons(const EngineState& puzzle, ReasonLog& log) {
    EngineState run = MakeState(puzzle.g().kind, puzzle.sudokuX);
    std::array<std::int16_t, kMaxCells> givens{};
    for (int cell = 0; cell < puzzle.g().cells; ++cell)
        if (puzzle.givenFlags[cell] != 0) givens[cell] = puzzle.gridValues[cell];
    SetGivens(run, givens);
    PrepareCandidates(run);
    // The log is attached before Solve so that each step records its reason into the caller's log.
    run.reasons = &log;
    Solve(run);
    return SameOrder(run, puzzle);
}

// Cages are numbered from 1 and rebuilt with their as-built totals. The run starts with no givens,
// only the cages, and ResetForRun follows once all of them are added.
bool RecoverKillerReasons(const CageTable& cages, const EngineState& puzzle, ReasonLog& log) {
    KillerState run;
    for (int number = 1; number <= cages.cageCount; ++number) {
        const Cage& c = cages.asBuilt[number];
        const auto cells = CellsOf(c);
        AddRealCage(run.cages, c.labelCell, std::vector<int>(cells.begin(), cells.end()), c.total);
    }
    ResetForRun(run);
    run.grid.reasons = &log;
    SolveKiller(run);
    return SameOrder(run.grid, puzzle);
}

const StepReason* HintReasonOf(const EngineState& solved, int searched, const ReasonLog& log, int cell) {
    // Bounded by the cell count as well as `searched`, so a larger `searched` cannot step past the
    // last cell's entry.
    for (int step = 1; step <= std::min(searched, solved.g().cells); ++step)
        if (solved.solveOrder[step] == cell) return log.reasonOf(step, cell);
    return nullptr;
}

std::string ReasonSentence(const StepReason& reason, int value, int kindCode, SymbolMode mode) {
    const Wording words(kindCode, mode);
    // The placing pattern is filled first; its {after} key survives that and is replaced below.
    std::string text = words.fill(PatternOf(kPlacing, reason.placed), reason.placed, value);
    const std::string_view clearing = PatternOf(kClearing, reason.cleared);
    // With value 7 shown as "7", a hidden single in box 4 after a naked pair in row 2 reads
    // "Hidden single after a naked pair in row 2: 7 can go nowhere else in box 4." Without a
    // clearing rule, the key is removed.
    Fill(text, "{after}", clearing.empty() ? "" : " after " + words.fill(clearing, reason.cleared, value));
    return text;
}

std::string TierText(int tier) {
    constexpr std::string_view kGrades[] = {"Easy", "Moderate", "Difficult", "Very difficult"};
    // Only the grade is clamped: tier 6 gives "Tier 6 · Very difficult", and tier 0 gives "Tier 0
    // · Easy".
    return "Tier " + std::to_string(tier) + " · " + std::string(kGrades[std::clamp(tier, 1, 4) - 1]);
}

}  // namespace gridmoor
