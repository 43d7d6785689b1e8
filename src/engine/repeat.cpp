// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 3, second half: locked candidates and hidden pairs and triples in a
// form of their own, each run twice per call on the candidates left by the
// fish. Neither looks at diagonals.
#include <algorithm>
#include <array>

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

// A box's own candidates stay as they are while its symbols are handled:
// d is cleared only from line cells outside the box, or inside it where d
// is not a candidate.
void BoxesToLines(EngineState& s, const LockedRules& rules) {
    const Geometry& g = s.g();
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        const SymbolPlaces places = PlacesIn(s, box);
        for (int d = 1; d <= g.n; ++d) {
            if (rules.skipPlacedInBox && IsPlaced(s, box, d)) continue;
            const int count = places.count(d);
            if (count < 2 || count > rules.largest) continue;
            int found[kMaxN];
            CellsAt(s, box, places.at[d], found);
            if (AllShare(found, count, [&](int k) { return g.rowOf[k]; }))
                ClearFromHouseExcept(s, g.rowHouseOf(found[0]), Bit(d), found, count);
            else if (AllShare(found, count, [&](int k) { return g.colOf[k]; }))
                ClearFromHouseExcept(s, g.colHouseOf(found[0]), Bit(d), found, count);
        }
    }
}

// The cells at `positions` keep only the symbols of `keep`.
void KeepOnly(EngineState& s, int house, Mask positions, Mask keep) {
    for (int p = 0; p < s.g().n; ++p)
        if (positions & (Mask{1} << p)) s.candidates[s.g().house[house][p]] &= keep;
}

// The places of a house with the symbols sorted by how many places they
// have, as masks of symbols; taken again after every clearing.
struct LivePlaces {
    SymbolPlaces places;
    Mask two = 0;        // symbols with exactly two places
    Mask twoOrThree = 0;

    void take(const EngineState& s, int house) {
        places = PlacesIn(s, house);
        two = twoOrThree = 0;
        for (int d = 1; d <= s.g().n; ++d) {
            const int count = places.count(d);
            if (count == 2) two |= Bit(d);
            if (count == 2 || count == 3) twoOrThree |= Bit(d);
        }
    }
};

// The lowest symbol of `symbols` above d, or 0 when there is none.
int NextAbove(Mask symbols, int d) {
    const Mask above = symbols & ~((Bit(d) << 1) - 1);
    return above != 0 ? LowestOf(above) : 0;
}

// Hidden pairs, and with `triples` hidden triples, in one house. Counts are
// read live: after any clearing the places are taken again. Unlike the
// tier-2 search, three symbols with two cells each over the same three
// cells make a triple here. The loops step from one qualifying symbol to
// the next above it, as counted at that moment, which visits exactly the
// symbols a plain count-checking loop would accept.
void HiddenPairsTriplesIn(EngineState& s, int house, bool triples) {
    const int n = s.g().n;
    LivePlaces live;
    live.take(s, house);
    const Mask* at = live.places.at;
    const auto keepOnly = [&](Mask positions, Mask keep) {
        KeepOnly(s, house, positions, keep);
        live.take(s, house);
    };
    for (int d = 1; d <= n; ++d) {
        if (d < n && (live.two & Bit(d)))
            for (int e = NextAbove(live.two, d); e != 0; e = NextAbove(live.two, e))
                if (at[e] == at[d]) keepOnly(at[d], Bit(d) | Bit(e));
        if (!triples || d >= n - 1 || !(live.twoOrThree & Bit(d))) continue;
        for (int e = NextAbove(live.twoOrThree, d); e != 0 && e < n; e = NextAbove(live.twoOrThree, e)) {
            // Clearing for a triple of d and e leaves their places as they
            // are, so once they span more than three cells no f can help.
            if (CountOf(at[d] | at[e]) > 3) continue;
            for (int f = NextAbove(live.twoOrThree, e); f != 0; f = NextAbove(live.twoOrThree, f)) {
                const Mask cells = at[d] | at[e] | at[f];
                if (CountOf(cells) == 3) keepOnly(cells, Bit(d) | Bit(e) | Bit(f));
            }
        }
    }
}

// Runs `round` `times` times over, or until a round clears nothing: the
// round only clears, so after one that clears nothing the next would find
// the same grid and clear nothing again.
template <typename Round>
void RepeatRounds(EngineState& s, int times, Round round) {
    std::array<Mask, kMaxCells> before;
    const int cells = s.g().cells;
    for (int i = 0; i < times; ++i) {
        std::copy_n(s.candidates.begin(), cells, before.begin());
        round();
        if (std::equal(before.begin(), before.begin() + cells, s.candidates.begin())) return;
    }
}

// Rows to boxes, columns to boxes, boxes to lines — twice. Example: row 4
// holds 2 only in cells 36 and 38 (box 3): 2 leaves 27, 28, 29, 37, 45,
// 46, 47.
void LockedRepeat(EngineState& s, const LockedRules& rules) {
    RepeatRounds(s, 2, [&] {
        for (int r = 0; r < s.g().n; ++r) LineToBox(s, s.g().rowHouse(r), rules.largest);
        for (int c = 0; c < s.g().n; ++c) LineToBox(s, s.g().colHouse(c), rules.largest);
        BoxesToLines(s, rules);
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
    RepeatRounds(s, 2, [&] {
        for (int r = 0; r < g.n; ++r) HiddenPairsTriplesIn(s, g.rowHouse(r), true);
        for (int c = 0; c < g.n; ++c) HiddenPairsTriplesIn(s, g.colHouse(c), true);
        for (int b = 0; b < g.n; ++b) HiddenPairsTriplesIn(s, g.boxHouse(b), false);
    });
}

void HiddenPairsTriplesRepeat(EngineState& s) {
    HiddenPairsTriplesRounds(s);
    NakedSingles(s);
}

}  // namespace gridmoor
