// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "app/placeholder_screen.h"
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
    // The killer screen is still to come; its menu choice opens a window that
    // says so rather than a plain 9 × 9 under its name.
    const auto makeScreen = [](const gridmoor::GridVariant& variant, gridmoor::Program& program) {
        return variant.kindCode == gridmoor::kKillerKindCode ? gridmoor::MakePlaceholderScreen(variant, program)
                                                             : gridmoor::MakePlayScreen(variant, program);
    };
    gridmoor::Program program(places, sound, makeScreen, [] { QApplication::quit(); });
    program.Start();
    return QApplication::exec();
}
