// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/save_file.h"

namespace gridmoor {
namespace {

std::filesystem::path NativePath(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

bool SettingsStore::Read(Settings& settings) const { return ReadSettingsFile(NativePath(file_), settings); }

void SettingsStore::Write(const Settings& settings) const {
    QDir().mkpath(QFileInfo(file_).absolutePath());
    SaveWholeFile(file_, SettingsText(settings));
}

}  // namespace gridmoor
