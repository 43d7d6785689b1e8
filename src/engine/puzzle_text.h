// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles as one line of text, in the alphabet of the stored tables:
// '0' or '.' empty, '1'–'9' then 'A'–'G' for 10–16.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine_state.h"

namespace gridmoor {

struct ParsedPuzzle {
    bool ok = false;
    std::string error;  // what is wrong, when !ok
    Kind kind = Kind::Classic;
    std::array<std::int16_t, kMaxCells> values{};
};

// Reads a puzzle line. With `kind` given, a shorter line is padded with
// empty cells; otherwise the kind follows from the length.
ParsedPuzzle ParsePuzzle(std::string_view text, const Kind* kind);

// The grid as text: N×N characters, '0' for an empty cell.
std::string GridText(const EngineState& s);
char SymbolChar(int value);

}  // namespace gridmoor
