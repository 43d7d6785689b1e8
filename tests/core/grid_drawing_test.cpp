// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gridmoor {
namespace {

// Keeps every call in order, as text, and the drawn shapes by kind.
class RecordingCanvas : public Canvas {
public:
    struct Segment {
        int x1, y1, x2, y2;
        auto operator<=>(const Segment&) const = default;
    };
    struct Fill {
        int x, y, width, height;
        Rgb colour;
    };
    struct DrawnText {
        int x, y;
        std::string text;
        bool operator==(const DrawnText&) const = default;
    };

    void SetLineWidth(int pixels) override { Note("width " + std::to_string(pixels)); }
    void SetFontName(std::string_view name) override { Note("font " + std::string(name)); }
    void SetFontSize(double points) override { Note("size " + std::to_string(static_cast<int>(points))); }
    void SetBold(bool bold) override { Note(bold ? "bold" : "not bold"); }
    void SetItalic(bool italic) override { Note(italic ? "italic" : "not italic"); }
    void Line(int x1, int y1, int x2, int y2) override {
        Note("line");
        lines.push_back({x1, y1, x2, y2});
    }
    void Box(int x, int y, int width, int height) override {
        Note("box");
        boxes.push_back({x, y, x + width, y + height});
    }
    void FilledBox(int x, int y, int width, int height, Rgb colour) override {
        Note("fill");
        fills.push_back({x, y, width, height, colour});
    }
    void Text(int x, int y, std::string_view text) override {
        Note("text");
        texts.push_back({x, y, std::string(text)});
    }

    std::vector<Fill> FillsOf(Rgb colour) const {
        std::vector<Fill> found;
        for (const Fill& f : fills)
            if (f.colour == colour) found.push_back(f);
        return found;
    }
    // The calls before the first shape.
    std::vector<std::string> State() const {
        std::vector<std::string> state;
        for (const std::string& call : calls) {
            if (call == "line" || call == "box" || call == "fill" || call == "text") break;
            state.push_back(call);
        }
        return state;
    }

    std::vector<std::string> calls;
    std::vector<Segment> lines;
    std::vector<Segment> boxes;
    std::vector<Fill> fills;
    std::vector<DrawnText> texts;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// A grid whose values and givens the test fills in.
struct Grid {
    explicit Grid(int kindCode, SymbolMode mode = SymbolMode::Numbers, bool sudokuX = false)
        : kindCode(kindCode), mode(mode), sudokuX(sudokuX) {}

    GridToDraw View() const {
        const auto cells = static_cast<std::size_t>(VariantOf(kindCode)->cells());
        return {kindCode, mode, sudokuX, std::span(values).first(cells), std::span(given).first(cells)};
    }
    // Cell values from a string in the stored tables' alphabet (1–9, A–G).
    void Fill(const std::string& digits) {
        for (std::size_t cell = 0; cell < digits.size(); ++cell) {
            const char c = digits[cell];
            values[cell] = static_cast<std::int16_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
    }
    int Given(int cell, int value) {
        values[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(value);
        given[static_cast<std::size_t>(cell)] = -1;
        return cell;
    }

    int kindCode;
    SymbolMode mode;
    bool sudokuX;
    std::array<std::int16_t, kMaxCells> values{};
    std::array<std::int16_t, kMaxCells> given{};
};

const std::string kClassic = "249368715356971824781542639512783496467195283893426571928614357675839142134257968";

// Twenty-eight givens in a solved 9 × 9 whose other cells the player filled.
Grid ClassicWith28Givens(bool sudokuX = false) {
    Grid g(9, SymbolMode::Numbers, sudokuX);
    g.Fill(kClassic);
    for (std::size_t cell = 3; cell < 81; cell += 3) g.given[cell] = -1;  // 26 cells
    g.given[1] = g.given[2] = -1;
    return g;
}

int GivenCount(const Grid& g) { return static_cast<int>(std::count(g.given.begin(), g.given.end(), -1)); }

TEST(GridDrawing, APuzzleDrawsTheGivensOnlyOnPageAndPicture) {
    const Grid g = ClassicWith28Givens();
    ASSERT_EQ(GivenCount(g), 28);
    struct Medium {
        bool (*draw)(Canvas&, PrintChoice, const GridToDraw&);
        int left, top, cell, h, v;
    };
    for (const Medium m : {Medium{DrawPage, 3000, 2500, 600, 180, 100}, Medium{DrawPicture, 0, 0, 700, 200, 100}}) {
        RecordingCanvas canvas;
        ASSERT_TRUE(m.draw(canvas, PrintChoice::Puzzle, g.View()));
        ASSERT_EQ(canvas.texts.size(), 28u);
        std::vector<RecordingCanvas::DrawnText> expected;
        for (int cell = 0; cell < 81; ++cell)
            if (g.given[static_cast<std::size_t>(cell)] != 0)
                expected.push_back({m.left + (cell % 9) * m.cell + m.h, m.top + (cell / 9) * m.cell + m.v,
                                    std::string(1, kClassic[static_cast<std::size_t>(cell)])});
        EXPECT_EQ(canvas.texts, expected);
        EXPECT_EQ(canvas.boxes.size(), 81u);
    }
}

TEST(GridDrawing, ASolutionDrawsEveryValueInTheNumberFormat) {
    Grid g = ClassicWith28Givens();
    RecordingCanvas page;
    ASSERT_TRUE(DrawPage(page, PrintChoice::Solution, g.View()));
    ASSERT_EQ(page.texts.size(), 81u);
    EXPECT_EQ(page.texts[0], (RecordingCanvas::DrawnText{3140, 2600, " 2 "}));
    EXPECT_EQ(page.texts[80], (RecordingCanvas::DrawnText{3000 + 8 * 600 + 140, 2500 + 8 * 600 + 100, " 8 "}));

    g.mode = SymbolMode::Letters;
    RecordingCanvas picture;
    ASSERT_TRUE(DrawPicture(picture, PrintChoice::Solution, g.View()));
    ASSERT_EQ(picture.texts.size(), 81u);
    EXPECT_EQ(picture.texts[0], (RecordingCanvas::DrawnText{200, 100, "B"}));
    EXPECT_EQ(picture.texts[2].text, "I");
}

TEST(GridDrawing, AnUnsolvedCellHasNoText) {
    Grid g(9);
    g.Fill(kClassic);
    g.values[10] = 0;
    RecordingCanvas canvas;
    DrawPage(canvas, PrintChoice::Solution, g.View());
    EXPECT_EQ(canvas.texts.size(), 80u);
}

TEST(GridDrawing, ABlankGridHasLinesOnly) {
    const Grid g = ClassicWith28Givens();
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPage(canvas, PrintChoice::BlankGrid, g.View()));
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(canvas.boxes.size(), 81u);
}

struct Shading {
    int kindCode;
    bool (*draw)(Canvas&, PrintChoice, const GridToDraw&);
    PrintChoice choice;
    int left, top, cell, side;
    int shaded;
};

class SudokuXShading : public ::testing::TestWithParam<Shading> {};

TEST_P(SudokuXShading, ShadesEachDiagonalCellOnce) {
    const Shading& c = GetParam();
    const int n = c.kindCode;
    Grid g(n, SymbolMode::Numbers, true);
    for (int cell = 0; cell < n * n; ++cell) g.values[static_cast<std::size_t>(cell)] = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(c.draw(canvas, c.choice, g.View()));
    std::set<int> cells;
    for (const RecordingCanvas::Fill& f : canvas.FillsOf(kLightCyanRgb)) {
        EXPECT_EQ(f.width, c.side);
        EXPECT_EQ(f.height, c.side);
        const int col = (f.x - 30 - c.left) / c.cell, row = (f.y - 30 - c.top) / c.cell;
        EXPECT_EQ(f.x, c.left + col * c.cell + 30);
        EXPECT_EQ(f.y, c.top + row * c.cell + 30);
        EXPECT_TRUE(row == col || row + col == n - 1) << row << "," << col;
        EXPECT_TRUE(cells.insert(row * n + col).second) << "cell " << row * n + col << " shaded twice";
    }
    EXPECT_EQ(static_cast<int>(cells.size()), c.shaded);

    g.sudokuX = false;
    RecordingCanvas plain;
    c.draw(plain, c.choice, g.View());
    EXPECT_TRUE(plain.FillsOf(kLightCyanRgb).empty());
}

INSTANTIATE_TEST_SUITE_P(GridDrawing, SudokuXShading,
                         ::testing::Values(Shading{9, DrawPage, PrintChoice::Solution, 3000, 2500, 600, 540, 17},
                                           Shading{9, DrawPage, PrintChoice::BlankGrid, 3000, 2500, 600, 540, 17},
                                           Shading{9, DrawPicture, PrintChoice::Puzzle, 0, 0, 700, 640, 17},
                                           Shading{6, DrawPage, PrintChoice::Puzzle, 3000, 2500, 900, 870, 12},
                                           Shading{6, DrawPicture, PrintChoice::Solution, 0, 0, 900, 870, 12}),
                         [](const ::testing::TestParamInfo<Shading>& info) { return "case" + std::to_string(info.index); });

TEST(GridDrawing, OnlyTheSixAndNineShadeTheDiagonals) {
    // SudokuXFlag is shared, so it can be set while another kind prints.
    for (int kind : {4, 12, 16}) {
        Grid g(kind, SymbolMode::Numbers, true);
        RecordingCanvas page, picture;
        DrawPage(page, PrintChoice::BlankGrid, g.View());
        DrawPicture(picture, PrintChoice::Puzzle, g.View());
        EXPECT_TRUE(page.FillsOf(kLightCyanRgb).empty()) << kind;
        EXPECT_TRUE(picture.FillsOf(kLightCyanRgb).empty()) << kind;
    }
}

// The second lines inside the cell edges, per kind, from the page table:
// rows that end a band and columns that end a stack get one at f.
struct PageGrid {
    int kindCode;
    int cell, left, top, n, f;
    std::set<int> bandEnds, stackEnds;
};

class PageGrids : public ::testing::TestWithParam<PageGrid> {};

TEST_P(PageGrids, DoubleTheOuterEdgesAndTheBoxEdges) {
    const PageGrid& c = GetParam();
    const int size = c.kindCode;
    Grid g(size);
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPage(canvas, PrintChoice::BlankGrid, g.View()));

    std::set<RecordingCanvas::Segment> outlines(canvas.boxes.begin(), canvas.boxes.end());
    std::set<RecordingCanvas::Segment> expectedOutlines;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            const int x = c.left + col * c.cell, y = c.top + row * c.cell;
            expectedOutlines.insert({x, y, x + c.cell, y + c.cell});
        }
    EXPECT_EQ(outlines, expectedOutlines);

    std::multiset<RecordingCanvas::Segment> expected;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            const int x = c.left + col * c.cell, y = c.top + row * c.cell;
            if (row == 0) expected.insert({x, y + c.n, x + c.cell, y + c.n});
            if (c.bandEnds.contains(row)) expected.insert({x, y + c.f, x + c.cell, y + c.f});
            if (col == 0) expected.insert({x + c.n, y, x + c.n, y + c.cell});
            if (c.stackEnds.contains(col)) expected.insert({x + c.f, y, x + c.f, y + c.cell});
        }
    EXPECT_EQ(std::multiset<RecordingCanvas::Segment>(canvas.lines.begin(), canvas.lines.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    GridDrawing, PageGrids,
    ::testing::Values(PageGrid{4, 900, 4000, 2500, 30, 880, {1, 3}, {1, 3}},
                      PageGrid{6, 900, 3000, 2500, 30, 880, {1, 3, 5}, {2, 5}},
                      PageGrid{9, 600, 3000, 2500, 20, 580, {2, 5, 8}, {2, 5, 8}},
                      PageGrid{12, 600, 2400, 2400, 20, 580, {2, 5, 8, 11}, {3, 7, 11}},
                      PageGrid{16, 600, 1200, 1200, 20, 580, {3, 7, 11, 15}, {3, 7, 11, 15}}),
    [](const ::testing::TestParamInfo<PageGrid>& info) { return "kind" + std::to_string(info.param.kindCode); });

TEST(GridDrawing, TheXLPageHasEveryBoxEdgeDoubled) {
    Grid g(16);
    RecordingCanvas canvas;
    DrawPage(canvas, PrintChoice::BlankGrid, g.View());
    // Every line across the grid: each outline edge, and each second line.
    std::set<int> across, down;
    for (const auto& b : canvas.boxes) {
        across.insert(b.y1);
        across.insert(b.y2);
        down.insert(b.x1);
        down.insert(b.x2);
    }
    for (const auto& l : canvas.lines) (l.y1 == l.y2 ? across : down).insert(l.y1 == l.y2 ? l.y1 : l.x1);
    for (int edge = 0; edge <= 16; edge += 4) {
        const int at = 1200 + edge * 600;
        const int inside = edge == 0 ? at + 20 : at - 20;
        EXPECT_TRUE(across.contains(at) && across.contains(inside)) << "edge " << edge;
        EXPECT_TRUE(down.contains(at) && down.contains(inside)) << "edge " << edge;
    }
    EXPECT_EQ(across.size(), 17u + 5u);
}

struct Placed {
    const char* name;
    bool (*draw)(Canvas&, PrintChoice, const GridToDraw&);
    int kindCode;
    SymbolMode mode;
    PrintChoice choice;
    int value;
    std::string text;
    int h, v;
};

class TextPlaces : public ::testing::TestWithParam<Placed> {};

// One value in the second cell of the second row, so the cell's edges are
// at one cell size from the grid's corner.
TEST_P(TextPlaces, FollowTheKindsOffsets) {
    const Placed& c = GetParam();
    Grid g(c.kindCode, c.mode);
    const int cell = c.kindCode + 1;
    g.Given(cell, c.value);
    RecordingCanvas canvas;
    ASSERT_TRUE(c.draw(canvas, c.choice, g.View()));
    ASSERT_EQ(canvas.texts.size(), 1u);
    const auto& box = canvas.boxes[static_cast<std::size_t>(cell)];
    EXPECT_EQ(canvas.texts[0], (RecordingCanvas::DrawnText{box.x1 + c.h, box.y1 + c.v, c.text}));
}

constexpr auto N = SymbolMode::Numbers;
constexpr auto L = SymbolMode::Letters;
constexpr auto M = SymbolMode::Mixed;
constexpr auto P = PrintChoice::Puzzle;
constexpr auto S = PrintChoice::Solution;

INSTANTIATE_TEST_SUITE_P(
    GridDrawing, TextPlaces,
    ::testing::Values(
        Placed{"page4_puzzle", DrawPage, 4, N, P, 3, "3", 300, 150},
        Placed{"page6_solution_letters", DrawPage, 6, L, S, 6, "F", 180, 150},
        Placed{"page9_puzzle_letters", DrawPage, 9, L, P, 9, "I", 180, 100},
        Placed{"page9_mixed_is_numbers", DrawPage, 9, M, P, 9, "9", 180, 100},
        Placed{"page12_puzzle_twelve", DrawPage, 12, N, P, 12, "12", 50, 100},
        Placed{"page12_puzzle_one", DrawPage, 12, N, P, 1, "1", 180, 100},
        Placed{"page12_puzzle_five", DrawPage, 12, N, P, 5, "5", 160, 100},
        Placed{"page12_puzzle_i", DrawPage, 12, L, P, 9, "I", 220, 100},
        Placed{"page12_puzzle_letter", DrawPage, 12, L, P, 12, "L", 140, 100},
        Placed{"page12_puzzle_mixed_letter", DrawPage, 12, M, P, 11, "B", 140, 100},
        Placed{"page12_puzzle_mixed_one", DrawPage, 12, M, P, 1, "1", 180, 100},
        Placed{"page12_solution_i", DrawPage, 12, L, S, 9, "I", 240, 100},
        Placed{"page12_solution_letter", DrawPage, 12, L, S, 3, "C", 140, 100},
        Placed{"page12_solution_mixed_letter", DrawPage, 12, M, S, 10, "A", 140, 100},
        Placed{"page12_solution_mixed_digit", DrawPage, 12, M, S, 7, " 7 ", 160, 100},
        Placed{"page12_solution_digit", DrawPage, 12, N, S, 7, " 7 ", 140, 100},
        Placed{"page12_solution_two_digits", DrawPage, 12, N, S, 11, " 11 ", 20, 100},
        Placed{"page16_puzzle_five", DrawPage, 16, N, P, 5, "5", 180, 100},
        Placed{"page16_puzzle_sixteen", DrawPage, 16, N, P, 16, "16", 90, 100},
        Placed{"page16_puzzle_mixed_g", DrawPage, 16, M, P, 16, "G", 140, 100},
        Placed{"page16_solution_two_digits", DrawPage, 16, N, S, 16, " 16 ", 20, 100},
        Placed{"picture4_puzzle", DrawPicture, 4, L, P, 2, "B", 280, 180},
        Placed{"picture4_solution_number", DrawPicture, 4, N, S, 2, " 2 ", 200, 180},
        Placed{"picture4_solution_letter", DrawPicture, 4, L, S, 2, "B", 260, 180},
        Placed{"picture6_solution_number", DrawPicture, 6, N, S, 4, " 4 ", 180, 150},
        Placed{"picture6_solution_letter", DrawPicture, 6, L, S, 4, "D", 240, 150},
        Placed{"picture9_solution_number", DrawPicture, 9, N, S, 4, " 4 ", 100, 100},
        Placed{"picture12_puzzle_one", DrawPicture, 12, N, P, 1, "1", 240, 100},
        Placed{"picture12_puzzle_i", DrawPicture, 12, L, P, 9, "I", 280, 100},
        Placed{"picture12_puzzle_letter_below_ten", DrawPicture, 12, L, P, 4, "D", 200, 100},
        Placed{"picture12_puzzle_mixed", DrawPicture, 12, M, P, 12, "C", 180, 100},
        Placed{"picture12_puzzle_letter_from_ten", DrawPicture, 12, L, P, 12, "L", 120, 100},
        Placed{"picture12_puzzle_two_digits", DrawPicture, 12, N, P, 10, "10", 120, 100},
        Placed{"picture12_solution_mixed_one", DrawPicture, 12, M, S, 1, " 1 ", 50, 100},
        Placed{"picture12_solution_mixed_letter", DrawPicture, 12, M, S, 12, "C", 180, 100},
        Placed{"picture12_solution_two_digits", DrawPicture, 12, N, S, 12, " 12 ", -30, 100},
        Placed{"picture16_puzzle_letters", DrawPicture, 16, L, P, 16, "P", 140, 80},
        Placed{"picture16_puzzle_two_digits", DrawPicture, 16, N, P, 13, "13", 50, 80},
        Placed{"picture16_solution_i", DrawPicture, 16, L, S, 9, "I", 240, 80},
        Placed{"picture16_solution_digit", DrawPicture, 16, N, S, 8, " 8 ", 90, 80}),
    [](const ::testing::TestParamInfo<Placed>& info) { return std::string(info.param.name); });

TEST(GridDrawing, TheGiantPictureOfAMixedSolutionUsesLettersFromTen) {
    Grid g(12, SymbolMode::Mixed);
    for (int cell = 0; cell < 144; ++cell) g.values[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(1 + (cell + cell / 12 * 3) % 12);
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPicture(canvas, PrintChoice::Solution, g.View()));
    std::map<std::string, int> seen;
    for (const auto& t : canvas.texts) ++seen[t.text];
    const std::map<std::string, int> expected = {{" 1 ", 12}, {" 2 ", 12}, {" 3 ", 12}, {" 4 ", 12},
                                                 {" 5 ", 12}, {" 6 ", 12}, {" 7 ", 12}, {" 8 ", 12},
                                                 {" 9 ", 12}, {"A", 12},   {"B", 12},   {"C", 12}};
    EXPECT_EQ(seen, expected);
}

TEST(GridDrawing, PageStateSetsLineWidthAndFontExceptForASolution) {
    Grid g(9);
    g.Fill(kClassic);
    const std::vector<std::string> full = {"width 6", "font Arial", "size 16", "bold", "not italic"};
    for (PrintChoice choice : {PrintChoice::Puzzle, PrintChoice::BlankGrid}) {
        RecordingCanvas canvas;
        DrawPage(canvas, choice, g.View());
        EXPECT_EQ(canvas.State(), full);
        EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "width 6"), 1);
    }
    RecordingCanvas solution;
    DrawPage(solution, PrintChoice::Solution, g.View());
    EXPECT_EQ(solution.State(), (std::vector<std::string>{"size 16", "bold"}));
    for (const std::string& call : solution.calls) {
        EXPECT_NE(call.rfind("width", 0), 0u) << "the printer keeps its line width";
        EXPECT_NE(call.rfind("font", 0), 0u) << "the printer keeps its font";
    }
}

TEST(GridDrawing, APictureStartsWhiteAndDrawsOutlinesThinAndBordersThick) {
    Grid g(4);
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPicture(canvas, PrintChoice::Puzzle, g.View()));
    ASSERT_GE(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.calls.front(), "fill");
    EXPECT_EQ(canvas.fills.front().colour, kWhite);
    EXPECT_EQ(canvas.fills.front().width, 3660);
    EXPECT_EQ(canvas.fills.front().height, 3660);
    EXPECT_EQ(std::vector<std::string>(canvas.calls.begin() + 1, canvas.calls.begin() + 5),
              (std::vector<std::string>{"font Arial", "size 24", "bold", "not italic"}));
    // The first cell: outline at width 1, then its top and left second lines at width 2.
    EXPECT_EQ(std::vector<std::string>(canvas.calls.begin() + 5, canvas.calls.begin() + 10),
              (std::vector<std::string>{"width 1", "box", "width 2", "line", "line"}));
}

struct PictureGrid {
    int kindCode;
    int size, cell;
    int nearTop, nearLeft, farRow, farCol, length;
    int lastBand, lastStack;  // a row ending a band, a column ending a stack
};

class PictureGrids : public ::testing::TestWithParam<PictureGrid> {};

TEST_P(PictureGrids, PlaceTheSecondLinesByTheirOffsets) {
    const PictureGrid& c = GetParam();
    EXPECT_EQ(PictureSize(c.kindCode), c.size);
    Grid g(c.kindCode);
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPicture(canvas, PrintChoice::Puzzle, g.View()));
    std::set<RecordingCanvas::Segment> lines(canvas.lines.begin(), canvas.lines.end());
    const int band = c.lastBand * c.cell, stack = c.lastStack * c.cell;
    EXPECT_TRUE(lines.contains({0, c.nearTop, c.length, c.nearTop}));
    EXPECT_TRUE(lines.contains({c.nearLeft, 0, c.nearLeft, c.length}));
    EXPECT_TRUE(lines.contains({0, band + c.farRow, c.length, band + c.farRow}));
    EXPECT_TRUE(lines.contains({stack + c.farCol, 0, stack + c.farCol, c.length}));
    EXPECT_FALSE(lines.contains({0, c.farRow, c.length, c.farRow})) << "the top row ends no band";
}

INSTANTIATE_TEST_SUITE_P(GridDrawing, PictureGrids,
                         ::testing::Values(PictureGrid{4, 3660, 900, 30, 30, 890, 880, 900, 3, 1},
                                           PictureGrid{6, 5430, 900, 30, 30, 890, 880, 900, 3, 2},
                                           PictureGrid{9, 6330, 700, 20, 30, 680, 680, 680, 5, 8},
                                           PictureGrid{12, 8430, 700, 20, 30, 680, 685, 680, 8, 7},
                                           PictureGrid{16, 8000, 500, 20, 30, 485, 485, 480, 11, 15}),
                         [](const ::testing::TestParamInfo<PictureGrid>& info) {
                             return "kind" + std::to_string(info.param.kindCode);
                         });

TEST(GridDrawing, TheClassicSolutionPictureShortensTheTopAndLeftLines) {
    Grid g(9);
    g.Fill(kClassic);
    RecordingCanvas puzzle, solution;
    DrawPicture(puzzle, PrintChoice::Puzzle, g.View());
    DrawPicture(solution, PrintChoice::Solution, g.View());
    const RecordingCanvas::Segment top{700, 20, 1380, 20}, left{30, 700, 30, 1380};
    const RecordingCanvas::Segment shortTop{700, 20, 1370, 20}, shortLeft{30, 700, 30, 1370};
    EXPECT_EQ(std::count(puzzle.lines.begin(), puzzle.lines.end(), top), 1);
    EXPECT_EQ(std::count(puzzle.lines.begin(), puzzle.lines.end(), left), 1);
    EXPECT_EQ(std::count(solution.lines.begin(), solution.lines.end(), shortTop), 1);
    EXPECT_EQ(std::count(solution.lines.begin(), solution.lines.end(), shortLeft), 1);
    const RecordingCanvas::Segment bottom{700, 5600 + 680, 1380, 5600 + 680};
    EXPECT_EQ(std::count(solution.lines.begin(), solution.lines.end(), bottom), 1) << "the far lines keep 680";
}

TEST(GridDrawing, RefusesWhatItCannotDraw) {
    Grid killer(kKillerKindCode);
    Grid classic(9);
    GridToDraw shortGrid = classic.View();
    shortGrid.gridValues = shortGrid.gridValues.first(80);
    for (const auto& [grid, choice] : {std::pair{killer.View(), PrintChoice::Puzzle},
                                       std::pair{classic.View(), PrintChoice::None},
                                       std::pair{shortGrid, PrintChoice::Solution}}) {
        RecordingCanvas canvas;
        EXPECT_FALSE(DrawPage(canvas, choice, grid));
        EXPECT_FALSE(DrawPicture(canvas, choice, grid));
        EXPECT_TRUE(canvas.calls.empty());
    }
    EXPECT_EQ(PictureSize(kKillerKindCode), 0);
}

}  // namespace
}  // namespace gridmoor
