// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySound: the short sounds "success", "error" and "dingdong" from the
// Sounds folder beside the program.
#pragma once

#include <QString>

namespace gridmoor {

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the named sound and returns at once; a sound still playing is
    // cut off. Never fails: without the file the desktop's beep stands in.
    virtual void Play(const QString& name) = 0;
    // The computer's own beep, for a key or a choice that is refused.
    virtual void Beep() = 0;
};

}  // namespace gridmoor
