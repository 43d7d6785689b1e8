// SPDX-License-Identifier: GPL-3.0-or-later
// The time spent on a screen's puzzle, in whole seconds, counted only while
// the screen says the player is at it, and shown on a label.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QLabel;

namespace gridmoor {

class PlayClock : public QObject {
public:
    PlayClock(QLabel& face, std::function<bool()> running);

    // One second more, if the player is at the puzzle. Once a second in the
    // program; in tests, when the test says.
    void Tick();
    // Starts again from `seconds` (a new puzzle from 0, an opened one from
    // its file).
    void Reset(int seconds = 0);
    int Seconds() const { return seconds_; }

private:
    void Show();

    QLabel& face_;
    std::function<bool()> running_;
    QTimer second_;
    int seconds_ = 0;
};

}  // namespace gridmoor
