// SPDX-License-Identifier: GPL-3.0-or-later
// Every timer interval of the program's design goes through here, so that
// tests can run the same sequences with all waits scaled down to zero.
#pragma once

class QTimer;

namespace gridmoor {

// The interval to use for a design interval of `ms` milliseconds.
int DesignInterval(int ms);

// 1 in the program; 0 in tests.
void ScaleDesignIntervals(double factor);

// Whether time passes by itself: not in tests, where every wait is scaled
// to zero and a clock moves only when the test moves it.
bool RealTimePasses();

// Starts `timer` once for the design interval `ms`.
void ArmOneShot(QTimer& timer, int ms);

}  // namespace gridmoor
