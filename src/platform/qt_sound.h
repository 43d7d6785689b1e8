// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/sound.h"

class QSoundEffect;

namespace gridmoor {

// Plays WAV files of a Sounds folder through Qt Multimedia.
class QtSound : public Sound {
public:
    explicit QtSound(QString programFolder);
    ~QtSound() override;

    void Play(const QString& name) override;
    void Beep() override;

    // "<program folder>/Sounds/<name>.wav"
    QString FileOf(const QString& name) const;

private:
    QString programFolder_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;  // loaded once, kept
    QSoundEffect* playing_ = nullptr;
};

}  // namespace gridmoor
