// SPDX-License-Identifier: GPL-3.0-or-later
// Where every symbol can still go in every house, for techniques that ask
// that of many houses in a row. Bit p of at(h, d) is set when the cell at
// position p of house h's walking order has candidate d (filled cells
// included, as the candidates stand).
//
// Each state keeps one table. A technique that reads it first brings it up
// to date with PlacesOf, which walks the cells and corrects only those
// whose candidates changed since the table last saw them, by whatever
// means; clearing through the table keeps it true as the technique goes.
#pragma once

#include <cstdint>

#include "engine/mask.h"
#include "model/geometry.h"

namespace gridmoor {

struct EngineState;

class GridPlaces {
public:
    // The tables are cleared for a grid when it first catches up, only as
    // far as the grid reaches: most runs on the small grids are over in
    // less time than clearing the whole would take.
    GridPlaces() {}

    Mask at(int house, int d) const { return at_[house][d]; }
    // The symbols with `fewest` … `most` places in the house: the few a
    // pattern search starts from.
    Mask withPlaces(int house, int fewest, int most) const {
        Mask symbols = 0;
        for (int count = fewest; count <= most; ++count) symbols |= withCount_[house][count];
        return symbols;
    }

    // Takes `symbols` out of the cell's candidates; says whether it held any.
    bool clear(EngineState& s, int cell, Mask symbols);
    // Takes d from the cells at `positions` of the house; says whether any
    // held it.
    bool clearAt(EngineState& s, int house, Mask positions, int d);
    // Takes d from every cell of the house but the `count` cells of `keep`
    // (which lie in it); says whether any held it.
    bool clearAllBut(EngineState& s, int house, int d, const int* keep, int count);
    // Takes `symbols` from the cells at `positions` of the house; says
    // whether any held one.
    bool clearSymbolsAt(EngineState& s, int house, Mask positions, Mask symbols);

    // The searches that read one house's places and clear only its cells,
    // through this table.
    enum class HouseSearch { NakedToTriples, NakedToQuads, Hidden, HiddenPairs, HiddenPairsTriples, Count };
    // Runs `search` on the house (it says whether it cleared anything) —
    // unless the house is as it was when the same search last cleared
    // nothing there: it would clear nothing again. The trials of tier 4 put
    // the grid back between assumptions and mostly change a few houses,
    // so most searches of the rest are spared.
    template <typename Search>
    bool searchHouse(HouseSearch which, int house, Search search) {
        std::uint64_t& quiet = quietAt_[static_cast<int>(which)][house];
        const std::uint64_t before = changes_[house];
        if (quiet == before + 1) return false;
        const bool cleared = search();
        if (changes_[house] == before) quiet = before + 1;
        return cleared;
    }

private:
    friend GridPlaces& PlacesOf(EngineState& s);
    void catchUp(const EngineState& s);
    void move(int cell, Mask now);

    // Symbol d now has `after` places in the house instead of `before`.
    void recount(int house, int d, int before, int after) {
        withCount_[house][before] &= ~Bit(d);
        withCount_[house][after] |= Bit(d);
    }

    const Geometry* geo_ = nullptr;
    bool diagonals_ = false;

    // Positions fit 16 bits: a house has at most 16 cells.
    std::uint16_t at_[kMaxHouses][kMaxN + 1];
    // By house and count of places: the symbols with exactly that many.
    Mask withCount_[kMaxHouses][kMaxN + 1];
    Mask seen_[kMaxCells];  // each cell's candidates as the table has them
    // Changes of each house's places so far, and for each search the count
    // (plus one) at which it last cleared nothing there; 0 for never.
    std::uint64_t changes_[kMaxHouses];
    std::uint64_t quietAt_[static_cast<int>(HouseSearch::Count)][kMaxHouses];
};

// The state's table, up to date with its candidates.
GridPlaces& PlacesOf(EngineState& s);

// The position of a cell in the reading order of its box.
inline int BoxPositionOf(const Geometry& g, int cell) {
    const int first = g.boxFirstCell[g.boxOf[cell]];
    return (g.rowOf[cell] - g.rowOf[first]) * g.boxCols + g.colOf[cell] - g.colOf[first];
}

// The position of a cell in the walking order of a house that holds it: a
// row walks by column, a box in reading order, the others by row.
inline int PositionIn(const Geometry& g, int house, int cell) {
    if (house < g.colHouse(0)) return g.colOf[cell];
    if (house >= g.boxHouse(0) && house < g.mainDiagonal()) return BoxPositionOf(g, cell);
    return g.rowOf[cell];
}

}  // namespace gridmoor
