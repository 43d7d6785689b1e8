// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/design_interval.h"

#include <QTimer>
#include <cmath>

namespace gridmoor {
namespace {

// Starts at 1.0, so every interval is used as designed until ScaleDesignIntervals changes it.
double& Scale() {
    static double scale = 1.0;
    return scale;
}

}  // namespace

// Rounded to the nearest millisecond: 250 ms at factor 0.5 gives 125; at 0 every interval becomes
// 0.
int DesignInterval(int ms) { return static_cast<int>(std::lround(ms * Scale())); }

void ScaleDesignIntervals(double factor) { Scale() = factor; }

// Any positive factor counts as time passing.
bool RealTimePasses() { return Scale() > 0; }

void ArmOneShot(QTimer& timer, int ms) {
    timer.setSingleShot(true);
    timer.start(DesignInterval(ms));
}

}  // namespace gridmoor
