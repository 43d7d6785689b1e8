// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/cage_entry.h"

#include <string>

namespace gridmoor {

namespace {

// The grid is nine cells a side, so a cell's row is cell / 9 and its column is cell % 9.
constexpr int kSide = 9;
constexpr int kLastCell = kKillerCells - 1;
constexpr int kGrandTotal = 405;  // nine rows of 1 + 2 + … + 9

bool Undrawn(const ShapeDrawing& d, int cell) { return d.codes[cell] == 0; }

// Marks the cell without clearing other marks, so after CheckShapes several cells can show "?" at
// once.
void AskFor(ShapeDrawing& d, int cell) {
    d.current = cell;
    d.marked[cell] = true;
}

// Clears every mark first, so the given cell is the only one showing "?".
void AskOnlyFor(ShapeDrawing& d, int cell) {
    d.marked.fill(false);
    AskFor(d, cell);
}

// The walk's move to the next cell to draw.
void MoveTo(ShapeDrawing& d, int cell) {
    // Reaching the pending cell directly uses it up, so the walk does not come back to it later.
    if (d.pending == cell) d.pending = -1;
    AskFor(d, cell);
}

// A side without a border at the grid's edge leaves the cage open.
bool OpenAtEdge(int cell, const Borders& b) {
    // Example: shape 5 in cell 8 (last column, no right border) is open at the edge and is
    // refused.
    const int row = cell / kSide, col = cell % kSide;
    return (col == kSide - 1 && !b.right) || (col == 0 && !b.left) || (row == kSide - 1 && !b.bottom) ||
           (row == 0 && !b.top);
}

// Scans in reading order and gives −1 once every cell has a shape.
int FirstUndrawn(const ShapeDrawing& d) {
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (Undrawn(d, cell)) return cell;
    return -1;
}

}  // namespace

ShapeDrawing StartDrawing() {
    ShapeDrawing d;
    AskFor(d, 0);
    return d;
}

void PickCell(ShapeDrawing& d, int cell) {
    // Out-of-range cells are ignored; otherwise the shape is cleared so the cell is asked for
    // afresh.
    if (cell < 0 || cell >= kKillerCells) return;
    d.codes[cell] = 0;
    AskOnlyFor(d, cell);
}

void MoveMarker(ShapeDrawing& d, int cell) {
    if (cell < 0 || cell >= kKillerCells) return;
    AskOnlyFor(d, cell);
}

// Example: from cell 9 (row 1, column 0), Up gives 0 and Left gives −1; any arrow outside 0 … 3
// gives −1.
int MarkerStep(int cell, int arrow) {
    const int row = cell / kSide, col = cell % kSide;
    switch (arrow) {
        case 0: return col > 0 ? cell - 1 : -1;
        case 1: return row > 0 ? cell - kSide : -1;
        case 2: return col < kSide - 1 ? cell + 1 : -1;
        case 3: return row < kSide - 1 ? cell + kSide : -1;
        default: return -1;
    }
}

// The walk follows the cage being drawn: along an open right side first
// (remembering the cell below or to the left when that is open too), then
// an open left side, then an open bottom. Example: shape 5 (a top-left
// corner) in cell 0 moves on to cell 1 and leaves cell 9 pending.
bool ChooseShape(ShapeDrawing& d, int code) {
    const int c = d.current;
    // Current is −1 once the walk has found no undrawn cell, so further shapes are refused until a
    // cell is picked.
    if (c < 0 || code < 1 || code > kShapeKinds) return false;
    // The code is stored before the edge check, so a refused shape stays in the cell.
    d.codes[c] = static_cast<std::int8_t>(code);
    d.marked[c] = false;
    const Borders b = BordersOf(code);
    if (OpenAtEdge(c, b)) {
        d.marked[c] = true;
        return false;
    }
    // A right side without a border cannot be in the last column here, because OpenAtEdge refused
    // that, so c + 1 lies in the grid.
    if (!b.right) {
        const bool rightUndrawn = Undrawn(d, c + 1);
        if (rightUndrawn && !b.bottom) d.pending = c + kSide;
        // Set after the cell below, so when the left side is open too, the left cell is the one
        // remembered.
        if (c > 0 && Undrawn(d, c - 1) && !b.left) d.pending = c - 1;
        if (rightUndrawn) {
            MoveTo(d, c + 1);
            return true;
        }
    }
    // Reached when the right side is bordered or the right cell is already drawn.
    if (!b.left && Undrawn(d, c - 1)) {
        if (c < kLastCell && !b.bottom && Undrawn(d, c + 1)) d.pending = c + kSide;
        MoveTo(d, c - 1);
        return true;
    }
    if (!b.bottom && Undrawn(d, c + kSide)) {
        MoveTo(d, c + kSide);
        return true;
    }
    // Dead end: the walk returns to the remembered cell and forgets it.
    if (d.pending >= 0) {
        const int back = d.pending;
        d.pending = -1;
        MoveTo(d, back);
        return true;
    }
    // When no undrawn cell is left, current becomes −1.
    const int next = FirstUndrawn(d);
    if (next >= 0) MoveTo(d, next);
    else d.current = -1;
    return true;
}

std::vector<int> CheckShapes(ShapeDrawing& d) {
    // The failing cells come in ascending order, so the highest-numbered one is left current.
    const std::vector<int> failing = CellsWithOpenBorders(d.codes);
    for (int cell : failing) {
        d.codes[cell] = 0;
        AskFor(d, cell);
    }
    return failing;
}

// --- Totals -------------------------------------------------------------------

std::optional<std::string> TotalsBoxText(std::string_view text, int keyCode) {
    // Example: "" with '0' is refused (no leading zero), "1" with '0' gives "10", and "12" with
    // '3' is refused (two characters at most).
    if (keyCode < '0' || keyCode > '9' || (keyCode == '0' && text.empty()) || text.size() >= 2) return std::nullopt;
    return std::string(text) + static_cast<char>(keyCode);
}

int TotalOfText(std::string_view text) {
    int total = 0;
    for (char c : text) {
        // Reading stops at the first non-digit; once the total passes 99, further digits are
        // ignored: "1234" reads 123, "?" reads 0.
        if (c < '0' || c > '9' || total > 99) break;
        total = total * 10 + (c - '0');
    }
    return total;
}

TotalRange TotalRangeOf(int cells) {
    // Outside 1 … 9, the range {1, 0} holds no total. Example: 3 cells give 6 (1+2+3) up to 3·16/2
    // = 24 (7+8+9).
    if (cells < 1 || cells > kSide) return {1, 0};
    return {LeastTotal(cells), GreatestTotal(cells)};
}

TotalsCheck CheckTotals(const CageTable& table, const std::vector<int>& totals) {
    TotalsCheck check;
    int sum = 0;
    for (int total : totals) sum += total;
    // Both the grand total and the cage count must match before any range is checked; on a
    // mismatch outOfRange stays empty.
    check.addsUp = sum == kGrandTotal && static_cast<int>(totals.size()) == table.cageCount;
    if (!check.addsUp) return check;
    // Cage n's total is totals[n − 1], judged against the size of its as-built copy. Example: a
    // 2-cell cage typed 18 is listed, since pairs reach only 3 … 17.
    for (int number = 1; number <= table.cageCount; ++number)
        if (!TotalRangeOf(table.asBuilt[number].size).holds(totals[static_cast<std::size_t>(number - 1)]))
            check.outOfRange.push_back(number);
    return check;
}

}  // namespace gridmoor
