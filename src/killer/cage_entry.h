// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the cages of a killer puzzle from elsewhere, cell by cell, and
// typing their totals: the rules of the Killer screen's cage entry, with no
// window. The screen shows a ShapeDrawing and hands it the player's clicks
// and keys; these functions decide where the "?" marker goes, which shapes
// are refused, which cells the shape check sends back, and which totals
// stand.
//
// The marker: `current` is the cell whose shape is asked for next; every
// cell in `marked` shows "?" (after a failed shape check there are several).
// `pending` is a cell the walk has passed and comes back to.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "killer/cage_layout.h"

namespace gridmoor {

struct ShapeDrawing {
    ShapeCodes codes{};
    int current = -1;  // −1: no cell asked for
    int pending = -1;  // −1: none
    std::array<bool, kKillerCells> marked{};
};

// A fresh drawing: nothing drawn, cell 0 asked for.
ShapeDrawing StartDrawing();

// The player picks a cell: its shape is undrawn again, it is asked for, and
// it alone shows "?".
void PickCell(ShapeDrawing& d, int cell);

// The marker moves to `cell` without undrawing anything (the arrow keys):
// it is asked for and alone shows "?".
void MoveMarker(ShapeDrawing& d, int cell);

// Where an arrow key (0 Left, 1 Up, 2 Right, 3 Down) takes the marker from
// `cell`: the next cell that way, staying inside the grid; −1 past its edge.
int MarkerStep(int cell, int arrow);

// The current cell gets shape `code` (1 … 16). A shape that leaves the
// cell open at the grid's edge is refused: the cell keeps the shape but
// stays asked for and marked, and the call returns false (the screen
// beeps). Otherwise the marker moves on — right along an open side, then
// left, then down, then back to the pending cell or the first undrawn one
// — and the call returns true. Without a current cell nothing happens.
bool ChooseShape(ShapeDrawing& d, int code);

// "Finished" while drawing: the cells whose borders leave the grid open,
// disagree with a neighbour's or are not drawn (cell 0 must close the top
// left corner, which these include). Each is undrawn and marked, and the
// last becomes current. Empty when the shapes make a layout.
std::vector<int> CheckShapes(ShapeDrawing& d);

// --- Totals -------------------------------------------------------------------

// What a totals box does with a key: the digits 1 … 9, and 0 after a
// digit, up to two characters; the text with the key added, or nothing when
// the key is refused.
std::optional<std::string> TotalsBoxText(std::string_view text, int keyCode);

// A totals box's text as a number: its leading digits ("?" and "" read 0).
int TotalOfText(std::string_view text);

// The totals a cage of `cells` different digits can add up to; none (the
// first above the second) for more than nine cells.
struct TotalRange {
    int least, greatest;
    bool holds(int total) const { return total >= least && total <= greatest; }
};
TotalRange TotalRangeOf(int cells);

// "Finished" while typing totals, over the built cages and the totals read
// from their boxes in cage order: first whether they add up to 405, then
// which cages (numbered from 1) have a total their size cannot make.
struct TotalsCheck {
    bool addsUp = false;
    std::vector<int> outOfRange;  // checked only when the totals add up
};
TotalsCheck CheckTotals(const CageTable& table, const std::vector<int>& totals);

}  // namespace gridmoor
