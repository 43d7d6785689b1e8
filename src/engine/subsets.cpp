// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 2: naked and hidden pairs, triples and quads in every house.
//
// Each house's table is built once, before its pair search; the triple and
// quad searches judge the candidates as they were then, even when the pair
// search has cleared some since.
#include "engine/grid_places.h"
#include "engine/techniques.h"

namespace gridmoor {

namespace {

int HouseCountFor(const EngineState& s) { return s.g().houseCount(s.sudokuX); }

// The members of a subset search: each with its count of entries (cells
// for a symbol, symbols for a cell) and their spread as a mask (the other
// side: symbols for naked, cells for hidden).
struct Members {
    int count = 0;
    int item[kMaxN];
    int entries[kMaxN];
    Mask spread[kMaxN];
};

// Calls visit(pick, together) for every `size`-subset of the members, in
// index order, that qualifies: each member has 2 … size entries, at least
// one has exactly `size`, and together they spread over exactly `size`.
// A partial pick that already spreads wider is not followed further: the
// spread only grows, so none of its completions could qualify.
template <typename Visit>
void ForEachQualifying(const Members& all, int size, Visit visit) {
    Members m;  // those with at most `size` entries, in the same order
    for (int i = 0; i < all.count; ++i)
        if (all.entries[i] <= size) {
            m.item[m.count] = all.item[i];
            m.entries[m.count] = all.entries[i];
            m.spread[m.count++] = all.spread[i];
        }
    int pick[4];
    const auto extend = [&](auto&& self, int from, int depth, Mask together, bool oneFull) -> void {
        if (depth == size) {
            if (oneFull && CountOf(together) == size) visit(pick, together);
            return;
        }
        for (int i = from; i <= m.count - (size - depth); ++i) {
            const Mask wider = together | m.spread[i];
            if (CountOf(wider) > size) continue;
            pick[depth] = m.item[i];
            self(self, i + 1, depth + 1, wider, oneFull || m.entries[i] == size);
        }
    };
    extend(extend, 0, 0, 0, false);
}

// Naked subsets in one house. Example: row 0 with cells 3 and 7 both
// holding exactly {2, 6}: 2 and 6 leave the rest of row 0. Three cells of
// {1,4}, {4,7}, {1,7} are not a triple here: one must hold all three.
void NakedSubsetsIn(EngineState& s, int house, int largest) {
    const Geometry& g = s.g();
    Members cells;
    for (int p = 0; p < g.n; ++p) {
        const Mask m = s.candidates[g.house[house][p]];
        const int count = CountOf(m);
        if (count < 2 || count > 4) continue;
        cells.item[cells.count] = g.house[house][p];
        cells.entries[cells.count] = count;
        cells.spread[cells.count++] = m;
    }
    for (int size = 2; size <= largest; ++size)
        ForEachQualifying(cells, size, [&](const int* pick, Mask symbols) {
            ClearFromHouseExcept(s, house, symbols, pick, size);
        });
}

// Hidden subsets in one house. Example: in a box, 3 and 8 occur only in
// the same two cells, which also hold 1 and 5: those two keep just {3, 8}.
void HiddenSubsetsIn(EngineState& s, GridPlaces& places, int house, int largest) {
    const Geometry& g = s.g();
    Members symbols;
    for (int d = 1; d <= g.n; ++d) {
        const Mask at = places.at(house, d);
        const int count = CountOf(at);
        if (count < 2 || count > 4) continue;
        symbols.item[symbols.count] = d;
        symbols.entries[symbols.count] = count;
        symbols.spread[symbols.count++] = at;
    }
    for (int size = 2; size <= largest; ++size)
        ForEachQualifying(symbols, size, [&](const int* pick, Mask positions) {
            Mask keep = 0;
            for (int i = 0; i < size; ++i) keep |= Bit(pick[i]);
            for (; positions != 0; positions &= positions - 1)
                places.clear(s, g.house[house][LowestOf(positions)], ~keep);
        });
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
    GridPlaces& places = PlacesOf(s);
    for (int h = 0; h < HouseCountFor(s); ++h) HiddenSubsetsIn(s, places, h, 4);
}

}  // namespace gridmoor
