// SPDX-License-Identifier: GPL-3.0-or-later
// What one cage's size and total allow: the restriction of every cage to
// the digits of its combinations, the rulebook of fixed rules per size and
// total, and the digits a house can only give to one cage.
//
// Conventions: a cage's positions are its working cell list. A digit is
// present in a cage when one of its cells has it as a candidate or holds
// it as its value. The rule tables keep the shape in which the rules are
// stated: per cage size, the inclusive ranges of totals where a rule holds.
// All of these only clear candidates; the singles place.
#include <climits>

#include "engine/house_cells.h"
#include "killer/killer_techniques.h"

namespace gridmoor {

namespace {

// --- Tables ------------------------------------------------------------------

struct Totals {
    int from;
    int to;
    constexpr bool holds(int t) const { return t >= from && t <= to; }
};
constexpr Totals kNoTotals{1, 0};
constexpr Totals kEveryTotal{INT_MIN, INT_MAX};

// The totals at which a rule holds for cages of one size.
struct SizedTotals {
    int size;
    Totals low;
    Totals high;
};

template <std::size_t N>
constexpr bool HoldsAt(const SizedTotals (&table)[N], int size, int total) {
    for (const SizedTotals& row : table)
        if (row.size == size) return row.low.holds(total) || row.high.holds(total);
    return false;
}

// Cages of 3 to 8 cells are restricted only near the ends of their range
// of totals, where few combinations remain; an 8-cell cage always.
constexpr SizedTotals kRestrictedTotals[] = {
    {3, {6, 11}, {19, 24}},  {4, {10, 14}, {26, 30}}, {5, {15, 19}, {31, 35}},
    {6, {21, 26}, {34, 39}}, {7, {28, 34}, {36, 42}}, {8, kEveryTotal, kNoTotals},
};

// A 5-cell cage known to hold r: at `total`, when r ≥ atLeast and r is not
// `cleared`, the cage cannot hold `cleared`.
struct RememberedDigitRule {
    int total;
    int atLeast;
    int cleared;
};
constexpr RememberedDigitRule kRememberedDigitRules[] = {
    {17, 5, 7},
    {18, 5, 8},
    {18, 6, 7},
    {19, 5, 9},
    {19, 6, 8},
};

constexpr Totals kPairComplementTotals[] = {{3, 3}, {5, 17}};

constexpr SizedTotals kMissingDigitTotals[] = {
    {3, {6, 13}, {17, 24}}, {4, {12, 17}, {23, 28}}, {5, {17, 22}, {28, 33}},
    {6, {23, 28}, {32, 37}}, {7, {30, 40}, kNoTotals},
};

// Sound missing-digit instances the rulebook does not carry.
struct MissingDigitInstance {
    int size;
    int total;
    int absent;
    int cleared;
};
constexpr MissingDigitInstance kLeftOutInstances[] = {
    {3, 13, 3, 9}, {3, 17, 7, 1}, {3, 18, 7, 2}, {3, 19, 6, 5}, {3, 19, 7, 3},
    {3, 19, 8, 2}, {4, 16, 4, 9}, {4, 24, 6, 1}, {5, 20, 5, 9}, {5, 30, 5, 1},
};

// 3-cell totals with a single combination: 1 2 3, 1 2 4, 6 8 9, 7 8 9.
constexpr int kSinglePlaceTotals[] = {6, 7, 23, 24};

// x = total − offset goes with the completion's digits in the other cells.
struct CompletionRule {
    int size;
    Totals totals;
    int offset;
    std::int8_t completion[3];  // size − 1 digits
};
constexpr CompletionRule kCompletionRules[] = {
    {3, {9, 12}, 3, {1, 2}},
    {3, {9, 12}, 4, {1, 3}},
    {4, {12, 15}, 6, {1, 2, 3}},
    {4, {12, 16}, 7, {1, 2, 4}},
};

enum class HouseKind { Rows, Columns, Boxes };
struct ClaimPass {
    HouseKind houses;
    bool ascending;
    bool clearsRestOfCage;
};
constexpr ClaimPass kClaimPasses[] = {
    {HouseKind::Rows, true, false},    {HouseKind::Rows, false, true},  {HouseKind::Columns, true, true},
    {HouseKind::Columns, false, true}, {HouseKind::Boxes, true, true},  {HouseKind::Boxes, false, true},
};

// --- Cage helpers --------------------------------------------------------------

// Bit of a digit 1 … 9; nothing for a total that is no digit.
Mask DigitBit(int d) { return d >= 1 && d <= 9 ? Bit(d) : 0; }

void ClearFromCage(EngineState& s, const Cage& c, Mask digits) {
    for (int cell : CellsOf(c)) s.candidates[cell] &= ~digits;
}

void KeepInCage(EngineState& s, const Cage& c, Mask digits) {
    for (int cell : CellsOf(c)) s.candidates[cell] &= digits;
}

Mask PresentIn(const EngineState& s, const Cage& c) {
    Mask present = 0;
    for (int cell : CellsOf(c)) present |= s.candidates[cell] | DigitBit(s.gridValues[cell]);
    return present;
}

// Each row, column and box that holds every one of `cells` loses the
// digits from its cells outside the cage.
void ClearOutsideCageAlong(EngineState& s, const Cage& c, std::span<const std::int8_t> cells, Mask digits) {
    const Geometry& g = s.g();
    for (int house : {CommonRow(g, cells), CommonColumn(g, cells), CommonBox(g, cells)}) {
        if (house == kNoHouse) continue;
        for (int i = 0; i < g.n; ++i) {
            const int cell = g.house[house][i];
            if (!CageHolds(c, cell)) s.candidates[cell] &= ~digits;
        }
    }
}

// The digits of some, and of every, set of n different digits adding up
// to t.
struct SumDigits {
    Mask some = 0;
    Mask every = 0;
};

SumDigits DigitsOfSums(int n, int t) {
    const auto sets = DistinctDigitSets(n, t);
    if (sets.empty()) return {};
    SumDigits digits{0, ~Mask{0}};
    for (Mask set : sets) {
        digits.some |= set;
        digits.every &= set;
    }
    return digits;
}

// --- CageRestriction -------------------------------------------------------------

// A real cage of one cell is its total.
void RestrictSingleCell(EngineState& s, const Cage& c) { ClearFromPeers(s, c.cells[0], DigitBit(c.total)); }

// Only digits whose complement is a digit; never half the total when the
// two digits must differ.
void RestrictPair(const KillerState& k, EngineState& s, int number) {
    const Cage& c = k.cage(number);
    Mask allowed = 0;
    for (int d = 1; d <= 9; ++d)
        if (DigitBit(c.total - d) != 0) allowed |= Bit(d);
    if (c.total % 2 == 0 && IsDistinct(k, number)) allowed &= ~DigitBit(c.total / 2);
    KeepInCage(s, c, allowed);
}

// The cells of the cage that have d, when at least two do and they share
// a row, column or box, take d there.
void ClaimLoneRequiredDigit(EngineState& s, const Cage& c, int d) {
    std::int8_t holders[kKillerCells];
    int count = 0;
    for (int cell : CellsOf(c))
        if (HasCandidate(s, cell, d)) holders[count++] = static_cast<std::int8_t>(cell);
    if (count >= 2) ClearOutsideCageAlong(s, c, {holders, std::size_t(count)}, Bit(d));
}

void ApplyRememberedDigit(EngineState& s, const Cage& c, int r) {
    if (r == 0) return;
    for (const RememberedDigitRule& rule : kRememberedDigitRules)
        if (rule.total == c.total && r >= rule.atLeast && r != rule.cleared) ClearFromCage(s, c, Bit(rule.cleared));
}

// A real cage of eight cells misses one digit, which its ninth cell of a
// shared house must hold.
void RestrictEightCells(EngineState& s, const Cage& c) {
    const Mask missing = DigitBit(45 - c.total);
    if (missing == 0) return;
    ClearFromCage(s, c, missing);
    const Geometry& g = s.g();
    const auto cells = CellsOf(c);
    for (int house : {CommonRow(g, cells), CommonColumn(g, cells), CommonBox(g, cells)}) {
        if (house == kNoHouse) continue;
        for (int i = 0; i < g.n; ++i)
            if (!CageHolds(c, g.house[house][i])) s.candidates[g.house[house][i]] &= missing;
    }
}

void RestrictLargeCage(KillerState& k, int number) {
    EngineState& s = k.grid;
    const Cage& c = k.cage(number);
    const bool distinct = IsDistinct(k, number);
    const SumDigits sums = distinct ? DigitsOfSums(c.size, c.total) : SumDigits{DigitsOfRepeatingSums(c.size, c.total)};
    KeepInCage(s, c, sums.some);
    if (distinct) {
        if (c.size <= 5 && CountOf(sums.every) == 1)
            ClaimLoneRequiredDigit(s, c, LowestOf(sums.every));
        else if (sums.every != 0)
            ClearOutsideCageAlong(s, c, CellsOf(c), sums.every);
    }
    if (c.size == 5) ApplyRememberedDigit(s, c, k.cages.requiredDigit[number]);
    if (c.size == 8 && k.isReal(number)) RestrictEightCells(s, c);
}

bool IsRestricted(const KillerState& k, int number) {
    const Cage& c = k.cage(number);
    if (c.size >= 6 && !k.isReal(number)) return false;
    return HoldsAt(kRestrictedTotals, c.size, c.total);
}

// --- CageRulebook ---------------------------------------------------------------

// Each digit a cell cannot hold rules its complement out of the other cell.
void PairComplements(EngineState& s, const Cage& c) {
    const int t = c.total;
    for (int d = 1; d <= 9; ++d) {
        const int other = t - d;
        if (DigitBit(other) == 0 || other == d) continue;
        for (int i = 0; i < 2; ++i)
            if (!HasCandidate(s, c.cells[i], d)) s.candidates[c.cells[1 - i]] &= ~Bit(other);
    }
}

Mask LeftOutFor(int size, int total, int absent) {
    Mask cleared = 0;
    for (const MissingDigitInstance& i : kLeftOutInstances)
        if (i.size == size && i.total == total && i.absent == absent) cleared |= Bit(i.cleared);
    return cleared;
}

// An absent digit x takes with it every digit y found only in sets with x.
void MissingDigits(EngineState& s, const Cage& c) {
    if (!HoldsAt(kMissingDigitTotals, c.size, c.total)) return;
    const auto sets = DistinctDigitSets(c.size, c.total);
    Mask some = 0;
    for (Mask set : sets) some |= set;
    for (int x = 1; x <= 9; ++x) {
        if (PresentIn(s, c) & Bit(x)) continue;
        Mask withoutX = 0;
        for (Mask set : sets)
            if (!(set & Bit(x))) withoutX |= set;
        ClearFromCage(s, c, some & ~withoutX & ~Bit(x) & ~LeftOutFor(c.size, c.total, x));
    }
}

// A digit of the only combination that two cells lack belongs to the third.
void SinglePlace(EngineState& s, const Cage& c) {
    bool applies = false;
    for (int t : kSinglePlaceTotals) applies = applies || t == c.total;
    if (c.size != 3 || !applies) return;
    const Combination& only = CageCombinations(3, c.total).front();
    for (int i = 0; i < 3; ++i) {
        const int d = only.digit[i];
        int lacking = 0, holder = -1;
        for (int cell : CellsOf(c)) {
            if (HasCandidate(s, cell, d))
                holder = cell;
            else
                ++lacking;
        }
        if (lacking == 2) s.candidates[holder] &= ~(only.digits & ~Bit(d));
    }
}

// A digit x that needs the small completion, in its one cell, goes when the
// other cells cannot take the completion.
void SinglePlaceWithCompletion(EngineState& s, const Cage& c) {
    for (const CompletionRule& rule : kCompletionRules) {
        if (rule.size != c.size || !rule.totals.holds(c.total)) continue;
        const int x = c.total - rule.offset;
        int holders = 0, holder = -1;
        for (int cell : CellsOf(c)) {
            if (!HasCandidate(s, cell, x)) continue;
            ++holders;
            holder = cell;
        }
        if (holders != 1) continue;
        Mask others[3];
        int count = 0;
        for (int cell : CellsOf(c))
            if (cell != holder) others[count++] = s.candidates[cell];
        if (!SomeOrderFits({others, std::size_t(count)}, {rule.completion, std::size_t(count)}))
            s.candidates[holder] &= ~Bit(x);
    }
}

// --- CageClaimsDigit -------------------------------------------------------------

int HouseOf(const Geometry& g, HouseKind kind, int i) {
    switch (kind) {
        case HouseKind::Rows: return g.rowHouse(i);
        case HouseKind::Columns: return g.colHouse(i);
        case HouseKind::Boxes: return g.boxHouse(i);
    }
    return kNoHouse;
}

// The real cage that holds every cell of the house with d, when there are
// at least two; else 0.
int ClaimingCage(const KillerState& k, const CandidateCells& found) {
    if (found.count < 2) return 0;
    const int number = k.cages.cageOf[found.cell[0]];
    for (int i = 1; i < found.count; ++i)
        if (k.cages.cageOf[found.cell[i]] != number) return 0;
    return number;
}

bool Among(const CandidateCells& found, int cell) {
    for (int i = 0; i < found.count; ++i)
        if (found.cell[i] == cell) return true;
    return false;
}

}  // namespace

// Per cage, by size: a real one-cell cage's total leaves the cell's peers;
// a pair keeps digits whose complement is a digit (and, digits differing,
// not half an even total); a larger cage near the ends of its totals keeps
// the digits of its combinations and pushes the digits every combination
// holds out of a house it fills. Example: a 3-cell cage of 6 in one box
// keeps 1, 2 and 3 and clears them from the box's other six cells; a cage
// of 8 (every combination holds 1) whose only cells with 1 are two cells
// of row 4 clears 1 from the rest of row 4.
void CageRestriction(KillerState& k) {
    EngineState& s = k.grid;
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.size == 1) {
            if (k.isReal(number)) RestrictSingleCell(s, c);
        } else if (c.size == 2) {
            RestrictPair(k, s, number);
        } else if (IsRestricted(k, number)) {
            RestrictLargeCage(k, number);
        }
    }
}

// A cage of 3 to 5 cells known to hold d keeps only what some combination
// with d, in an order fitting every cell, puts in each cell. Example: a
// 3-cell cage of 10 holding 7 is 1 2 7: its cells lose 3, 4, 5, 6, 8, 9,
// and a cell with candidates 1 and 3 keeps only 1.
void RequiredDigitFilter(KillerState& k, int number, int d) {
    const Cage& c = k.cage(number);
    if (c.size < 3 || c.size > 5) return;
    EngineState& s = k.grid;
    const std::size_t n = std::size_t(c.size);
    Mask candidates[5], supported[5] = {};
    for (std::size_t p = 0; p < n; ++p) candidates[p] = s.candidates[c.cells[p]];
    for (const Combination& combination : CageCombinations(c.size, c.total))
        if (combination.digits & Bit(d))
            MarkFittingOrders({candidates, n}, {combination.digit.data(), n}, {supported, n});
    for (std::size_t p = 0; p < n; ++p) s.candidates[c.cells[p]] &= supported[p];
}

// Fixed rules per size and total, cage by cage. A pair cell without d rules
// t − d out of its partner. A digit absent from a distinct cage rules out
// the digits found only in combinations with it: a 3-cell cage of 9 without
// 1 loses 5 and 6. In a distinct 3-cell cage with one combination, a digit
// that two cells lack pins the third (a cage of 24 whose two cells lack 7:
// the third loses 8 and 9). A large digit whose combination needs the
// smallest digits elsewhere goes when the other cells cannot take them (a
// 3-cell cage of 9: a lone cell with 6 loses it when the others cannot be
// 1 and 2).
void CageRulebook(KillerState& k) {
    EngineState& s = k.grid;
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.size == 2) {
            for (const Totals& totals : kPairComplementTotals)
                if (totals.holds(c.total)) PairComplements(s, c);
            continue;
        }
        if (c.size < 3 || c.size > 7 || !IsDistinct(k, number)) continue;
        MissingDigits(s, c);
        SinglePlace(s, c);
        SinglePlaceWithCompletion(s, c);
    }
}

// Six passes (rows, columns, boxes; digits up, then down): when every cell
// of a house with d lies in one real cage, that cage holds d. It remembers
// d, keeps what a combination with d allows, and after the first pass
// loses d outside those cells; the cage restriction follows every digit.
// Example: row 0 has 5 only in cells 0 and 1, both of a 3-cell cage of 8
// over cells 0, 1, 9: of 1 2 5 and 1 3 4 it holds the one with 5, so its
// cells keep 1, 2 and 5; from the second pass on, cell 9 loses 5 as well.
//
// The restriction reads only candidates, values, cages and remembered
// digits; run again on what a run that cleared nothing left unchanged, it
// clears nothing, so that run is skipped.
void CageClaimsDigit(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    for (const ClaimPass& pass : kClaimPasses) {
        k.cages.requiredDigit.fill(0);
        bool settled = false;  // the last restriction cleared nothing, and nothing changed since
        for (int i = 0; i < g.n; ++i) {
            const int house = HouseOf(g, pass.houses, i);
            for (int step = 0; step < 9; ++step) {
                const int d = pass.ascending ? 1 + step : 9 - step;
                const CandidateCells found = CandidateCellsOf(s, house, d);
                if (const int number = ClaimingCage(k, found); number != 0) {
                    k.cages.requiredDigit[number] = static_cast<std::int16_t>(d);
                    RequiredDigitFilter(k, number, d);
                    if (pass.clearsRestOfCage)
                        for (int cell : CellsOf(k.cage(number)))
                            if (!Among(found, cell)) s.candidates[cell] &= ~Bit(d);
                    settled = false;
                }
                if (settled) continue;
                const auto before = s.candidates;
                CageRestriction(k);
                settled = s.candidates == before;
            }
        }
    }
}

}  // namespace gridmoor
