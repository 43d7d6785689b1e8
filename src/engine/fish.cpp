// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 3, first half: X-Wing, the pair pincer and the three-line fish.
// They look at rows and columns only; boxes and diagonals take no part.
//
// Each is written once over "lines" (rows, or columns) and "cross lines"
// (the other kind), and run rows first, then columns.
#include "engine/house_cells.h"
#include "engine/techniques.h"

namespace gridmoor {

namespace {

struct Lines {
    const Geometry& g;
    bool rows;
    int line(int i) const { return rows ? g.rowHouse(i) : g.colHouse(i); }
    int cross(int i) const { return rows ? g.colHouse(i) : g.rowHouse(i); }
};

// Clears d from the given cross lines in every line other than `keepLines`.
// A line's positions are its cross lines' numbers, and the other way round.
void ClearCrossLines(EngineState& s, GridPlaces& places, const Lines& l, Mask crosses, Mask keepLines, int d) {
    for (; crosses != 0; crosses &= crosses - 1) places.clearAt(s, l.cross(LowestOf(crosses)), ~keepLines, d);
}

// Judged on where each symbol could go in each line when the search
// started.
void XWingIn(EngineState& s, GridPlaces& places, const Lines& l) {
    const int n = l.g.n;
    Mask at[kMaxN][kMaxN + 1];
    for (int i = 0; i < n; ++i)
        for (int d = 1; d <= n; ++d) at[i][d] = places.at(l.line(i), d);
    for (int r1 = 0; r1 < n - 1; ++r1)
        for (int d = 1; d <= n; ++d) {
            if (CountOf(at[r1][d]) != 2) continue;
            for (int r2 = r1 + 1; r2 < n; ++r2)
                if (at[r2][d] == at[r1][d])
                    Because(s, OnSymbol(Rule::XWing, d),
                            [&] { ClearCrossLines(s, places, l, at[r1][d], Bit(r1) | Bit(r2), d); });
        }
}

// The first two lines are read when reached, the third as it stands.
void ThreeLineFishIn(EngineState& s, GridPlaces& places, const Lines& l) {
    const int n = l.g.n;
    for (int d = 1; d <= n; ++d)
        for (int r1 = 0; r1 < n - 2; ++r1) {
            const Mask a = places.at(l.line(r1), d);
            if (CountOf(a) != 2) continue;
            for (int r2 = r1 + 1; r2 < n - 1; ++r2) {
                const Mask c = places.at(l.line(r2), d);
                // Two cells each, sharing exactly one cross line (the same
                // two would be an X-Wing).
                if (CountOf(c) != 2 || CountOf(a | c) != 3) continue;
                const Mask loose = a ^ c;
                for (int r3 = r2 + 1; r3 < n; ++r3)
                    if (places.at(l.line(r3), d) == loose)
                        Because(s, OnSymbol(Rule::Swordfish, d),
                                [&] { ClearCrossLines(s, places, l, a | c, Bit(r1) | Bit(r2) | Bit(r3), d); });
            }
        }
}

int CountInHouse(const EngineState& s, int house, int d) { return CandidateCellsOf(s, house, d).count; }

// One pivot pair p, q of a row sharing symbol c, and a third cell t below
// one of them holding the two other symbols.
void PincerFrom(EngineState& s, int p, int q) {
    const Geometry& g = s.g();
    const Mask mp = s.candidates[p], mq = s.candidates[q];
    const int x1 = LowestOf(mp), y1 = HighestOf(mp), x2 = LowestOf(mq), y2 = HighestOf(mq);
    int c;
    if (x1 == x2 || x1 == y2) c = x1;
    else if (y1 == x2 || y1 == y2) c = y1;
    else return;
    const int xp = LowestOf(mp & ~Bit(c)), yq = LowestOf(mq & ~Bit(c));
    if (CountInHouse(s, g.rowHouseOf(p), c) != 2) return;
    const Mask tPair = Bit(xp) | Bit(yq);
    const int n = g.n, r = g.rowOf[p], colP = g.colOf[p], colQ = g.colOf[q];

    bool succeeded = false;
    for (int row = r + 1; row < n; ++row) {
        if (s.candidates[row * n + colP] != tPair) continue;
        if (CountInHouse(s, g.colHouse(colP), xp) != 2) continue;
        Because(s, AtCell(Rule::PairPincer, p, Bit(yq)), [&] { s.candidates[row * n + colQ] &= ~Bit(yq); });
        succeeded = true;
    }
    if (succeeded) return;
    for (int row = r + 1; row < n; ++row) {
        if (s.candidates[row * n + colQ] != tPair) continue;
        if (CountInHouse(s, g.colHouse(colQ), xp) != 2) continue;
        Because(s, AtCell(Rule::PairPincer, p, Bit(xp)), [&] { s.candidates[row * n + colP] &= ~Bit(xp); });
    }
}

}  // namespace

// Two rows holding d only in the same two columns: d leaves those columns
// elsewhere. Example: 4 only in cells 10, 16 (row 1) and 64, 70 (row 7)
// clears 4 from columns 1 and 7 in every other row. Then the same for
// columns, on a table built after the row search.
void XWing(EngineState& s) {
    GridPlaces& places = PlacesOf(s);
    XWingIn(s, places, Lines{s.g(), true});
    XWingIn(s, places, Lines{s.g(), false});
}

// A swordfish of three lines with two candidate cells each. Example: 6 in
// rows 0 (columns 1, 4), 3 (columns 4, 8) and 6 (columns 1, 8) leaves
// columns 1, 4 and 8 in every other row.
void ThreeLineFish(EngineState& s) {
    GridPlaces& places = PlacesOf(s);
    ThreeLineFishIn(s, places, Lines{s.g(), true});
    ThreeLineFishIn(s, places, Lines{s.g(), false});
}

// A restricted XY-Wing. Example: p = 0 {2,5} and q = 3 {2,7}, 2 nowhere
// else in row 0, t = 36 {5,7} with 5 in column 0 only at 0 and 36: either
// p is 5 (so t is 7) or p is 2 (so q is 7) — cell 39 cannot be 7.
void PairPincer(EngineState& s) {
    const Geometry& g = s.g();
    for (int r = 0; r < g.n - 1; ++r)
        for (int pp = 0; pp < g.n - 1; ++pp) {
            const int p = r * g.n + pp;
            if (CountOf(s.candidates[p]) != 2) continue;
            for (int qp = pp + 1; qp < g.n; ++qp) {
                const int q = r * g.n + qp;
                if (CountOf(s.candidates[q]) != 2 || s.candidates[q] == s.candidates[p]) continue;
                PincerFrom(s, p, q);
            }
        }
}

}  // namespace gridmoor
