// SPDX-License-Identifier: GPL-3.0-or-later
// Tier 2's last technique: the two-way chain, the only one of its tier
// that places values. The chain-following rule is shared with the chain
// trial of tier 4.
#include "engine/techniques.h"

namespace gridmoor {

namespace {

// The first cell of the house (other than h) that can follow a step
// "h takes v": two candidates, one of them v, not yet in the chain.
int NextInHouse(const EngineState& s, int house, int h, int v, const Chain& chain, int excluded) {
    const Geometry& g = s.g();
    for (int i = 0; i < g.n; ++i) {
        const int k = g.house[house][i];
        if (k == h || k == excluded) continue;
        const Mask m = s.candidates[k];
        if (CountOf(m) == 2 && (m & Bit(v)) && !chain.holds(k)) return k;
    }
    return -1;
}

}  // namespace

// From the last step (h takes v), the next step is searched in h's row,
// then its column (not from the bottom row), then its box, then under
// Sudoku X its diagonal; the first qualifying cell takes its other value.
void ExtendChain(const EngineState& s, Chain& chain, int excluded) {
    const Geometry& g = s.g();
    while (chain.length < Chain::kMaxSteps) {
        const int h = chain.cell[chain.length - 1], v = chain.value[chain.length - 1];
        const int houses[] = {
            g.rowHouseOf(h),
            g.isBottomRow(h) ? kNoHouse : g.colHouseOf(h),
            g.boxHouseOf(h),
            g.diagonalOf(h, s.sudokuX),
        };
        int next = -1;
        for (int house : houses) {
            if (house != kNoHouse) next = NextInHouse(s, house, h, v, chain, excluded);
            if (next >= 0) break;
        }
        if (next < 0) return;
        chain.cell[chain.length] = next;
        chain.value[chain.length] = LowestOf(s.candidates[next] & ~Bit(v));
        ++chain.length;
    }
}

// A cell {a, b} starts one chain assuming a and one assuming b; whatever
// both chains give the same cell is certain. Example: 0 = {1,2},
// 3 = {1,5}, 27 = {2,5}, 30 = {5,8}: chain 1 runs 0(1) 3(5) 30(8), chain 2
// runs 0(2) 27(5) 30(8), so 30 is 8.
void TwoWayChain(EngineState& s) {
    const Geometry& g = s.g();
    for (int i = 0; i < g.cells; ++i) {
        const Mask m = s.candidates[i];
        if (CountOf(m) != 2) continue;
        Chain first, second;
        first.start(i, LowestOf(m));
        ExtendChain(s, first, -1);
        if (first.length == 1) continue;
        second.start(i, HighestOf(m));
        ExtendChain(s, second, first.cell[1]);
        if (second.length == 1) continue;
        for (int a = 0; a < first.length; ++a)
            for (int b = 0; b < second.length; ++b) {
                if (first.cell[a] != second.cell[b] || first.value[a] != second.value[b]) continue;
                const int cell = first.cell[a];
                PlaceAndClear(s, cell, first.value[a],
                              {g.colHouseOf(cell), g.boxHouseOf(cell), g.diagonalOf(cell, s.sudokuX)},
                              AtCell(Rule::TwoWayChain, i));
            }
    }
}

}  // namespace gridmoor
