// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/clock_text.h"

#include <cstdio>

namespace gridmoor {

std::string ClockText(int seconds) {
    // Negative times show as "0:00".
    if (seconds < 0) seconds = 0;
    // 3723 seconds give 1, 2 and 3, so "1:02:03"; 125 gives 0 hours and "2:05".
    const int hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    char text[32];
    if (hours > 0) std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, rest);
    else std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
    return text;
}

}  // namespace gridmoor
