// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "gmset.dat": six lines of small integers kept between
// runs — the library counters and whether the start-up notice is dismissed.
//
//   line 1  Killer Difficult, Moderate, Easy
//   line 2  4 × 4 level 1, Easy
//   line 3  6 × 6 Difficult, Moderate, Easy, Sudoku X
//   line 4  9 × 9 Difficult, Moderate, Easy, Sudoku X
//   line 5  12 × 12
//   line 6  NoticeDismissed (−1 once dismissed, else 0)
//
// Each value is written with one leading space when not negative (a minus
// sign otherwise) and one trailing space; lines end in CR LF. So the 9 × 9
// counters 3, 0, 12, 1 are " 3  0  12  1 \r\n".
//
// Reading is forgiving: values are found by their separators (any run of
// spaces, commas and line ends), one line's worth per step. A step that
// meets a missing value, a non-number or the end of the file stops there;
// what it had not filled keeps its old value, and the next step goes on
// after the bad token. Where the file lives is the caller's business.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "model/library_counters.h"

namespace gridmoor {

struct Settings {
    LibraryCounters counters;
    // Kept as read, so a value the program did not write survives a rewrite;
    // only −1 means dismissed.
    std::int16_t noticeDismissed = 0;

    bool NoticeIsDismissed() const { return noticeDismissed == -1; }
    bool operator==(const Settings&) const = default;
};

// Reads the six steps into `settings`, keeping the old value of everything a
// step could not read.
void ReadSettings(std::istream& in, Settings& settings);

// The whole file, in the written line format.
std::string SettingsText(const Settings& settings);

// False (and `settings` untouched) when the file cannot be opened.
bool ReadSettingsFile(const std::filesystem::path& file, Settings& settings);

}  // namespace gridmoor
