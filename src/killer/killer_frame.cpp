// SPDX-License-Identifier: GPL-3.0-or-later
// The bookkeeping that follows every killer placement, the consistency
// check, the killer forms of the two singles, and the removal of solved
// cells from the real cages.
#include "engine/house_scan.h"
#include "killer/killer_techniques.h"

namespace gridmoor {

namespace {

// The first cage numbered above `after` whose working list holds the cell.
int NextCageListing(const KillerState& k, int cell, int after) {
    for (int number = after + 1; number <= k.cages.workingCageCount; ++number)
        if (CageHolds(k.cage(number), cell)) return number;
    return 0;
}

int PositionIn(const Cage& c, int cell) {
    for (int p = 0; p < c.size; ++p)
        if (c.cells[p] == cell) return p;
    return -1;
}

// A 2-cell cage's partner: of a real cage (built with two cells, or the last
// two open cells of a larger one), or of a cage the 45 rule derived.
Cause PartnerCause(const KillerState& k, int b) {
    const Cage& c = k.cage(b);
    if (!k.isReal(b)) return {Rule::RegionPartner, Where::None, 0, 0, c.total, 0};
    const Rule rule = k.cages.asBuilt[b].size == 2 ? Rule::CagePartner : Rule::CageLastPair;
    return {rule, Where::Cage, 0, static_cast<std::int16_t>(b), c.total, 0};
}

// Outcome of following a value through one cage.
enum class CageStep { Done, Contradiction };

// The value v just placed in p, followed through cage b: the cells that
// must differ from p lose v; a 2-cell cage fills its partner (pushed for
// propagation of its own); any other cage lets p go, with v off its total.
// Example: 3 placed in a real 2-cell cage of 7 places 4 in the partner.
CageStep FollowThroughCage(KillerState& k, int p, int b, int* stack, int& top) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    Cage& c = k.cage(b);
    const int v = s.gridValues[p];
    const bool real = k.isReal(b);
    for (int q : CellsOf(c))
        if (q != p && (real || ShareHouse(g, p, q))) s.candidates[q] &= ~Bit(v);

    if (c.size == 2) {
        const int d = c.cells[0] == p ? c.cells[1] : c.cells[0];
        if (s.gridValues[d] != 0) return CageStep::Done;
        const int w = c.total - v;
        if (w < 1 || w > 9 || (w == v && real)) {
            s.consistentFlag = false;
            return CageStep::Contradiction;
        }
        WriteValue(s, d, w);
        if (!KillerCheckConsistency(k)) {
            WriteValue(s, d, 0);
            return CageStep::Contradiction;
        }
        RecordStep(s, d, PartnerCause(k, b));
        s.candidates[d] &= Bit(w);
        ClearFromPeers(s, d, Bit(w));
        stack[top++] = d;
    } else if (c.size >= 1) {
        const int position = PositionIn(c, p);
        if (position >= 0) {
            RemoveFromCage(c, position);
            c.total = static_cast<std::int16_t>(c.total - v);
        }
        k.cages.cageOf[p] = 0;
    }
    return CageStep::Done;
}

}  // namespace

void CagePropagation(KillerState& k, int cell) {
    EngineState& s = k.grid;
    int stack[kKillerCells];  // a cell is pushed only when it is filled
    int top = 0;
    for (int p = cell;;) {
        ClearFromPeers(s, p, Bit(s.gridValues[p]));
        const int own = k.cages.cageOf[p];
        for (int b = own != 0 ? own : NextCageListing(k, p, 0); b != 0; b = NextCageListing(k, p, b))
            if (FollowThroughCage(k, p, b, stack, top) == CageStep::Contradiction) return;
        if (top == 0) return;
        p = stack[--top];
    }
}

bool KillerCheckConsistency(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    s.consistentFlag = true;
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (s.gridValues[cell] == 0 && s.candidates[cell] == 0) return s.consistentFlag = false;
    for (int h = 0; h < g.houseCount(false); ++h) {
        Mask seen = 0;
        for (int i = 0; i < g.n; ++i) {
            const int v = s.gridValues[g.house[h][i]];
            if (v == 0) continue;
            if (seen & Bit(v)) return s.consistentFlag = false;
            seen |= Bit(v);
        }
    }
    return true;
}

// A flag left false by an earlier step takes back the first placement:
// the technique does not reset it.
void KillerNakedSingles(KillerState& k) {
    EngineState& s = k.grid;
    for (bool placedAny = true; placedAny;) {
        placedAny = false;
        for (int i = 0; i < kKillerCells; ++i) {
            if (s.gridValues[i] != 0 || CountOf(s.candidates[i]) != 1) continue;
            const int d = LowestOf(s.candidates[i]);
            PlaceRecorded(s, i, d, Plain(Rule::NakedSingle));
            CagePropagation(k, i);
            if (!s.consistentFlag) {
                TakeBack(s, i);
                return;
            }
            ClearFromPeers(s, i, Bit(d));
            placedAny = true;
        }
    }
}

// The classic house scan's row, column and box passes; a found single keeps
// only its digit as a candidate and is followed through its cages, and a
// contradiction takes it back and ends the scan.
void KillerHouseScan(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    const auto placeBy = [&](Rule rule, int (Geometry::*houseOf)(int) const) {
        return [&, rule, houseOf](int cell, int d) {
            PlaceRecorded(s, cell, d, AtHouse(rule, g, (g.*houseOf)(cell)));
            s.candidates[cell] &= Bit(d);
            CagePropagation(k, cell);
            if (s.consistentFlag) return true;
            TakeBack(s, cell);
            return false;
        };
    };
    LinePassWith(s, true, placeBy(Rule::HiddenSingle, &Geometry::rowHouseOf)) &&
        LinePassWith(s, false, placeBy(Rule::HiddenSingle, &Geometry::colHouseOf)) &&
        BoxPassWith(s, placeBy(Rule::HiddenSingleByValues, &Geometry::boxHouseOf));
}

void CompactCages(KillerState& k) {
    EngineState& s = k.grid;
    for (int number = 1; number <= k.cages.cageCount; ++number) {
        Cage& c = k.cage(number);
        for (int p = 0; p < c.size;) {
            const int v = s.gridValues[c.cells[p]];
            if (v == 0) {
                ++p;
                continue;
            }
            c.total = static_cast<std::int16_t>(c.total - v);
            RemoveFromCage(c, p);
        }
    }
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (s.gridValues[cell] != 0) k.cages.cageOf[cell] = 0;
}

}  // namespace gridmoor
