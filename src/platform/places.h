// SPDX-License-Identifier: GPL-3.0-or-later
// Where Gridmoor's files lie on this desktop.
#pragma once

#include <QString>

namespace gridmoor {

struct ProgramPlaces {
    // Holds the read-only data (Sounds/): the executable's folder in a build
    // tree, share/gridmoor beside an installed program.
    QString programFolder;
    // Folder first offered by the puzzle file dialogs, ending in "/"; made
    // when first needed.
    QString puzzleFolder;
    // The settings file "gmset.dat" in the per-user configuration folder.
    QString settingsFile;
};

// Needs the application object (its name decides the configuration folder).
ProgramPlaces FindProgramPlaces();

// The data folder for a program in `executableFolder`: the folder itself
// when it holds Sounds/, else the installed share folder.
QString ProgramFolderFor(const QString& executableFolder);

}  // namespace gridmoor
