// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_sound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace gridmoor {

QtSound::QtSound(QString programFolder) : programFolder_(std::move(programFolder)) {}

QtSound::~QtSound() = default;

QString QtSound::FileOf(const QString& name) const {
    return QDir(programFolder_).filePath(QStringLiteral("Sounds/") + name + QStringLiteral(".wav"));
}

void QtSound::Play(const QString& name) {
    // Stopping first makes a new sound cut off the one still playing, even when the new file turns
    // out to be missing.
    if (playing_) playing_->stop();
    playing_ = nullptr;
    const QString file = FileOf(name);
    if (!QFileInfo(file).isFile()) {
        QApplication::beep();
        return;
    }
    // operator[] inserts an empty pointer on a name's first use; each effect is then made and
    // loaded once and kept for later plays.
    std::unique_ptr<QSoundEffect>& effect = effects_[name];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->play();  // plays once loaded when still loading; errors stay silent
    // Points into effects_, whose entries are never removed, so the pointer stays valid for the
    // next Play.
    playing_ = effect.get();
}

void QtSound::Beep() { QApplication::beep(); }

}  // namespace gridmoor
