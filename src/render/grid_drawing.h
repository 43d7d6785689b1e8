// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page and the clipboard picture of the five plain kinds and of
// a killer puzzle, drawn through a Canvas, in this order: the Sudoku X shading of the diagonal
// cells, the thin cell lines, the box borders as solid bands (each line and
// band drawn once, across the whole grid), and the texts, each centred
// across its cell. Only the numbers differ between the kinds and the two
// media, and they are kept in two tables side by side.
#pragma once

#include <cstdint>
#include <span>

#include "model/symbols.h"
#include "render/canvas.h"

namespace gridmoor {

// What to draw; the values are those of the PrintOptions answer.
enum class PrintChoice { None = 0, Puzzle = 1, Solution = 2, BlankGrid = 3 };

struct GridToDraw {
    int kindCode = 9;  // 4, 6, 9, 12 or 16
    SymbolMode symbolMode = SymbolMode::Numbers;
    bool sudokuX = false;                       // SudokuXFlag; shades only the 6 × 6 and 9 × 9
    std::span<const std::int16_t> gridValues;   // N×N: the solution, and the value of each given
    std::span<const std::int16_t> givenFlags;   // N×N: non-zero for a given cell
};

// The page of a Puzzle (the givens only), a Solution or a Blank Grid, all
// three with cell lines 6 printer pixels wide and Arial bold at the kind's
// size.
// False, with nothing drawn, for another kind, for None, or when the grids
// are shorter than N×N.
bool DrawPage(Canvas& canvas, PrintChoice choice, const GridToDraw& grid);

// The clipboard picture of a Puzzle or a Solution on a square canvas of
// PictureSize twips, starting with a white fill of the whole picture. False,
// with nothing drawn, as for DrawPage (a Blank Grid is drawn without text).
bool DrawPicture(Canvas& canvas, PrintChoice choice, const GridToDraw& grid);

// The side of the kind's clipboard picture in twips; 0 for another kind.
int PictureSize(int kindCode);

// A killer puzzle: per cell its cage borders (shape code 1 … 16), the
// total it shows (its cage's, in the cage's first cell; 0 elsewhere) and
// its value in the solution.
struct KillerGridToDraw {
    std::span<const std::int8_t> shapes;       // 81
    std::span<const std::int16_t> totalShown;  // 81
    std::span<const std::int16_t> gridValues;  // 81
};

// The killer page and picture: the grid as for a 9 × 9, each cage's
// borders as dotted lines just inside its cells, each total in small print
// in the top-left corner of its cage, and for a Solution the digits. Only
// Puzzle and Solution are drawn (false, with nothing drawn, otherwise or
// when the grids are shorter than 81).
bool DrawKillerPage(Canvas& canvas, PrintChoice choice, const KillerGridToDraw& grid);
bool DrawKillerPicture(Canvas& canvas, PrintChoice choice, const KillerGridToDraw& grid);
int KillerPictureSize();

}  // namespace gridmoor
