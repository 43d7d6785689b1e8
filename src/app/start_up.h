// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace gridmoor {

class Program;

// StartUp: the splash screen with the product name and the logo, shown for
// three seconds before the main menu.
class StartUp : public QWidget {
public:
    explicit StartUp(Program& program);

    // Arms the 3000 ms timer and shows the splash screen.
    void Open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnTimer();

    Program& program_;
    QTimer timer_;
};

}  // namespace gridmoor
