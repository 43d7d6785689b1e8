// SPDX-License-Identifier: GPL-3.0-or-later
// The four options dialogs: what "OK" sets for each option, the symbol
// option they preselect, OK's enabling, and the selections they keep.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/options_dialog.h"
#include "app/program_state.h"
#include "gui_harness.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// Drives the four options dialogs, each built by a factory function over a ProgramState owned by
// the test. A test first registers a WhenModal action that clicks and presses keys inside the open
// dialog, then calls Ask, whose result tells whether the dialog was confirmed. After Ask, the test
// checks the difficulty level, Sudoku X flag and symbol mode written into the state. One dialog
// object can be asked twice to show which selections it keeps between openings. Make turns a
// dialog name into its factory, and any name it does not list gets the killer dialog.
std::unique_ptr<OptionsDialog> Make(const QString& name, ProgramState& state) {
    if (name == "Options4") return MakeOptions4(state);
    if (name == "Options9") return MakeOptions9(state);
    if (name == "Options12") return MakeOptions12(state);
    return MakeOptionsKiller(state);
}

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    // As the row names show, mode -1 goes with Letters, 0 with Numbers and 1 with Mixed. Easy is
    // level 3, Blank grid 0, Difficult 1 and Sudoku X 4. Moderate is 1 on the 4 dialog but 2
    // elsewhere. The 9 and killer dialogs clear X on any non-X choice, while the 4 and 12 dialogs
    // leave it as it was. The killer dialog always writes Numbers, and the 4 and 9 dialogs turn
    // Mixed into Numbers.
    void okSetsTheSharedChoices_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("modeBefore");      // SymbolMode when the dialog opens
        QTest::addColumn<bool>("xBefore");        // SudokuXFlag when it opens
        QTest::addColumn<QString>("symbolClick");  // symbol option clicked, if any
        QTest::addColumn<QString>("difficulty");   // difficulty option chosen
        QTest::addColumn<QString>("confirm");      // "ok", "enter" or "double"
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("x");
        QTest::addColumn<int>("mode");

        // A null QString, so isEmpty() below skips the symbol click for these rows.
        const QString none;
        // clang-format off
        QTest::newRow("4: Easy, Letters, X untouched") << "Options4" << 0 << true << "LettersOption" << "EasyOption" << "ok" << 3 << true << -1;
        QTest::newRow("4: Moderate is level 1") << "Options4" << 0 << false << none << "ModerateOption" << "enter" << 1 << false << 0;
        QTest::newRow("4: Blank grid, X untouched") << "Options4" << -1 << true << none << "BlankGridOption" << "ok" << 0 << true << -1;
        QTest::newRow("4: Mixed from a large grid shows as Numbers") << "Options4" << 1 << false << none << "EasyOption" << "ok" << 3 << false << 0;
        QTest::newRow("9: Easy clears X") << "Options9" << 0 << true << none << "EasyOption" << "ok" << 3 << false << 0;
        QTest::newRow("9: Moderate") << "Options9" << -1 << false << none << "ModerateOption" << "ok" << 2 << false << -1;
        QTest::newRow("9: Difficult, back to Numbers") << "Options9" << -1 << false << "NumbersOption" << "DifficultOption" << "enter" << 1 << false << 0;
        QTest::newRow("9: double-clicked Sudoku X") << "Options9" << 0 << false << none << "SudokuXOption" << "double" << 4 << true << 0;
        QTest::newRow("9: Blank grid clears X") << "Options9" << 0 << true << none << "BlankGridOption" << "ok" << 0 << false << 0;
        QTest::newRow("9: Mixed shows as Numbers") << "Options9" << 1 << false << none << "EasyOption" << "ok" << 3 << false << 0;
        QTest::newRow("12: Letters from the 9 x 9 kept") << "Options12" << -1 << true << none << "EasyOption" << "ok" << 3 << true << -1;
        QTest::newRow("12: Moderate") << "Options12" << 0 << false << none << "ModerateOption" << "enter" << 2 << false << 0;
        QTest::newRow("12: Difficult, Mixed") << "Options12" << 0 << false << "MixedOption" << "DifficultOption" << "ok" << 1 << false << 1;
        QTest::newRow("12: Blank grid, X untouched") << "Options12" << 1 << true << none << "BlankGridOption" << "double" << 0 << true << 1;
        QTest::newRow("Killer: Easy, always Numbers") << "OptionsKiller" << -1 << true << none << "EasyOption" << "ok" << 3 << true << 0;
        QTest::newRow("Killer: Moderate") << "OptionsKiller" << 1 << false << none << "ModerateOption" << "enter" << 2 << false << 0;
        QTest::newRow("Killer: Difficult") << "OptionsKiller" << 0 << true << none << "DifficultOption" << "double" << 1 << true << 0;
        QTest::newRow("Killer: Blank grid clears X") << "OptionsKiller" << 0 << true << none << "BlankGridOption" << "ok" << 0 << false << 0;
        // clang-format on
    }

    void okSetsTheSharedChoices() {
        QFETCH(QString, dialog);
        QFETCH(int, modeBefore);
        QFETCH(bool, xBefore);
        QFETCH(QString, symbolClick);
        QFETCH(QString, difficulty);
        QFETCH(QString, confirm);
        QFETCH(int, level);
        QFETCH(bool, x);
        QFETCH(int, mode);

        ProgramState state;
        // The symbol mode and X flag given before opening decide what the dialog preselects. Rows
        // without a symbol click expect the mode to come back from that preselection.
        state.symbolMode = static_cast<SymbolMode>(modeBefore);
        state.sudokuXFlag = xBefore;
        // Every row expects a level from 0 to 4, so -7 cannot survive a confirmed dialog.
        state.difficultyLevel = -7;  // shows that OK wrote it
        std::unique_ptr<OptionsDialog> options = Make(dialog, state);
        // The action captures the fetched row values by reference. It runs while Ask has the
        // dialog open, which is why it must be registered first.
        WhenModal([&](QWidget& d) {
            if (!symbolClick.isEmpty())
                QTest::mouseClick(&Child<QRadioButton>(d, symbolClick.toLatin1()), Qt::LeftButton);
            auto& option = Child<QRadioButton>(d, difficulty.toLatin1());
            // A double click on a difficulty confirms on its own, so neither Enter nor OK follows.
            if (confirm == "double") {
                DoubleClick(option);
                return;
            }
            QTest::mouseClick(&option, Qt::LeftButton);
            if (confirm == "enter")
                PressKey(d, Qt::Key_Return);
            else
                QTest::mouseClick(&Child<QPushButton>(d, "OKButton"), Qt::LeftButton);
        });
        QVERIFY(options->Ask());
        QVERIFY(!options->isVisible());
        QCOMPARE(state.difficultyLevel, level);
        QCOMPARE(state.sudokuXFlag, x);
        QCOMPARE(static_cast<int>(state.symbolMode), mode);
    }

    void firstOpeningHasNoDifficultyAndEnterDoesNothing() {
        ProgramState state;
        // A level already in the state is not shown as a selection on first opening. Every
        // difficulty option starts unchecked and OK starts disabled.
        state.difficultyLevel = 2;
        auto options = MakeOptions9(state);
        bool enterLeftItOpen = false;
        WhenModal([&](QWidget& d) {
            QVERIFY(!Child<QPushButton>(d, "OKButton").isEnabled());
            for (const char* name : {"BlankGridOption", "EasyOption", "ModerateOption", "DifficultOption", "SudokuXOption"})
                QVERIFY(!Child<QRadioButton>(d, name).isChecked());
            QCOMPARE(d.focusWidget()->objectName(), QString("FocusBox"));
            PressKey(d, Qt::Key_Return);
            // Read between the two keys. Enter with OK disabled must leave the dialog open, and
            // then Esc cancels it.
            enterLeftItOpen = d.isVisible();
            PressKey(d, Qt::Key_Escape);
        });
        QVERIFY(!options->Ask());
        QVERIFY(enterLeftItOpen);
        // Cancelling leaves the earlier level of 2 untouched.
        QCOMPARE(state.difficultyLevel, 2);
    }

    void cancelChangesNothingButTheDialogKeepsItsSelections() {
        ProgramState state;
        auto options = MakeOptions12(state);
        // Set before Ask, the caption must appear on the Mixed option when the dialog opens.
        options->SetThirdSymbolCaption(" 1-9 + A-G ");
        WhenModal([](QWidget& d) {
            QCOMPARE(Child<QRadioButton>(d, "MixedOption").text(), QString(" 1-9 + A-G "));
            QTest::mouseClick(&Child<QRadioButton>(d, "DifficultOption"), Qt::LeftButton);
            QTest::mouseClick(&Child<QRadioButton>(d, "LettersOption"), Qt::LeftButton);
            QTest::mouseClick(&Child<QPushButton>(d, "CancelButton"), Qt::LeftButton);
        });
        QVERIFY(!options->Ask());
        // A fresh ProgramState holds kBlankGrid and Numbers; neither cancelled click may change
        // them.
        QCOMPARE(state.difficultyLevel, kBlankGrid);
        QCOMPARE(state.symbolMode, SymbolMode::Numbers);

        // Next time: the difficulty is still selected and OK enabled; the
        // symbol option follows SymbolMode again, not the cancelled click.
        bool okEnabled = false, difficultKept = false, numbersSelected = false;
        // The same dialog object is asked again. It keeps the Difficult choice from the cancelled
        // opening but resets the symbol option from the state.
        WhenModal([&](QWidget& d) {
            okEnabled = Child<QPushButton>(d, "OKButton").isEnabled();
            difficultKept = Child<QRadioButton>(d, "DifficultOption").isChecked();
            numbersSelected = Child<QRadioButton>(d, "NumbersOption").isChecked();
            PressKey(d, Qt::Key_Return);
        });
        QVERIFY(options->Ask());
        QVERIFY(okEnabled && difficultKept && numbersSelected);
        QCOMPARE(state.difficultyLevel, kDifficult);
        QCOMPARE(state.symbolMode, SymbolMode::Numbers);
    }

    void theCallerPlacesTheDialog() {
        ProgramState state;
        auto options = MakeOptionsKiller(state);
        // Given in twips: 3000 and 4500 at 15 twips per pixel give the expected position of (200,
        // 300).
        options->PlaceAt(3000, 4500);
        QPoint where;
        WhenModal([&](QWidget& d) {
            where = d.pos();
            PressKey(d, Qt::Key_Escape);
        });
        QVERIFY(!options->Ask());
        QCOMPARE(where, QPoint(200, 300));
        // The dialog's size is fixed and does not depend on where it is placed.
        QCOMPARE(options->size(), QSize(289, 169));
    }
};

int RunOptionsTest(QStringList arguments) { return RunSuite<OptionsTest>(arguments); }

}  // namespace gridmoor::test

#include "options_test.moc"
