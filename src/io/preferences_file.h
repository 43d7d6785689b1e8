// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices kept between runs, in a file of our own beside the
// settings file (which keeps its six lines as they are): one choice a line,
// "name=1" or "name=0". Reading is forgiving: an unknown name, a bad value
// or a missing line leaves that choice at its default, off.
#pragma once

#include <string>
#include <string_view>

namespace gridmoor {

inline constexpr std::string_view kPreferencesFileName = "gmprefs.dat";

struct Preferences {
    bool allowHints = false;
    bool allowNotepadUpdates = false;
    bool showConflicts = false;
    bool highlightSameSymbol = false;
    bool showClock = false;

    bool operator==(const Preferences&) const = default;
};

std::string PreferencesText(const Preferences& preferences);
Preferences ReadPreferences(std::string_view text);

}  // namespace gridmoor
