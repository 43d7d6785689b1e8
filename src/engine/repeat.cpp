// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 3, second half: locked candidates and hidden pairs and triples in a
// form of their own, each run twice per call on the candidates left by the
// fish. Neither looks at diagonals.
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

void BoxesToLines(EngineState& s, const LockedRules& rules) {
    const Geometry& g = s.g();
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        for (int d = 1; d <= g.n; ++d) {
            if (rules.skipPlacedInBox && IsPlaced(s, box, d)) continue;
            const CandidateCells found = CandidateCellsOf(s, box, d);
            if (found.count < 2 || found.count > rules.largest) continue;
            const int first = found.cell[0];
            if (AllShare(found.cell, found.count, [&](int k) { return g.rowOf[k]; }))
                ClearFromHouseExcept(s, g.rowHouseOf(first), Bit(d), found.cell, found.count);
            else if (AllShare(found.cell, found.count, [&](int k) { return g.colOf[k]; }))
                ClearFromHouseExcept(s, g.colHouseOf(first), Bit(d), found.cell, found.count);
        }
    }
}

// Where each symbol of the house can still go, as a mask of positions.
struct SymbolPlaces {
    Mask at[kMaxN + 1];
    int count(int d) const { return CountOf(at[d]); }
};

SymbolPlaces PlacesIn(const EngineState& s, int house) {
    const Geometry& g = s.g();
    SymbolPlaces places{};
    for (int p = 0; p < g.n; ++p) {
        const Mask m = s.candidates[g.house[house][p]];
        for (int d = 1; d <= g.n; ++d)
            if (m & Bit(d)) places.at[d] |= Mask{1} << p;
    }
    return places;
}

// The cells at `positions` keep only the symbols of `keep`.
void KeepOnly(EngineState& s, int house, Mask positions, Mask keep) {
    for (int p = 0; p < s.g().n; ++p)
        if (positions & (Mask{1} << p)) s.candidates[s.g().house[house][p]] &= keep;
}

// Hidden pairs, and with `triples` hidden triples, in one house. Counts are
// read live: after any clearing the places are taken again. Unlike the
// tier-2 search, three symbols with two cells each over the same three
// cells make a triple here.
void HiddenPairsTriplesIn(EngineState& s, int house, bool triples) {
    const int n = s.g().n;
    SymbolPlaces places = PlacesIn(s, house);
    const auto keepOnly = [&](Mask positions, Mask keep) {
        KeepOnly(s, house, positions, keep);
        places = PlacesIn(s, house);
    };
    const auto twoOrThree = [&](int d) { return places.count(d) == 2 || places.count(d) == 3; };
    for (int d = 1; d <= n; ++d) {
        if (d < n && places.count(d) == 2)
            for (int e = d + 1; e <= n; ++e)
                if (places.count(e) == 2 && places.at[e] == places.at[d]) keepOnly(places.at[d], Bit(d) | Bit(e));
        if (!triples || d >= n - 1 || !twoOrThree(d)) continue;
        for (int e = d + 1; e < n; ++e) {
            if (!twoOrThree(e)) continue;
            for (int f = e + 1; f <= n; ++f) {
                if (!twoOrThree(f)) continue;
                const Mask cells = places.at[d] | places.at[e] | places.at[f];
                if (CountOf(cells) == 3) keepOnly(cells, Bit(d) | Bit(e) | Bit(f));
            }
        }
    }
}

// Rows to boxes, columns to boxes, boxes to lines — twice. Example: row 4
// holds 2 only in cells 36 and 38 (box 3): 2 leaves 27, 28, 29, 37, 45,
// 46, 47.
void LockedRepeat(EngineState& s, const LockedRules& rules) {
    for (int round = 0; round < 2; ++round) {
        for (int r = 0; r < s.g().n; ++r) LineToBox(s, s.g().rowHouse(r), rules.largest);
        for (int c = 0; c < s.g().n; ++c) LineToBox(s, s.g().colHouse(c), rules.largest);
        BoxesToLines(s, rules);
    }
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
    for (int round = 0; round < 2; ++round) {
        for (int r = 0; r < g.n; ++r) HiddenPairsTriplesIn(s, g.rowHouse(r), true);
        for (int c = 0; c < g.n; ++c) HiddenPairsTriplesIn(s, g.colHouse(c), true);
        for (int b = 0; b < g.n; ++b) HiddenPairsTriplesIn(s, g.boxHouse(b), false);
    }
}

void HiddenPairsTriplesRepeat(EngineState& s) {
    HiddenPairsTriplesRounds(s);
    NakedSingles(s);
}

}  // namespace gridmoor
