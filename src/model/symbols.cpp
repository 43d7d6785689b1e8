// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/symbols.h"

#include <algorithm>
#include <cstddef>

namespace gridmoor {
namespace {

using Alphabet = std::array<std::string_view, kMaxN + 1>;  // index = value; [0] is the empty cell

// Indexed by value, so entry 10 is "10". Only the 12 × 12 and 16 × 16 reach past "9", and they do
// so in Numbers mode.
constexpr Alphabet kDecimal{"",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                            "9", "10", "11", "12", "13", "14", "15", "16"};
// The small grids form their letters from the digit (code + 16), the large
// ones from the value (code + 64): the same letters either way.
constexpr Alphabet kLetters{"", "A", "B", "C", "D", "E", "F", "G", "H",
                            "I", "J", "K", "L", "M", "N", "O", "P"};
// Values 10 to 16 show as 'A' to 'G', the same characters the stored tables use for those values.
constexpr Alphabet kMixed{"", "1", "2", "3", "4", "5", "6", "7", "8",
                          "9", "A", "B", "C", "D", "E", "F", "G"};

// A range whose first is 0 holds nothing, so unused key ranges can stay default-built. For
// example, {'1', '9'} holds '5' and {} holds no key.
struct KeyRange {
    char first = 0, last = 0;  // both 0: no keys
    constexpr bool holds(char c) const { return first != 0 && c >= first && c <= last; }
};

// An entry box checks `keys` and `moreKeys` only while it is empty. It checks `afterOne` only for
// a second character after "1". In the 12 × 12 Numbers row, afterOne '0'–'2' lets "1" grow into
// "10", "11" or "12", and maxLength 2 stops it there.
struct SymbolSet {
    const Alphabet* texts = nullptr;  // nullptr: the kind does not offer the mode
    KeyRange keys;                    // taken by an empty box
    KeyRange moreKeys;                // also taken by an empty box
    KeyRange afterOne;                // taken by a box holding "1"
    int maxLength = 0;
    std::string_view notepad;
};

struct KindSymbols {
    int kindCode;
    SymbolSet numbers, letters, mixed;
};

// A null `texts` marks a mode the kind does not offer; SetOf then falls back to the kind's Numbers
// set.
constexpr SymbolSet kNotOffered{};

// Rows in the order of kGridVariants.
constexpr std::array<KindSymbols, 6> kSymbols{{
    {4,
     {&kDecimal, {'1', '4'}, {}, {}, 1, "1234"},
     {&kLetters, {'A', 'D'}, {}, {}, 1, "ABCD"},
     kNotOffered},
    {6,
     {&kDecimal, {'1', '6'}, {}, {}, 1, "123456"},
     {&kLetters, {'A', 'F'}, {}, {}, 1, "ABCDEF"},
     kNotOffered},
    {9,
     {&kDecimal, {'1', '9'}, {}, {}, 1, "123456789"},
     {&kLetters, {'A', 'I'}, {}, {}, 1, "ABCDEFGHI"},
     kNotOffered},
    {12,
     {&kDecimal, {'1', '9'}, {}, {'0', '2'}, 2, "1 2 3 4 5 6 7 8 9 10 11 12"},
     {&kLetters, {'A', 'L'}, {}, {}, 1, "A B C D E F G H I J K L"},
     {&kMixed, {'1', '9'}, {'A', 'C'}, {}, 1, "1 2 3 4 5 6 7 8 9 A B C"}},
    {16,
     {&kDecimal, {'1', '9'}, {}, {'0', '6'}, 2, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
     {&kLetters, {'A', 'P'}, {}, {}, 1, "ABCDEFGHIJKLMNOP"},
     {&kMixed, {'1', '9'}, {'A', 'G'}, {}, 1, "1 2 3 4 5 6 7 8 9 A B C D E F G"}},
    {kKillerKindCode,
     {&kDecimal, {'1', '9'}, {}, {}, 1, "123456789"},
     kNotOffered,
     kNotOffered},
}};

// Row i must carry the kind code of kGridVariants[i] and always a Numbers alphabet. Its Letters
// and Mixed sets must be present exactly where the variant offers them. This is what lets the
// lookups below dereference a set's texts without a null check.
constexpr bool TablesAgree() {
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        const GridVariant& v = kGridVariants[i];
        const KindSymbols& s = kSymbols[i];
        if (s.kindCode != v.kindCode || s.numbers.texts == nullptr ||
            (s.letters.texts != nullptr) != v.lettersOffered ||
            (s.mixed.texts != nullptr) != v.mixedOffered)
            return false;
    }
    return true;
}
// A mismatch between the two tables stops the build rather than showing up at run time.
static_assert(TablesAgree(), "symbol sets must follow the grid variants row by row");

// Linear search over the six rows; nullptr for a code no row has.
const KindSymbols* SymbolsOf(int kindCode) {
    for (const KindSymbols& s : kSymbols)
        if (s.kindCode == kindCode) return &s;
    return nullptr;
}

// The symbol set a kind uses in a mode, falling back to Numbers; nullptr
// for an unknown kind.
const SymbolSet* SetOf(int kindCode, SymbolMode mode) {
    const KindSymbols* s = SymbolsOf(kindCode);
    if (s == nullptr) return nullptr;
    switch (mode) {
        case SymbolMode::Letters:
            if (s->letters.texts != nullptr) return &s->letters;
            break;
        case SymbolMode::Mixed:
            if (s->mixed.texts != nullptr) return &s->mixed;
            break;
        case SymbolMode::Numbers:
            break;
    }
    // Numbers is reached for Numbers itself and for Letters or Mixed on a kind that lacks them.
    return &s->numbers;
}

}  // namespace

// The suffix must be shorter than the path, so a bare ".sd9" matches nothing. Only the path's
// characters are lowered, which relies on every extension in kGridVariants being written in lower
// case. "Game.SD9" thus matches ".sd9".
const GridVariant* VariantOfPuzzleFile(std::string_view path) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const GridVariant& v : kGridVariants) {
        const std::string_view extension = v.fileExtension;
        if (path.size() > extension.size() &&
            std::equal(extension.begin(), extension.end(), path.end() - extension.size(),
                       [&](char a, char b) { return a == lower(b); }))
            return &v;
    }
    return nullptr;
}

// An unknown kind code also reads as Numbers.
SymbolMode EffectiveMode(int kindCode, SymbolMode mode) {
    const GridVariant* v = VariantOf(kindCode);
    return v != nullptr && v->offers(mode) ? mode : SymbolMode::Numbers;
}

// The range check uses the variant's n, so Letters on the 9 × 9 stops at "I". The dereference
// cannot be null because the static_assert ties every kind code here to a row with a Numbers
// alphabet.
std::string_view SymbolText(int kindCode, SymbolMode mode, int value) {
    const GridVariant* v = VariantOf(kindCode);
    if (v == nullptr || value < 1 || value > v->n) return {};
    return (*SetOf(kindCode, mode)->texts)[static_cast<std::size_t>(value)];
}

// Only an exact, case-sensitive match counts, and only for values 1 … n. "a" gives 0, and "J" on
// the 9 × 9 gives 0 because its value 10 exceeds n.
int ValueOfText(int kindCode, SymbolMode mode, std::string_view text) {
    const GridVariant* v = VariantOf(kindCode);
    if (v == nullptr || text.empty()) return 0;
    const Alphabet& texts = *SetOf(kindCode, mode)->texts;
    for (int value = 1; value <= v->n; ++value)
        if (texts[static_cast<std::size_t>(value)] == text) return value;
    return 0;
}

std::optional<char> AcceptedSymbolKey(int kindCode, SymbolMode mode, int keyCode,
                                      std::string_view textInBox) {
    const SymbolSet* set = SetOf(kindCode, mode);
    if (set == nullptr) return std::nullopt;
    // Folding comes before the range check, so 'a' (97) becomes 'A' (65). Any other code above 96
    // also loses 32.
    if (keyCode > 96) keyCode -= 32;
    if (keyCode < 0 || keyCode > 127) return std::nullopt;
    const char key = static_cast<char>(keyCode);
    // An empty box takes either range. For the 12 × 12 in Mixed that is '1'–'9' or 'A'–'C'.
    if (textInBox.empty()) {
        if (set->keys.holds(key) || set->moreKeys.holds(key)) return key;
    } else if (textInBox == "1" && set->afterOne.holds(key)) {
        return key;
    }
    return std::nullopt;
}

std::optional<char> AcceptedNotepadKey(int kindCode, SymbolMode mode, int keyCode) {
    const GridVariant* v = VariantOf(kindCode);
    if (v == nullptr) return std::nullopt;
    const int n = v->n;
    const bool large = n >= 12;
    // On the small grids lower case folds up to the kind's last letter ('a'–'f' on the 6 × 6). On
    // the large grids it folds only 'a'–'i', so 'j'–'p' are refused there even in Letters mode.
    const int lastLower = large ? 'i' : 'a' + n - 1;
    if (keyCode >= 'a' && keyCode <= lastLower) keyCode -= 32;
    const auto in = [keyCode](int first, int last) { return keyCode >= first && keyCode <= last; };
    // On the large grids the space separates candidates in the notepad text.
    bool taken = large && keyCode == ' ';
    // EffectiveMode makes the Killer screen and the small grids take digits whenever their mode is
    // not offered.
    switch (EffectiveMode(kindCode, mode)) {
        // Digits run from '1' to '0' + min(n, 9): '1'–'4' on the 4 × 4, and '1'–'9' on the large
        // grids, whose two-digit candidates are typed as digits.
        case SymbolMode::Numbers: taken = taken || in('1', '0' + std::min(n, 9)); break;
        case SymbolMode::Letters: taken = taken || in('A', 'A' + n - 1); break;
        // Mixed covers '1'–'9' plus letters for values 10 … n; n = 12 gives 'A'–'C'.
        case SymbolMode::Mixed: taken = taken || in('1', '9') || in('A', 'A' + n - 10); break;
    }
    if (!taken) return std::nullopt;
    return static_cast<char>(keyCode);
}

// 0 for an unknown kind code.
int MaxEntryLength(int kindCode, SymbolMode mode) {
    const SymbolSet* set = SetOf(kindCode, mode);
    return set == nullptr ? 0 : set->maxLength;
}

// Each set keeps its own notepad text, so Letters is space-separated on the 12 × 12 but not on the
// 16 × 16. The result is empty for an unknown kind code.
std::string_view FullNotepadText(int kindCode, SymbolMode mode) {
    const SymbolSet* set = SetOf(kindCode, mode);
    return set == nullptr ? std::string_view{} : set->notepad;
}

}  // namespace gridmoor
