// SPDX-License-Identifier: GPL-3.0-or-later
// What a cage's extreme candidates and the orders of its combinations leave
// possible: bounds from the smallest and largest candidates of its cells,
// 2-cell cages locked by a line, and filters that keep only the candidates
// some fitting order of a combination uses.
//
// Conventions: positions are a cage's working list in order; "the other
// cells" of a position never include it. A bound table lists, per key (an
// extreme candidate or a pair's sum), the totals at which the bound is
// used; keys and totals missing from it leave the cage alone.
#include <algorithm>
#include <functional>
#include <span>

#include "engine/house_cells.h"
#include "killer/killer_techniques.h"

namespace gridmoor {

namespace {

constexpr Mask kDigits = 0x3FE;  // 1 … 9
constexpr int kMaxBoundCells = 5;

// The digits 1 … v − 1, and v + 1 … 9; a bound beyond the digits takes all.
Mask DigitsBelow(int v) { return (Bit(std::clamp(v, 1, 10)) - 1) & kDigits; }
Mask DigitsAbove(int v) { return kDigits & ~(Bit(std::clamp(v, 0, 9) + 1) - 1); }

struct BoundTotals {
    int key;
    int lo;
    int hi;
};

bool Applies(std::span<const BoundTotals> table, int key, int total) {
    for (const BoundTotals& row : table)
        if (row.key == key) return total >= row.lo && total <= row.hi;
    return false;
}

// The live candidates of the cage's cells; false when one has none, which
// leaves a bound unused.
bool ReadCandidates(const KillerState& k, const Cage& c, Mask* candidates) {
    for (int p = 0; p < c.size; ++p) {
        candidates[p] = k.grid.candidates[c.cells[p]];
        if (candidates[p] == 0) return false;
    }
    return true;
}

void ClearFromOthers(KillerState& k, const Cage& c, int spared, Mask digits) {
    for (int p = 0; p < c.size; ++p)
        if (p != spared) k.grid.candidates[c.cells[p]] &= ~digits;
}

// --- CageBounds ----------------------------------------------------------------

// (m: totals) of the smallest maximum and (M: totals) of the largest
// minimum, by cage size.
constexpr BoundTotals kSmallestMax3[] = {{2, 13, 19}, {3, 14, 20}, {4, 15, 21},
                                         {5, 16, 22}, {6, 17, 22}, {7, 18, 22}};
constexpr BoundTotals kSmallestMax4[] = {{2, 21, 26}, {3, 22, 27}, {4, 23, 28}, {5, 24, 28}, {6, 25, 27}};
constexpr BoundTotals kSmallestMax5[] = {{2, 28, 32}, {3, 29, 33}, {4, 30, 34}, {5, 31, 34}};
constexpr BoundTotals kLargestMin3[] = {{8, 11, 17}, {7, 10, 16}, {6, 9, 15}, {5, 8, 14}, {4, 8, 13}, {3, 8, 12}};
constexpr BoundTotals kLargestMin4[] = {{8, 14, 18}, {7, 13, 18}, {6, 12, 17}, {5, 12, 16}, {4, 12, 15}};
constexpr BoundTotals kLargestMin5[] = {{8, 18, 22}, {7, 17, 21}, {6, 16, 20}, {5, 16, 19}};

struct CageBoundRules {
    std::span<const BoundTotals> smallestMax;
    int largestRest;  // R: the most the cells besides the extreme one and a bounded one add up to
    std::span<const BoundTotals> largestMin;
    int smallestRest;  // Q: the least they add up to
};

constexpr CageBoundRules kCageBoundRules[] = {
    {kSmallestMax3, 9, kLargestMin3, 1},
    {kSmallestMax4, 9 + 8, kLargestMin4, 1 + 2},
    {kSmallestMax5, 9 + 8 + 7, kLargestMin5, 1 + 2 + 3},
};

// The cell whose extreme candidate (largest or smallest, by `extreme`) is
// the least or greatest of all cells' (by `better`), with that value;
// −1 when another cell ties with it.
template <typename Extreme, typename Better>
int UniqueExtreme(const Mask* candidates, int size, Extreme extreme, Better better, int& value) {
    int holder = -1, holders = 0;
    for (int p = 0; p < size; ++p) {
        const int e = extreme(candidates[p]);
        if (holder < 0 || better(e, value)) {
            holder = p;
            value = e;
            holders = 1;
        } else if (e == value) {
            ++holders;
        }
    }
    return holders == 1 ? holder : -1;
}

// Example: 3 cells of 15, the first holding only 1 and 2 (m = 2, the only
// cell whose largest candidate is 2): the other two must add up to 13, so
// each is at least 13 − 9 = 4 and loses 1, 2 and 3.
void SmallestMaximum(KillerState& k, const Cage& c, const CageBoundRules& rules) {
    Mask candidates[kMaxBoundCells];
    if (!ReadCandidates(k, c, candidates)) return;
    int m = 0;
    const int holder = UniqueExtreme(candidates, c.size, HighestOf, std::less<>(), m);
    if (holder < 0 || !Applies(rules.smallestMax, m, c.total)) return;
    ClearFromOthers(k, c, holder, DigitsBelow(c.total - m - rules.largestRest));
}

// Example: 3 cells of 12, the first holding only 8 and 9 (M = 8, unique):
// the other two add up to at most 4, so each is at most 4 − 1 = 3.
void LargestMinimum(KillerState& k, const Cage& c, const CageBoundRules& rules) {
    Mask candidates[kMaxBoundCells];
    if (!ReadCandidates(k, c, candidates)) return;
    int largest = 0;
    const int holder = UniqueExtreme(candidates, c.size, LowestOf, std::greater<>(), largest);
    if (holder < 0 || !Applies(rules.largestMin, largest, c.total)) return;
    ClearFromOthers(k, c, holder, DigitsAbove(c.total - largest - rules.smallestRest));
}

// --- PairSumBounds ---------------------------------------------------------------

constexpr BoundTotals kUpperPair3[] = {{3, 6, 12},   {4, 6, 13},   {5, 9, 14},   {6, 10, 15},  {7, 11, 16},
                                       {8, 12, 17},  {9, 13, 18},  {10, 14, 19}, {11, 15, 20}, {12, 16, 21},
                                       {13, 17, 22}, {14, 18, 23}, {15, 19, 24}, {16, 20, 24}};
constexpr BoundTotals kLowerPair3[] = {{4, 6, 10},   {5, 6, 11},   {6, 7, 12},   {7, 8, 13},   {8, 9, 14},
                                       {9, 10, 15},  {10, 11, 16}, {11, 12, 17}, {12, 13, 18}, {13, 14, 19},
                                       {14, 15, 20}, {15, 16, 21}, {16, 17, 24}, {17, 18, 24}};
constexpr BoundTotals kUpperPair4[] = {{5, 16, 22},  {6, 17, 23},  {7, 18, 24},  {8, 19, 25},  {9, 20, 26},
                                       {10, 21, 27}, {11, 22, 28}, {12, 23, 29}, {13, 24, 29}, {14, 25, 29}};
constexpr BoundTotals kLowerPair4[] = {{6, 10, 15},  {7, 10, 16},  {8, 11, 17},  {9, 12, 18},  {10, 13, 19},
                                       {11, 14, 20}, {12, 15, 21}, {13, 16, 22}, {14, 17, 23}, {15, 18, 24}};

struct CellPair {
    int a;
    int b;
};
constexpr CellPair kPairs3[] = {{0, 1}, {0, 2}, {1, 2}};
constexpr CellPair kPairs4[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

struct PairBoundRules {
    std::span<const CellPair> pairs;
    std::span<const BoundTotals> upper;
    int upperRest;  // the most the cells besides the pair and a bounded one add up to
    std::span<const BoundTotals> lower;
    int lowerRest;  // the least they add up to
};

constexpr PairBoundRules kPairBoundRules[] = {
    {kPairs3, kUpperPair3, 0, kLowerPair3, 0},
    {kPairs4, kUpperPair4, 9, kLowerPair4, 1},
};

bool MustDiffer(const KillerState& k, int number, int a, int b) {
    return k.isReal(number) || ShareHouse(k.g(), a, b);
}

// The pair whose sum of extreme candidates is the least (or greatest, by
// `better`) of all pairs, with that sum and whether both extremes are
// equal; −1 when another pair ties with it.
template <typename Extreme, typename Better>
int UniquePair(const Mask* candidates, std::span<const CellPair> pairs, Extreme extreme, Better better, int& sum,
               bool& equal) {
    int best = -1, ties = 0;
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        const int ea = extreme(candidates[pairs[i].a]), eb = extreme(candidates[pairs[i].b]);
        if (best < 0 || better(ea + eb, sum)) {
            best = i;
            sum = ea + eb;
            equal = ea == eb;
            ties = 1;
        } else if (ea + eb == sum) {
            ++ties;
        }
    }
    return ties == 1 ? best : -1;
}

void ClearFromAllBut(KillerState& k, const Cage& c, CellPair spared, Mask digits) {
    for (int p = 0; p < c.size; ++p)
        if (p != spared.a && p != spared.b) k.grid.candidates[c.cells[p]] &= ~digits;
}

// Example: 3 cells of 16 with largest candidates 4, 9 and 5: the pair of
// 4 and 5 reaches at most 9, so the third cell is at least 7.
void UpperPair(KillerState& k, int number, const PairBoundRules& rules) {
    const Cage& c = k.cage(number);
    Mask candidates[4];
    if (!ReadCandidates(k, c, candidates)) return;
    int sum = 0;
    bool equal = false;
    const int best = UniquePair(candidates, rules.pairs, HighestOf, std::less<>(), sum, equal);
    if (best < 0) return;
    const CellPair pair = rules.pairs[best];
    const int reach = sum - (equal && MustDiffer(k, number, c.cells[pair.a], c.cells[pair.b]) ? 1 : 0);
    if (!Applies(rules.upper, reach, c.total)) return;
    ClearFromAllBut(k, c, pair, DigitsBelow(c.total - reach - rules.upperRest));
}

// Example: 3 cells of 12 with smallest candidates 1, 5 and 4: the pair of
// 5 and 4 needs at least 9, so the third cell is at most 3.
void LowerPair(KillerState& k, int number, const PairBoundRules& rules) {
    const Cage& c = k.cage(number);
    Mask candidates[4];
    if (!ReadCandidates(k, c, candidates)) return;
    int sum = 0;
    bool equal = false;
    const int best = UniquePair(candidates, rules.pairs, LowestOf, std::greater<>(), sum, equal);
    if (best < 0) return;
    const CellPair pair = rules.pairs[best];
    const int least = sum + (equal && MustDiffer(k, number, c.cells[pair.a], c.cells[pair.b]) ? 1 : 0);
    if (!Applies(rules.lower, least, c.total)) return;
    ClearFromAllBut(k, c, pair, DigitsAbove(c.total - least - rules.lowerRest));
}

// --- Orders of combinations over a cage's cells -----------------------------------

std::span<const std::int8_t> DigitsOf(const Combination& entry, int n) { return {entry.digit.data(), std::size_t(n)}; }

// Every cell but `anchor`, in list order, with its candidates from `lists`.
struct OtherCells {
    int count = 0;
    int cell[3] = {};
    Mask candidates[3] = {};
};

OtherCells OthersOf(const Cage& c, int anchor, const Mask* lists) {
    OtherCells others;
    for (int p = 0; p < c.size; ++p)
        if (p != anchor) {
            others.cell[others.count] = c.cells[p];
            others.candidates[others.count++] = lists[p];
        }
    return others;
}

// Whether the anchor's value v leaves the other cells a combination of the
// rest of the total, without v, in some order their candidates allow;
// marks what those orders place.
bool MarkSupport(const Cage& c, const OtherCells& others, int v, Mask* marks) {
    bool supported = false;
    for (const Combination& entry : CageCombinations(others.count, c.total - v)) {
        if (entry.digits & Bit(v)) continue;
        supported |= MarkFittingOrders({others.candidates, std::size_t(others.count)}, DigitsOf(entry, others.count),
                                       {marks, std::size_t(others.count)});
    }
    return supported;
}

// The other cells lose what no supporting order placed; `listed` are the
// candidates the support was sought among.
void KeepMarked(KillerState& k, const OtherCells& others, const Mask* listed, const Mask* marks) {
    for (int j = 0; j < others.count; ++j) k.grid.candidates[others.cell[j]] &= ~(listed[j] & ~marks[j]);
}

// Every cell has exactly two candidates and one digit is in all of them:
// the filters learn nothing there.
bool SharedPairs(const Mask* candidates, int size) {
    Mask common = kDigits;
    for (int p = 0; p < size; ++p) {
        if (CountOf(candidates[p]) != 2) return false;
        common &= candidates[p];
    }
    return common != 0;
}

void PairSupportAt(KillerState& k, const Cage& c, const Mask* lists, int anchor) {
    const OtherCells others = OthersOf(c, anchor, lists);
    const int values[2] = {LowestOf(lists[anchor]), HighestOf(lists[anchor])};
    Mask marks[3] = {};
    bool supported[2];
    for (int i = 0; i < 2; ++i) supported[i] = MarkSupport(c, others, values[i], marks);
    Mask& anchorCandidates = k.grid.candidates[c.cells[anchor]];
    if (c.size == 3) {
        for (int i = 0; i < 2; ++i)
            if (!supported[i]) anchorCandidates &= ~Bit(values[i]);
        KeepMarked(k, others, others.candidates, marks);
    } else if (supported[0] || supported[1]) {
        KeepMarked(k, others, others.candidates, marks);
    } else {
        anchorCandidates &= ~Bit(values[1]);
    }
}

void PermutationFilter3(KillerState& k, const Cage& c) {
    Mask candidates[3];
    for (int p = 0; p < 3; ++p) candidates[p] = k.grid.candidates[c.cells[p]];
    if (SharedPairs(candidates, 3)) return;
    Mask marks[3] = {};
    for (const Combination& entry : CageCombinations(3, c.total))
        MarkFittingOrders(candidates, DigitsOf(entry, 3), marks);
    for (int p = 0; p < 3; ++p) k.grid.candidates[c.cells[p]] &= marks[p];
}

void PermutationFilter4(KillerState& k, const Cage& c) {
    for (int anchor = 0; anchor < 4; ++anchor) {
        Mask candidates[4];
        for (int p = 0; p < 4; ++p) candidates[p] = k.grid.candidates[c.cells[p]];
        const OtherCells others = OthersOf(c, anchor, candidates);
        Mask marks[3] = {};
        bool supported = false;
        for (Mask rest = candidates[anchor]; rest != 0; rest &= rest - 1)
            supported |= MarkSupport(c, others, LowestOf(rest), marks);
        if (supported)
            KeepMarked(k, others, others.candidates, marks);
        else if (candidates[anchor] != 0)
            k.grid.candidates[c.cells[anchor]] &= ~Bit(HighestOf(candidates[anchor]));
    }
}

// --- TwoPlaceCageDigit -------------------------------------------------------------

// The third cell of a 3-cell cage that holds x and y.
int ThirdCell(const Cage& c, int x, int y) {
    for (int cell : CellsOf(c))
        if (cell != x && cell != y) return cell;
    return -1;
}

// d sits at x or y, so z and the other of the two make up t − d as some
// pair {p, q}. Example: cage {x, y, z} of 12 with d = 3: the pairs of 9 are
// 1 8, 2 7, 3 6, 4 5; if neither x nor y can be 4, only z can take it, so
// z cannot be 5.
void ThreeCellTwoPlace(KillerState& k, const Cage& c, int x, int y, int d) {
    EngineState& s = k.grid;
    const int z = ThirdCell(c, x, y);
    if (z < 0) return;
    const auto inXorY = [&](int v) { return HasCandidate(s, x, v) || HasCandidate(s, y, v); };
    const auto clearFromXandY = [&](int v) {
        s.candidates[x] &= ~Bit(v);
        s.candidates[y] &= ~Bit(v);
    };
    for (const Combination& entry : CageCombinations(2, c.total - d)) {
        const int p = entry.digit[0], q = entry.digit[1];
        if (p != d && !inXorY(p)) s.candidates[z] &= ~Bit(q);
        if (q != d && !inXorY(q)) s.candidates[z] &= ~Bit(p);
        if (!HasCandidate(s, z, p) && q != d) clearFromXandY(q);
        if (!HasCandidate(s, z, q) && p != d) clearFromXandY(p);
    }
}

// d is in the cage, so its other three cells make up t − d; a digit in no
// 3-cell combination of t − d cannot be in the cage at all. Example: a
// 4-cell cage of 11 with d = 1: the rest is 10 (1 2 7, 1 3 6, 1 4 5,
// 2 3 5), so 8 and 9 leave all four cells, x and y included.
void FourCellTwoPlace(KillerState& k, const Cage& c, int d) {
    Mask used = 0;
    for (const Combination& entry : CageCombinations(3, c.total - d)) used |= entry.digits;
    const Mask impossible = kDigits & ~used & ~Bit(d);
    for (int cell : CellsOf(c)) k.grid.candidates[cell] &= ~impossible;
}

bool IsLine(const Geometry& g, int house) { return house < g.boxHouse(0); }

}  // namespace

// For each cage of 3 to 5 cells whose digits must differ: when one cell
// alone has the smallest largest candidate m, the others must make up the
// rest with at most the largest other digits; when one cell alone has the
// largest smallest candidate M, the others are capped likewise.
void CageBounds(KillerState& k) {
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.size < 3 || c.size > 5 || !IsDistinct(k, number)) continue;
        const CageBoundRules& rules = kCageBoundRules[c.size - 3];
        SmallestMaximum(k, c, rules);
        LargestMinimum(k, c, rules);
    }
}

// For each cage of 3 or 4 cells: the pair whose largest candidates reach
// the least bounds the remaining cells from below, and the pair whose
// smallest candidates need the most bounds them from above. Two equal
// extremes count one apart when the cells must differ.
void PairSumBounds(KillerState& k) {
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const int size = k.cage(number).size;
        if (size < 3 || size > 4) continue;
        const PairBoundRules& rules = kPairBoundRules[size - 3];
        UpperPair(k, number, rules);
        LowerPair(k, number, rules);
    }
}

// When a line holds d only in the two cells of one 2-cell cage of total t,
// one of them is d and so the other is t − d. Example: 3 only in the two
// cells of a cage of 11 in row 4: both keep 3 and 8 only.
void PairCageLock(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    for (int line = 0; line < g.boxHouse(0); ++line)
        for (int d = 1; d <= 9; ++d) {
            const CandidateCells found = CandidateCellsOf(s, line, d);
            if (found.count != 2) continue;
            const int a = found.cell[0], b = found.cell[1];
            const int number = k.cages.cageOf[a];
            if (number == 0 || k.cages.cageOf[b] != number || k.cage(number).size != 2) continue;
            const int partner = k.cage(number).total - d;
            const Mask keep = Bit(d) | (partner >= 1 && partner <= 9 ? Bit(partner) : 0);
            s.candidates[a] &= keep;
            s.candidates[b] &= keep;
        }
    BoxGroupTotalsLive(k);
}

// For each distinct cage of 3 or 4 cells, each cell with two candidates is
// tried at both: a value survives only when the other cells can make up the
// rest of the total in some order, and the other cells keep what those
// orders use. The lists are read once per cage, so a clearing made for one
// cell does not narrow the tests of the next. Example: 3 cells of 10 with
// 1 2 | 3 4 | 4 5 6: with 1 the others make 9 as 3 6 or 4 5, with 2 they
// make 8 as 3 5; both values stay, and the last cell, never 4, loses it.
void CagePairSupport(KillerState& k) {
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.size < 3 || c.size > 4 || !IsDistinct(k, number)) continue;
        Mask lists[4];
        for (int p = 0; p < c.size; ++p) lists[p] = k.grid.candidates[c.cells[p]];
        if (SharedPairs(lists, c.size)) continue;
        for (int anchor = 0; anchor < c.size; ++anchor)
            if (CountOf(lists[anchor]) == 2) PairSupportAt(k, c, lists, anchor);
    }
}

// For each distinct cage of 3 or 4 cells, candidates that no fitting order
// of a combination uses are cleared. A 3-cell cage is filtered at once; a
// 4-cell cage cell by cell: each cell's values are tried in turn, the three
// others keep what some order of the rest of the total places, and a cell
// none of whose values leaves such an order loses its largest. Example: 3
// cells of 7 (only 1 2 4) with 1 2 | 1 2 | 1 2 4: the last keeps 4 only.
void CagePermutationFilter(KillerState& k) {
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.size < 3 || c.size > 4 || !IsDistinct(k, number)) continue;
        if (c.size == 3)
            PermutationFilter3(k, c);
        else
            PermutationFilter4(k, c);
    }
}

// A digit with two places x and y in a house is in every cage that holds
// both, so the cage's other cells make up its total less d. Houses are
// walked rows, columns, boxes; x before y in the house's walking order.
void TwoPlaceCageDigit(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    for (int house = 0; house < g.houseCount(false); ++house)
        for (int d = 1; d <= 9; ++d) {
            const CandidateCells found = CandidateCellsOf(s, house, d);
            if (found.count != 2) continue;
            const int x = found.cell[0], y = found.cell[1];
            for (int number = 1; number <= k.cages.workingCageCount; ++number) {
                const Cage& c = k.cage(number);
                if (c.size != 3 && c.size != 4) continue;
                if (!CageHolds(c, x) || !CageHolds(c, y)) continue;
                if (c.size == 3)
                    ThreeCellTwoPlace(k, c, x, y, d);
                else if (IsLine(g, house) && IsDistinct(k, number))
                    FourCellTwoPlace(k, c, d);
            }
        }
}

}  // namespace gridmoor
