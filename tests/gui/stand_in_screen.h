// SPDX-License-Identifier: GPL-3.0-or-later
// A light stand-in for a kind's grid screen in the main menu's tests: a
// window with the kind's caption whose File menu goes back to the main menu
// or ends the program.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/grid_screen.h"

namespace gridmoor {

class StandInScreen : public QWidget, public GridScreen {
public:
    StandInScreen(const GridVariant& variant, Program& program);

    QWidget& Window() override { return *this; }
    void ArmStartUp() override;
    void OpenAfterStartUp(const QString&) override {}

    // File > Menu.
    void BackToMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& program_;
    QWidget* contentBlock_;
    QTimer startUp_;
};

std::unique_ptr<GridScreen> MakeStandInScreen(const GridVariant& variant, Program& program);

}  // namespace gridmoor
