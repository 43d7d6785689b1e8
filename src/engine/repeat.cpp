// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 3, second half: locked candidates and hidden pairs and triples in a
// form of their own, each run twice per call on the candidates left by the
// fish. Neither looks at diagonals.
//
// Both only clear, and clear through the state's GridPlaces table, so
// every house's places are read from it as they stand.
#include "engine/house_cells.h"
#include "engine/techniques.h"

namespace gridmoor {

namespace {

// How each kind repeats its locked candidates: groups of two up to
// `largest` cells, and whether a box already holding the symbol is skipped
// (by its values) in the boxes-to-lines pass.
struct LockedRules {
    int largest;
    bool skipPlacedInBox;
};

constexpr LockedRules kClassicLocked{3, true};
constexpr LockedRules kLargeLocked{3, false};
constexpr LockedRules kMiniLockedPairs{2, true};

// Whether the positions of a box lie in one of its rows, or one of its
// columns (positions run in reading order).
bool InOneBoxRow(const Geometry& g, Mask positions) {
    return LowestOf(positions) / g.boxCols == HighestOf(positions) / g.boxCols;
}
bool InOneBoxColumn(const Geometry& g, Mask positions) {
    const int column = LowestOf(positions) % g.boxCols;
    for (Mask m = positions; m != 0; m &= m - 1)
        if (LowestOf(m) % g.boxCols != column) return false;
    return true;
}

bool BoxesToLines(EngineState& s, GridPlaces& places, const LockedRules& rules) {
    const Geometry& g = s.g();
    bool cleared = false;
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        const Mask skipped = rules.skipPlacedInBox ? s.placed[box] : 0;
        for (Mask symbols = places.withPlaces(box, 2, rules.largest) & ~skipped; symbols != 0; symbols &= symbols - 1) {
            const int d = LowestOf(symbols);
            const Mask at = places.at(box, d);
            const int count = CountOf(at);
            const int first = g.house[box][LowestOf(at)];
            int line;
            if (InOneBoxRow(g, at)) line = g.rowHouseOf(first);
            else if (InOneBoxColumn(g, at)) line = g.colHouseOf(first);
            else continue;
            // Mostly the line holds d in these cells alone already.
            if (CountOf(places.at(line, d)) == count) continue;
            int found[kMaxN];
            CellsAt(s, box, at, found);
            cleared = Because(s, AtHouse(Rule::LockedCandidates, g, box, Bit(d)),
                              [&] { return places.clearAllBut(s, line, d, found, count); }) ||
                      cleared;
        }
    }
    return cleared;
}

// The lowest symbol of `symbols` above d, or 0 when there is none.
int NextAbove(Mask symbols, int d) {
    const Mask above = symbols & ~((Bit(d) << 1) - 1);
    return above != 0 ? LowestOf(above) : 0;
}

// Hidden pairs, and with `triples` hidden triples, in one house. Counts are
// read live from the table: a clearing shows at once. Unlike the
// tier-2 search, three symbols with two cells each over the same three
// cells make a triple here. The loops step from one qualifying symbol to
// the next above it, as counted at that moment, which visits exactly the
// symbols a plain count-checking loop would accept.
bool HiddenPairsTriplesIn(EngineState& s, GridPlaces& places, int house, bool triples) {
    const Geometry& g = s.g();
    const int n = g.n;
    const auto at = [&](int d) { return places.at(house, d); };
    const auto two = [&] { return places.withPlaces(house, 2, 2); };
    const auto twoOrThree = [&] { return places.withPlaces(house, 2, 3); };
    bool cleared = false;
    // The cells at `positions` keep only the symbols of `keep`.
    const auto keepOnly = [&](Mask positions, Mask keep) {
        const Rule hidden = CountOf(keep) == 2 ? Rule::HiddenPair : Rule::HiddenTriple;
        Because(s, AtHouse(hidden, g, house, keep), [&] {
            for (; positions != 0; positions &= positions - 1)
                cleared = places.clear(s, g.house[house][LowestOf(positions)], ~keep) || cleared;
        });
    };
    // Only a symbol with two or three places can start a pair or a triple.
    for (int d = NextAbove(twoOrThree(), 0); d != 0; d = NextAbove(twoOrThree(), d)) {
        if (d < n && (two() & Bit(d)))
            for (int e = NextAbove(two(), d); e != 0; e = NextAbove(two(), e))
                if (at(e) == at(d)) keepOnly(at(d), Bit(d) | Bit(e));
        if (!triples || d >= n - 1 || !(twoOrThree() & Bit(d))) continue;
        for (int e = NextAbove(twoOrThree(), d); e != 0 && e < n; e = NextAbove(twoOrThree(), e)) {
            // Clearing for a triple of d and e leaves their places as they
            // are, so once they span more than three cells no f can help.
            if (CountOf(at(d) | at(e)) > 3) continue;
            for (int f = NextAbove(twoOrThree(), e); f != 0; f = NextAbove(twoOrThree(), f)) {
                const Mask cells = at(d) | at(e) | at(f);
                if (CountOf(cells) == 3) keepOnly(cells, Bit(d) | Bit(e) | Bit(f));
            }
        }
    }
    return cleared;
}

// Runs `round` (which says whether it cleared anything) twice, or once when
// it clears nothing: the next would find the same grid.
template <typename Round>
void Twice(Round round) {
    if (round()) round();
}

// Rows to boxes, columns to boxes, boxes to lines — twice. Example: row 4
// holds 2 only in cells 36 and 38 (box 3): 2 leaves 27, 28, 29, 37, 45,
// 46, 47.
void LockedRepeat(EngineState& s, const LockedRules& rules) {
    const Geometry& g = s.g();
    GridPlaces& places = PlacesOf(s);
    Twice([&] {
        bool cleared = false;
        for (int r = 0; r < g.n; ++r) cleared = LineToBox(s, places, g.rowHouse(r), rules.largest) || cleared;
        for (int c = 0; c < g.n; ++c) cleared = LineToBox(s, places, g.colHouse(c), rules.largest) || cleared;
        return BoxesToLines(s, places, rules) || cleared;
    });
}

}  // namespace

void LockedCandidatesRepeat(EngineState& s) { LockedRepeat(s, kClassicLocked); }
void LockedCandidatesRepeatLarge(EngineState& s) { LockedRepeat(s, kLargeLocked); }
void LockedPairs(EngineState& s) { LockedRepeat(s, kMiniLockedPairs); }

// Hidden pairs and triples in rows and columns, hidden pairs in boxes —
// twice. Example: in column 5, symbols 1, 6 and 8 appear only in cells 14,
// 41 and 68: those cells keep just {1, 6, 8}.
void HiddenPairsTriplesRounds(EngineState& s) {
    const Geometry& g = s.g();
    GridPlaces& places = PlacesOf(s);
    Twice([&] {
        bool cleared = false;
        const auto search = [&](int house, bool triples) {
            const auto which = triples ? GridPlaces::HouseSearch::HiddenPairsTriples : GridPlaces::HouseSearch::HiddenPairs;
            cleared = places.searchHouse(which, house, [&] { return HiddenPairsTriplesIn(s, places, house, triples); }) ||
                      cleared;
        };
        for (int r = 0; r < g.n; ++r) search(g.rowHouse(r), true);
        for (int c = 0; c < g.n; ++c) search(g.colHouse(c), true);
        for (int b = 0; b < g.n; ++b) search(g.boxHouse(b), false);
        return cleared;
    });
}

void HiddenPairsTriplesRepeat(EngineState& s) {
    HiddenPairsTriplesRounds(s);
    NakedSingles(s);
}

}  // namespace gridmoor
