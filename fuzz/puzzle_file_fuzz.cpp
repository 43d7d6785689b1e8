// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened as a puzzle file of each kind: reading never crashes, a
// file that reads is written back to one that reads the same, and a plain
// kind's puzzle draws on a page and a picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/killer_file.h"
#include "io/puzzle_file.h"
#include "render/grid_drawing.h"

namespace {

using namespace gridmoor;

// Draws nothing. TextWidth counts 100 units per byte, so layout code gets a width that grows with
// the text. Text aborts on an empty string, so any attempt to draw empty text is reported by the
// fuzzer as a crash.
class NullCanvas : public Canvas {
public:
    void SetLineWidth(int) override {}
    void SetFontName(std::string_view) override {}
    void SetFontSize(double) override {}
    void SetBold(bool) override {}
    void SetItalic(bool) override {}
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 100; }
    void Line(int, int, int, int) override {}
    void DottedLine(int, int, int, int) override {}
    void Box(int, int, int, int) override {}
    void FilledBox(int, int, int, int, Rgb) override {}
    void Text(int, int, std::string_view text) override {
        if (text.empty()) std::abort();
    }
};

// Turns a broken property into an abort, which the fuzzer reports as a failing input.
void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes are read as each of the five plain kinds, given by their side length.
    for (int kind : {4, 6, 9, 12, 16}) {
        const PuzzleFileReading read = ReadPuzzleText(text, kind);
        // A reading must carry a puzzle exactly when it reports no error; either half alone is a
        // failure.
        Check(read.puzzle.has_value() == (read.error == PuzzleFileError::None));
        if (!read.puzzle) continue;
        // Round trip: the text written from a puzzle must read back, as the same kind, to an equal
        // puzzle.
        const PuzzleFileReading again = ReadPuzzleText(PuzzleFileText(*read.puzzle), kind);
        Check(again.puzzle.has_value() && *again.puzzle == *read.puzzle);

        const PuzzleFile& p = *read.puzzle;
        // An X grid is drawn when sudokuXFlag is -1.
        const GridToDraw grid{kind, p.symbolMode, p.sudokuXFlag == -1, p.gridValues, p.givenFlags};
        NullCanvas canvas;
        // Each of the three print choices must succeed both as a page and as a picture.
        for (PrintChoice choice : {PrintChoice::Puzzle, PrintChoice::Solution, PrintChoice::BlankGrid}) {
            Check(DrawPage(canvas, choice, grid));
            Check(DrawPicture(canvas, choice, grid));
        }
    }
    // The killer reader takes no kind and is run once on the whole input, with the same error and
    // round-trip checks.
    const KillerPuzzleFileReading killer = ReadKillerPuzzleText(text);
    Check(killer.puzzle.has_value() == (killer.error == PuzzleFileError::None));
    if (killer.puzzle) {
        const KillerPuzzleFileReading again = ReadKillerPuzzleText(KillerPuzzleFileText(*killer.puzzle));
        Check(again.puzzle.has_value() && *again.puzzle == *killer.puzzle);
    }
    return 0;
}
