// SPDX-License-Identifier: GPL-3.0-or-later
// The grid kinds as the program offers them, and how cell values are shown
// as symbols and read back.
//
// A cell value is 0 (empty) or 1 … N; everything inside the program (engine,
// library, files) works with values. Symbol text exists only where a player
// sees or types it, and depends on the kind and the shared SymbolMode.
//
// A kind is named by its KindCode: its N, or 1 for Killer, which plays on the
// Classic geometry with digits only.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/geometry.h"

namespace gridmoor {

enum class SymbolMode { Numbers = 0, Letters = -1, Mixed = 1 };

inline constexpr int kKillerKindCode = 1;

struct GridVariant {
    int kindCode;                    // KindCode
    std::string_view screen;         // the screen's window name
    std::string_view caption;
    int n;
    int boxRows;                     // box height
    int boxCols;                     // box width
    Kind geometry;                   // the cells and houses it plays on
    std::string_view optionsDialog;
    bool sudokuXOffered;
    bool lettersOffered;             // Numbers is offered by every kind
    bool mixedOffered;
    std::string_view fileExtension;

    constexpr int cells() const { return n * n; }
    constexpr bool offers(SymbolMode mode) const {
        switch (mode) {
            case SymbolMode::Numbers: return true;
            case SymbolMode::Letters: return lettersOffered;
            case SymbolMode::Mixed: return mixedOffered;
        }
        return false;
    }
};

// In the order of the screens.
inline constexpr std::array<GridVariant, 6> kGridVariants{{
    {4, "Size4", "Junior Sudoku", 4, 2, 2, Kind::Junior, "Options4", false, true, false, ".sd4"},
    {6, "Size6", "Mini Sudoku", 6, 2, 3, Kind::Mini, "Options9", true, true, false, ".sd6"},
    {9, "Size9", "Classic Sudoku", 9, 3, 3, Kind::Classic, "Options9", true, true, false, ".sd9"},
    {12, "Size12", "Giant Sudoku", 12, 3, 4, Kind::Giant, "Options12", false, true, true, ".s12"},
    {16, "Size16", "Sudoku XL", 16, 4, 4, Kind::XL, "Options12", false, true, true, ".s16"},
    {kKillerKindCode, "Killer", "Killer Sudoku", 9, 3, 3, Kind::Classic, "OptionsKiller", false, false,
     false, ".sdk"},
}};

// The variant of a KindCode, or nullptr for a code no kind has.
constexpr const GridVariant* VariantOf(int kindCode) {
    for (const GridVariant& v : kGridVariants)
        if (v.kindCode == kindCode) return &v;
    return nullptr;
}

// The kind whose puzzle files end as `path` does (".sd9"; in any case, as a
// file manager matches them), or nullptr.
const GridVariant* VariantOfPuzzleFile(std::string_view path);

// A mode the kind does not offer shows and reads as Numbers: the Killer
// screen ignores the shared SymbolMode, and a Mixed mode left over from a
// large grid cannot turn a small grid's digits into anything else.
SymbolMode EffectiveMode(int kindCode, SymbolMode mode);

// The text of value 1 … N; empty for 0, for a value out of range and for an
// unknown kind.
std::string_view SymbolText(int kindCode, SymbolMode mode, int value);

// The value a complete symbol text stands for; 0 for an empty text or one
// that is no symbol of the kind in this mode.
int ValueOfText(int kindCode, SymbolMode mode, std::string_view text);

// Whether an entry box takes the key, before the screens' own entry rules.
// Lower case is first made upper case (any key code above 96 loses 32).
// `textInBox` is the text the key would be added to; only a 12 × 12 or
// 16 × 16 box in Numbers mode holding "1" takes a second character. Returns
// the (upper-cased) character to enter, or nothing when the key is refused.
std::optional<char> AcceptedSymbolKey(int kindCode, SymbolMode mode, int keyCode,
                                      std::string_view textInBox);

// Whether a notepad box takes the key (Backspace aside): the kind's
// symbols in the mode, and the space on the 12 × 12 and 16 × 16. Lower-case
// letters become capitals for every letter of the small grids, but only
// "a" to "i" on the large ones. Returns the character to enter.
std::optional<char> AcceptedNotepadKey(int kindCode, SymbolMode mode, int keyCode);

// How many characters an entry box takes: 2 for the 12 × 12 and 16 × 16 in
// Numbers mode, else 1.
int MaxEntryLength(int kindCode, SymbolMode mode);

// The text of a notepad box showing every candidate of the kind.
std::string_view FullNotepadText(int kindCode, SymbolMode mode);

}  // namespace gridmoor
