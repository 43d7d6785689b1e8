// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/grid_drawing.h"

#include "killer/killer_library.h"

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
    // Segments have a defaulted ordering, so they can go into std::multiset and be compared
    // regardless of drawing order. Boxes are stored by their corners, x + width and y + height.
    struct Segment {
        int x1, y1, x2, y2;
        auto operator<=>(const Segment&) const = default;
    };
    // A fill keeps its width and height rather than its far corner; tests turn black fills into
    // segments themselves.
    struct Fill {
        int x, y, width, height;
        Rgb colour;
    };
    // Equality lets whole vectors of drawn text be compared with expected positions and strings.
    struct DrawnText {
        int x, y;
        std::string text;
        bool operator==(const DrawnText&) const = default;
    };

    // State setters only leave a text note in calls, which State and the call-order tests read;
    // the font size is truncated to an int in the note.
    void SetLineWidth(int pixels) override { Note("width " + std::to_string(pixels)); }
    void SetFontName(std::string_view name) override { Note("font " + std::string(name)); }
    void SetFontSize(double points) override { Note("size " + std::to_string(static_cast<int>(points))); }
    void SetBold(bool bold) override { Note(bold ? "bold" : "not bold"); }
    void SetItalic(bool italic) override { Note(italic ? "italic" : "not italic"); }
    // Every character as wide as every other.
    int TextWidth(std::string_view text) const override { return kCharWidth * static_cast<int>(text.size()); }
    // With every character 100 wide, a text of k characters measures 100k, and the tests work out
    // centring from that. A one-character given in a 600-wide cell sits (600 - 100) / 2 = 250 in.
    static constexpr int kCharWidth = 100;
    // Each shape both notes its kind in calls and keeps its coordinates in its own list.
    void Line(int x1, int y1, int x2, int y2) override {
        Note("line");
        lines.push_back({x1, y1, x2, y2});
    }
    void DottedLine(int x1, int y1, int x2, int y2) override {
        Note("dotted");
        dotted.push_back({x1, y1, x2, y2});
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

    // Filters fills by exact colour, such as kBlack for border bands or kLightCyanRgb for diagonal
    // shading.
    std::vector<Fill> FillsOf(Rgb colour) const {
        std::vector<Fill> found;
        for (const Fill& f : fills)
            if (f.colour == colour) found.push_back(f);
        return found;
    }
    // The calls before the first shape.
    std::vector<std::string> State() const {
        // Collects calls until the first shape name, so it holds only the settings made before
        // anything was drawn.
        std::vector<std::string> state;
        for (const std::string& call : calls) {
            if (call == "line" || call == "dotted" || call == "box" || call == "fill" || call == "text") break;
            state.push_back(call);
        }
        return state;
    }

    // Every call in order, state setters included.
    std::vector<std::string> calls;
    std::vector<Segment> lines;
    std::vector<Segment> dotted;
    std::vector<Segment> boxes;
    std::vector<Fill> fills;
    std::vector<DrawnText> texts;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// A grid whose values and givens the test fills in.
struct Grid {
    // values and given start all zero; a given is marked by -1 in given.
    explicit Grid(int kindCode, SymbolMode mode = SymbolMode::Numbers, bool sudokuX = false)
        : kindCode(kindCode), mode(mode), sudokuX(sudokuX) {}

    // The spans view this Grid's own arrays, trimmed to the variant's cell count, so the Grid must
    // outlive the view it returns.
    GridToDraw View() const {
        const auto cells = static_cast<std::size_t>(VariantOf(kindCode)->cells());
        return {kindCode, mode, sudokuX, std::span(values).first(cells), std::span(given).first(cells)};
    }
    // Cell values from a string in the stored tables' alphabet (1–9, A–G).
    void Fill(const std::string& digits) {
        // Characters '1' to '9' map to 1–9 and letters from 'A' map to 10 upward, so 'G' becomes
        // 16. Only the first digits.size() cells change.
        for (std::size_t cell = 0; cell < digits.size(); ++cell) {
            const char c = digits[cell];
            values[cell] = static_cast<std::int16_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
    }
    // Sets the value, flags the cell as given with -1 and hands the cell index back.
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

// A solved 9 × 9, row by row; cell 0 holds 2 and cell 80 holds 8, as the text tests below expect.
const std::string kClassic = "249368715356971824781542639512783496467195283893426571928614357675839142134257968";

// Twenty-eight givens in a solved 9 × 9 whose other cells the player filled.
Grid ClassicWith28Givens(bool sudokuX = false) {
    // Every third cell from 3 onward is given, plus cells 1 and 2. Cell 0 (value 2) stays a cell
    // the player filled.
    Grid g(9, SymbolMode::Numbers, sudokuX);
    g.Fill(kClassic);
    for (std::size_t cell = 3; cell < 81; cell += 3) g.given[cell] = -1;  // 26 cells
    g.given[1] = g.given[2] = -1;
    return g;
}

// Counts -1 flags across the whole array; cells past the grid are all zero here.
int GivenCount(const Grid& g) { return static_cast<int>(std::count(g.given.begin(), g.given.end(), -1)); }

// In Puzzle mode only flagged cells get text. The expected positions, in cell order, are the grid
// corner, plus column and row times the cell size, plus the centring offsets h and v.
TEST(GridDrawing, APuzzleDrawsTheGivensOnlyOnPageAndPicture) {
    const Grid g = ClassicWith28Givens();
    ASSERT_EQ(GivenCount(g), 28);
    struct Medium {
        bool (*draw)(Canvas&, PrintChoice, const GridToDraw&);
        int left, top, cell, h, v;  // h centres one character in the cell
    };
    // h is (cell - 100) / 2: 250 in the page's 600 cell and 300 in the picture's 700 cell.
    for (const Medium m : {Medium{DrawPage, 3000, 2500, 600, 250, 100}, Medium{DrawPicture, 0, 0, 700, 300, 100}}) {
        RecordingCanvas canvas;
        ASSERT_TRUE(m.draw(canvas, PrintChoice::Puzzle, g.View()));
        ASSERT_EQ(canvas.texts.size(), 28u);
        std::vector<RecordingCanvas::DrawnText> expected;
        for (int cell = 0; cell < 81; ++cell)
            if (g.given[static_cast<std::size_t>(cell)] != 0)
                expected.push_back({m.left + (cell % 9) * m.cell + m.h, m.top + (cell / 9) * m.cell + m.v,
                                    std::string(1, kClassic[static_cast<std::size_t>(cell)])});
        EXPECT_EQ(canvas.texts, expected);
    }
}

// A solved digit is printed padded as " 2 ", 300 wide, so it sits (600 - 300) / 2 = 150 into its
// cell. That gives 3150 for cell 0 and 3000 + 8 × 600 + 150 for cell 80.
TEST(GridDrawing, ASolutionDrawsEveryValueInTheNumberFormat) {
    Grid g = ClassicWith28Givens();
    RecordingCanvas page;
    ASSERT_TRUE(DrawPage(page, PrintChoice::Solution, g.View()));
    ASSERT_EQ(page.texts.size(), 81u);
    EXPECT_EQ(page.texts[0], (RecordingCanvas::DrawnText{3150, 2600, " 2 "}));
    EXPECT_EQ(page.texts[80], (RecordingCanvas::DrawnText{3000 + 8 * 600 + 150, 2500 + 8 * 600 + 100, " 8 "}));

    // In Letters mode, 2 becomes "B" and 9 becomes "I", unpadded, so the single letter is centred
    // (700 - 100) / 2 = 300 into the picture's cell.
    g.mode = SymbolMode::Letters;
    RecordingCanvas picture;
    ASSERT_TRUE(DrawPicture(picture, PrintChoice::Solution, g.View()));
    ASSERT_EQ(picture.texts.size(), 81u);
    EXPECT_EQ(picture.texts[0], (RecordingCanvas::DrawnText{300, 100, "B"}));
    EXPECT_EQ(picture.texts[2].text, "I");
}

// A zero value in a solution skips that cell's text: 80 texts from 81 cells.
TEST(GridDrawing, AnUnsolvedCellHasNoText) {
    Grid g(9);
    g.Fill(kClassic);
    g.values[10] = 0;
    RecordingCanvas canvas;
    DrawPage(canvas, PrintChoice::Solution, g.View());
    EXPECT_EQ(canvas.texts.size(), 80u);
}

// A blank grid prints no values, even when the view holds 81 filled cells.
TEST(GridDrawing, ABlankGridHasLinesOnly) {
    const Grid g = ClassicWith28Givens();
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPage(canvas, PrintChoice::BlankGrid, g.View()));
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_FALSE(canvas.lines.empty());
}

// side is the expected shaded square and shaded is the expected count of diagonal cells. That is 9
// + 9 - 1 = 17 on the 9 × 9, where the centre lies on both diagonals, and 6 + 6 = 12 on the 6 × 6.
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
    // Every cell holds 1 so that Solution and Puzzle have values to print; only the cyan fills are
    // checked.
    for (int cell = 0; cell < n * n; ++cell) g.values[static_cast<std::size_t>(cell)] = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(c.draw(canvas, c.choice, g.View()));
    std::set<int> cells;
    for (const RecordingCanvas::Fill& f : canvas.FillsOf(kLightCyanRgb)) {
        EXPECT_EQ(f.width, c.side);
        EXPECT_EQ(f.height, c.side);
        // Each shaded square sits 30 inside its cell's corner. Dividing back recovers row and
        // column, and the next two checks prove the square lies exactly on that cell.
        const int col = (f.x - 30 - c.left) / c.cell, row = (f.y - 30 - c.top) / c.cell;
        EXPECT_EQ(f.x, c.left + col * c.cell + 30);
        EXPECT_EQ(f.y, c.top + row * c.cell + 30);
        // Main diagonal: row equals column. Anti-diagonal: row + column = n - 1.
        EXPECT_TRUE(row == col || row + col == n - 1) << row << "," << col;
        // insert returns false for a cell already seen, so a cell shaded twice fails here.
        EXPECT_TRUE(cells.insert(row * n + col).second) << "cell " << row * n + col << " shaded twice";
    }
    EXPECT_EQ(static_cast<int>(cells.size()), c.shaded);

    // The same grid with the flag off must draw no cyan at all.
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

// Every line of the grid, per kind and medium: the cell lines once each
// across the whole grid, and every box border once as a solid band — inside
// the outer edge, astride an inner box edge.
struct Lines {
    const char* name;
    bool (*draw)(Canvas&, PrintChoice, const GridToDraw&);
    int kindCode;
    int left, top, cell, border;
    std::set<int> stackEnds, bandEnds;  // columns and rows after which a box ends, inside the grid
};

class GridLines : public ::testing::TestWithParam<Lines> {};

TEST_P(GridLines, AreEachDrawnOnceAcrossTheGrid) {
    const Lines& c = GetParam();
    // For page9: side 9 × 600 = 5400, so the grid spans 3000–8400 across and 2500–7900 down.
    const int n = c.kindCode, side = n * c.cell, right = c.left + side, bottom = c.top + side, b = c.border;
    for (PrintChoice choice : {PrintChoice::Puzzle, PrintChoice::Solution, PrintChoice::BlankGrid}) {
        Grid g(n);
        RecordingCanvas canvas;
        ASSERT_TRUE(c.draw(canvas, choice, g.View()));
        EXPECT_TRUE(canvas.boxes.empty());

        std::multiset<RecordingCanvas::Segment> lines;
        // There are n - 1 thin lines each way, each spanning the whole grid, including those under
        // box borders. Comparing multisets makes a missing or doubled line fail while ignoring
        // order.
        for (int i = 1; i < n; ++i) {
            lines.insert({c.left + i * c.cell, c.top, c.left + i * c.cell, bottom});
            lines.insert({c.left, c.top + i * c.cell, right, c.top + i * c.cell});
        }
        EXPECT_EQ(std::multiset<RecordingCanvas::Segment>(canvas.lines.begin(), canvas.lines.end()), lines);

        // Bands as {x1, y1, x2, y2}.
        std::multiset<RecordingCanvas::Segment> bands = {{c.left, c.top, right, c.top + b},
                                                         {c.left, bottom - b, right, bottom},
                                                         {c.left, c.top + b, c.left + b, bottom - b},
                                                         {right - b, c.top + b, right, bottom - b}};
        for (int col : c.stackEnds) {
            // An inner band is centred on its cell line. Page9 column 2 gives x = 3000 + 3 × 600 -
            // 15 = 4785, a band from 4785 to 4815.
            const int x = c.left + (col + 1) * c.cell - b / 2;
            bands.insert({x, c.top + b, x + b, bottom - b});
        }
        for (int row : c.bandEnds) {
            const int y = c.top + (row + 1) * c.cell - b / 2;
            // Inner horizontal bands run between the side bands, from left + b to right - b.
            bands.insert({c.left + b, y, right - b, y + b});
        }
        std::multiset<RecordingCanvas::Segment> drawn;
        // Black fills are turned into corner form to match the expected bands.
        for (const RecordingCanvas::Fill& f : canvas.FillsOf(kBlack))
            drawn.insert({f.x, f.y, f.x + f.width, f.y + f.height});
        EXPECT_EQ(drawn, bands);
    }
}

// stackEnds follow boxCols and bandEnds follow boxRows. The 6 × 6 has boxes three wide and two
// tall, so it has one stack end after column 2 and band ends after rows 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    GridDrawing, GridLines,
    ::testing::Values(Lines{"page4", DrawPage, 4, 4000, 2500, 900, 30, {1}, {1}},
                      Lines{"page6", DrawPage, 6, 3000, 2500, 900, 30, {2}, {1, 3}},
                      Lines{"page9", DrawPage, 9, 3000, 2500, 600, 30, {2, 5}, {2, 5}},
                      Lines{"page12", DrawPage, 12, 2400, 2400, 600, 30, {3, 7}, {2, 5, 8}},
                      Lines{"page16", DrawPage, 16, 1200, 1200, 600, 30, {3, 7, 11}, {3, 7, 11}},
                      Lines{"picture4", DrawPicture, 4, 0, 0, 900, 45, {1}, {1}},
                      Lines{"picture6", DrawPicture, 6, 0, 0, 900, 45, {2}, {1, 3}},
                      Lines{"picture9", DrawPicture, 9, 0, 0, 700, 45, {2, 5}, {2, 5}},
                      Lines{"picture12", DrawPicture, 12, 0, 0, 700, 45, {3, 7}, {2, 5, 8}},
                      Lines{"picture16", DrawPicture, 16, 0, 0, 500, 45, {3, 7, 11}, {3, 7, 11}}),
    [](const ::testing::TestParamInfo<Lines>& info) { return std::string(info.param.name); });

// down is the expected drop from the cell's top to the text's y. It varies with kind and medium,
// and sometimes with the choice: picture6 puzzle is 180, solution 150.
struct Placed {
    const char* name;
    bool (*draw)(Canvas&, PrintChoice, const GridToDraw&);
    int kindCode;
    SymbolMode mode;
    PrintChoice choice;
    int value;
    std::string text;
    int down;
};

class TextPlaces : public ::testing::TestWithParam<Placed> {};

// One value in the second cell of the second row: its text, centred across
// the cell, at the kind's depth below the cell's top.
TEST_P(TextPlaces, CentreTheTextAcrossItsCell) {
    const Placed& c = GetParam();
    Grid g(c.kindCode, c.mode);
    const int n = c.kindCode;
    // Cell n + 1 is row 1, column 1.
    g.Given(n + 1, c.value);
    RecordingCanvas canvas;
    ASSERT_TRUE(c.draw(canvas, c.choice, g.View()));
    ASSERT_EQ(canvas.texts.size(), 1u);
    // The top band is taken as the first black fill. Its x and y are the grid's corner and its
    // width is n cells, so no case needs to list its cell size.
    const RecordingCanvas::Fill topBorder = canvas.FillsOf(kBlack).front();  // as wide as the grid
    const int cell = topBorder.width / n;
    const int width = RecordingCanvas::kCharWidth * static_cast<int>(c.text.size());
    // For example, page12 " 11 " is 400 wide in a 600 cell, so it starts 100 in.
    EXPECT_EQ(canvas.texts[0], (RecordingCanvas::DrawnText{topBorder.x + cell + (cell - width) / 2,
                                                           topBorder.y + cell + c.down, c.text}));
}

// Short aliases that keep the case table readable.
constexpr auto N = SymbolMode::Numbers;
constexpr auto L = SymbolMode::Letters;
constexpr auto M = SymbolMode::Mixed;
constexpr auto P = PrintChoice::Puzzle;
constexpr auto S = PrintChoice::Solution;

// Puzzle text is the bare symbol, while a solution pads a number with spaces. Mixed shows 1–9 as
// digits and 10 upward as letters from A, so 11 is B and 16 is G. Letters maps 12 to L and 16 to
// P.
INSTANTIATE_TEST_SUITE_P(
    GridDrawing, TextPlaces,
    ::testing::Values(
        Placed{"page4_puzzle", DrawPage, 4, N, P, 3, "3", 150},
        Placed{"page6_solution_letters", DrawPage, 6, L, S, 6, "F", 150},
        Placed{"page9_puzzle_letters", DrawPage, 9, L, P, 9, "I", 100},
        Placed{"page9_mixed_is_numbers", DrawPage, 9, M, P, 9, "9", 100},
        Placed{"page12_puzzle_twelve", DrawPage, 12, N, P, 12, "12", 100},
        Placed{"page12_puzzle_letter", DrawPage, 12, L, P, 12, "L", 100},
        Placed{"page12_puzzle_mixed_letter", DrawPage, 12, M, P, 11, "B", 100},
        Placed{"page12_solution_mixed_letter", DrawPage, 12, M, S, 10, "A", 100},
        Placed{"page12_solution_mixed_digit", DrawPage, 12, M, S, 7, " 7 ", 100},
        Placed{"page12_solution_two_digits", DrawPage, 12, N, S, 11, " 11 ", 100},
        Placed{"page16_puzzle_sixteen", DrawPage, 16, N, P, 16, "16", 100},
        Placed{"page16_puzzle_mixed_g", DrawPage, 16, M, P, 16, "G", 100},
        Placed{"picture4_puzzle", DrawPicture, 4, L, P, 2, "B", 180},
        Placed{"picture4_solution_number", DrawPicture, 4, N, S, 2, " 2 ", 180},
        Placed{"picture6_puzzle", DrawPicture, 6, N, P, 4, "4", 180},
        Placed{"picture6_solution_letter", DrawPicture, 6, L, S, 4, "D", 150},
        Placed{"picture9_solution_number", DrawPicture, 9, N, S, 4, " 4 ", 100},
        Placed{"picture12_puzzle_i", DrawPicture, 12, L, P, 9, "I", 100},
        Placed{"picture12_puzzle_two_digits", DrawPicture, 12, N, P, 10, "10", 100},
        Placed{"picture12_solution_mixed_letter", DrawPicture, 12, M, S, 12, "C", 100},
        Placed{"picture12_solution_two_digits", DrawPicture, 12, N, S, 12, " 12 ", 100},
        Placed{"picture16_puzzle_letters", DrawPicture, 16, L, P, 16, "P", 80},
        Placed{"picture16_solution_digit", DrawPicture, 16, N, S, 8, " 8 ", 80}),
    [](const ::testing::TestParamInfo<Placed>& info) { return std::string(info.param.name); });

TEST(GridDrawing, TheGiantPictureOfAMixedSolutionUsesLettersFromTen) {
    Grid g(12, SymbolMode::Mixed);
    // Each row is the row above shifted by three, so every value 1–12 appears once per row and
    // twelve times in all. Cell 12 (row 1) holds 1 + (12 + 3) % 12 = 4.
    for (int cell = 0; cell < 144; ++cell) g.values[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(1 + (cell + cell / 12 * 3) % 12);
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPicture(canvas, PrintChoice::Solution, g.View()));
    std::map<std::string, int> seen;
    for (const auto& t : canvas.texts) ++seen[t.text];
    // A mixed solution pads 1–9 with spaces and prints 10–12 as unpadded A–C.
    const std::map<std::string, int> expected = {{" 1 ", 12}, {" 2 ", 12}, {" 3 ", 12}, {" 4 ", 12},
                                                 {" 5 ", 12}, {" 6 ", 12}, {" 7 ", 12}, {" 8 ", 12},
                                                 {" 9 ", 12}, {"A", 12},   {"B", 12},   {"C", 12}};
    EXPECT_EQ(seen, expected);
}

// A solution is printed in the same firm lines as a puzzle, whatever the
// printer had before.
TEST(GridDrawing, EveryPageSetsItsFontAndLineWidth) {
    Grid g(9);
    g.Fill(kClassic);
    // The settings every page makes before its first shape; a solution gets the same width 6 as a
    // puzzle.
    const std::vector<std::string> state = {"font Arial", "size 16", "bold", "not italic", "width 6"};
    for (PrintChoice choice : {PrintChoice::Puzzle, PrintChoice::Solution, PrintChoice::BlankGrid}) {
        RecordingCanvas canvas;
        DrawPage(canvas, choice, g.View());
        EXPECT_EQ(canvas.State(), state);
        // No later width call may differ, so the page never switches to thinner lines.
        for (const std::string& call : canvas.calls) {
            if (call.starts_with("width")) {
                EXPECT_EQ(call, "width 6");
            }
        }
    }
}

TEST(GridDrawing, APictureStartsWhiteThenDrawsThinLinesThenBorders) {
    Grid g(4);
    RecordingCanvas canvas;
    ASSERT_TRUE(DrawPicture(canvas, PrintChoice::Puzzle, g.View()));
    // The white background comes first, 3660 square for the 4 × 4. The font and line settings
    // follow it, unlike on the page, where they come before any shape.
    ASSERT_GE(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.fills.front().colour, kWhite);
    EXPECT_EQ(canvas.fills.front().width, 3660);
    EXPECT_EQ(canvas.fills.front().height, 3660);
    // The three cell lines each way at width 1, then the four sides and the
    // two inner box borders.
    std::vector<std::string> expected = {"fill", "font Arial", "size 24", "bold", "not italic", "width 1"};
    expected.insert(expected.end(), 6, "line");
    expected.insert(expected.end(), 6, "fill");
    EXPECT_EQ(canvas.calls, expected);
}

TEST(GridDrawing, RefusesWhatItCannotDraw) {
    Grid killer(kKillerKindCode);
    Grid classic(9);
    // A view with 80 values, one short of the 9 × 9.
    GridToDraw shortGrid = classic.View();
    shortGrid.gridValues = shortGrid.gridValues.first(80);
    // A killer kind, PrintChoice::None and the short view are each refused by both drawers. The
    // one canvas is shared by both calls, so an empty call list proves neither drew anything.
    for (const auto& [grid, choice] : {std::pair{killer.View(), PrintChoice::Puzzle},
                                       std::pair{classic.View(), PrintChoice::None},
                                       std::pair{shortGrid, PrintChoice::Solution}}) {
        RecordingCanvas canvas;
        EXPECT_FALSE(DrawPage(canvas, choice, grid));
        EXPECT_FALSE(DrawPicture(canvas, choice, grid));
        EXPECT_TRUE(canvas.calls.empty());
    }
    // The killer kind has no picture size.
    EXPECT_EQ(PictureSize(kKillerKindCode), 0);
}

// The first Moderate killer layout, solved, with each total in its cage's
// first cell.
struct KillerGrid {
    KillerGrid() {
        LibraryCounters counters;
        // puzzle is static, so every KillerGrid reloads the same object; everything needed is
        // copied out before the constructor ends.
        static KillerPuzzle puzzle;
        EXPECT_TRUE(LoadKillerPuzzle(2, counters, puzzle));
        shapes = DecodeShapeString(puzzle.shapeString);
        // Cages are numbered 1 to cageCount in asBuilt. Each total goes to its cage's label cell,
        // and other cells stay 0.
        for (int number = 1; number <= puzzle.state.cages.cageCount; ++number) {
            const Cage& c = puzzle.state.cages.asBuilt[number];
            totals[static_cast<std::size_t>(c.labelCell)] = c.total;
        }
        std::copy_n(puzzle.state.grid.gridValues.begin(), 81, values.begin());
        cages = puzzle.state.cages.cageCount;
    }
    KillerGridToDraw View() const { return {shapes, totals, values}; }

    ShapeCodes shapes{};
    std::array<std::int16_t, 81> totals{};
    std::array<std::int16_t, 81> values{};
    int cages = 0;
};

// Cell 0 (a run's left end: top, bottom and left borders) and cell 8 (a
// run's right end, at the grid's right edge) on the page and the picture:
// each side keeps clear of the solid box borders it lies on.
TEST(KillerDrawing, CageBordersAreDottedJustInsideTheirCells) {
    const KillerGrid grid;
    // On the page, cell 0's top edge at y 2550 runs from 3030 to 3570, 30 in from each side of the
    // 3000–3600 cell, and its left edge sits at x 3060.
    struct Case {
        const char* name;
        bool page;
        std::vector<RecordingCanvas::Segment> firstCell, ninthCell;
    } cases[] = {
        {"page", true,
         {{3030, 2550, 3570, 2550}, {3030, 3055, 3570, 3055}, {3060, 2550, 3060, 3100}},
         {{7830, 2550, 8370, 2550}, {7830, 3055, 8370, 3055}, {8338, 2550, 8338, 3100}}},
        {"picture", false,
         {{40, 60, 640, 60}, {60, 660, 660, 660}, {60, 70, 60, 670}},
         {{5640, 60, 6240, 60}, {5660, 660, 6260, 660}, {6240, 70, 6240, 710}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        ASSERT_TRUE(c.page ? DrawKillerPage(canvas, PrintChoice::Puzzle, grid.View())
                           : DrawKillerPicture(canvas, PrintChoice::Puzzle, grid.View()));
        // One dotted line per border side, cell by cell.
        std::vector<int> firstLineOf;
        int sides = 0;
        for (int code : grid.shapes) {
            firstLineOf.push_back(sides);
            const Borders b = BordersOf(code);
            sides += b.top + b.bottom + b.left + b.right;
        }
        ASSERT_EQ(canvas.dotted.size(), static_cast<std::size_t>(sides));
        const auto linesOf = [&](int cell) {
            const auto first = canvas.dotted.begin() + firstLineOf[static_cast<std::size_t>(cell)];
            return std::vector<RecordingCanvas::Segment>(first, first + 3);
        };
        EXPECT_EQ(linesOf(0), c.firstCell);
        EXPECT_EQ(linesOf(8), c.ninthCell);
    }
}

TEST(KillerDrawing, TotalsInSmallPrintAndDigitsOnlyOnTheSolution) {
    const KillerGrid grid;
    RecordingCanvas puzzle, solution;
    ASSERT_TRUE(DrawKillerPage(puzzle, PrintChoice::Puzzle, grid.View()));
    ASSERT_TRUE(DrawKillerPage(solution, PrintChoice::Solution, grid.View()));
    // The puzzle prints one text per cage, its total, starting with " 22" at 3060, 2545, and uses
    // 7-point type somewhere.
    ASSERT_EQ(puzzle.texts.size(), static_cast<std::size_t>(grid.cages));
    EXPECT_EQ(puzzle.texts.front(), (RecordingCanvas::DrawnText{3060, 2545, " 22"}));
    EXPECT_NE(std::find(puzzle.calls.begin(), puzzle.calls.end(), "size 7"), puzzle.calls.end());
    // The solution adds the 81 digits after all the totals.
    ASSERT_EQ(solution.texts.size(), static_cast<std::size_t>(grid.cages + 81));
    // The digits centred across their cells, 170 twips down.
    const RecordingCanvas::DrawnText& first = solution.texts[static_cast<std::size_t>(grid.cages)];
    // A three-character digit is 300 wide, so it is centred in the 600 cell at x 3150, and 2500 +
    // 170 = 2670 down.
    EXPECT_EQ(first, (RecordingCanvas::DrawnText{3000 + (600 - 300) / 2, 2670, " " + std::to_string(grid.values[0]) + " "}));

    RecordingCanvas picture;
    ASSERT_TRUE(DrawKillerPicture(picture, PrintChoice::Solution, grid.View()));
    // The picture's background fill is as wide as KillerPictureSize, and its first total sits at
    // 45, 70.
    EXPECT_EQ(picture.fills.front().width, KillerPictureSize());
    EXPECT_EQ(picture.texts.front(), (RecordingCanvas::DrawnText{45, 70, " 22"}));

    RecordingCanvas none;
    // Killer drawing refuses BlankGrid and None without touching the shared canvas.
    EXPECT_FALSE(DrawKillerPage(none, PrintChoice::BlankGrid, grid.View()));
    EXPECT_FALSE(DrawKillerPicture(none, PrintChoice::None, grid.View()));
    EXPECT_TRUE(none.calls.empty());
}

}  // namespace
}  // namespace gridmoor
