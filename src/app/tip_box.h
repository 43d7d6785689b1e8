// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace gridmoor {

class FocusBox;
class KeyPreview;
class Program;

// TipBox: the start-up notice, shown until the player ticks
// " Don't show this again".
class TipBox : public QWidget {
public:
    explicit TipBox(Program& program);

    // Arms the 20 ms step and shows the notice.
    void Open();
    // "Close" or Enter: keeps the tick, then hands over to the splash screen.
    void CloseNotice();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnStartUpTimer();

    Program& program_;
    QLabel* text1_;
    QLabel* text2_;
    QCheckBox* dontShowAgain_;
    QPushButton* close_;
    FocusBox* focusBox_;
    QTimer timer_;
    KeyPreview* keys_;
};

}  // namespace gridmoor
