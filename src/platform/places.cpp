// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/places.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifndef GRIDMOOR_DATA_FROM_BIN
// Path from the executable's folder to the installed data; a build may define it beforehand to
// point elsewhere.
#define GRIDMOOR_DATA_FROM_BIN "../share/gridmoor"
#endif

namespace gridmoor {

// A Sounds folder beside the executable marks a build tree. Otherwise the relative path is
// resolved and cleaned, so "/usr/bin" gives "/usr/share/gridmoor".
QString ProgramFolderFor(const QString& executableFolder) {
    const QDir beside(executableFolder);
    if (beside.exists(QStringLiteral("Sounds"))) return beside.absolutePath();
    return QDir::cleanPath(beside.absoluteFilePath(QStringLiteral(GRIDMOOR_DATA_FROM_BIN)));
}

ProgramPlaces FindProgramPlaces() {
    ProgramPlaces places;
    places.programFolder = ProgramFolderFor(QCoreApplication::applicationDirPath());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents folder.
    if (documents.isEmpty()) documents = QDir::homePath();
    places.puzzleFolder = QDir(documents).filePath(QStringLiteral("Gridmoor Puzzles")) + QLatin1Char('/');
    places.settingsFile =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("gmset.dat"));
    return places;
}

}  // namespace gridmoor
