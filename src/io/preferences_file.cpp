// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/preferences_file.h"

namespace gridmoor {

namespace {

// Ties each name in the file to a member of Preferences. Writing and reading walk the same table,
// so both use the same names in the same order.
struct Choice {
    std::string_view name;
    bool Preferences::*flag;
};

constexpr Choice kChoices[] = {
    {"allow-hints", &Preferences::allowHints},
    {"allow-notepad-updates", &Preferences::allowNotepadUpdates},
    {"show-conflicts", &Preferences::showConflicts},
    {"highlight-same-symbol", &Preferences::highlightSameSymbol},
    {"show-clock", &Preferences::showClock},
};

// Strips spaces, tabs and CR at both ends, which also removes the CR of a CR LF line. A line of
// nothing but these gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string PreferencesText(const Preferences& preferences) {
    std::string text;
    // One line per choice in table order, ended by LF.
    for (const Choice& c : kChoices) text += std::string(c.name) + (preferences.*c.flag ? "=1\n" : "=0\n");
    return text;
}

// Lines without "=" are skipped. A line whose value is not exactly 0 or 1 changes nothing. When a
// name appears twice, the later valid line wins.
Preferences ReadPreferences(std::string_view text) {
    Preferences preferences;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
        for (const Choice& c : kChoices)
            if (c.name == name && (value == "0" || value == "1")) preferences.*c.flag = value == "1";
    }
    return preferences;
}

}  // namespace gridmoor
