// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/play_clock.h"

#include <QLabel>
#include <algorithm>

#include "platform/design_interval.h"
#include "play/clock_text.h"

namespace gridmoor {

// The clock is parented to its label, so Qt deletes it with the label; seconds_ starts at 0, and
// the constructor's Show puts that on the face at once.
PlayClock::PlayClock(QLabel& face, std::function<bool()> running)
    : QObject(&face), face_(face), running_(std::move(running)) {
    second_.setObjectName(QStringLiteral("ClockSecond"));
    connect(&second_, &QTimer::timeout, this, [this] { Tick(); });
    // The timer runs only where RealTimePasses() holds; elsewhere seconds advance only through
    // direct calls to Tick.
    if (RealTimePasses()) second_.start(1000);
    Show();
}

void PlayClock::Tick() {
    // Counting stops at kMostClockSeconds, and Reset clamps into 0 … kMostClockSeconds, so the
    // face never shows more.
    if (!running_() || seconds_ >= kMostClockSeconds) return;
    ++seconds_;
    Show();
}

void PlayClock::Reset(int seconds) {
    seconds_ = std::clamp(seconds, 0, kMostClockSeconds);
    Show();
}

void PlayClock::Show() { face_.setText(QString::fromStdString(ClockText(seconds_))); }

}  // namespace gridmoor
