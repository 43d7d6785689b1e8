// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one GUI test class, named as the first argument (all when none), on
// the offscreen platform with every design interval scaled to zero.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>

#include "platform/design_interval.h"
#include "platform/fonts.h"

#include "tests.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // No test may touch the real home, even before a test sets its own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gridmoor"));
    QApplication::setQuitOnLastWindowClosed(false);
    gridmoor::InstallFontSubstitutes();
    gridmoor::ScaleDesignIntervals(0);

    const std::map<QString, std::function<int(QStringList)>> suites = gridmoor::test::Suites();
    QStringList args = QApplication::arguments();
    const QString program = args.takeFirst();
    QStringList chosen;
    if (!args.isEmpty() && suites.count(args.front())) chosen << args.takeFirst();
    else for (const auto& [name, run] : suites) chosen << name;
    int failures = 0;
    for (const QString& name : chosen) failures += suites.at(name)(QStringList{program} + args);
    return failures == 0 ? 0 : 1;
}
