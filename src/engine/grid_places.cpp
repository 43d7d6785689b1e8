// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid_places.h"

#include <algorithm>

#include "engine/engine_state.h"

namespace gridmoor {

// A state's kind and Sudoku X flag are set when it is made, but a table
// copied along or a state reused is started afresh if they differ.
void GridPlaces::catchUp(const EngineState& s) {
    constexpr int kBlock = 8;
    if (geo_ != s.geo || diagonals_ != s.sudokuX) {
        geo_ = s.geo;
        diagonals_ = s.sudokuX;
        const int houses = geo_->houseCount(true);
        const Mask all = ((Mask{1} << geo_->n) - 1) << 1;
        for (int h = 0; h < houses; ++h) {
            std::fill_n(at_[h], geo_->n + 1, std::uint16_t{0});
            std::fill_n(withCount_[h], geo_->n + 1, Mask{0});
            withCount_[h][0] = all;
        }
        std::fill_n(seen_, (geo_->cells + kBlock - 1) / kBlock * kBlock, Mask{0});
        std::fill_n(changes_, houses, std::uint64_t{0});
        for (auto& quiet : quietAt_) std::fill_n(quiet, houses, std::uint64_t{0});
    }
    // Mostly nothing has changed: cells are compared eight at a time and
    // only a block with a difference is walked (the arrays run past the
    // grid's last cell; only the grid's cells are walked).
    for (int first = 0; first < geo_->cells; first += kBlock) {
        Mask differs = 0;
        for (int i = 0; i < kBlock; ++i) differs |= seen_[first + i] ^ s.candidates[first + i];
        if (differs == 0) continue;
        for (int cell = first; cell < std::min(first + kBlock, geo_->cells); ++cell)
            if (seen_[cell] != s.candidates[cell]) move(cell, s.candidates[cell]);
    }
}

// The cell's candidates become `now` in the table: its place is taken out
// of every house for the symbols it lost and put in for those it gained.
void GridPlaces::move(int cell, Mask now) {
    const Geometry& g = *geo_;
    const Mask gone = seen_[cell] & ~now, gained = now & ~seen_[cell];
    seen_[cell] = now;
    const auto shift = [&](int house, int position) {
        const auto bit = static_cast<std::uint16_t>(1u << position);
        ++changes_[house];
        for (Mask m = gone; m != 0; m &= m - 1) {
            const int d = LowestOf(m);
            const int before = CountOf(at_[house][d]);
            at_[house][d] &= static_cast<std::uint16_t>(~bit);
            recount(house, d, before, before - 1);
        }
        for (Mask m = gained; m != 0; m &= m - 1) {
            const int d = LowestOf(m);
            const int before = CountOf(at_[house][d]);
            at_[house][d] |= bit;
            recount(house, d, before, before + 1);
        }
    };
    shift(g.rowHouseOf(cell), g.colOf[cell]);
    shift(g.colHouseOf(cell), g.rowOf[cell]);
    shift(g.boxHouseOf(cell), BoxPositionOf(g, cell));
    if (diagonals_ && g.onMain(cell)) shift(g.mainDiagonal(), g.rowOf[cell]);
    if (diagonals_ && g.onAnti(cell)) shift(g.antiDiagonal(), g.rowOf[cell]);
}

GridPlaces& PlacesOf(EngineState& s) {
    GridPlaces& table = s.housePlaces.get();
    table.catchUp(s);
    return table;
}

bool GridPlaces::clear(EngineState& s, int cell, Mask symbols) {
    const Mask gone = s.candidates[cell] & symbols;
    if (gone == 0) return false;
    s.candidates[cell] &= ~gone;
    move(cell, s.candidates[cell]);
    return true;
}

bool GridPlaces::clearAt(EngineState& s, int house, Mask positions, int d) {
    bool cleared = false;
    for (Mask left = positions & at_[house][d]; left != 0; left &= left - 1)
        cleared = clear(s, geo_->house[house][LowestOf(left)], Bit(d)) || cleared;
    return cleared;
}

bool GridPlaces::clearAllBut(EngineState& s, int house, int d, const int* keep, int count) {
    Mask kept = 0;
    for (int i = 0; i < count; ++i) kept |= Mask{1} << PositionIn(*geo_, house, keep[i]);
    return clearAt(s, house, ~kept, d);
}

bool GridPlaces::clearSymbolsAt(EngineState& s, int house, Mask positions, Mask symbols) {
    bool cleared = false;
    for (; positions != 0; positions &= positions - 1)
        cleared = clear(s, geo_->house[house][LowestOf(positions)], symbols) || cleared;
    return cleared;
}

}  // namespace gridmoor
