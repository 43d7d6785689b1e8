// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <vector>

class QPushButton;

namespace gridmoor {

class FocusBox;
class GridScreen;
class KeyPreview;
class OptionButton;
class Program;

// Mainscreen: the main menu, where the player picks a grid kind and where
// the program is left.
class Mainscreen : public QWidget {
public:
    explicit Mainscreen(Program& program);

    // After the splash screen: arms the 20 ms step and shows the menu.
    void Open();
    // A grid screen comes back: the menu takes the screen's window state
    // (maximised or normal) and shows itself. The kind stays selected.
    void ShowAgain(Qt::WindowStates screenState);

    // "OK": opens the chosen kind's grid screen and hides the menu.
    void OpenChosenScreen();
    // As if the player chose the kind and pressed "OK"; its screen.
    GridScreen& OpenScreenOf(int kindCode);
    // "Exit", Esc or closing the window: settings written, program ended.
    void Exit();

    QWidget& ContentBlock() { return *contentBlock_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildContent();
    void PlaceOnScreen();
    void PlaceContentBlock();
    void OnStartUpTimer();
    void ChooseKind(int kindCode);
    bool OnKey(int ascii);

    Program& program_;
    QWidget* contentBlock_;
    std::vector<OptionButton*> kindOptions_;
    QPushButton* ok_;
    QPushButton* exit_;
    FocusBox* focusBox_;
    QTimer timer_;
    KeyPreview* keys_;
};

}  // namespace gridmoor
