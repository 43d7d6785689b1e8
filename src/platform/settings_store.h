// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "io/settings_file.h"

namespace gridmoor {

// The settings file at its place on this desktop.
class SettingsStore {
public:
    explicit SettingsStore(QString file) : file_(std::move(file)) {}

    // False when there is no file to read; `settings` then stays as it was.
    bool Read(Settings& settings) const;
    // Makes the folder when needed; a failure passes silently and leaves
    // the old file as it was.
    void Write(const Settings& settings) const;

    const QString& File() const { return file_; }

private:
    QString file_;
};

}  // namespace gridmoor
