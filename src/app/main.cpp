// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

#include "app/program.h"
#include "platform/fonts.h"
#include "platform/places.h"
#include "platform/qt_sound.h"
#include "screen/play_screen.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gridmoor"));
    QApplication::setDesktopFileName(QStringLiteral("gridmoor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/gridmoor.svg")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Windows are hidden, not closed, between uses; the program ends when
    // the player leaves it.
    QApplication::setQuitOnLastWindowClosed(false);
    gridmoor::InstallFontSubstitutes();

    const gridmoor::ProgramPlaces places = gridmoor::FindProgramPlaces();
    gridmoor::QtSound sound(places.programFolder);
    gridmoor::Program program(places, sound, gridmoor::MakePlayScreen, [] { QApplication::quit(); });
    // `gridmoor FILE`, as a file manager opens a puzzle file.
    const QStringList arguments = QApplication::arguments();
    program.Start(arguments.size() > 1 ? QFileInfo(arguments[1]).absoluteFilePath() : QString());
    return QApplication::exec();
}
