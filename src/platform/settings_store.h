// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "io/preferences_file.h"
#include "io/settings_file.h"

namespace gridmoor {

// The settings file at its place on this desktop, and beside it the file
// of the player's choices.
class SettingsStore {
public:
    explicit SettingsStore(QString file);

    // False when there is no file to read; `settings` then stays as it was.
    bool Read(Settings& settings) const;
    // Makes the folder when needed; a failure passes silently and leaves
    // the old file as it was.
    void Write(const Settings& settings) const;

    // False when no choice has been kept yet; `preferences` then stays.
    bool LoadPreferences(Preferences& preferences) const;
    // As Write: the folder made, a failure silent, the old file kept.
    void SavePreferences(const Preferences& preferences) const;

    const QString& File() const { return file_; }
    const QString& PreferencesFile() const { return preferencesFile_; }

private:
    QString file_;
    QString preferencesFile_;
};

}  // namespace gridmoor
