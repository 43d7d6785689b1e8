// SPDX-License-Identifier: GPL-3.0-or-later
// The killer engine's pointing step over boxes, the exclusion that pairs a
// 2-cell cage with its line, and the two trials of the top tier: a local
// one inside 3-cell cages and a full one over every two-candidate cell.
#include <algorithm>

#include "engine/techniques.h"
#include "killer/killer_solve.h"
#include "killer/killer_techniques.h"

namespace gridmoor {

// A digit whose candidates in a box all lie in one row leaves the rest of
// that row; then, in a second sweep, the same with columns. Example: in
// box 4, 6 is a candidate only in cells 39 and 41 (row 4): 6 leaves 36,
// 37, 38, 42, 43 and 44.
void BoxLinePointing(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    for (bool rows : {true, false}) {
        for (int b = 0; b < g.n; ++b) {
            const int box = g.boxHouse(b);
            for (int d = 1; d <= g.n; ++d) {
                Mask lines = 0;
                int line = kNoHouse;
                for (int i = 0; i < g.n; ++i) {
                    const int cell = g.house[box][i];
                    if (!HasCandidate(s, cell, d)) continue;
                    line = rows ? g.rowHouseOf(cell) : g.colHouseOf(cell);
                    lines |= Mask{1} << line;
                }
                if (CountOf(lines) != 1) continue;
                for (int i = 0; i < g.n; ++i) {
                    const int cell = g.house[line][i];
                    if (g.boxOf[cell] != b)
                        Because(s, AtHouse(Rule::LockedCandidates, g, box, Bit(d)),
                                [&] { s.candidates[cell] &= ~Bit(d); });
                }
            }
        }
    }
}

namespace {

// The two cells of the line other than `a` and `b` that hold both x and y,
// if there are exactly two.
bool TwoOthersHolding(const EngineState& s, int line, int a, int b, Mask xy, int (&found)[2]) {
    const Geometry& g = s.g();
    int count = 0;
    for (int i = 0; i < g.n; ++i) {
        const int cell = g.house[line][i];
        if (cell == a || cell == b || (s.candidates[cell] & xy) != xy) continue;
        if (count < 2) found[count] = cell;
        ++count;
    }
    return count == 2;
}

}  // namespace

// A 2-cell cage in a line whose cells hold four digits between them: a
// pair of those digits that cannot make the total, found together in
// exactly two other cells of the line that hold just one more digit z
// between them, makes those two cells a pair on z's behalf. Example: a
// cage of 9 in row 0 holding {1, 2, 7, 8}; 1 and 2 (not 9) sit together
// only in cells 4 and 6, which add only 5: 5 leaves the rest of row 0.
void PairCageLineExclusion(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.size != 2) continue;
        const int a = c.cells[0], b = c.cells[1];
        const int line = ShareRow(g, a, b) ? g.rowHouseOf(a) : ShareColumn(g, a, b) ? g.colHouseOf(a) : kNoHouse;
        if (line == kNoHouse) continue;
        const Mask digits = s.candidates[a] | s.candidates[b];
        if (CountOf(digits) != 4) continue;
        int four[4], n = 0;
        for (int d = 1; d <= 9; ++d)
            if (digits & Bit(d)) four[n++] = d;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) {
                if (four[i] + four[j] == c.total) continue;
                const Mask xy = Bit(four[i]) | Bit(four[j]);
                int two[2];
                if (!TwoOthersHolding(s, line, a, b, xy, two)) continue;
                const Mask others = (s.candidates[two[0]] | s.candidates[two[1]]) & ~xy;
                if (CountOf(others) != 1) continue;
                Because(s, Cause{Rule::PairCageLineExclusion, Where::Cage, 0, static_cast<std::int16_t>(number)},
                        [&] {
                            ClearFromHouseExcept(s, line, others, two, 2);
                            if (ShareBox(g, two[0], two[1]))
                                ClearFromHouseExcept(s, g.boxHouseOf(two[0]), others, two, 2);
                        });
            }
    }
}

// --- Cage bivalue trial -----------------------------------------------------

namespace {

struct GridSnapshot {
    std::array<std::int16_t, kMaxCells> gridValues;
    std::array<Mask, kMaxCells> candidates;
    std::array<Mask, kMaxHouses> placed;
};

GridSnapshot TakeGridSnapshot(const EngineState& s) { return {s.gridValues, s.candidates, s.placed}; }

void RestoreGridSnapshot(EngineState& s, const GridSnapshot& snap) {
    s.gridValues = snap.gridValues;
    s.candidates = snap.candidates;
    s.placed = snap.placed;
}

// Naked singles that write values without recording them: a cell with one
// candidate takes it, and its row (the cell included), column and box
// lose it.
void NakedSinglesUnrecorded(EngineState& s) {
    const Geometry& g = s.g();
    for (int cell = 0; cell < kKillerCells; ++cell) {
        if (s.gridValues[cell] != 0 || CountOf(s.candidates[cell]) != 1) continue;
        const int d = LowestOf(s.candidates[cell]);
        WriteValue(s, cell, d);
        for (int house : {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell)})
            ClearFromHouse(s, house, Bit(d));
    }
}

// A digit e or f can hold: a candidate, or the value already placed there.
bool CanHold(const EngineState& s, int cell, int d) { return HasCandidate(s, cell, d) || s.gridValues[cell] == d; }

// What assuming v in c leaves for e and f: how many pairs adding up to
// `rest` they can still hold between them, and the last such pair.
struct PairsLeft {
    int count = 0;
    Mask pair = 0;
};

PairsLeft PairsLeftFor(const EngineState& s, int e, int f, int rest) {
    PairsLeft left;
    for (const Combination& p : CageCombinations(2, rest)) {
        const int x = p.digit[0], y = p.digit[1];
        if ((CanHold(s, e, x) && CanHold(s, f, y)) || (CanHold(s, e, y) && CanHold(s, f, x))) {
            ++left.count;
            left.pair = p.digits;
        }
    }
    return left;
}

PairsLeft AssumeInCage(KillerState& k, int c, int v, int e, int f, int total) {
    EngineState& s = k.grid;
    const GridSnapshot snap = TakeGridSnapshot(s);
    WriteValue(s, c, v);
    s.candidates[c] = Bit(v);
    ClearFromPeers(s, c, Bit(v));
    CageRulebook(k);
    NakedSinglesUnrecorded(s);
    const PairsLeft left = PairsLeftFor(s, e, f, total - v);
    RestoreGridSnapshot(s, snap);
    return left;
}

// The rest of the line or box through e and f, less e and f, loses a.
void ClearBesidePair(EngineState& s, int e, int f, int a) {
    const Geometry& g = s.g();
    const int pair[2] = {e, f};
    if (ShareColumn(g, e, f)) ClearFromHouseExcept(s, g.colHouseOf(e), Bit(a), pair, 2);
    else if (ShareRow(g, e, f)) ClearFromHouseExcept(s, g.rowHouseOf(e), Bit(a), pair, 2);
    if (ShareBox(g, e, f)) ClearFromHouseExcept(s, g.boxHouseOf(e), Bit(a), pair, 2);
}

void TryCellOfCage(KillerState& k, const Cage& cage, int position) {
    EngineState& s = k.grid;
    const int c = cage.cells[position];
    const int e = cage.cells[position == 0 ? 1 : 0];
    const int f = cage.cells[position == 2 ? 1 : 2];
    const Mask both = s.candidates[c];
    PairsLeft left[2];
    int tried = 0;
    for (Mask rest = both; rest != 0; rest &= rest - 1, ++tried) {
        const int v = LowestOf(rest);
        left[tried] = AssumeInCage(k, c, v, e, f, cage.total);
        if (left[tried].count == 0) {
            s.candidates[c] = both & ~Bit(v);
            return;
        }
        if (left[tried].count > 1) return;
    }
    const Mask shared = left[0].pair & left[1].pair;
    if (CountOf(shared) != 1) return;
    const Mask keep = left[0].pair | left[1].pair;
    s.candidates[e] &= keep;
    s.candidates[f] &= keep;
    ClearBesidePair(s, e, f, LowestOf(shared));
}

}  // namespace

// Each two-candidate cell of a 3-cell cage is given each value in turn;
// after the rulebook and the naked singles, the pairs the other two cells
// can still hold for the rest of the total are counted. Example: a cage of
// 15 whose cell holds {6, 9}: with 9, the others must make 6 — if neither
// 1 + 5 nor 2 + 4 fits them, the cell keeps only 6. When each value leaves
// one pair and the pairs share a digit, the other two cells keep only the
// pairs' digits and the shared one leaves the rest of their line and box.
// Cages whose digits may repeat are left alone.
void CageBivalueTrial(KillerState& k) {
    for (int number = 1; number <= k.cages.workingCageCount; ++number) {
        const Cage& cage = k.cage(number);
        if (cage.size != 3 || !IsDistinct(k, number)) continue;
        for (int position = 0; position < 3; ++position)
            if (CountOf(k.grid.candidates[cage.cells[position]]) == 2) TryCellOfCage(k, cage, position);
    }
}

// --- Killer bivalue trial -----------------------------------------------------

namespace {

// Everything an assumption may change, but the remembered required digits.
struct KillerSnapshot {
    Snapshot grid;
    std::array<std::int16_t, kKillerCells> cageOf;
    int workingCageCount;
    std::array<Cage, kMaxCages + 1> cage;
};

void TakeKillerSnapshot(const KillerState& k, KillerSnapshot& snap) {
    snap.grid = TakeSnapshot(k.grid);
    snap.cageOf = k.cages.cageOf;
    snap.workingCageCount = k.cages.workingCageCount;
    std::copy_n(k.cages.cage.begin(), k.cages.workingCageCount + 1, snap.cage.begin());
}

void RestoreKillerSnapshot(KillerState& k, const KillerSnapshot& snap) {
    RestoreSnapshot(k.grid, snap.grid);
    k.cages.cageOf = snap.cageOf;
    k.cages.workingCageCount = snap.workingCageCount;
    std::copy_n(snap.cage.begin(), snap.workingCageCount + 1, k.cages.cage.begin());
}

// The placement of a trial: recorded, the cell keeping only its value, the
// value leaving the rest of its row, column and box.
void PlaceForTrial(KillerState& k, int cell, int value, Cause why) {
    EngineState& s = k.grid;
    PlaceRecorded(s, cell, value, why);
    s.candidates[cell] = Bit(value);
    ClearFromPeers(s, cell, Bit(value));
}

// The rest of the cell's cage, less the assumed value, as a cage of its
// own, then the cage rules on it.
void ShrinkCageForTrial(KillerState& k, int cell, int value) {
    const int own = k.cages.cageOf[cell];
    if (own == 0 || k.cage(own).size <= 2) return;
    const Cage& c = k.cage(own);
    std::int8_t rest[kKillerCells];
    int n = 0;
    for (int other : CellsOf(c))
        if (other != cell) rest[n++] = static_cast<std::int8_t>(other);
    AppendDerivedCage(k, {rest, std::size_t(n)}, c.total - value);
    for (int i = 0; i < n; ++i) k.grid.candidates[rest[i]] &= ~Bit(value);
    CageRestriction(k);
    CageRulebook(k);
}

bool Consistent(const KillerState& k) { return k.grid.consistentFlag; }
bool Full(const KillerState& k) { return IsFull(k.grid); }

// The rounds that follow an assumption, until one places nothing or the
// grid is full or contradicted.
void FollowAssumption(KillerState& k) {
    EngineState& s = k.grid;
    int before;
    do {
        before = s.fillCount;
        LockedCandidatesRepeat(s);
        HiddenPairsTriplesRounds(s);
        KillerNakedSingles(k);
        KillerCheckConsistency(k);
        if (Consistent(k) && !Full(k)) KillerHouseScan(k);
        if (Consistent(k) && !Full(k)) KillerNakedSingles(k);
        if (Consistent(k) && !Full(k)) {
            NakedSubsets(s);
            KillerCheckConsistency(k);
        }
        if (Consistent(k) && !Full(k)) {
            HiddenSubsets(s);
            KillerCheckConsistency(k);
        }
    } while (Consistent(k) && s.fillCount < kKillerCells && s.fillCount > before);
}

enum class Outcome { Solved, Contradiction, Open };

Outcome Assume(KillerState& k, int cell, int value, KillerSnapshot& snap) {
    TakeKillerSnapshot(k, snap);
    PlaceForTrial(k, cell, value, Plain(Rule::TrialCompletes));
    ShrinkCageForTrial(k, cell, value);
    FollowAssumption(k);
    // A full grid that breaks a rule refutes the assumption like an empty
    // cell without candidates.
    if (Full(k) && Consistent(k) && KillerIsSolved(k)) return Outcome::Solved;
    const Outcome outcome = Consistent(k) && !Full(k) ? Outcome::Open : Outcome::Contradiction;
    RestoreKillerSnapshot(k, snap);
    return outcome;
}

}  // namespace

// Every empty cell with two candidates is given each in turn and followed
// by the propagation rounds: a completed grid is kept at once; a
// contradiction leaves the cell its other candidate, placed for good.
void KillerBivalueTrial(KillerState& k) {
    EngineState& s = k.grid;
    static thread_local KillerSnapshot snap;  // large: kept off the stack
    for (int cell = 0; cell < kKillerCells; ++cell) {
        if (s.gridValues[cell] != 0 || CountOf(s.candidates[cell]) != 2) continue;
        const Mask both = s.candidates[cell];
        for (Mask rest = both; rest != 0; rest &= rest - 1) {
            const int z = LowestOf(rest);
            const Outcome outcome = Assume(k, cell, z, snap);
            if (outcome == Outcome::Solved) return;
            if (outcome == Outcome::Contradiction) {
                PlaceForTrial(k, cell, LowestOf(both & ~Bit(z)), Plain(Rule::TrialContradiction, Bit(z)));
                s.consistentFlag = true;
                CagePropagation(k, cell);
                break;
            }
        }
    }
}

}  // namespace gridmoor
