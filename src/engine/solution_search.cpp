// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution_search.h"

#include <algorithm>
#include <bit>

namespace gridmoor {

// Any count of zero or below is None. Count with limit 2 returns 0, 1 or 2, so 2 stands for every
// larger count as well.
Verdict VerdictOfCount(int solutions) {
    return solutions <= 0 ? Verdict::None : solutions == 1 ? Verdict::Unique : Verdict::Multiple;
}

std::string_view VerdictMessage(Verdict verdict) {
    // Only Multiple has its own message. Every other verdict, Unique included, reads as not
    // possible.
    return verdict == Verdict::Multiple ? "More than one solution !" : "Not possible !";
}

void CompleteBySearch(EngineState& s, const SearchGrid& solution) {
    const int cells = s.g().cells;
    for (int cell = 0; cell < cells; ++cell) {
        // Cells that were empty before the solution was written are appended to the hint order
        // after the engine's own steps, in reading order. The pre-increment keeps the entries
        // 1-based, and the guard stops at `cells` entries.
        if (s.gridValues[cell] == 0 && s.stepCount < cells) s.solveOrder[++s.stepCount] = static_cast<std::int16_t>(cell);
        s.gridValues[cell] = solution[cell];
    }
    s.fillCount = cells;
}

namespace {

// Whether every value of `fewer` is in `values` too.
bool KeepsValues(const SearchGrid& values, const SearchGrid& fewer, int cells) {
    // A zero in `fewer` means no value, so only its filled cells must match. For example, fewer
    // {0,5} against values {3,5} keeps them.
    for (int cell = 0; cell < cells; ++cell)
        if (fewer[cell] != 0 && values[cell] != fewer[cell]) return false;
    return true;
}

}  // namespace

const CountedCompletions& CompletionsOf(EngineState& s) {
    CountedCompletions& c = s.completions.get();
    const int cells = s.g().cells;
    // The cached count still holds if the grid kind and X flag are unchanged, it found fewer than
    // two grids, and every value it was counted from is still present. A count of 2 is always
    // redone, because added values can leave fewer grids.
    const bool stillAnswers = c.counted && c.kind == s.g().kind && c.sudokuX == s.sudokuX && c.found < 2 &&
                              KeepsValues(s.gridValues, c.from, cells);
    if (!stillAnswers) {
        // The record is reset with found 0 and empty `from` and `grid`. A limit of 2 is enough to
        // tell none, one or several.
        c = {true, s.g().kind, s.sudokuX, 0, {}, {}};
        c.found = SolutionSearch(c.kind, c.sudokuX).Count(s.gridValues, 2, &c.grid);
    } else if (c.found == 1 && !KeepsValues(c.grid, s.gridValues, cells)) {
        c.found = 0;
    }
    // The next call tests its values against these.
    std::copy_n(s.gridValues.begin(), cells, c.from.begin());
    return c;
}

std::string_view VerdictToken(Verdict verdict) {
    switch (verdict) {
        case Verdict::None: return "none";
        case Verdict::Unique: return "unique";
        case Verdict::Multiple: break;
    }
    return "multiple";
}

SolutionSearch::SolutionSearch(Kind kind, bool sudokuX)
    : geo_(GeometryOf(kind)),
      houseCount_(geo_.houseCount(sudokuX && (kind == Kind::Mini || kind == Kind::Classic))),
      all_(((Mask{1} << geo_.n) - 1) << 1) {}

// A cell's row, column and box, and each diagonal through it when the
// diagonals are houses; returns how many.
int SolutionSearch::HousesOf(int cell, int* houses) const {
    int count = 0;
    houses[count++] = geo_.rowHouseOf(cell);
    houses[count++] = geo_.colHouseOf(cell);
    houses[count++] = geo_.boxHouseOf(cell);
    // A diagonal counts only when houseCount_ reaches past its index, which happens only with the
    // X flag on Mini or Classic. At most five houses are returned, which is why callers use arrays
    // of 5.
    if (houseCount_ > geo_.mainDiagonal() && geo_.onMain(cell)) houses[count++] = geo_.mainDiagonal();
    if (houseCount_ > geo_.antiDiagonal() && geo_.onAnti(cell)) houses[count++] = geo_.antiDiagonal();
    return count;
}

// Open counts start at n per house and symbol. Givens are assigned in reading order. A given that
// an earlier given's peers already removed makes loading fail. Singles found while loading stay
// queued for Search.
bool SolutionSearch::Load(State& st, const SearchGrid& givens) {
    singleCount_ = 0;
    st.cand.fill(0);
    st.placed.fill(0);
    st.value.fill(0);
    st.filled = 0;
    for (int cell = 0; cell < geo_.cells; ++cell) st.cand[cell] = all_;
    for (auto& house : st.open) house.fill(static_cast<std::uint8_t>(geo_.n));
    for (int cell = 0; cell < geo_.cells; ++cell) {
        const int d = givens[cell];
        if (d == 0) continue;
        if (d < 0 || d > geo_.n || (st.cand[cell] & (Mask{1} << d)) == 0) return false;
        if (!Assign(st, cell, d)) return false;
    }
    return true;
}

// Counts `gone`, symbols the open cell can no longer take, out of its
// houses; false when one is left without a place.
bool SolutionSearch::TakeFromHouses(State& st, int cell, Mask gone) {
    int houses[5];
    const int count = HousesOf(cell, houses);
    for (; gone != 0; gone &= gone - 1) {
        const int d = std::countr_zero(gone);
        for (int i = 0; i < count; ++i) {
            const int h = houses[i];
            if (st.placed[h] & (Mask{1} << d)) continue;
            const int places = --st.open[h][d];
            // Zero places left means the symbol cannot go anywhere in this house. One place left
            // queues a hidden single.
            if (places == 0) return false;
            if (places == 1) Found(h, d);
        }
    }
    return true;
}

// Takes `symbols` from an open cell; false on a contradiction.
bool SolutionSearch::Remove(State& st, int cell, Mask symbols) {
    const Mask gone = st.cand[cell] & symbols;
    if (gone == 0) return true;
    const Mask m = st.cand[cell] &= ~gone;
    if (m == 0 || !TakeFromHouses(st, cell, gone)) return false;
    // One bit left queues a naked single.
    if ((m & (m - 1)) == 0) Found(-1, cell);
    return true;
}

// Places d and takes it from every peer; false on a contradiction.
bool SolutionSearch::Assign(State& st, int cell, int d) {
    const Mask bit = Mask{1} << d;
    const Mask others = st.cand[cell] & ~bit;
    st.value[cell] = static_cast<std::int16_t>(d);
    // The cell appears in its own houses, so clearing its mask first makes the peer loop's Remove
    // skip it.
    st.cand[cell] = 0;
    ++st.filled;
    int houses[5];
    const int count = HousesOf(cell, houses);
    // Marking d as placed before the peer loop means the peers losing d do not count it down in
    // these houses to a false zero.
    for (int i = 0; i < count; ++i) st.placed[houses[i]] |= bit;
    if (!TakeFromHouses(st, cell, others)) return false;
    // A peer met twice (in the row and the box) has lost d the first time.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < geo_.n; ++j)
            if (!Remove(st, geo_.house[houses[i]][j], bit)) return false;
    return true;
}

// Takes the singles found until none is left.
bool SolutionSearch::Propagate(State& st) {
    bool ok = true;
    while (ok && singleCount_ > 0) {
        const Single single = singles_[--singleCount_];
        if (single.house < 0) {
            const int cell = single.what;
            // An earlier single may already have filled this cell.
            if (st.value[cell] == 0) ok = Assign(st, cell, std::countr_zero(st.cand[cell]));
            continue;
        }
        const Mask bit = Mask{1} << single.what;
        if (st.placed[single.house] & bit) continue;
        for (int i = 0; i < geo_.n; ++i) {
            const int cell = geo_.house[single.house][i];
            if (st.cand[cell] & bit) {
                ok = Assign(st, cell, single.what);
                break;
            }
        }
    }
    // After a failure, the singles left belong to the dead state and are dropped.
    singleCount_ = 0;
    return ok;
}

void SolutionSearch::Search(State& st) {
    if (!Propagate(st)) return;
    if (st.filled == geo_.cells) {
        if (found_++ == 0 && first_ != nullptr) *first_ = st.value;
        return;
    }
    int best = -1, bestCount = 99;
    // After closure, no open cell has one candidate, so a cell with two is the best possible and
    // ends the scan. The starting value of 99 exceeds any count.
    for (int cell = 0; cell < geo_.cells && bestCount > 2; ++cell) {
        if (st.value[cell] != 0) continue;
        const int c = std::popcount(st.cand[cell]);
        if (c < bestCount) {
            best = cell;
            bestCount = c;
        }
    }
    std::array<int, kMaxN> order{};
    int count = 0;
    for (Mask m = st.cand[best]; m != 0; m &= m - 1) order[count++] = std::countr_zero(m);
    if (rng_ != nullptr)
        for (int i = count - 1; i > 0; --i) std::swap(order[i], order[(*rng_)() % static_cast<unsigned>(i + 1)]);
    for (int i = 0; i < count && found_ < limit_; ++i) {
        // Each branch works on a copy, so the next symbol starts from the same state.
        State next = st;
        if (Assign(next, best, order[i]))
            Search(next);
        else
            singleCount_ = 0;
    }
}

int SolutionSearch::Count(const SearchGrid& givens, int limit, SearchGrid* first) {
    limit_ = limit;
    found_ = 0;
    first_ = first;
    rng_ = nullptr;
    State st;
    // Givens that fail to load yield 0 completions.
    if (Load(st, givens)) Search(st);
    return found_;
}

bool SolutionSearch::HasCompletionWithout(const SearchGrid& givens, int cell, int value) {
    limit_ = 1;
    found_ = 0;
    first_ = nullptr;
    rng_ = nullptr;
    State st;
    if (!Load(st, givens)) return false;
    // Loading already fixed the cell, so the answer is immediate.
    if (st.value[cell] != 0) return st.value[cell] != value;
    if (!Remove(st, cell, Mask{1} << value)) return false;
    Search(st);
    return found_ > 0;
}

SearchGrid SolutionSearch::RandomFull(std::mt19937_64& rng) {
    SearchGrid full{};
    limit_ = 1;
    found_ = 0;
    first_ = &full;
    rng_ = &rng;
    State st;
    // An empty grid always loads. With a limit of 1, the search stops at the first full grid,
    // which is reached in shuffled order.
    Load(st, SearchGrid{});
    Search(st);
    // Unset so that later Count calls branch deterministically.
    rng_ = nullptr;
    return full;
}

}  // namespace gridmoor
