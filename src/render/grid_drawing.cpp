// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_drawing.h"

#include <array>
#include <optional>
#include <string>

#include "killer/cage_layout.h"

namespace gridmoor {
namespace {

struct Layout {
    int kindCode;
    int cell;               // side of a cell
    int left, top;          // the grid's top-left corner
    double fontSize;        // Arial, bold
    int shading;            // side of the Sudoku X square from X + 30, Y + 30; 0: none
    int puzzleDown;         // the text's top below the cell's top edge: a puzzle's givens
    int solutionDown;       //   and a solution's values
    int lineWidth;          // of the cell lines, in device pixels
    int border;             // of a box border, in twips
};

constexpr int kShadingInset = 30;

// Printed page, in twips from the printable area's top-left corner: cell
// lines in the width printers draw a firm line with, box borders four times
// as wide.
constexpr std::array<Layout, 5> kPage{{
    {4, 900, 4000, 2500, 24, 0, 150, 150, 6, 30},
    {6, 900, 3000, 2500, 24, 870, 150, 150, 6, 30},
    {9, 600, 3000, 2500, 16, 540, 100, 100, 6, 30},
    {12, 600, 2400, 2400, 16, 0, 100, 100, 6, 30},
    {16, 600, 1200, 1200, 16, 0, 100, 100, 6, 30},
}};

// Clipboard picture, in twips from its top-left corner: cell lines one
// pixel wide, box borders three.
constexpr std::array<Layout, 5> kPicture{{
    {4, 900, 0, 0, 24, 0, 180, 180, 1, 45},
    {6, 900, 0, 0, 24, 870, 180, 150, 1, 45},
    {9, 700, 0, 0, 20, 640, 100, 100, 1, 45},
    {12, 700, 0, 0, 20, 0, 100, 100, 1, 45},
    {16, 500, 0, 0, 16, 0, 80, 80, 1, 45},
}};

constexpr std::array<int, 5> kPictureSize{3660, 5430, 6330, 8430, 8000};

constexpr bool TablesAreWhole() {
    for (std::size_t i = 0; i < kPage.size(); ++i)
        if (kPage[i].kindCode != kGridVariants[i].kindCode || kPicture[i].kindCode != kGridVariants[i].kindCode)
            return false;
    return true;
}
static_assert(TablesAreWhole(), "one row per plain kind, in the order of the grid variants");

const Layout* LayoutOf(const std::array<Layout, 5>& table, int kindCode) {
    for (const Layout& l : table)
        if (l.kindCode == kindCode) return &l;
    return nullptr;
}

// A number as the drawing surface writes it: a space in the place of the
// sign, the digits, a trailing space.
std::string NumberText(int value) { return " " + std::to_string(value) + " "; }

// The solution's text of a value: letters from code 64 in Letters mode, from
// code 55 for 10 and above in Mixed mode, otherwise the number.
std::string SolutionText(SymbolMode mode, int value) {
    if (mode == SymbolMode::Letters) return std::string(1, static_cast<char>(64 + value));
    if (mode == SymbolMode::Mixed && value >= 10) return std::string(1, static_cast<char>(55 + value));
    return NumberText(value);
}

struct CellText {
    std::string text;
    int down;
};

std::optional<CellText> TextOf(const Layout& l, PrintChoice choice, const GridToDraw& grid, SymbolMode mode,
                               int n, int cell) {
    const int value = grid.gridValues[static_cast<std::size_t>(cell)];
    // An empty cell has no text; an unsolved grid leaves its cells empty.
    if (value < 1 || value > n) return std::nullopt;
    if (choice == PrintChoice::Puzzle) {
        if (grid.givenFlags[static_cast<std::size_t>(cell)] == 0) return std::nullopt;
        return CellText{std::string(SymbolText(grid.kindCode, mode, value)), l.puzzleDown};
    }
    if (choice == PrintChoice::Solution) return CellText{SolutionText(mode, value), l.solutionDown};
    return std::nullopt;
}

// Every line once, across the whole grid, so no two pieces overlap or
// leave a gap where lines cross: the cell lines, then each box border as one
// solid band over them — inside the outer edge, astride an inner box edge.
void DrawLines(Canvas& canvas, const Layout& l, const GridVariant& v) {
    const int side = v.n * l.cell;
    const int right = l.left + side, bottom = l.top + side, b = l.border;
    canvas.SetLineWidth(l.lineWidth);
    for (int i = 1; i < v.n; ++i) {
        canvas.Line(l.left + i * l.cell, l.top, l.left + i * l.cell, bottom);
        canvas.Line(l.left, l.top + i * l.cell, right, l.top + i * l.cell);
    }
    canvas.FilledBox(l.left, l.top, side, b, kBlack);
    canvas.FilledBox(l.left, bottom - b, side, b, kBlack);
    canvas.FilledBox(l.left, l.top + b, b, side - 2 * b, kBlack);
    canvas.FilledBox(right - b, l.top + b, b, side - 2 * b, kBlack);
    for (int col = v.boxCols; col < v.n; col += v.boxCols)
        canvas.FilledBox(l.left + col * l.cell - b / 2, l.top + b, b, side - 2 * b, kBlack);
    for (int row = v.boxRows; row < v.n; row += v.boxRows)
        canvas.FilledBox(l.left + b, l.top + row * l.cell - b / 2, side - 2 * b, b, kBlack);
}

// Shading under the lines, text over them; each text centred across its
// cell.
void DrawGrid(Canvas& canvas, const Layout& l, PrintChoice choice, const GridToDraw& grid) {
    const GridVariant& v = *VariantOf(grid.kindCode);
    const SymbolMode mode = EffectiveMode(grid.kindCode, grid.symbolMode);
    if (grid.sudokuX && v.sudokuXOffered && l.shading > 0)
        for (int cell = 0; cell < v.cells(); ++cell) {
            const int row = cell / v.n, col = cell % v.n;
            if (row == col || row + col == v.n - 1)
                canvas.FilledBox(l.left + col * l.cell + kShadingInset, l.top + row * l.cell + kShadingInset,
                                 l.shading, l.shading, kLightCyanRgb);
        }
    DrawLines(canvas, l, v);
    for (int cell = 0; cell < v.cells(); ++cell) {
        const std::optional<CellText> t = TextOf(l, choice, grid, mode, v.n, cell);
        if (!t) continue;
        const int across = (l.cell - canvas.TextWidth(t->text)) / 2;
        canvas.Text(l.left + (cell % v.n) * l.cell + across, l.top + (cell / v.n) * l.cell + t->down, t->text);
    }
}

// The layout of a drawable request, or nullptr.
const Layout* Drawable(const std::array<Layout, 5>& table, PrintChoice choice, const GridToDraw& grid) {
    const Layout* l = LayoutOf(table, grid.kindCode);
    if (l == nullptr || choice == PrintChoice::None) return nullptr;
    const auto cells = static_cast<std::size_t>(VariantOf(grid.kindCode)->cells());
    if (grid.gridValues.size() < cells || grid.givenFlags.size() < cells) return nullptr;
    return l;
}

void SetArialBold(Canvas& canvas, double size) {
    canvas.SetFontName("Arial");
    canvas.SetFontSize(size);
    canvas.SetBold(true);
    canvas.SetItalic(false);
}

}  // namespace

bool DrawPage(Canvas& canvas, PrintChoice choice, const GridToDraw& grid) {
    const Layout* l = Drawable(kPage, choice, grid);
    if (l == nullptr) return false;
    SetArialBold(canvas, l->fontSize);
    DrawGrid(canvas, *l, choice, grid);
    return true;
}

bool DrawPicture(Canvas& canvas, PrintChoice choice, const GridToDraw& grid) {
    const Layout* l = Drawable(kPicture, choice, grid);
    if (l == nullptr) return false;
    const int size = PictureSize(grid.kindCode);
    canvas.FilledBox(0, 0, size, size, kWhite);
    SetArialBold(canvas, l->fontSize);
    DrawGrid(canvas, *l, choice, grid);
    return true;
}

int PictureSize(int kindCode) {
    for (std::size_t i = 0; i < kPicture.size(); ++i)
        if (kPicture[i].kindCode == kindCode) return kPictureSize[i];
    return 0;
}

// --- Killer ---------------------------------------------------------------------

namespace {

// Where a dotted cage border runs in a cell at (X, Y): from `from` along
// the cell for `length`, at `at` across it — the `edge` values where the
// side lies on a box border (top row, last row of a band, first column,
// last column of a stack), whose solid band it keeps clear of.
struct DottedSide {
    int fromEdge, from;
    int length;
    int atEdge, at;
};

struct KillerLayout {
    Layout grid;
    int dottedWidth;  // device pixels
    DottedSide top, bottom, left, right;
    double totalFontSize;
    int totalRight, totalDown;  // the total's place from the cell's corner
};

constexpr KillerLayout kKillerPage{{kKillerKindCode, 600, 3000, 2500, 16, 0, 0, 170, 6, 30},
                                   6,
                                   {30, 30, 540, 50, 33},
                                   {30, 30, 540, 545, 555},
                                   {50, 50, 550, 60, 50},
                                   {50, 50, 550, 538, 578},
                                   7,
                                   60,
                                   45};

constexpr KillerLayout kKillerPicture{{kKillerKindCode, 700, 0, 0, 20, 0, 0, 140, 1, 45},
                                      1,
                                      {40, 40, 600, 60, 40},
                                      {60, 60, 600, 630, 660},
                                      {70, 50, 600, 60, 45},
                                      {70, 50, 640, 640, 660},
                                      8,
                                      45,
                                      70};

constexpr int kKillerPictureSize = 6330;

void DrawCageBorders(Canvas& canvas, const KillerLayout& k, const KillerGridToDraw& grid) {
    const Layout& l = k.grid;
    canvas.SetLineWidth(k.dottedWidth);
    for (int cell = 0; cell < 81; ++cell) {
        const int row = cell / 9, col = cell % 9;
        const int x = l.left + col * l.cell, y = l.top + row * l.cell;
        const Borders b = BordersOf(grid.shapes[static_cast<std::size_t>(cell)]);
        const auto across = [&](const DottedSide& d, bool edge, int yAt) {
            const int from = x + (edge ? d.fromEdge : d.from);
            canvas.DottedLine(from, yAt, from + d.length, yAt);
        };
        const auto down = [&](const DottedSide& d, bool edge, int xAt) {
            const int from = y + (edge ? d.fromEdge : d.from);
            canvas.DottedLine(xAt, from, xAt, from + d.length);
        };
        const bool topRow = row == 0, bandEnd = row % 3 == 2, firstCol = col == 0, stackEnd = col % 3 == 2;
        if (b.top) across(k.top, topRow, y + (topRow ? k.top.atEdge : k.top.at));
        if (b.bottom) across(k.bottom, bandEnd, y + (bandEnd ? k.bottom.atEdge : k.bottom.at));
        if (b.left) down(k.left, firstCol, x + (firstCol ? k.left.atEdge : k.left.at));
        if (b.right) down(k.right, stackEnd, x + (stackEnd ? k.right.atEdge : k.right.at));
    }
}

void DrawKiller(Canvas& canvas, const KillerLayout& k, PrintChoice choice, const KillerGridToDraw& grid) {
    const Layout& l = k.grid;
    DrawLines(canvas, l, *VariantOf(kKillerKindCode));
    DrawCageBorders(canvas, k, grid);
    canvas.SetFontName("Arial");
    canvas.SetItalic(false);
    canvas.SetFontSize(k.totalFontSize);
    canvas.SetBold(false);
    for (int cell = 0; cell < 81; ++cell) {
        const int total = grid.totalShown[static_cast<std::size_t>(cell)];
        if (total > 0)
            canvas.Text(l.left + cell % 9 * l.cell + k.totalRight, l.top + cell / 9 * l.cell + k.totalDown,
                        " " + std::to_string(total));
    }
    if (choice != PrintChoice::Solution) return;
    canvas.SetFontSize(l.fontSize);
    canvas.SetBold(true);
    for (int cell = 0; cell < 81; ++cell) {
        const int value = grid.gridValues[static_cast<std::size_t>(cell)];
        if (value < 1 || value > 9) continue;
        const std::string text = NumberText(value);
        canvas.Text(l.left + cell % 9 * l.cell + (l.cell - canvas.TextWidth(text)) / 2,
                    l.top + cell / 9 * l.cell + l.solutionDown, text);
    }
}

bool KillerDrawable(PrintChoice choice, const KillerGridToDraw& grid) {
    return (choice == PrintChoice::Puzzle || choice == PrintChoice::Solution) && grid.shapes.size() >= 81 &&
           grid.totalShown.size() >= 81 && grid.gridValues.size() >= 81;
}

}  // namespace

bool DrawKillerPage(Canvas& canvas, PrintChoice choice, const KillerGridToDraw& grid) {
    if (!KillerDrawable(choice, grid)) return false;
    DrawKiller(canvas, kKillerPage, choice, grid);
    return true;
}

bool DrawKillerPicture(Canvas& canvas, PrintChoice choice, const KillerGridToDraw& grid) {
    if (!KillerDrawable(choice, grid)) return false;
    canvas.FilledBox(0, 0, kKillerPictureSize, kKillerPictureSize, kWhite);
    DrawKiller(canvas, kKillerPicture, choice, grid);
    return true;
}

int KillerPictureSize() { return kKillerPictureSize; }

}  // namespace gridmoor
