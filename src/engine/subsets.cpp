// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 2: naked and hidden pairs, triples and quads in every house.
//
// Each house's table is built once, before its pair search; the triple and
// quad searches judge the candidates as they were then, even when the pair
// search has cleared some since.
#include "engine/techniques.h"

namespace gridmoor {

namespace {

int HouseCountFor(const EngineState& s) { return s.g().houseCount(s.sudokuX); }

// Calls visit(a, b, …) for every `size`-subset of `items` in index order.
template <typename Visit>
void ForEachSubset(const int* items, int count, int size, Visit visit) {
    int pick[4];
    const auto recurse = [&](auto&& self, int from, int depth) -> void {
        if (depth == size) {
            visit(pick);
            return;
        }
        for (int i = from; i < count; ++i) {
            pick[depth] = items[i];
            self(self, i + 1, depth + 1);
        }
    };
    recurse(recurse, 0, 0);
}

// A subset of `size` members qualifies when each member has 2 … size
// entries, at least one has exactly `size`, and together they span
// exactly `size` of the other side (symbols for naked, cells for hidden).
template <typename Spread>
bool QualifiesAsSubset(const int* pick, int size, const int* counts, Spread spread, Mask& together) {
    bool oneFull = false;
    together = 0;
    for (int i = 0; i < size; ++i) {
        const int n = counts[pick[i]];
        if (n < 2 || n > size) return false;
        oneFull = oneFull || n == size;
        together |= spread(pick[i]);
    }
    return oneFull && CountOf(together) == size;
}

// Naked subsets in one house. Example: row 0 with cells 3 and 7 both
// holding exactly {2, 6}: 2 and 6 leave the rest of row 0. Three cells of
// {1,4}, {4,7}, {1,7} are not a triple here: one must hold all three.
void NakedSubsetsIn(EngineState& s, int house, int largest) {
    const Geometry& g = s.g();
    int counts[kMaxN], positions[kMaxN], eligible = 0;
    Mask symbols[kMaxN];
    for (int p = 0; p < g.n; ++p) {
        const Mask m = s.candidates[g.house[house][p]];
        counts[p] = CountOf(m);
        symbols[p] = m;
        if (counts[p] >= 2 && counts[p] <= 4) positions[eligible++] = p;
    }
    for (int size = 2; size <= largest; ++size) {
        ForEachSubset(positions, eligible, size, [&](const int* pick) {
            Mask together;
            if (!QualifiesAsSubset(pick, size, counts, [&](int p) { return symbols[p]; }, together)) return;
            int keep[4];
            for (int i = 0; i < size; ++i) keep[i] = g.house[house][pick[i]];
            ClearFromHouseExcept(s, house, together, keep, size);
        });
    }
}

// Hidden subsets in one house. Example: in a box, 3 and 8 occur only in
// the same two cells, which also hold 1 and 5: those two keep just {3, 8}.
void HiddenSubsetsIn(EngineState& s, int house, int largest) {
    const Geometry& g = s.g();
    int counts[kMaxN + 1] = {}, symbols[kMaxN], eligible = 0;
    Mask firstCells[kMaxN + 1] = {};  // positions of the first four cells
    for (int p = 0; p < g.n; ++p) {
        const Mask m = s.candidates[g.house[house][p]];
        for (int d = 1; d <= g.n; ++d)
            if (m & Bit(d)) {
                if (counts[d] < 4) firstCells[d] |= Mask{1} << p;
                ++counts[d];
            }
    }
    for (int d = 1; d <= g.n; ++d)
        if (counts[d] >= 2 && counts[d] <= 4) symbols[eligible++] = d;
    for (int size = 2; size <= largest; ++size) {
        ForEachSubset(symbols, eligible, size, [&](const int* pick) {
            Mask cells;
            if (!QualifiesAsSubset(pick, size, counts, [&](int d) { return firstCells[d]; }, cells)) return;
            Mask keep = 0;
            for (int i = 0; i < size; ++i) keep |= Bit(pick[i]);
            for (int p = 0; p < g.n; ++p)
                if (cells & (Mask{1} << p)) s.candidates[g.house[house][p]] &= keep;
        });
    }
}

}  // namespace

void NakedSubsets(EngineState& s) {
    for (int h = 0; h < HouseCountFor(s); ++h) NakedSubsetsIn(s, h, 4);
}

// The 16 × 16 searches its rows for pairs and triples only.
void NakedSubsetsXL(EngineState& s) {
    for (int h = 0; h < HouseCountFor(s); ++h) NakedSubsetsIn(s, h, h < s.g().n ? 3 : 4);
}

void HiddenSubsets(EngineState& s) {
    for (int h = 0; h < HouseCountFor(s); ++h) HiddenSubsetsIn(s, h, 4);
}

}  // namespace gridmoor
