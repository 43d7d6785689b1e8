// SPDX-License-Identifier: GPL-3.0-or-later
// The row, column and box passes of the house scan, with what a found
// single does left to the caller: the classic engine places and clears,
// the killer engine also follows the value through its cages and may take
// the placement back.
//
// The house scan is also the engine's lazy clean-up: wherever it meets a
// symbol already placed in a house, it clears that symbol from the whole
// house. Other techniques clear only the houses they name, so candidates
// are never fully up to date and each technique reads them as they stand.
//
// The passes read where symbols can go from the state's GridPlaces table
// and clear through it, so it stays true as they go; a placement may
// change anything, so the table is brought up to date after each one.
#pragma once

#include <algorithm>
#include <array>

#include "engine/engine_state.h"

namespace gridmoor {

// When d is already placed in the house, clears it from the whole house,
// filled cells included, and says so: a cell of the house cannot take d.
inline bool ClearIfPlaced(EngineState& s, GridPlaces& places, int house, int d) {
    if (house == kNoHouse || !IsPlaced(s, house, d)) return false;
    if (places.at(house, d) != 0) places.clearAt(s, house, ~Mask{0}, d);
    return true;
}

// What a pass needs of each house it walks, symbol by symbol: the open
// cells that count for the symbol, and then the clearing its tests make.
// A line pass tests a line's candidates against each cell's box, crossing
// line and diagonal; the box pass tests a box's open cells against their
// row, column and diagonal by the placed values alone.
class LineWalk {
public:
    explicit LineWalk(const EngineState& s, bool rows) : g_(s.g()), rows_(rows) {}

    // Reads the line as it stands; read again after every placement.
    void read(const EngineState& s, int line) {
        line_ = line;
        const Mask missing = s.allSymbols() & ~s.placed[line];
        open_ = 0;
        staleCells_ = 0;
        for (int p = 0; p < g_.n; ++p) {
            const int k = g_.house[line][p];
            if (s.gridValues[k] != 0) continue;
            open_ |= Mask{1} << p;
            // A candidate of a symbol placed in one of the cell's houses is
            // stale: the cell does not count for it, and the house loses it.
            stale_[p] = s.candidates[k] & missing & Blocking(s, k);
            if (stale_[p] != 0) staleCells_ |= Mask{1} << p;
        }
    }

    // The cells of the line that count for d, as positions.
    Mask counting(const GridPlaces& places, int d) const {
        Mask m = places.at(line_, d) & open_;
        for (Mask left = staleCells_; left != 0; left &= left - 1)
            if (stale_[LowestOf(left)] & Bit(d)) m &= ~(Mask{1} << LowestOf(left));
        return m;
    }

    // Each cell still holding d as a stale candidate clears d from the
    // first of its houses that holds it: box, crossing line, diagonal.
    void clear(EngineState& s, GridPlaces& places, int d) const {
        for (Mask left = staleCells_; left != 0; left &= left - 1) {
            const int p = LowestOf(left), k = g_.house[line_][p];
            if (!(stale_[p] & Bit(d)) || !HasCandidate(s, k, d)) continue;
            const int cross = rows_ ? g_.colHouseOf(k) : g_.rowHouseOf(k);
            ClearIfPlaced(s, places, g_.boxHouseOf(k), d) || ClearIfPlaced(s, places, cross, d) ||
                ClearIfPlaced(s, places, g_.diagonalOf(k, s.sudokuX), d);
        }
    }

    int cellAt(int p) const { return g_.house[line_][p]; }

private:
    Mask Blocking(const EngineState& s, int k) const {
        const int diagonal = g_.diagonalOf(k, s.sudokuX);
        return s.placed[g_.boxHouseOf(k)] | s.placed[rows_ ? g_.colHouseOf(k) : g_.rowHouseOf(k)] |
               (diagonal == kNoHouse ? 0 : s.placed[diagonal]);
    }

    const Geometry& g_;
    bool rows_;
    int line_ = 0;
    Mask open_ = 0;
    Mask staleCells_ = 0;  // positions with a stale candidate
    Mask stale_[kMaxN];
};

class BoxWalk {
public:
    explicit BoxWalk(const EngineState& s) : g_(s.g()) {
        for (int j = 0; j < g_.boxCols; ++j) {
            columns_[j] = 0;
            for (int i = 0; i < g_.boxRows; ++i) columns_[j] |= Mask{1} << (i * g_.boxCols + j);
        }
    }

    // Reads the box as it stands; read again after every placement. Its
    // cells lie in boxRows rows and boxCols columns, the positions of box
    // row i being bits i·boxCols … i·boxCols + boxCols − 1.
    void read(const EngineState& s, int box) {
        box_ = box;
        const int first = g_.house[box][0];
        row0_ = g_.rowOf[first];
        col0_ = g_.colOf[first];
        open_ = mainCells_ = antiCells_ = 0;
        for (int p = 0; p < g_.n; ++p) {
            const int k = g_.house[box][p];
            if (s.gridValues[k] != 0) continue;
            open_ |= Mask{1} << p;
            const int diagonal = g_.diagonalOf(k, s.sudokuX);
            if (diagonal == g_.mainDiagonal()) mainCells_ |= Mask{1} << p;
            if (diagonal == g_.antiDiagonal()) antiCells_ |= Mask{1} << p;
        }
    }

    // The open cells of the box where d is placed in no row, column or
    // diagonal through them, as positions. Each open cell where one of them
    // holds d clears it from the first: row, column, diagonal.
    Mask countAndClear(EngineState& s, GridPlaces& places, int d) const {
        Mask free = open_;
        for (int i = 0; i < g_.boxRows; ++i) {
            const int row = g_.rowHouse(row0_ + i);
            if (!IsPlaced(s, row, d)) continue;
            const Mask cells = ((Mask{1} << g_.boxCols) - 1) << (i * g_.boxCols);
            if (free & cells) ClearIfPlaced(s, places, row, d);
            free &= ~cells;
        }
        Mask counting = free;
        for (int j = 0; j < g_.boxCols; ++j) {
            const int col = g_.colHouse(col0_ + j);
            if (!IsPlaced(s, col, d)) continue;
            if (free & columns_[j]) ClearIfPlaced(s, places, col, d);
            counting &= ~columns_[j];
        }
        for (const auto& [cells, diagonal] : {std::pair{mainCells_, g_.mainDiagonal()}, std::pair{antiCells_, g_.antiDiagonal()}})
            if ((counting & cells) && IsPlaced(s, diagonal, d)) {
                ClearIfPlaced(s, places, diagonal, d);
                counting &= ~cells;
            }
        return counting;
    }

    int cellAt(int p) const { return g_.house[box_][p]; }

private:
    const Geometry& g_;
    Mask columns_[kMaxN];  // the positions of each box column
    int box_ = 0, row0_ = 0, col0_ = 0;
    Mask open_ = 0, mainCells_ = 0, antiCells_ = 0;
};

// The row or column pass. For each symbol not yet in the line, the cells
// that still hold it as a candidate are tested against their box, the
// crossing line and their diagonal; a symbol with one cell left is placed
// by `place(cell, d)`, which returns false to end the pass.
// Example: row 4 lacks 7 and every cell but 40 sees a 7 in its box or
// column — 7 goes into 40, whatever else 40 could hold.
template <typename PlaceFound>
bool LinePassWith(EngineState& s, bool rows, PlaceFound place) {
    const Geometry& g = s.g();
    GridPlaces* places = &PlacesOf(s);
    LineWalk walk(s, rows);
    for (int i = 0; i < g.n; ++i) {
        const int line = rows ? g.rowHouse(i) : g.colHouse(i);
        walk.read(s, line);
        for (int d = 1; d <= g.n; ++d) {
            if (ClearIfPlaced(s, *places, line, d)) continue;
            walk.clear(s, *places, d);
            const Mask counting = walk.counting(*places, d);
            if (CountOf(counting) != 1) continue;
            if (!place(walk.cellAt(LowestOf(counting)), d)) return false;
            places = &PlacesOf(s);
            walk.read(s, line);
        }
    }
    return true;
}

// The box pass. Unlike the line passes, a cell counts whenever the placed
// values allow d, even if d was eliminated from it by an earlier technique.
template <typename PlaceFound>
bool BoxPassWith(EngineState& s, PlaceFound place) {
    const Geometry& g = s.g();
    GridPlaces* places = &PlacesOf(s);
    BoxWalk walk(s);
    for (int b = 0; b < g.n; ++b) {
        const int box = g.boxHouse(b);
        walk.read(s, box);
        for (int d = 1; d <= g.n; ++d) {
            if (ClearIfPlaced(s, *places, box, d)) continue;
            const Mask counting = walk.countAndClear(s, *places, d);
            if (CountOf(counting) != 1) continue;
            if (!place(walk.cellAt(LowestOf(counting)), d)) return false;
            places = &PlacesOf(s);
            walk.read(s, box);
        }
    }
    return true;
}

}  // namespace gridmoor
