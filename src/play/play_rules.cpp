// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_rules.h"

#include <span>

namespace gridmoor {

std::vector<int> WrongEntries(const EntryValues& entries, const EngineState& solved) {
    std::vector<int> wrong;
    for (int cell = 0; cell < solved.g().cells; ++cell)
        if (entries[cell] != 0 && entries[cell] != solved.gridValues[cell]) wrong.push_back(cell);
    return wrong;
}

int NextHintCell(const EngineState& solved, int searched, const std::function<bool(int)>& open, int previous) {
    // Scans in solve order, so the hint goes to the open cell the engine filled earliest; the cell
    // count also bounds the scan.
    for (int k = 1; k <= searched && k <= solved.g().cells; ++k)
        if (open(solved.solveOrder[k])) return solved.solveOrder[k];
    return previous;
}

namespace {

// Marks every cell of `cells` whose value occurs twice among them.
template <typename Cells>
void MarkRepeats(const Cells& cells, const EntryValues& values, std::vector<bool>& marked) {
    // Compares every pair; zeros are skipped, and three equal values mark all three cells.
    for (auto a = cells.begin(); a != cells.end(); ++a)
        for (auto b = a + 1; b != cells.end(); ++b)
            if (values[*a] != 0 && values[*a] == values[*b]) marked[*a] = marked[*b] = true;
}

}  // namespace

std::vector<int> ConflictingCells(const Geometry& g, bool sudokuX, const EntryValues& values, const CageTable* cages) {
    std::vector<bool> marked(static_cast<std::size_t>(g.cells), false);
    // houseCount includes the diagonals only when sudokuX is set; each house's first n entries are
    // its cells.
    for (int h = 0; h < g.houseCount(sudokuX); ++h)
        MarkRepeats(std::span(g.house[h].data(), static_cast<std::size_t>(g.n)), values, marked);
    if (cages != nullptr)
        for (int number = 1; number <= cages->cageCount; ++number) MarkRepeats(CellsOf(cages->asBuilt[number]), values, marked);
    std::vector<int> cells;
    // Collecting from the flags gives each cell once, in increasing order.
    for (int cell = 0; cell < g.cells; ++cell)
        if (marked[cell]) cells.push_back(cell);
    return cells;
}

int ArrowTarget(int cell, Arrow arrow, int n, int steps, const std::function<bool(int)>& canTakeFocus) {
    // Left and Right move by 1, so with n 9, Right from cell 8 lands on cell 9, the first cell of
    // the next row; Up and Down move by n.
    const int stride = arrow == Arrow::Left || arrow == Arrow::Right ? 1 : n;
    const int sign = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    for (int k = 1; k <= steps; ++k) {
        const int target = cell + sign * stride * k;
        // The first step off the grid ends the search, even when steps remain: Up from cell 4
        // reaches −5 at once.
        if (target < 0 || target > n * n - 1) return -1;
        if (canTakeFocus(target)) return target;
    }
    return -1;
}

}  // namespace gridmoor
