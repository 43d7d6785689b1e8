// SPDX-License-Identifier: GPL-3.0-or-later
// Only upper-case letters are symbols: the stored tables never use lower
// case, so a lower-case letter in a puzzle line is more likely a typing
// slip than a value and is refused.
#include "engine/puzzle_text.h"

#include <cstdio>

namespace gridmoor {
namespace {

// Side lengths tried when the kind must come from the line's length. Their squares are the lengths
// LengthError lists (16, 36, 81, 144, 256), so the two must change together.
constexpr int kSidesBySize[] = {4, 6, 9, 12, 16};

// An all-whitespace line gives an empty view. Otherwise both ends are cut, so "  12\n" becomes
// "12".
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// -1 for a character outside the alphabet.
int SymbolValue(char c) {
    // Both '0' and '.' stand for an empty cell. The letters 'A' to 'G' give 10 to 16, so 'G' is
    // 16.
    if (c == '0' || c == '.') return 0;
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'G') return c - 'A' + 10;
    return -1;
}

// Keeps error messages readable: a printable character is quoted, a space is spelled out, and
// anything else is shown as a hex byte, so a tab becomes "byte 0x09".
std::string Shown(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x21 && code < 0x7F) return std::string{'\'', c, '\''};
    if (c == ' ') return "' ' (space)";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", code);
    return buf;
}

std::string SideText(int n) { return std::to_string(n) + " × " + std::to_string(n); }

ParsedPuzzle Fail(std::string error) {
    ParsedPuzzle p;
    p.error = std::move(error);
    return p;
}

// Succeeds at the first side n with n × n equal to the length, and only if KindOfSize accepts n.
// For example, 81 gives n = 9.
bool KindOfLength(std::size_t length, Kind& kind) {
    for (int n : kSidesBySize)
        if (length == static_cast<std::size_t>(n * n)) return KindOfSize(n, kind);
    return false;
}

std::string LengthError(std::size_t length) {
    return "length " + std::to_string(length) + " is not one of 16, 36, 81, 144, 256";
}

}  // namespace

ParsedPuzzle ParsePuzzle(std::string_view text, const Kind* kind) {
    const std::string_view line = Trim(text);
    ParsedPuzzle p;
    // With a given kind, only an over-long line is refused. Cells past the end of a shorter line
    // keep their zero-initialised value, which is an empty cell.
    if (kind != nullptr) {
        p.kind = *kind;
        const int cells = GeometryOf(*kind).cells;
        if (line.size() > static_cast<std::size_t>(cells))
            return Fail("length " + std::to_string(line.size()) + " is longer than the " + std::to_string(cells) +
                        " cells of a " + SideText(GeometryOf(*kind).n) + " puzzle");
    } else if (!KindOfLength(line.size(), p.kind)) {
        return Fail(LengthError(line.size()));
    }

    const int n = GeometryOf(p.kind).n;
    // The character check comes before the range check. Cell indices count from 0 in the trimmed
    // line, so 'A' (10) at the first cell of a 9 × 9 line fails as "value 10 is above 9 at cell
    // 0".
    for (std::size_t cell = 0; cell < line.size(); ++cell) {
        const int value = SymbolValue(line[cell]);
        if (value < 0)
            return Fail("unknown character " + Shown(line[cell]) + " at cell " + std::to_string(cell));
        if (value > n)
            return Fail("value " + std::to_string(value) + " is above " + std::to_string(n) + " at cell " +
                        std::to_string(cell));
        p.values[cell] = static_cast<std::int16_t>(value);
    }
    // ok is set only once every character has passed both checks.
    p.ok = true;
    return p;
}

// Reverses SymbolValue for 0 to kMaxN. An empty cell is always written as '0', never '.', and any
// value outside that range gives '?'.
char SymbolChar(int value) {
    if (value == 0) return '0';
    if (value >= 1 && value <= 9) return static_cast<char>('0' + value);
    if (value >= 10 && value <= kMaxN) return static_cast<char>('A' + value - 10);
    return '?';
}

std::string GridText(const EngineState& s) {
    const int cells = s.g().cells;
    // Holds one character per cell of the state's geometry, so a 9 × 9 grid gives 81 characters.
    std::string text(static_cast<std::size_t>(cells), '0');
    for (int cell = 0; cell < cells; ++cell) text[static_cast<std::size_t>(cell)] = SymbolChar(s.gridValues[cell]);
    return text;
}

}  // namespace gridmoor
