// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/preferences_file.h"

#include <gtest/gtest.h>

namespace gridmoor {
namespace {

// Each option is written as a key=value line, in a fixed order, with 1 for on and 0 for off.
// Reading that text back gives an equal record.
TEST(Preferences, WriteAndReadBack) {
    Preferences p;
    p.allowHints = true;
    p.showClock = true;
    const std::string text = PreferencesText(p);
    EXPECT_EQ(text, "allow-hints=1\nallow-notepad-updates=0\nshow-conflicts=0\nhighlight-same-symbol=0\nshow-clock=1\n");
    EXPECT_EQ(ReadPreferences(text), p);
}

// Whatever cannot be read leaves its choice off; the rest is taken.
TEST(Preferences, ReadForgivingly) {
    // Expected values list the options in the written order: hints, notepad updates, conflicts,
    // same-symbol highlight, clock.
    struct Case {
        const char* text;
        Preferences expected;
    } cases[] = {
        {"", {}},
        {"show-conflicts=1", {false, false, true, false, false}},
        {"allow-hints = 1\r\nsomething=1\nshow-clock=yes\nhighlight-same-symbol=1\n", {true, false, false, true, false}},
        {"allow-notepad-updates\n=1\nallow-notepad-updates=1", {false, true, false, false, false}},
    };
    // Spaces around "=" and a carriage return are accepted, while an unknown key and "yes" are
    // ignored. A key on a line without "=" is skipped, and a later proper line still counts.
    for (const Case& c : cases) EXPECT_EQ(ReadPreferences(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace gridmoor
