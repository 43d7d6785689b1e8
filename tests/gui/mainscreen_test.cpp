// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: choosing a kind, OK and double click, Enter and Esc,
// leaving the program, and coming back from a grid screen.
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "app/mainscreen.h"
#include "stand_in_screen.h"
#include "gui_harness.h"
#include "platform/twips.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// Drives the main menu through a fixture that writes a settings file, starts the program and lets
// pending events run; each slot then acts on the menu with clicks, double clicks, Enter or Esc.
// The checks read what is visible, the program's state, how many times the program ended and the
// settings bytes on disk. Grid screens opened from the menu are looked up among the top-level
// widgets by object name. This lets a test tell whether a screen exists, is shown, or is the same
// object reused after a trip back to the menu.
const QByteArray kDismissedSettings = " 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n-1 \r\n";

// A program that has gone through the splash screen to the main menu.
struct AtMainMenu {
    AtMainMenu() {
        // The settings go to disk before Start, so the program finds them from its first moment.
        home.WriteSettingsBytes(kDismissedSettings);
        program->Start();
        Settle();
    }
    Mainscreen& menu() { return program->MainMenu(); }
    // Returns the first top-level window whose object name matches, or nullptr when none does; a
    // screen that was never opened is therefore absent rather than hidden.
    QWidget* screen(const char* name) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(name)) return window;
        return nullptr;
    }

    // Declared before program, so the temporary home is built first and destroyed last, outliving
    // the program that uses it.
    TemporaryHome home;
    TestProgram program;
};

}  // namespace

class MainscreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithNoKindAndOkDisabled() {
        AtMainMenu at;
        QVERIFY(at.menu().isVisible());
        QVERIFY(!Child<QPushButton>(at.menu(), "OKButton").isEnabled());
        QCOMPARE(at.menu().focusWidget()->objectName(), QString("FocusBox"));
        QCOMPARE(at.program->State().kindCode, 0);
    }

    void placesItselfFromTheScreenSize() {
        AtMainMenu at;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const ProgramState& state = at.program->State();
        // The window's left edge must centre a 14085-twip span on the primary screen, within half
        // a twip; the top edge does the same with 10530 twips.
        QVERIFY(std::abs(state.windowLeft - (Twips(screen.width()) - 14085) / 2.0) <= 0.5);
        QVERIFY(std::abs(state.windowTop - (Twips(screen.height()) - 10530) / 2.0) <= 0.5);
    }

    void enterBeforeAKindIsChosenDoesNothing() {
        AtMainMenu at;
        PressKey(at.menu(), Qt::Key_Return);
        Settle();
        QVERIFY(at.menu().isVisible());
        QCOMPARE(at.program.endings, 0);
        // None of the six grid screens may have been created, not merely hidden.
        for (const char* name : {"Size4", "Size6", "Size9", "Size12", "Size16", "Killer"}) QVERIFY(!at.screen(name));
    }

    void escWritesTheSettingsAndEndsTheProgram() {
        AtMainMenu at;
        at.program->State().settings.counters.giant = 7;
        PressKey(at.menu(), Qt::Key_Escape);
        // Checked with no Settle in between, so the program must end while the key is still being
        // handled.
        QCOMPARE(at.program.endings, 1);
        QVERIFY(!at.menu().isVisible());
        // The 7 written to the counter must show up in the saved text on the line just before the
        // final "-1" line.
        QVERIFY(at.home.SettingsBytes().contains("\r\n 7 \r\n-1 \r\n"));
    }

    void exitAndClosingTheWindowWriteTheSettingsToo() {
        for (bool byClosing : {false, true}) {
            AtMainMenu at;
            // With the file removed, the byte comparison below proves the exit path wrote it
            // afresh. Unchanged settings must reproduce exactly the bytes the fixture wrote.
            at.home.RemoveSettings();
            if (byClosing)
                at.menu().close();
            else
                QTest::mouseClick(&Child<QPushButton>(at.menu(), "ExitButton"), Qt::LeftButton);
            QCOMPARE(at.program.endings, 1);
            QCOMPARE(at.home.SettingsBytes(), kDismissedSettings);
        }
    }

    void doubleClickOnKillerOpensTheKillerScreen() {
        AtMainMenu at;
        DoubleClick(Child<QRadioButton>(at.menu(), "KindOption1"));
        Settle();
        // One double click both chooses the kind and confirms it, with no separate OK.
        QCOMPARE(at.program->State().kindCode, 1);
        QWidget* killer = at.screen("Killer");
        QVERIFY(killer && killer->isVisible());
        QCOMPARE(killer->windowTitle(), QString("Killer Sudoku"));
        QVERIFY(!at.menu().isVisible());
    }

    void okOpensTheChosenScreenAndTheMenuComesBackAsLeft() {
        AtMainMenu at;
        QTest::mouseClick(&Child<QRadioButton>(at.menu(), "KindOption9"), Qt::LeftButton);
        QVERIFY(Child<QPushButton>(at.menu(), "OKButton").isEnabled());
        PressKey(at.menu(), Qt::Key_Return);
        // The dynamic_cast yields null for a missing screen or one of another type, so either
        // fails the check.
        auto* classic = dynamic_cast<StandInScreen*>(at.screen("Size9"));
        QVERIFY(classic && classic->isVisible());
        QCOMPARE(classic->windowTitle(), QString("Classic Sudoku"));
        QVERIFY(!at.menu().isVisible());

        // Removing the file here shows that going back to the menu writes the settings again.
        at.home.RemoveSettings();
        classic->BackToMenu();
        Settle();
        QVERIFY(at.home.SettingsExist());
        QVERIFY(at.menu().isVisible() && !classic->isVisible());
        QCOMPARE(at.program->State().kindCode, 9);
        QVERIFY(Child<QRadioButton>(at.menu(), "KindOption9").isChecked());
        QVERIFY(Child<QPushButton>(at.menu(), "OKButton").isEnabled());

        // The same screen is used again.
        QTest::mouseClick(&Child<QPushButton>(at.menu(), "OKButton"), Qt::LeftButton);
        // Pressing OK a second time must find the very same widget, not a newly built screen.
        QCOMPARE(at.screen("Size9"), classic);
        QVERIFY(classic->isVisible());
    }

    void aMaximisedMenuOpensAMaximisedScreenAndMovesItsContentBlock() {
        AtMainMenu at;
        at.menu().showMaximized();
        Settle();
        const ProgramState& state = at.program->State();
        // While maximised, the menu's content block sits 120 to the right of the stored window
        // position and level with its top.
        QCOMPARE(at.menu().ContentBlock().pos(), PxPoint(state.windowLeft + 120, state.windowTop));
        QTest::mouseClick(&Child<QRadioButton>(at.menu(), "KindOption16"), Qt::LeftButton);
        QTest::mouseClick(&Child<QPushButton>(at.menu(), "OKButton"), Qt::LeftButton);
        QWidget* xl = at.screen("Size16");
        QVERIFY(xl && xl->isVisible());
        QVERIFY(xl->isMaximized());

        // The grid screen is restored before leaving it. The menu then comes back unmaximised,
        // with its block back at the origin.
        xl->setWindowState(Qt::WindowNoState);
        static_cast<StandInScreen*>(xl)->BackToMenu();
        Settle();
        QVERIFY(!at.menu().isMaximized());
        QCOMPARE(at.menu().ContentBlock().pos(), QPoint(0, 0));
    }
};

int RunMainscreenTest(QStringList arguments) { return RunSuite<MainscreenTest>(arguments); }

}  // namespace gridmoor::test

#include "mainscreen_test.moc"
