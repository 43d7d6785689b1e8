// SPDX-License-Identifier: GPL-3.0-or-later
// The time played on a puzzle as the screen's clock shows it.
#pragma once

#include <string>

namespace gridmoor {

// The most a puzzle file keeps: 32767 minutes and 59 seconds.
inline constexpr int kMostClockSeconds = 32767 * 60 + 59;

// Minutes and seconds, "0:00" to "59:59", then hours too: "1:02:03".
std::string ClockText(int seconds);

}  // namespace gridmoor
