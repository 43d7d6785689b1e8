// SPDX-License-Identifier: GPL-3.0-or-later
// Positions and sizes of the design are in twips: 1440 to the inch, 15 to a
// pixel at 96 dpi. Qt scales pixels further on high-density screens.
#pragma once

#include <QPoint>
#include <QSize>
#include <cmath>

namespace gridmoor {

inline constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline QSize PxSize(int widthTwips, int heightTwips) { return {Px(widthTwips), Px(heightTwips)}; }
inline QPoint PxPoint(int leftTwips, int topTwips) { return {Px(leftTwips), Px(topTwips)}; }
inline int Twips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace gridmoor
