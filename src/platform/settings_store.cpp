// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/save_file.h"

namespace gridmoor {
namespace {

// std::filesystem wants the path in the filesystem's local encoding, which encodeName gives.
std::filesystem::path NativePath(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

// The preferences file sits in the same folder as the settings file, under kPreferencesFileName.
SettingsStore::SettingsStore(QString file)
    : file_(std::move(file)),
      preferencesFile_(QFileInfo(file_).dir().filePath(QString::fromUtf8(kPreferencesFileName.data(),
                                                                          static_cast<int>(kPreferencesFileName.size())))) {}

bool SettingsStore::Read(Settings& settings) const { return ReadSettingsFile(NativePath(file_), settings); }

void SettingsStore::Write(const Settings& settings) const {
    // mkpath makes every missing parent. Its result is ignored: a failure only makes the save
    // below fail, which keeps the old file.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    SaveWholeFile(file_, SettingsText(settings));
}

bool SettingsStore::LoadPreferences(Preferences& preferences) const {
    QFile file(preferencesFile_);
    // A missing or unreadable file leaves `preferences` untouched.
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A few short lines; anything far longer is no file of ours.
    const QByteArray text = file.read(4096);
    // Reads at most 4096 bytes; a longer file is parsed from its first part only.
    preferences = ReadPreferences(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    return true;
}

void SettingsStore::SavePreferences(const Preferences& preferences) const {
    QDir().mkpath(QFileInfo(preferencesFile_).absolutePath());
    SaveWholeFile(preferencesFile_, PreferencesText(preferences));
}

}  // namespace gridmoor
