// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/puzzle_as_text.h"

#include <cctype>

#include "engine/puzzle_text.h"
#include "killer/killer_solve.h"

namespace gridmoor {

namespace {

// The unsigned char cast keeps std::isspace defined for bytes above 127.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string PuzzleAsText(Kind kind, std::span<const std::int16_t> values, std::span<const std::int16_t> givenFlags) {
    std::string text;
    for (int cell = 0; cell < GeometryOf(kind).cells; ++cell)
        text += givenFlags[static_cast<std::size_t>(cell)] != 0 ? SymbolChar(values[static_cast<std::size_t>(cell)]) : '.';
    return text;
}

// The engine lowers a cage's working total as it places digits; the puzzle
// keeps the totals its cages were built with.
std::string KillerPuzzleAsText(const ShapeCodes& shapes, const CageTable& cages) {
    std::string text = EncodeShapeString(shapes) + '\t';
    // Every total is followed by a comma, the last one too: totals 10 and 7 give the shapes, a
    // tab, then "10,7,".
    for (int number = 1; number <= cages.cageCount; ++number) text += std::to_string(cages.asBuilt[number].total) + ',';
    return text;
}

PastedPuzzle ReadPastedPuzzle(std::string_view text, Kind kind) {
    PastedPuzzle pasted;
    std::string symbols;
    for (char c : text)
        if (!IsSpace(c)) symbols += c >= 'a' && c <= 'g' ? static_cast<char>(c - 'a' + 'A') : c;
    const int cells = GeometryOf(kind).cells;
    // The count is checked before parsing: 80 symbols for a 9 × 9 report 81 cells against 80.
    if (static_cast<int>(symbols.size()) != cells) {
        pasted.problem = "A puzzle of this grid has " + std::to_string(cells) + " cells; the text holds " +
                         std::to_string(symbols.size()) + ".";
        return pasted;
    }
    const ParsedPuzzle parsed = ParsePuzzle(symbols, &kind);
    if (!parsed.ok) {
        pasted.problem = "This text is not a puzzle of this grid: " + parsed.error + ".";
        return pasted;
    }
    pasted.values = parsed.values;
    return pasted;
}

PastedKiller ReadPastedKiller(std::string_view text) {
    PastedKiller pasted;
    // The first word without whitespace is the shape string. Everything after it, with carriage
    // returns, newlines and tabs removed but spaces kept, is the totals text.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    const std::size_t gap = text.find_first_of(" \t\r\n", start == std::string_view::npos ? 0 : start);
    std::string shapes(text.substr(start == std::string_view::npos ? text.size() : start,
                                   gap == std::string_view::npos ? std::string_view::npos : gap - start));
    // As in ReadPastedPuzzle, a to g become capitals.
    for (char& c : shapes)
        if (c >= 'a' && c <= 'g') c = static_cast<char>(c - 'a' + 'A');
    std::string totals;
    if (gap != std::string_view::npos)
        for (char c : text.substr(gap))
            if (c != '\r' && c != '\n' && c != '\t') totals += c;
    const KillerLayout layout = ReadKillerLayout(shapes, totals);
    if (!layout.problem.empty()) {
        pasted.problem = "This text is not a killer puzzle: " + layout.problem + ".";
        return pasted;
    }
    pasted.shapes = layout.shapes;
    // The totals come from the layout's cages in cage-number order, starting at 1.
    for (int number = 1; number <= layout.state.cages.cageCount; ++number)
        pasted.totals.push_back(layout.state.cages.cage[number].total);
    return pasted;
}

}  // namespace gridmoor
