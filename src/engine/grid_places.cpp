// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid_places.h"

#include <algorithm>

namespace gridmoor {

namespace {

// The houses of a cell with its position in each: row, column, box, and
// under Sudoku X each diagonal it lies on (the centre lies on both).
struct CellHouses {
    int count = 0;
    int house[5];
    Mask position[5];
};

CellHouses HousesOf(const Geometry& g, int cell, bool diagonals) {
    CellHouses h;
    const auto add = [&](int house, int position) {
        h.house[h.count] = house;
        h.position[h.count++] = Mask{1} << position;
    };
    for (int house : {g.rowHouseOf(cell), g.colHouseOf(cell), g.boxHouseOf(cell)}) add(house, PositionIn(g, house, cell));
    if (diagonals && g.onMain(cell)) add(g.mainDiagonal(), g.rowOf[cell]);
    if (diagonals && g.onAnti(cell)) add(g.antiDiagonal(), g.rowOf[cell]);
    return h;
}

}  // namespace

// Walks the cells box by box, so that each cell's position in its box is
// its place in the walk.
GridPlaces::GridPlaces(const EngineState& s) : g_(s.g()), diagonals_(s.sudokuX) {
    for (int h = 0; h < g_.houseCount(diagonals_); ++h) std::fill_n(at_[h], g_.n + 1, Mask{0});
    for (int b = 0; b < g_.n; ++b) {
        Mask* box = at_[g_.boxHouse(b)];
        for (int p = 0; p < g_.n; ++p) {
            const int cell = g_.house[g_.boxHouse(b)][p];
            Mask m = s.candidates[cell];
            if (m == 0) continue;
            const int r = g_.rowOf[cell], c = g_.colOf[cell];
            Mask* row = at_[g_.rowHouse(r)];
            Mask* col = at_[g_.colHouse(c)];
            for (; m != 0; m &= m - 1) {
                const int d = LowestOf(m);
                row[d] |= Mask{1} << c;
                col[d] |= Mask{1} << r;
                box[d] |= Mask{1} << p;
            }
            const auto addToDiagonal = [&](int diagonal) {
                for (Mask left = s.candidates[cell]; left != 0; left &= left - 1)
                    at_[diagonal][LowestOf(left)] |= Mask{1} << r;
            };
            if (diagonals_ && g_.onMain(cell)) addToDiagonal(g_.mainDiagonal());
            if (diagonals_ && g_.onAnti(cell)) addToDiagonal(g_.antiDiagonal());
        }
    }
}

bool GridPlaces::clear(EngineState& s, int cell, Mask symbols) {
    const Mask gone = s.candidates[cell] & symbols;
    if (gone == 0) return false;
    s.candidates[cell] &= ~gone;
    const CellHouses h = HousesOf(g_, cell, diagonals_);
    for (Mask left = gone; left != 0; left &= left - 1) {
        const int d = LowestOf(left);
        for (int i = 0; i < h.count; ++i) at_[h.house[i]][d] &= ~h.position[i];
    }
    return true;
}

bool GridPlaces::clearAt(EngineState& s, int house, Mask positions, int d) {
    bool cleared = false;
    for (Mask left = positions & at_[house][d]; left != 0; left &= left - 1)
        cleared = clear(s, g_.house[house][LowestOf(left)], Bit(d)) || cleared;
    return cleared;
}

bool GridPlaces::clearAllBut(EngineState& s, int house, int d, const int* keep, int count) {
    Mask kept = 0;
    for (int i = 0; i < count; ++i) kept |= Mask{1} << PositionIn(g_, house, keep[i]);
    return clearAt(s, house, ~kept, d);
}

}  // namespace gridmoor
