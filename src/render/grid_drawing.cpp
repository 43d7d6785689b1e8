// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_drawing.h"

#include <array>
#include <optional>
#include <string>

namespace gridmoor {
namespace {

// Where a cell's text starts across: the first rule that holds gives h.
// "Text" tests look at the text drawn, "value" tests at the cell's value.
enum class ModeIs { Any, Letters, Mixed, Numbers };
enum class When { Always, TextIs1, TextIsI, ValueIs1, ValueIs9, ValueBelow10, ValueFrom10 };

struct OffsetRule {
    ModeIs mode = ModeIs::Any;
    When when = When::Always;
    int h = 0;
};

struct TextPlace {
    int v = 0;  // down from the cell's top edge
    std::array<OffsetRule, 6> rules{};  // up to and including the first Always/Any rule
};

constexpr TextPlace Fixed(int h, int v) { return {v, {{{ModeIs::Any, When::Always, h}}}}; }
// A small grid's solution: one offset for numbers, another for letters.
constexpr TextPlace NumbersLetters(int numbers, int letters, int v) {
    return {v, {{{ModeIs::Letters, When::Always, letters}, {ModeIs::Any, When::Always, numbers}}}};
}

struct Layout {
    int kindCode;
    int cell;                 // side of a cell
    int left, top;            // the grid's top-left corner
    double fontSize;          // Arial, bold
    int shading;              // side of the Sudoku X square from X + 30, Y + 30; 0: none
    int nearTop, nearLeft;    // second line of the top row / the left column
    int farRow, farCol;       // second line of the last row of a band / last column of a stack
    int borderLength;         // of every second line
    int solutionNearLength;   // of the top and left second lines of a solution; 0: borderLength
    TextPlace puzzle;
    TextPlace solution;
};

constexpr int kShadingInset = 30;

// Printed page, in twips from the printable area's top-left corner.
constexpr std::array<Layout, 5> kPage{{
    {4, 900, 4000, 2500, 24, 0, 30, 30, 880, 880, 900, 0, Fixed(300, 150), Fixed(180, 150)},
    {6, 900, 3000, 2500, 24, 870, 30, 30, 880, 880, 900, 0, Fixed(300, 150), Fixed(180, 150)},
    {9, 600, 3000, 2500, 16, 540, 20, 20, 580, 580, 600, 0, Fixed(180, 100), Fixed(140, 100)},
    {12, 600, 2400, 2400, 16, 0, 20, 20, 580, 580, 600, 0,
     {100, {{{ModeIs::Any, When::TextIs1, 180},
             {ModeIs::Any, When::TextIsI, 220},
             {ModeIs::Letters, When::Always, 140},
             {ModeIs::Any, When::ValueBelow10, 160},
             {ModeIs::Mixed, When::Always, 140},
             {ModeIs::Any, When::Always, 50}}}},
     {100, {{{ModeIs::Letters, When::ValueIs9, 240},
             {ModeIs::Letters, When::Always, 140},
             {ModeIs::Mixed, When::ValueFrom10, 140},
             {ModeIs::Mixed, When::Always, 160},
             {ModeIs::Any, When::ValueBelow10, 140},
             {ModeIs::Any, When::Always, 20}}}}},
    {16, 600, 1200, 1200, 16, 0, 20, 20, 580, 580, 600, 0,
     {100, {{{ModeIs::Any, When::TextIs1, 180},
             {ModeIs::Any, When::TextIsI, 220},
             {ModeIs::Letters, When::Always, 140},
             {ModeIs::Any, When::ValueBelow10, 180},
             {ModeIs::Mixed, When::Always, 140},
             {ModeIs::Any, When::Always, 90}}}},
     {100, {{{ModeIs::Letters, When::ValueIs9, 240},
             {ModeIs::Letters, When::Always, 140},
             {ModeIs::Mixed, When::ValueFrom10, 140},
             {ModeIs::Mixed, When::Always, 160},
             {ModeIs::Any, When::ValueBelow10, 140},
             {ModeIs::Any, When::Always, 20}}}}},
}};

// Clipboard picture, in twips from its top-left corner.
constexpr std::array<Layout, 5> kPicture{{
    {4, 900, 0, 0, 24, 0, 30, 30, 890, 880, 900, 0, Fixed(280, 180), NumbersLetters(200, 260, 180)},
    {6, 900, 0, 0, 24, 870, 30, 30, 890, 880, 900, 0, Fixed(280, 180), NumbersLetters(180, 240, 150)},
    {9, 700, 0, 0, 20, 640, 20, 30, 680, 680, 680, 670, Fixed(200, 100), NumbersLetters(100, 200, 100)},
    {12, 700, 0, 0, 20, 0, 20, 30, 680, 685, 680, 0,
     {100, {{{ModeIs::Any, When::TextIs1, 240},
             {ModeIs::Any, When::TextIsI, 280},
             {ModeIs::Any, When::ValueBelow10, 200},
             {ModeIs::Mixed, When::Always, 180},
             {ModeIs::Any, When::Always, 120}}}},
     {100, {{{ModeIs::Letters, When::ValueIs9, 280},
             {ModeIs::Letters, When::Always, 180},
             {ModeIs::Mixed, When::ValueFrom10, 180},
             {ModeIs::Any, When::ValueIs1, 50},
             {ModeIs::Any, When::ValueBelow10, 90},
             {ModeIs::Any, When::Always, -30}}}}},
    {16, 500, 0, 0, 16, 0, 20, 30, 485, 485, 480, 0,
     {80, {{{ModeIs::Any, When::TextIs1, 180},
            {ModeIs::Any, When::TextIsI, 220},
            {ModeIs::Letters, When::Always, 140},
            {ModeIs::Any, When::ValueBelow10, 160},
            {ModeIs::Mixed, When::Always, 140},
            {ModeIs::Any, When::Always, 50}}}},
     {80, {{{ModeIs::Letters, When::ValueIs9, 240},
            {ModeIs::Letters, When::Always, 150},
            {ModeIs::Mixed, When::ValueFrom10, 150},
            {ModeIs::Any, When::ValueIs1, 50},
            {ModeIs::Any, When::ValueBelow10, 90},
            {ModeIs::Any, When::Always, -30}}}}},
}};

constexpr std::array<int, 5> kPictureSize{3660, 5430, 6330, 8430, 8000};

// Every rule list must end in a rule that always holds.
constexpr bool EndsInAlways(const TextPlace& place) {
    for (const OffsetRule& r : place.rules)
        if (r.mode == ModeIs::Any && r.when == When::Always) return true;
    return false;
}
constexpr bool TablesAreWhole() {
    for (std::size_t i = 0; i < kPage.size(); ++i) {
        const Layout* rows[] = {&kPage[i], &kPicture[i]};
        for (const Layout* l : rows)
            if (l->kindCode != kGridVariants[i].kindCode || !EndsInAlways(l->puzzle) ||
                !EndsInAlways(l->solution))
                return false;
    }
    return true;
}
static_assert(TablesAreWhole(), "one row per plain kind, in the order of the grid variants");

const Layout* LayoutOf(const std::array<Layout, 5>& table, int kindCode) {
    for (const Layout& l : table)
        if (l.kindCode == kindCode) return &l;
    return nullptr;
}

bool Holds(const OffsetRule& r, SymbolMode mode, std::string_view text, int value) {
    switch (r.mode) {
        case ModeIs::Any: break;
        case ModeIs::Letters: if (mode != SymbolMode::Letters) return false; break;
        case ModeIs::Mixed: if (mode != SymbolMode::Mixed) return false; break;
        case ModeIs::Numbers: if (mode != SymbolMode::Numbers) return false; break;
    }
    switch (r.when) {
        case When::Always: return true;
        case When::TextIs1: return text == "1";
        case When::TextIsI: return text == "I";
        case When::ValueIs1: return value == 1;
        case When::ValueIs9: return value == 9;
        case When::ValueBelow10: return value < 10;
        case When::ValueFrom10: return value >= 10;
    }
    return false;
}

int Across(const TextPlace& place, SymbolMode mode, std::string_view text, int value) {
    for (const OffsetRule& r : place.rules)
        if (Holds(r, mode, text, value)) return r.h;
    return 0;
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
    int h;
    int v;
};

std::optional<CellText> TextOf(const Layout& l, PrintChoice choice, const GridToDraw& grid, SymbolMode mode,
                               int n, int cell) {
    const int value = grid.gridValues[static_cast<std::size_t>(cell)];
    // An empty cell has no text; an unsolved grid leaves its cells empty.
    if (value < 1 || value > n) return std::nullopt;
    if (choice == PrintChoice::Puzzle) {
        if (grid.givenFlags[static_cast<std::size_t>(cell)] == 0) return std::nullopt;
        std::string text(SymbolText(grid.kindCode, mode, value));
        const int h = Across(l.puzzle, mode, text, value);
        return CellText{std::move(text), h, l.puzzle.v};
    }
    if (choice == PrintChoice::Solution) {
        std::string text = SolutionText(mode, value);
        const int h = Across(l.solution, mode, text, value);
        return CellText{std::move(text), h, l.solution.v};
    }
    return std::nullopt;
}

// Line widths a picture sets in each cell; 0 leaves the width alone.
struct Widths {
    int outline = 0;
    int border = 0;
};

void DrawCells(Canvas& canvas, const Layout& l, PrintChoice choice, const GridToDraw& grid, Widths widths) {
    const GridVariant& v = *VariantOf(grid.kindCode);
    const SymbolMode mode = EffectiveMode(grid.kindCode, grid.symbolMode);
    const bool shade = grid.sudokuX && v.sudokuXOffered && l.shading > 0;
    const int nearLength =
        choice == PrintChoice::Solution && l.solutionNearLength > 0 ? l.solutionNearLength : l.borderLength;
    const int farLength = l.borderLength;

    for (int row = 0; row < v.n; ++row) {
        const int y = l.top + row * l.cell;
        for (int col = 0; col < v.n; ++col) {
            const int x = l.left + col * l.cell;
            const int cell = row * v.n + col;
            if (shade && (row == col || row + col == v.n - 1))
                canvas.FilledBox(x + kShadingInset, y + kShadingInset, l.shading, l.shading, kLightCyanRgb);

            if (widths.outline > 0) canvas.SetLineWidth(widths.outline);
            canvas.Box(x, y, l.cell, l.cell);

            if (widths.border > 0) canvas.SetLineWidth(widths.border);
            if (row == 0) canvas.Line(x, y + l.nearTop, x + nearLength, y + l.nearTop);
            if ((row + 1) % v.boxRows == 0) canvas.Line(x, y + l.farRow, x + farLength, y + l.farRow);
            if (col == 0) canvas.Line(x + l.nearLeft, y, x + l.nearLeft, y + nearLength);
            if ((col + 1) % v.boxCols == 0) canvas.Line(x + l.farCol, y, x + l.farCol, y + farLength);

            if (std::optional<CellText> t = TextOf(l, choice, grid, mode, v.n, cell))
                canvas.Text(x + t->h, y + t->v, t->text);
        }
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
    if (choice == PrintChoice::Solution) {
        canvas.SetFontSize(l->fontSize);
        canvas.SetBold(true);
    } else {
        canvas.SetLineWidth(6);
        SetArialBold(canvas, l->fontSize);
    }
    DrawCells(canvas, *l, choice, grid, Widths{});
    return true;
}

bool DrawPicture(Canvas& canvas, PrintChoice choice, const GridToDraw& grid) {
    const Layout* l = Drawable(kPicture, choice, grid);
    if (l == nullptr) return false;
    const int size = PictureSize(grid.kindCode);
    canvas.FilledBox(0, 0, size, size, kWhite);
    SetArialBold(canvas, l->fontSize);
    DrawCells(canvas, *l, choice, grid, Widths{1, 2});
    return true;
}

int PictureSize(int kindCode) {
    for (std::size_t i = 0; i < kPicture.size(); ++i)
        if (kPicture[i].kindCode == kindCode) return kPictureSize[i];
    return 0;
}

}  // namespace gridmoor
