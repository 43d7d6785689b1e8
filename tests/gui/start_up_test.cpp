// SPDX-License-Identifier: GPL-3.0-or-later
// From the program's start to the main menu: the notice, its check box, the
// splash screen, and what the settings file says about them.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/mainscreen.h"
#include "app/start_up.h"
#include "app/tip_box.h"
#include "gui_harness.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// Files are compared byte for byte, so the spaces and CRLF endings matter. The two constants
// differ only in their last line.
const QByteArray kFreshSettings = " 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n 0 \r\n";
const QByteArray kDismissedSettings = " 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n-1 \r\n";

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    // The settings file is checked straight after Start, before Settle, so Start must write it
    // itself. After settling, the notice is the only window shown and it has focus on FocusBox.
    void firstRunShowsTheNoticeAndWritesTheSettings() {
        TemporaryHome home;
        TestProgram program;
        program->Start();
        QCOMPARE(home.SettingsBytes(), kFreshSettings);
        Settle();
        QVERIFY(program->Notice().isVisible());
        QVERIFY(!program->Splash().isVisible());
        QVERIFY(!program->MainMenu().isVisible());
        QCOMPARE(program->Notice().focusWidget()->objectName(), QString("FocusBox"));
    }

    // Two short texts a player can read whole: a welcome and a tip.
    void theNoticeWelcomesAndGivesATip() {
        TemporaryHome home;
        TestProgram program;
        program->Start();
        Settle();
        const QLabel& welcome = Child<QLabel>(program->Notice(), "Text1");
        const QLabel& tip = Child<QLabel>(program->Notice(), "Text2");
        QVERIFY(welcome.text().startsWith("Welcome to Gridmoor"));
        QCOMPARE(tip.text(), QString("Help > Allow Hints turns on hints; Ctrl-A shows the notepad."));
        for (const QLabel* text : {&welcome, &tip}) {
            QVERIFY(text->isVisible());
            // The label's height at its current width must cover the height its text needs, so no
            // part of the text is cut off; on failure the text is printed.
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(), qPrintable(text->text()));
        }
    }

    // The inner scope ends the first program before the second run reads the same temporary home.
    void tickingDontShowAgainGoesStraightToTheSplashNextTime() {
        TemporaryHome home;
        {
            TestProgram program;
            program->Start();
            Settle();
            TipBox& notice = program->Notice();
            Child<QCheckBox>(notice, "DontShowAgain").setChecked(true);
            QTest::mouseClick(&Child<QPushButton>(notice, "CloseButton"), Qt::LeftButton);
            // The ticked box and Close write the dismissed file at once, before the splash has
            // finished.
            QCOMPARE(home.SettingsBytes(), kDismissedSettings);
            QVERIFY(!notice.isVisible());
            QVERIFY(program->Splash().isVisible());
            Settle();  // the splash screen's three seconds
            QVERIFY(!program->Splash().isVisible());
            QVERIFY(program->MainMenu().isVisible());
        }
        TestProgram nextRun;
        nextRun->Start();
        Settle();
        QVERIFY(!nextRun->Notice().isVisible());
        QVERIFY(nextRun->MainMenu().isVisible());
        // A run that skips the notice leaves the file unchanged.
        QCOMPARE(home.SettingsBytes(), kDismissedSettings);
    }

    // The settings are removed after Start, so any later write would recreate the file; an
    // unticked box and Enter must write nothing and leave noticeDismissed at 0.
    void enterClosesTheNoticeAndAnUntickedBoxWritesNothing() {
        TemporaryHome home;
        TestProgram program;
        program->Start();
        Settle();
        home.RemoveSettings();
        PressKey(program->Notice(), Qt::Key_Return);
        QVERIFY(!program->Notice().isVisible());
        QVERIFY(program->Splash().isVisible());
        QCOMPARE(program->State().settings.noticeDismissed, std::int16_t{0});
        QVERIFY(!home.SettingsExist());
    }

    // The tick is set before Start, and Start must clear it.
    void theNoticeClearsATickLeftFromBefore() {
        TemporaryHome home;
        TestProgram program;
        Child<QCheckBox>(program->Notice(), "DontShowAgain").setChecked(true);
        program->Start();
        Settle();
        QVERIFY(!Child<QCheckBox>(program->Notice(), "DontShowAgain").isChecked());
    }

    // A file lacking the last two lines still loads. Line one's third value gives killer[2] = 3
    // and line four's last gives classic[3] = 13, while giant stays 0. Without the dismissal line
    // the notice shows, and the file is not rewritten.
    void aFileOfFourLinesKeepsTheNotice() {
        TemporaryHome home;
        const QByteArray fourLines = " 1  2  3 \r\n 4  5 \r\n 6  7  8  9 \r\n 10  11  12  13 \r\n";
        home.WriteSettingsBytes(fourLines);
        TestProgram program;
        program->Start();
        Settle();
        const LibraryCounters& counters = program->State().settings.counters;
        QCOMPARE(counters.killer[2], std::int16_t{3});
        QCOMPARE(counters.classic[3], std::int16_t{13});
        QCOMPARE(counters.giant, std::int16_t{0});
        QVERIFY(program->Notice().isVisible());
        QCOMPARE(home.SettingsBytes(), fourLines);  // read, not rewritten
    }

    // Even with the dismissed file, Start resets the shared choices at once, with no Settle, and
    // sets the puzzle folder.
    void startUpResetsTheSharedChoices() {
        TemporaryHome home;
        home.WriteSettingsBytes(kDismissedSettings);
        TestProgram program;
        ProgramState& state = program->State();
        state.symbolMode = SymbolMode::Letters;
        state.sudokuXFlag = state.allowHints = state.allowNotepadUpdates = true;
        program->Start();
        QCOMPARE(state.symbolMode, SymbolMode::Numbers);
        QVERIFY(!state.sudokuXFlag && !state.allowHints && !state.allowNotepadUpdates);
        QVERIFY(state.puzzleFolder.endsWith("/Gridmoor Puzzles/"));
    }
};

int RunStartUpTest(QStringList arguments) { return RunSuite<StartUpTest>(arguments); }

}  // namespace gridmoor::test

#include "start_up_test.moc"
