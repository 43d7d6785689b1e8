// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/killer_state.h"

#include <algorithm>
#include <vector>

namespace gridmoor {

// workingCageCount falls back to cageCount, which drops the derived cages without clearing their
// slots. cageOf and the real cages are left as they are, so this needs freshly built cages.
void ResetForRun(KillerState& k) {
    EngineState& s = k.grid;
    s.gridValues.fill(0);
    s.givenFlags.fill(0);
    PrepareCandidates(s);
    ClearTierFlags(s);
    s.consistentFlag = true;
    k.cages.workingCageCount = k.cages.cageCount;
    k.cages.requiredDigit.fill(0);
}

namespace {

// Returns the house that the first cell's key gives, if every cell has that same key. An empty
// list has no common house.
template <typename Key>
int Common(std::span<const std::int8_t> cells, Key key) {
    if (cells.empty()) return kNoHouse;
    const int first = key(cells[0]);
    for (int cell : cells)
        if (key(cell) != first) return kNoHouse;
    return first;
}

}  // namespace

int CommonRow(const Geometry& g, std::span<const std::int8_t> cells) {
    return Common(cells, [&](int c) { return g.rowHouseOf(c); });
}
int CommonColumn(const Geometry& g, std::span<const std::int8_t> cells) {
    return Common(cells, [&](int c) { return g.colHouseOf(c); });
}
int CommonBox(const Geometry& g, std::span<const std::int8_t> cells) {
    return Common(cells, [&](int c) { return g.boxHouseOf(c); });
}

bool CageHolds(const Cage& c, int cell) {
    const auto cells = CellsOf(c);
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A derived cage whose cells spread over two rows, two columns and two boxes is not distinct, and
// its digits may repeat.
bool IsDistinct(const KillerState& k, int number) {
    if (k.isReal(number)) return true;
    const auto cells = CellsOf(k.cage(number));
    const Geometry& g = k.g();
    return CommonRow(g, cells) != kNoHouse || CommonColumn(g, cells) != kNoHouse || CommonBox(g, cells) != kNoHouse;
}

void ClearFromHouseBut(EngineState& s, int house, Mask digits, int cell) {
    ClearFromHouseExcept(s, house, digits, &cell, 1);
}

void ClearFromPeers(EngineState& s, int cell, Mask digits) {
    const Geometry& g = s.g();
    ClearFromHouseBut(s, g.colHouseOf(cell), digits, cell);
    ClearFromHouseBut(s, g.rowHouseOf(cell), digits, cell);
    ClearFromHouseBut(s, g.boxHouseOf(cell), digits, cell);
}

// Each of the three houses has its placed mask rebuilt from all its cells rather than having one
// bit set, which is what lets value 0 take a digit back out. Anything outside allSymbols() is
// masked off.
void WriteValue(EngineState& s, int cell, int value) {
    const Geometry& g = s.g();
    s.gridValues[cell] = static_cast<std::int16_t>(value);
    for (int house : {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell)}) {
        Mask placed = 0;
        for (int i = 0; i < g.n; ++i) placed |= Bit(s.gridValues[g.house[house][i]]);
        s.placed[house] = placed & s.allSymbols();
    }
}

void PlaceRecorded(EngineState& s, int cell, int value, Cause why) {
    WriteValue(s, cell, value);
    RecordStep(s, cell, why);
}

// This must follow the placement directly: it forgets the reason at the current stepCount (only
// when that lies in 1 … cells), then lowers fillCount and stepCount by one.
void TakeBack(EngineState& s, int cell) {
    if (s.reasons && s.stepCount >= 1 && s.stepCount <= s.g().cells) s.reasons->forget(s.stepCount);
    WriteValue(s, cell, 0);
    --s.fillCount;
    --s.stepCount;
}

// Derived cages are numbered from cageCount + 1. The slot's requiredDigit is zeroed because the
// slot may still hold a value from an earlier use. At most 81 cells fit.
int AppendDerivedCage(KillerState& k, std::span<const std::int8_t> cells, int total) {
    CageTable& t = k.cages;
    if (t.workingCageCount >= kMaxCages) return 0;
    const int number = ++t.workingCageCount;
    Cage& c = t.cage[number];
    c.size = static_cast<std::int16_t>(cells.size());
    c.total = static_cast<std::int16_t>(total);
    c.labelCell = -1;
    std::copy(cells.begin(), cells.end(), c.cells.begin());
    t.requiredDigit[number] = 0;
    return number;
}

// Never goes below cageCount, so real cages cannot be dropped.
void DropLastCage(KillerState& k) {
    if (k.cages.workingCageCount > k.cages.cageCount) --k.cages.workingCageCount;
}

// The cells keep their order; the old last slot keeps a stale cell outside size.
void RemoveFromCage(Cage& c, int position) {
    std::copy(c.cells.begin() + position + 1, c.cells.begin() + c.size, c.cells.begin() + position);
    --c.size;
}

// --- Combinations -----------------------------------------------------------

namespace {

constexpr int kMaxTotal = 45;

struct CombinationTables {
    std::vector<Combination> cageCombinations[6][kMaxTotal + 1];  // n = 2 … 5
    std::vector<Mask> distinctSets[10][kMaxTotal + 1];            // n = 1 … 9

    // The 511 non-empty subsets of nine digits are each shifted up one bit, so bit d means digit
    // d. For example, set 0b101 becomes digits 1 and 3, with n = 2 and total 4. Digits come out
    // ascending because d counts up.
    CombinationTables() {
        for (Mask set = 0; set < (Mask{1} << 9); ++set) {
            const Mask digits = set << 1;
            int n = 0, total = 0;
            Combination c;
            for (int d = 1; d <= 9; ++d)
                if (digits & Bit(d)) {
                    c.digit[n++] = static_cast<std::int8_t>(d);
                    total += d;
                }
            if (n == 0) continue;
            c.digits = digits;
            distinctSets[n][total].push_back(digits);
            if (n >= 2 && n <= 5) cageCombinations[n][total].push_back(c);
        }
        // 1 + 1 and 9 + 9 are added after the distinct pairs for totals 2 and 18; their mask has a
        // single bit.
        for (int d : {1, 9}) {
            Combination twice;
            twice.digit[0] = twice.digit[1] = static_cast<std::int8_t>(d);
            twice.digits = Bit(d);
            cageCombinations[2][2 * d].push_back(twice);
        }
    }
};

const CombinationTables& Tables() {
    // A function-local static, built once on first use.
    static const CombinationTables tables;
    return tables;
}

}  // namespace

std::span<const Combination> CageCombinations(int n, int t) {
    if (n < 2 || n > 5 || t < 0 || t > kMaxTotal) return {};
    return Tables().cageCombinations[n][t];
}

std::span<const Mask> DistinctDigitSets(int n, int t) {
    if (n < 1 || n > 9 || t < 0 || t > kMaxTotal) return {};
    return Tables().distinctSets[n][t];
}

// Digit d counts when the other n − 1 digits, repeats allowed, can reach t − d, that is, when it
// lies in (n − 1) … 9(n − 1). For n = 2 and t = 4, digits 1–3 fit, and 4 leaves 0. For n = 1, only
// d = t fits.
Mask DigitsOfRepeatingSums(int n, int t) {
    Mask digits = 0;
    if (n < 1) return digits;
    for (int d = 1; d <= 9; ++d) {
        const int rest = t - d;
        if (rest >= (n - 1) * 1 && rest <= (n - 1) * 9) digits |= Bit(d);
    }
    return digits;
}

// --- Orders of digits over cells ---------------------------------------------

namespace {

// Tries every digit not yet used on position `at`, then the positions
// after it; with no marks to make the first fitting order ends the search.
bool FitFrom(std::span<const Mask> candidates, std::span<const std::int8_t> digits, std::span<Mask> marks, int at,
             unsigned used, std::int8_t* order) {
    // used holds one bit per index into digits. A complete order ORs each position's digit into
    // marks. For candidates 12 and 12 with digits 1 and 2, both orders fit, and both marks become
    // 12.
    const int n = static_cast<int>(digits.size());
    if (at == n) {
        for (int p = 0; p < static_cast<int>(marks.size()); ++p) marks[p] |= Bit(order[p]);
        return true;
    }
    bool fits = false;
    for (int i = 0; i < n; ++i) {
        if ((used & (1u << i)) || !(candidates[at] & Bit(digits[i]))) continue;
        order[at] = digits[i];
        if (FitFrom(candidates, digits, marks, at + 1, used | (1u << i), order)) {
            fits = true;
            if (marks.empty()) return true;
        }
    }
    return fits;
}

}  // namespace

// With empty marks, the search stops at the first fitting order. The order buffer holds at most
// nine digits.
bool SomeOrderFits(std::span<const Mask> candidates, std::span<const std::int8_t> digits) {
    std::int8_t order[9];
    return FitFrom(candidates, digits, {}, 0, 0, order);
}

bool MarkFittingOrders(std::span<const Mask> candidates, std::span<const std::int8_t> digits, std::span<Mask> marks) {
    std::int8_t order[9];
    return FitFrom(candidates, digits, marks, 0, 0, order);
}

}  // namespace gridmoor
