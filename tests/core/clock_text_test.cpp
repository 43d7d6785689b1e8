// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/clock_text.h"

#include <gtest/gtest.h>

namespace gridmoor {
namespace {

// Under an hour the text is minutes:seconds with unpadded minutes, from an hour on it is
// hours:minutes:seconds, and negative input reads as 0:00.
TEST(ClockText, MinutesThenHours) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},       {7, "0:07"},         {60, "1:00"},
        {3599, "59:59"},   {3600, "1:00:00"},   {3723, "1:02:03"},
        {kMostClockSeconds, "546:07:59"},       {-5, "0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace gridmoor
