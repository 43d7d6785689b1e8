// SPDX-License-Identifier: GPL-3.0-or-later
// The cage model of a killer layout: per cell a shape code that says on
// which of its sides a cage border runs, the text forms of a layout (the
// shape string and the totals list), and the cage table derived from the
// borders.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "killer/killer_state.h"

namespace gridmoor {

// 0 = not drawn yet; 1 … 16 = the sixteen border patterns.
using ShapeCodes = std::array<std::int8_t, kKillerCells>;
inline constexpr int kShapeKinds = 16;

struct Borders {
    bool top, bottom, left, right;
};
Borders BordersOf(int shapeCode);

// The shape code of a border pattern (never 0).
int ShapeCodeOf(Borders borders);

// "1" … "9", "A" … "G" for codes 1 … 16; '?' for anything else.
char ShapeCharacter(int shapeCode);
// The code of a shape character, or 0 when the character names none.
int ShapeCodeOfCharacter(char c);

// Decodes a shape string as stored: each character below 'A' is its digit,
// the others count from 'A' = 10. Callers check the text first.
ShapeCodes DecodeShapeString(std::string_view text);
std::string EncodeShapeString(const ShapeCodes& codes);

// What is wrong with a shape string as outside input, or nothing.
std::optional<std::string> ShapeStringProblem(std::string_view text);

// The cells whose borders do not close the grid's edge or disagree with a
// neighbour's: on each side without a border, the neighbour must exist and
// have no border facing back. Undrawn cells (code 0) are reported too.
std::vector<int> CellsWithOpenBorders(const ShapeCodes& codes);

// Builds the real cages from the borders: row by row, joining what the
// walks met separately, numbered by their first cell in reading order,
// which is also their label cell. Sets the working and as-built copies and
// gives every cage a total of 0.
void BuildCages(const ShapeCodes& codes, CageTable& table);

// Appends a real cage as read from a file: cells in the given order, the
// first label cell given. Returns false (table unchanged) when full.
bool AddRealCage(CageTable& table, int labelCell, const std::vector<int>& cells, int total);

// The totals list as the library stores it: one number per cage, each
// followed by a comma, spaces allowed after the commas. Returns the
// numbers, or a description of what is wrong.
struct ParsedTotals {
    std::vector<int> totals;
    std::string problem;  // empty when the text is a totals list
};
ParsedTotals ParseTotalsList(std::string_view text);
// The list in stored form: "22,17,6," — every number followed by a comma.
std::string FormatTotalsList(const CageTable& table);

// Gives the real cages their totals, in cage order.
void SetTotals(CageTable& table, const std::vector<int>& totals);

// The smallest and largest totals n different digits can make.
inline int LeastTotal(int cells) { return cells * (cells + 1) / 2; }
inline int GreatestTotal(int cells) { return cells * (19 - cells) / 2; }

}  // namespace gridmoor
