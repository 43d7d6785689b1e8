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

// By size: pairs, triples and quads.
constexpr Rule kNaked[] = {Rule::NakedPair, Rule::NakedTriple, Rule::NakedQuad};
constexpr Rule kHidden[] = {Rule::HiddenPair, Rule::HiddenTriple, Rule::HiddenQuad};

// The members of a subset search: each with its count of entries (cells
// for a symbol, symbols for a cell) and their spread as a mask (the other
// side: symbols for naked, cells for hidden).
struct Members {
    int count = 0;
    int item[kMaxN];
    Mask spread[kMaxN];
    Mask withEntries[5] = {};  // by count of entries (2 … 4): the members, by index

    void add(int what, int entryCount, Mask entriesSpread) {
        item[count] = what;
        spread[count] = entriesSpread;
        withEntries[entryCount] |= Mask{1} << count++;
    }
};

// Calls visit(pick, together) for every `size`-subset of the members, in
// index order, that qualifies: each member has 2 … size entries, at least
// one has exactly `size`, and together they spread over exactly `size`.
// A partial pick is not followed further when it already spreads wider
// (the spread only grows), nor when it lacks a member of exactly `size`
// entries and none is left to add: none of its completions could qualify.
// The picks grow one member at a time; `untried[depth]` holds the members
// not yet tried at each depth, all after the one picked below it.
template <typename Visit>
void ForEachQualifying(const Members& m, int size, Visit visit) {
    const Mask fullMembers = m.withEntries[size];  // those with exactly `size` entries
    Mask fits = fullMembers;                       // those with at most `size`
    for (int entries = 2; entries < size; ++entries) fits |= m.withEntries[entries];
    if (fullMembers == 0 || CountOf(fits) < size) return;
    int pick[4];
    Mask untried[4], together[5] = {};
    bool oneFull[5] = {};
    int depth = 0;
    untried[0] = fits;
    while (depth >= 0) {
        if (CountOf(untried[depth]) < size - depth || (!oneFull[depth] && (untried[depth] & fullMembers) == 0)) {
            --depth;  // too few left to finish a pick, or none of them full
            continue;
        }
        const int i = LowestOf(untried[depth]);
        untried[depth] &= untried[depth] - 1;
        const Mask wider = together[depth] | m.spread[i];
        if (CountOf(wider) > size) continue;
        pick[depth] = m.item[i];
        const bool full = oneFull[depth] || (fullMembers >> i & 1);
        if (depth + 1 == size) {
            if (full && CountOf(wider) == size) visit(pick, wider);
            continue;
        }
        ++depth;
        together[depth] = wider;
        oneFull[depth] = full;
        untried[depth] = untried[depth - 1];
    }
}

// Naked subsets in one house, its members by position. Example: row 0 with cells 3 and 7 both
// holding exactly {2, 6}: 2 and 6 leave the rest of row 0. Three cells of
// {1,4}, {4,7}, {1,7} are not a triple here: one must hold all three.
bool NakedSubsetsIn(EngineState& s, GridPlaces& places, int house, int largest) {
    const Geometry& g = s.g();
    Members cells{};
    for (int p = 0; p < g.n; ++p) {
        const Mask m = s.candidates[g.house[house][p]];
        const int count = CountOf(m);
        if (count < 2 || count > 4) continue;
        cells.add(p, count, m);
    }
    bool cleared = false;
    for (int size = 2; size <= largest; ++size)
        ForEachQualifying(cells, size, [&](const int* pick, Mask symbols) {
            Mask others = (Mask{1} << g.n) - 1;
            for (int i = 0; i < size; ++i) others &= ~(Mask{1} << pick[i]);
            cleared = Because(s, AtHouse(kNaked[size - 2], g, house, symbols),
                              [&] { return places.clearSymbolsAt(s, house, others, symbols); }) ||
                      cleared;
        });
    return cleared;
}

// Hidden subsets in one house. Example: in a box, 3 and 8 occur only in
// the same two cells, which also hold 1 and 5: those two keep just {3, 8}.
bool HiddenSubsetsIn(EngineState& s, GridPlaces& places, int house, int largest) {
    const Geometry& g = s.g();
    Members symbols{};
    for (Mask m = places.withPlaces(house, 2, 4); m != 0; m &= m - 1) {
        const Mask at = places.at(house, LowestOf(m));
        symbols.add(LowestOf(m), CountOf(at), at);
    }
    bool cleared = false;
    for (int size = 2; size <= largest; ++size)
        ForEachQualifying(symbols, size, [&](const int* pick, Mask positions) {
            Mask keep = 0;
            for (int i = 0; i < size; ++i) keep |= Bit(pick[i]);
            Because(s, AtHouse(kHidden[size - 2], g, house, keep), [&] {
                for (; positions != 0; positions &= positions - 1)
                    cleared = places.clear(s, g.house[house][LowestOf(positions)], ~keep) || cleared;
            });
        });
    return cleared;
}

using HouseSearch = GridPlaces::HouseSearch;

void NakedSubsetsUpTo(EngineState& s, int largestInRows) {
    GridPlaces& places = PlacesOf(s);
    for (int h = 0; h < HouseCountFor(s); ++h) {
        const int largest = h < s.g().n ? largestInRows : 4;
        places.searchHouse(largest == 4 ? HouseSearch::NakedToQuads : HouseSearch::NakedToTriples, h,
                           [&] { return NakedSubsetsIn(s, places, h, largest); });
    }
}

}  // namespace

void NakedSubsets(EngineState& s) { NakedSubsetsUpTo(s, 4); }

// The 16 × 16 searches its rows for pairs and triples only.
void NakedSubsetsXL(EngineState& s) { NakedSubsetsUpTo(s, 3); }

void HiddenSubsets(EngineState& s) {
    GridPlaces& places = PlacesOf(s);
    for (int h = 0; h < HouseCountFor(s); ++h)
        places.searchHouse(HouseSearch::Hidden, h, [&] { return HiddenSubsetsIn(s, places, h, 4); });
}

}  // namespace gridmoor
