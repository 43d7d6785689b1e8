// SPDX-License-Identifier: GPL-3.0-or-later
// The grid screens as a player meets them: making a puzzle, typing,
// checking, hints, the notepad, progress, undo, restart and a puzzle typed
// in on a blank grid. Every kind runs on a seeded screen.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QClipboard>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>

#include "app/mainscreen.h"
#include "engine/puzzle_text.h"
#include "engine/solve.h"
#include "io/puzzle_file.h"
#include "platform/file_dialogs.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "gui_harness.h"
#include "screen_harness.h"
#include "platform/places.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// The colour that fills most of each cell, as the player sees the board.
std::vector<QColor> CellColours(GridBoard& board) {
    // The board is grabbed once, so every cell is sampled from the same rendering, including the
    // current-cell mark and any shading.
    const QImage image = board.grab().toImage();
    std::vector<QColor> colours;
    for (int cell = 0; cell < board.cells(); ++cell) {
        // Each side is trimmed by 4 pixels so that cell lines, box borders and the frame at the
        // cell's edge are not counted. For example, a 40-pixel cell leaves a 32 by 32 sample.
        const QRect inner = board.cellRect(cell).adjusted(4, 4, -4, -4);
        // This is a count of each raw pixel value. The most frequent one wins, so the ink of a
        // digit or mark drawn in the cell does not decide its colour.
        std::map<QRgb, int> seen;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) ++seen[image.pixel(x, y)];
        // max_element keeps the first of equal counts. Because the map is ordered by QRgb, a tie
        // goes to the lower pixel value.
        const auto most = std::max_element(seen.begin(), seen.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        colours.push_back(QColor(most->first));
    }
    return colours;
}

// Row is cell / n and column is cell % n. The main diagonal has row == column and the other has
// row + column == n - 1. For example, with n = 9, cell 8 is row 0 and column 8, so it lies on the
// second diagonal; cell 40 (row 4, column 4) lies on both.
bool OnADiagonal(int n, int cell) { return cell / n == cell % n || cell / n + cell % n == n - 1; }

// The light cyan the tests expect on diagonal cells of a Sudoku X puzzle. It is compared exactly
// against the colour CellColours finds.
const QColor kCyan(192, 255, 255);

}  // namespace

// These are Qt Test slots. Each name_data slot declares columns and rows, and the matching slot
// reads one row with QFETCH. Every test builds its own OnScreen for the grid size it needs, so no
// state carries from one test to the next.
class PlayScreenTest : public QObject {
    Q_OBJECT

private slots:
    void makePuzzleShowsGivensOfItsSolution_data() {
        QTest::addColumn<int>("kindCode");
        // There is one row per grid size, named by the size, so a failure shows which kind broke.
        for (int kind : {4, 6, 9, 12, 16}) QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void makePuzzleShowsGivensOfItsSolution() {
        QFETCH(int, kindCode);
        OnScreen on(kindCode);
        on.Make("EasyOption");
        QVERIFY(on.program->State().puzzleInProgress);
        // The screen keeps the engine's solution; its fill count is the grid's.
        QVERIFY(HousesAreValid(on.puzzle()));
        // Every cell holds a value, so the engine's whole solution is kept, not only the givens.
        for (int cell = 0; cell < on.cells(); ++cell) QVERIFY(on.puzzle().gridValues[cell] != 0);
        int givens = 0;
        for (int cell = 0; cell < on.cells(); ++cell) {
            // Here a given is recognised by the flag -1. Other tests count any non-zero flag, so
            // this test depends on makePuzzle marking givens with exactly -1.
            const bool given = on.puzzle().givenFlags[cell] == -1;
            givens += given;
            // Each cell shows either its given label or its entry box, never both and never
            // neither.
            QCOMPARE(on.board().given(cell)->isVisible(), given);
            QCOMPARE(on.entry(cell).isVisible(), !given);
            if (given)
                QCOMPARE(on.board().given(cell)->text(),
                         SymbolOf(kindCode, SymbolMode::Numbers, on.puzzle().gridValues[cell]));
            else
                QVERIFY(on.entry(cell).text().isEmpty() && on.entry(cell).isEnabled());
        }
        // The puzzle is neither empty nor already complete.
        QVERIFY(givens > 0 && givens < on.cells());
        // Making a puzzle leaves settings bytes behind in the home harness.
        QVERIFY(!on.home.SettingsBytes().isEmpty());
        QVERIFY2(!Child<QWidget>(*on.screen, "PuzzleGrade").isVisible(), "a library puzzle shows no grade");
    }

    // Exactly the diagonal cells are light cyan while the puzzle is a
    // Sudoku X, and none otherwise, whatever led there.
    void sudokuXShadingFollowsThePuzzle_data() {
        QTest::addColumn<int>("kindCode");
        QTest::newRow("6") << 6;
        QTest::newRow("9") << 9;
    }
    void sudokuXShadingFollowsThePuzzle() {
        QFETCH(int, kindCode);
        OnScreen on(kindCode);
        // The lambda returns an empty string when every cell matches. Otherwise it names the step
        // and the first mismatching cell with its colour, so the QCOMPARE against QString() shows
        // where the shading went wrong.
        const auto expectShading = [&](bool sudokuX, const char* after) {
            // No entry may hold focus, because the current cell gets its own mark colour (see
            // theCurrentCellIsMarked) and would not read as white or cyan.
            on.screen->setFocus();  // no current cell to colour
            const std::vector<QColor> colours = CellColours(on.board());
            for (int cell = 0; cell < on.cells(); ++cell) {
                // Cyan is expected only when the puzzle is Sudoku X and the cell is on a diagonal;
                // in every other case the cell should be white.
                const QColor expected = sudokuX && OnADiagonal(kindCode, cell) ? kCyan : QColor(Qt::white);
                if (colours[cell] != expected)
                    return QString("after %1, cell %2 is %3").arg(after).arg(cell).arg(colours[cell].name());
            }
            return QString();
        };
        on.Make("SudokuXOption");
        QCOMPARE(expectShading(true, "Sudoku X"), QString());
        // The notepad is shown and then hidden again, so the following steps see the plain grid.
        Child<QPushButton>(*on.screen, "NotepadLabel").click();
        QCOMPARE(expectShading(true, "showing the notepad"), QString());
        Child<QPushButton>(*on.screen, "NotepadLabel").click();
        // The queued answer is taken by the fake file dialog during Save. It has no extension, and
        // the save adds the kind's own, as saveThenOpenRestoresEntriesHintOrderAndMode shows.
        on.files->answers << on.folder.filePath("x");
        QVERIFY(on.screen->Save());

        on.Make("EasyOption");
        QCOMPARE(expectShading(false, "a plain puzzle"), QString());
        Child<QPushButton>(*on.screen, "NotepadLabel").click();
        QCOMPARE(expectShading(false, "a plain puzzle's notepad"), QString());

        // The path gets the kind's extension so that Open finds the Sudoku X file saved above.
        on.files->answers << on.folder.filePath("x") + ToQString(VariantOf(kindCode)->fileExtension);
        // WhenModal handles the next modal dialog; here the question shown before opening is
        // answered No.
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
        on.screen->Open();
        Settle();
        QCOMPARE(expectShading(true, "opening a Sudoku X"), QString());
        // One entry is typed so that Restart has something to undo. The shading must survive the
        // restart that follows.
        on.type(on.openCells().front(), "1");
        on.action("Restart").trigger();
        Settle();
        QCOMPARE(expectShading(true, "Restart"), QString());

        // The name "x" now exists with its extension, so the overwrite question appears and is
        // answered Yes.
        on.files->answers << on.folder.filePath("x");
        WhenModal([](QWidget& exists) { Child<QPushButton>(exists, "YesButton").click(); });
        QVERIFY(on.screen->Save());
        // A blank grid starts unshaded until the Sudoku X question is answered.
        on.Make("BlankGridOption");
        QCOMPARE(expectShading(false, "a blank grid"), QString());
        Child<QPushButton>(*on.screen, "XorNotYes").click();
        QCOMPARE(expectShading(true, "Sudoku X ? Yes"), QString());
        // Cancelling the entry after answering Yes is expected to keep the diagonals shaded.
        Child<QPushButton>(*on.screen, "EntryCancel").click();
        QCOMPARE(expectShading(true, "Cancel"), QString());
        // A fresh blank grid is started so the No answer is tested from the start.
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotNo").click();
        QCOMPARE(expectShading(false, "Sudoku X ? No"), QString());
    }

    // The grid's frame is as wide on every side and all along, with nothing
    // of a cell line or a box showing through it.
    void theBoardDrawsItsFrameOnceAtItsWidth_data() {
        QTest::addColumn<int>("kindCode");
        for (int kind : {4, 6, 9, 12, 16}) QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }
    void theBoardDrawsItsFrameOnceAtItsWidth() {
        QFETCH(int, kindCode);
        OnScreen on(kindCode);
        on.Make("EasyOption");
        GridBoard& board = on.board();
        const QImage image = board.grab().toImage();
        // The grid spans from the top-left of cell 0 to the bottom-right of the last cell. The
        // frame pixels inside this rectangle are what the runs measure.
        const QRect grid(board.cellRect(0).topLeft(), board.cellRect(board.cells() - 1).bottomRight());
        // This counts consecutive dark pixels (grey below 100) from (x, y), stepping by (dx, dy).
        // It stops at the first light pixel or at the grid's edge.
        const auto run = [&](int x, int y, int dx, int dy) {
            int dark = 0;
            while (grid.contains(x, y) && qGray(image.pixel(x, y)) < 100) {
                ++dark;
                x += dx;
                y += dy;
            }
            return dark;
        };
        const int cell = board.cellRect(0).width();
        // The frame width is measured going down from the middle of the first cell's top edge,
        // where no cell line or box border meets the frame.
        const int frame = run(grid.left() + cell / 2, grid.top(), 0, 1);
        // The frame must be at least 3 pixels thick; anything thinner fails here before the sides
        // are compared.
        QVERIFY(frame >= 3);
        // The corners are skipped, where one side's run would continue into the crossing side of
        // the frame. For example, with a grid 300 pixels wide and a 4-pixel frame, along runs from
        // 4 to 295.
        for (int along = frame; along < grid.width() - frame; ++along) {
            // The same offset is used for x and y, and the loop is bounded by the width, so the
            // grid is taken to be square.
            const int x = grid.left() + along, y = grid.top() + along;
            // The four runs are: from the top going down, from the bottom going up, from the left
            // going right and from the right going left.
            const int sides[] = {run(x, grid.top(), 0, 1), run(x, grid.bottom(), 0, -1), run(grid.left(), y, 1, 0),
                                 run(grid.right(), y, -1, 0)};
            // With cells 40 pixels wide and a 4-pixel frame, a run of 4 passes and a run of 21
            // passes. A run of 5 to 20 fails, because it reads as a thicker or doubled frame
            // rather than a border crossing the frame.
            for (int side : sides)  // a box border running into the frame goes on far
                QVERIFY2(side == frame || side > cell / 2,
                         qPrintable(QString("%1 px at %2 along, against %3").arg(side).arg(along).arg(frame)));
        }
    }

    // The cell typing goes to stands out from white, from the diagonals'
    // cyan, and keeps a red wrong entry readable.
    void theCurrentCellIsMarked() {
        OnScreen on(9);
        on.Make("SudokuXOption");
        QApplication::setActiveWindow(on.screen);  // focus events need an active window
        QVERIFY(QTest::qWaitForWindowActive(on.screen));
        const std::vector<int> open = on.openCells();
        int plain = -1, diagonal = -1;
        // Walking the open cells keeps the last one off the diagonals in plain and the last one on
        // a diagonal in diagonal. The conditional expression chooses which variable is assigned.
        for (int cell : open) (OnADiagonal(9, cell) ? diagonal : plain) = cell;
        // Both kinds of cell are needed for the comparisons below; a puzzle without them could not
        // test the mark.
        QVERIFY(plain >= 0 && diagonal >= 0);
        for (int cell : {plain, diagonal}) {
            const QColor before = CellColours(on.board())[cell];
            on.entry(cell).setFocus();
            const QColor marked = CellColours(on.board())[cell];
            // The mark must differ from the cell's unmarked colour and must be neither cyan nor
            // white, so it stands out on both kinds of cell.
            QVERIFY2(marked != before && marked != kCyan && marked != QColor(Qt::white), qPrintable(marked.name()));
            QCOMPARE(on.board().currentCell(), cell);
        }
        // value % 9 + 1 is always a different symbol from the solution's: 9 becomes 1 and 4
        // becomes 5. This makes the entry wrong.
        on.type(plain, QString::number(on.puzzle().gridValues[plain] % 9 + 1));
        on.screen->Check();  // the entry turns red, the focus leaves the grid
        const QColor left = CellColours(on.board())[plain];
        // Once focus has left, the plain cell is back to white, so the mark lasts only while the
        // cell is current.
        QCOMPARE(left, QColor(Qt::white));
        on.entry(plain).setFocus();
        const QColor marked = CellColours(on.board())[plain];
        // Wrong entries are drawn in this exact red; other tests compare against the same value.
        const QColor red = on.entry(plain).palette().color(QPalette::Text);
        QCOMPARE(red, QColor(220, 0, 0));
        // Red on the mark keeps a contrast a reader can see.
        QVERIFY(std::abs(marked.lightness() - red.lightness()) > 80);
        // The diagonal cell is no longer current and has gone back to cyan.
        QCOMPARE(CellColours(on.board())[diagonal], kCyan);
    }

    void cancellingTheQuestionsLeavesThePuzzle() {
        OnScreen on(9);
        on.Make("EasyOption");
        const int cell = on.openCells().front();
        on.type(cell, "5");
        // A snapshot of the puzzle is taken to compare after both cancelled attempts.
        const EngineState before = on.puzzle();
        // Cancelling the question before a new puzzle must leave everything as it was.
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "CancelButton").click(); });
        on.screen->MakePuzzle();
        Settle();
        QCOMPARE(on.entry(cell).text(), QString("5"));
        // The inner handler is registered only while the question is up, so it catches the options
        // dialog that follows No, and cancels it.
        WhenModal([](QWidget& query) {
            WhenModal([](QWidget& options) { Child<QPushButton>(options, "CancelButton").click(); });
            Child<QPushButton>(query, "NoButton").click();
        });
        on.screen->MakePuzzle();
        Settle();
        QCOMPARE(on.entry(cell).text(), QString("5"));
        // Comparing the solution proves no new puzzle replaced the old one.
        QVERIFY(on.puzzle().gridValues == before.gridValues);
        QVERIFY(on.program->State().puzzleInProgress);
    }

    void keysTypeTheKindsSymbolsOnly_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Each row gives a symbol mode, the keys typed into one open cell and the text expected.
        // An empty expectation means every key was refused.
        QTest::newRow("9 numbers") << 9 << "NumbersOption" << "5" << "5";
        QTest::newRow("9 letters, lower case") << 9 << "LettersOption" << "a" << "A";
        QTest::newRow("9 numbers refuse 0") << 9 << "NumbersOption" << "0" << "";
        QTest::newRow("9 letters refuse J") << 9 << "LettersOption" << "J" << "";
        QTest::newRow("9 one symbol a cell") << 9 << "NumbersOption" << "57" << "5";
        QTest::newRow("4 refuses 5") << 4 << "NumbersOption" << "5" << "";
        QTest::newRow("12 two digits") << 12 << "NumbersOption" << "12" << "12";
        // The 1 is kept because 13 is beyond twelve symbols, so the 3 is refused.
        QTest::newRow("12 no thirteen") << 12 << "NumbersOption" << "13" << "1";
        QTest::newRow("16 mixed g") << 16 << "MixedOption" << "g" << "G";
        QTest::newRow("16 letters p") << 16 << "LettersOption" << "p" << "P";
    }
    void keysTypeTheKindsSymbolsOnly() {
        QFETCH(int, kindCode);
        QFETCH(QString, mode);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        OnScreen on(kindCode);
        // Make takes the level option and, optionally, the symbol mode option.
        on.Make("EasyOption", qPrintable(mode));
        const int cell = on.openCells().front();
        on.type(cell, keys);
        QCOMPARE(on.entry(cell).text(), shown);
    }

    void backspaceDropsTheLastMoveExceptOnTheClassicGrid_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<bool>("drops");
        QTest::newRow("4") << 4 << true;
        QTest::newRow("9") << 9 << false;
        QTest::newRow("12") << 12 << true;
    }
    void backspaceDropsTheLastMoveExceptOnTheClassicGrid() {
        QFETCH(int, kindCode);
        QFETCH(bool, drops);
        OnScreen on(kindCode);
        on.Make("EasyOption");
        const int cell = on.openCells().front();
        on.type(cell, "1");
        // After one move, the most recent undo entry is that cell.
        QCOMPARE(on.screen->Undo().First(), cell);
        // Backspace empties the cell on every kind. Only the rows with drops true also remove the
        // move from the undo list.
        QTest::keyClick(&on.entry(cell), Qt::Key_Backspace);
        Settle();
        QVERIFY(on.entry(cell).text().isEmpty());
        QCOMPARE(on.screen->Undo().IsEmpty(), drops);
    }

    void arrowsSkipGivens() {
        OnScreen on(9);
        on.Make("EasyOption");
        const std::vector<int> open = on.openCells();
        on.entry(open[0]).setFocus();
        QTest::keyClick(&on.entry(open[0]), Qt::Key_Right);
        // Focus goes to the next open cell in the order openCells lists them, passing over any
        // given between the two.
        QCOMPARE(on.screen->focusWidget(), &on.entry(open[1]));
    }

    void aFullWrongGridIsCheckedThenAnnouncedOnceRight() {
        OnScreen on(4);
        on.Make("EasyOption");
        // On the 4 by 4 grid, every open cell except the last is filled with the solution. The
        // last cell then completes the grid.
        std::vector<int> open = on.openCells();
        const int last = open.back();
        open.pop_back();
        on.fillSolution(open, 4);
        // For example, a solution of 4 gives 1 and a solution of 2 gives 3, so the entry is always
        // wrong.
        const int wrong = on.puzzle().gridValues[last] % 4 + 1;
        // The sound log is cleared so that only the sounds of the last entry are compared.
        on.sound.played.clear();
        on.type(last, QString::number(wrong));
        // A full grid is checked at once: one wrong entry plays only the error sound and turns
        // that entry red.
        QCOMPARE(on.sound.played, QStringList{"error"});
        QCOMPARE(on.entry(last).palette().color(QPalette::Text), QColor(220, 0, 0));
        bool finishedShown = false;
        // The handler records whether the dialog that appeared was the Finished one, and closes
        // it.
        WhenModal([&](QWidget& finished) {
            finishedShown = finished.objectName() == "Finished";
            Child<QPushButton>(finished, "OKButton").click();
        });
        QTest::keyClick(&on.entry(last), Qt::Key_Backspace);
        on.type(last, QString::number(on.puzzle().gridValues[last]));
        QVERIFY(finishedShown);
        QVERIFY(on.sound.played.contains("success"));
        // After the puzzle is finished, Check and Hint are both greyed out.
        QVERIFY(!on.button("Check").isEnabled());
        QVERIFY(!on.button("Hint").isEnabled());
    }

    void checkWithRightEntriesRingsTheBell() {
        OnScreen on(9);
        on.Make("EasyOption");
        const std::vector<int> open = on.openCells();
        // Two correct entries are typed, with the grid still far from full.
        on.fillSolution({open[0], open[1]}, 9);
        on.sound.played.clear();
        on.screen->Check();
        // A check that finds only right entries plays the dingdong and nothing else.
        QCOMPARE(on.sound.played, QStringList{"dingdong"});
    }

    void hintSkipsFilledCellsAndEscStopsIt() {
        OnScreen on(9);
        on.Make("EasyOption");
        // Hints are enabled through the menu action before the Hint button is used.
        on.action("Allow Hints").trigger();
        QVERIFY(on.button("Hint").isVisible() && on.button("Hint").isEnabled());
        // solveOrder is counted from 1, the same way as the loop over steps in
        // aUniquePuzzleBeyondTheEngineIsSolvedBySearchAndPlayed. These are the cells of steps one
        // and two.
        const int first = on.puzzle().solveOrder[1], second = on.puzzle().solveOrder[2];
        // The step-one cell is filled, so the hint must go on to step two.
        on.fillSolution({first}, 9);
        on.screen->Hint();
        QCOMPARE(on.entry(second).text(), SymbolOf(9, SymbolMode::Numbers, on.puzzle().gridValues[second]));
        on.screen->Hint();  // a second press while blinking does nothing
        on.screen->setFocus();
        // Escape stops the blinking hint and empties the cell at once.
        QTest::keyClick(on.screen, Qt::Key_Escape);
        QVERIFY(on.entry(second).text().isEmpty());
        // Waiting after Escape shows that no pending blink brings the value back.
        Settle();
        QVERIFY(on.entry(second).text().isEmpty());
        QCOMPARE(on.screen->Undo().First(), first);  // a hint is no move
    }

    void aHintNeverFillsTheLastCellForThePlayer() {
        OnScreen on(4);
        on.Make("EasyOption");
        on.action("Allow Hints").trigger();
        std::vector<int> open = on.openCells();
        // All cells but the last are filled correctly. A hint would then show the value that
        // completes the grid.
        open.pop_back();
        on.fillSolution(open, 4);
        on.sound.played.clear();
        on.screen->Hint();
        Settle();
        // The existing message already states what the empty sound log proves here.
        QVERIFY2(on.sound.played.isEmpty(), "the blinking value is not checked as the player's");
    }

    void aHintWithNoOpenCellLeavesTheEntriesAlone() {
        OnScreen on(4);
        on.Make("EasyOption");
        on.action("Allow Hints").trigger();
        on.screen->Hint();  // the first hint cell, which the player then fills
        Settle();
        // solveOrder[1] is the cell the first hint showed.
        const int hinted = on.puzzle().solveOrder[1];
        std::vector<int> open = on.openCells();
        // The hinted cell is taken out of the list so that it is filled on its own below.
        std::erase(open, hinted);
        const int last = open.back();
        open.pop_back();
        on.fillSolution(open, 4);
        on.fillSolution({hinted}, 4);
        // The last cell gets a wrong value, so the grid is full but not finished.
        const QString wrong = QString::number(on.puzzle().gridValues[last] % 4 + 1);
        on.type(last, wrong);  // full, one entry wrong: no completion
        const QString kept = on.entry(hinted).text();
        QVERIFY(!kept.isEmpty());
        // A hint with no empty cell must not overwrite any entry, neither the kept one nor the
        // wrong one.
        on.screen->Hint();
        Settle();
        QCOMPARE(on.entry(hinted).text(), kept);
        QCOMPARE(on.entry(last).text(), wrong);
    }

    void notepadShowsTypesUpdatesAndHides() {
        OnScreen on(9);
        on.Make("EasyOption");
        // Notepad updates are enabled through the menu action so the Update button can be used.
        on.action("Allow Notepad Updates").trigger();
        const std::vector<int> open = on.openCells();
        on.fillSolution({open[0]}, 9);
        QPushButton& notepadLabel = on.button("NotepadLabel");
        notepadLabel.click();
        QCOMPARE(notepadLabel.text(), QString("Hide notepad"));
        QPlainTextEdit& marks = *on.board().notepad(open[1]);
        QVERIFY(marks.isVisible());
        // A fresh notepad lists every symbol of the classic grid.
        QCOMPARE(marks.toPlainText(), QString("123456789"));
        QVERIFY2(!on.board().notepad(open[0])->isVisible(), "a filled cell has no notepad");
        QVERIFY(on.button("UpdateNotepad").isEnabled());
        on.button("UpdateNotepad").click();
        const int value = on.puzzle().gridValues[open[1]];
        // The true value is never struck by an update, whatever else is removed.
        QVERIFY(marks.toPlainText().contains(QString::number(value)));
        QVERIFY2(marks.toPlainText().size() < 9, "the update strikes what the grid rules out");
        notepadLabel.click();
        QVERIFY(!marks.isVisible());
        // After the notepad is hidden, Hint is enabled again whenever hints are allowed.
        QVERIFY(on.button("Hint").isEnabled() || !on.program->State().allowHints);
    }

    // On the large grids every mark has a place of its own, four rows of four
    // or of three, in the largest size the cell allows; the text stays as it
    // was typed.
    void largeGridMarksStandInAGrid_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("mode");
        QTest::newRow("12 numbers") << 12 << "NumbersOption";
        QTest::newRow("12 letters") << 12 << "LettersOption";
        QTest::newRow("16 numbers") << 16 << "NumbersOption";
        QTest::newRow("16 mixed") << 16 << "MixedOption";
    }
    void largeGridMarksStandInAGrid() {
        QFETCH(int, kindCode);
        QFETCH(QString, mode);
        OnScreen on(kindCode);
        on.Make("EasyOption", qPrintable(mode));
        on.button("NotepadLabel").click();
        const int cell = on.openCells().front();
        QPlainTextEdit& marks = *on.board().notepad(cell);
        QVERIFY(marks.isVisible());
        // Twelve marks stand in 3 columns by 4 rows, and sixteen in 4 by 4.
        const int columns = kindCode == 16 ? 4 : 3, rows = 4;
        // Per place of the grid: its dark pixels, and how wide and tall
        // their ink stands as a share of the place.
        struct Ink {
            int dark = 0;
            double width = 0, height = 0;
        };
        // The lambda grabs the notepad's image and measures the ink in each place. The area is
        // trimmed by one pixel on each side to leave out the widget's border.
        const auto inkByPlace = [&] {
            const QImage image = marks.grab().toImage();
            const QRectF area = QRectF(image.rect()).adjusted(1, 1, -1, -1);
            std::vector<Ink> ink;
            for (int place = 0; place < columns * rows; ++place) {
                // A place's column is place % columns and its row is place / columns. For example,
                // with 12 marks, place 7 is column 1, row 2.
                const QRectF rect(area.left() + place % columns * area.width() / columns,
                                  area.top() + place / columns * area.height() / rows, area.width() / columns,
                                  area.height() / rows);
                QRect bounds;
                Ink found;
                // Rounding inward keeps each scan inside its own place, so ink from a neighbouring
                // place is never counted.
                for (int y = qCeil(rect.top()); y < qFloor(rect.bottom()); ++y)
                    for (int x = qCeil(rect.left()); x < qFloor(rect.right()); ++x)
                        if (qGray(image.pixel(x, y)) < 200) {
                            ++found.dark;
                            // The bounds grow to the smallest rectangle holding every dark pixel
                            // found. With no ink they stay empty, giving a width and height of 0.
                            bounds |= QRect(x, y, 1, 1);
                        }
                found.width = bounds.width() / rect.width();
                found.height = bounds.height() / rect.height();
                ink.push_back(found);
            }
            return ink;
        };
        const std::vector<Ink> full = inkByPlace();
        double widest = 0, tallest = 0;
        for (int place = 0; place < kindCode; ++place) {
            QVERIFY2(full[place].dark > 0, qPrintable(QString("no mark in place %1").arg(place + 1)));
            widest = std::max(widest, full[place].width);
            tallest = std::max(tallest, full[place].height);
        }
        // As large as fits: the widest mark fills most of its place's width,
        // or the marks most of its height.
        QVERIFY2(widest >= 0.55 || tallest >= 0.45, qPrintable(QString("%1 wide, %2 high").arg(widest).arg(tallest)));
        // This is the kind's highest symbol in the current mode, for example 16 or its letter
        // form.
        const QString last = SymbolOf(kindCode, on.program->State().symbolMode, kindCode);
        // When the last symbol is typed alone, it must land in the last place, not in the first.
        marks.setPlainText(last + " ");
        const std::vector<Ink> alone = inkByPlace();
        // Only the last place has ink; every other place is blank.
        for (int place = 0; place < kindCode; ++place) QCOMPARE(alone[place].dark > 0, place == kindCode - 1);
        // The text is kept as typed, trailing space included, so the layout changes only how marks
        // are drawn.
        QCOMPARE(marks.toPlainText(), last + " ");
    }

    void ctrlTOpensAndClosesTheProgressChart() {
        OnScreen on(9);
        on.Make("EasyOption");
        QWidget& chart = Child<QWidget>(*on.screen, "ProgressChart");
        on.screen->setFocus();
        // The same Ctrl+T shortcut opens the chart here and closes it below.
        QTest::keyClick(on.screen, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(chart.isVisible());
        int givens = 0;
        // Every non-zero flag counts as a given. On a fresh puzzle, the Filled label equals that
        // count.
        for (int cell = 0; cell < on.cells(); ++cell) givens += on.puzzle().givenFlags[cell] != 0;
        QCOMPARE(Child<QLabel>(*on.screen, "Filled").text(), QString("Filled: %1").arg(givens));
        QTest::keyClick(on.screen, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!chart.isVisible());
    }

    void twentyUndosOfTwentyOneMoves() {
        OnScreen on(9);
        on.Make("EasyOption");
        const std::vector<int> open = on.openCells();
        // Twenty-one moves are needed to show the undo list's limit.
        QVERIFY(open.size() >= 21);
        const std::vector<int> moves(open.begin(), open.begin() + 21);
        on.fillSolution(moves, 9);
        // The 21st move is undone first and the 2nd move last.
        for (int i = 0; i < 20; ++i) on.action("Undo").trigger();
        Settle();
        QVERIFY2(!on.entry(moves[0]).text().isEmpty(), "the first move fell off the list");
        // Every move after the first was undone.
        for (int i = 1; i < 21; ++i) QVERIFY(on.entry(moves[i]).text().isEmpty());
        // With the oldest move gone from the list, Undo has nothing left and is greyed out.
        QVERIFY(!on.action("Undo").isEnabled());
    }

    void restartLeavesOnlyTheGivens() {
        OnScreen on(9);
        on.Make("EasyOption");
        const std::vector<int> open = on.openCells();
        // A wrong value goes into the first open cell, as in theCurrentCellIsMarked, and Check
        // marks it.
        on.type(open[0], QString::number(on.puzzle().gridValues[open[0]] % 9 + 1));
        on.screen->Check();
        QVERIFY(on.action("Restart").isEnabled());
        on.action("Restart").trigger();
        Settle();
        // Every open cell is emptied, including the wrong entry; the givens stay.
        for (int cell : open) QVERIFY(on.entry(cell).text().isEmpty());
        // Restart also hides the notepad, since the label offers to show it again.
        QCOMPARE(Child<QPushButton>(*on.screen, "NotepadLabel").text(), QString("Show notepad"));
        // With no entries left, Restart is greyed out.
        QVERIFY(!on.action("Restart").isEnabled());
    }

    void blankGridNeedsNineteenNumbersOnTheClassicGrid() {
        OnScreen on(9);
        on.Make("BlankGridOption");
        // There are 81 characters, one per cell, where '0' is an empty cell.
        const QString easy = "080009040000500083053700000016200000000901000000008460000003670130005000020400030";
        std::vector<int> clues;
        // The indices of the clue cells are collected in grid order.
        for (int cell = 0; cell < 81; ++cell)
            if (easy[cell] != '0') clues.push_back(cell);
        Child<QPushButton>(*on.screen, "XorNotNo").click();
        // Only the first 18 clues are typed.
        for (int i = 0; i < 18; ++i) on.type(clues[i], easy.mid(clues[i], 1));
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // With 18 clues, no grade is shown and the puzzle is not taken.
        QVERIFY(!Child<QWidget>(*on.screen, "PuzzleGrade").isVisible());
        for (std::size_t i = 18; i < clues.size(); ++i) on.type(clues[i], easy.mid(clues[i], 1));
        on.sound.played.clear();
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // With every clue typed, the puzzle is graded and the grade is shown.
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), QString("Easy puzzle"));
        // An accepted puzzle plays no sound.
        QVERIFY(on.sound.played.isEmpty());
        Child<QPushButton>(*on.screen, "GradeOK").click();
        QVERIFY(on.button("MakePuzzle").isVisible());
        // Each typed clue becomes a given label on the board.
        QCOMPARE(on.board().given(clues[0])->text(), easy.mid(clues[0], 1));
    }

    void blankGridWithClashingNumbersIsNotPossibleUntilCorrected() {
        OnScreen on(6);
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotNo").click();
        // There are 36 characters for the 6 by 6 grid, where '0' is empty.
        const QString mini = "004010600000003601506400000002040300";
        for (int cell = 0; cell < 36; ++cell)
            if (mini[cell] != '0') on.type(cell, mini.mid(cell, 1));
        on.type(0, "4");  // a second 4 in row 0
        on.sound.played.clear();
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // A clash in the typed clues is reported as not possible, with the error sound.
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), QString("Not possible !"));
        QCOMPARE(on.sound.played, QStringList{"error"});
        Child<QPushButton>(*on.screen, "GradeOK").click();
        QCOMPARE(on.entry(0).text(), QString("4"));  // nothing typed is lost
        // Cell 0 is empty in the string, so Backspace removes only the added 4.
        QTest::keyClick(&on.entry(0), Qt::Key_Backspace);
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // Once corrected, the puzzle gets some other verdict and the game starts.
        QVERIFY(Child<QLabel>(*on.screen, "GradeText").text() != QString("Not possible !"));
        QVERIFY(on.program->State().puzzleInProgress);
    }

    // A Sudoku X puzzle with one solution that the engine cannot finish is
    // accepted all the same: solved by search, graded so, its hints the
    // engine's placements and then the other open cells, played to the end.
    void aUniquePuzzleBeyondTheEngineIsSolvedBySearchAndPlayed() {
        OnScreen on(9);
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotYes").click();
        const QString x = "906040000300000009010003008002100090000007000000400030500000600000200000008000100";
        std::vector<int> open;
        // Clues are typed and every empty cell is remembered in open.
        for (int cell = 0; cell < 81; ++cell)
            if (x[cell] != '0') on.type(cell, x.mid(cell, 1));
            else open.push_back(cell);
        on.sound.played.clear();
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // This grade names a puzzle that the engine's logic could not finish and that was solved
        // by search.
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), QString("Beyond logic: solved by search"));
        QVERIFY(on.sound.played.isEmpty());
        // The search's solution is the one checked against.
        QVERIFY(HousesAreValid(on.puzzle()));
        for (int cell = 0; cell < 81; ++cell) QVERIFY(on.puzzle().gridValues[cell] != 0);
        // Every open cell is one step of the solve order, so the step count equals the number of
        // open cells.
        QCOMPARE(on.puzzle().stepCount, static_cast<int>(open.size()));
        Child<QPushButton>(*on.screen, "GradeOK").click();
        QVERIFY(on.button("MakePuzzle").isVisible());
        // Saved and opened again like any puzzle, its whole order with it.
        const EngineState accepted = on.puzzle();
        on.files->answers << on.folder.filePath("beyond");
        QVERIFY(on.screen->Save());
        // The save added the .sd9 extension, so the full name is opened.
        on.files->answers << on.folder.filePath("beyond.sd9");
        on.screen->Open();
        Settle();
        QVERIFY(on.puzzle().gridValues == accepted.gridValues);
        // The whole solve order survives the file, not only the values.
        QVERIFY(on.puzzle().solveOrder == accepted.solveOrder);
        on.action("Allow Hints").trigger();
        // Each hint shows the next cell of the order; the player copies it.
        bool finishedShown = false;
        WhenModal([&](QWidget& finished) {
            finishedShown = finished.objectName() == "Finished";
            Child<QPushButton>(finished, "OKButton").click();
        });
        // Steps run from 1 to stepCount, covering every open cell once.
        for (int step = 1; step <= on.puzzle().stepCount; ++step) {
            const int cell = on.puzzle().solveOrder[step];
            const QString value = QString::number(on.puzzle().gridValues[cell]);
            // Each hint shows the value in the step's cell. Settle lets the blink end, and then
            // the player types the same value.
            on.screen->Hint();
            QCOMPARE(on.entry(cell).text(), value);
            Settle();
            on.type(cell, value);
        }
        // Copying every hint finishes the puzzle with the Finished dialog and the success sound.
        QVERIFY(finishedShown);
        QVERIFY(on.sound.played.contains("success"));
    }

    // The verdict when the engine cannot finish: several solutions or none
    // are told apart; either way the entries stay for correcting.
    void anUnfinishedTypedPuzzleIsToldWhyItIsRefused_data() {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("message");
        // Each row gives an 81-character puzzle, with '0' for empty cells, and the exact verdict
        // expected.
        QTest::newRow("two solutions") << "009000000000000050006900008000016005000008000005000020000590000450000800960007500"
                                       << "More than one solution !";
        QTest::newRow("a clash") << "550070000600195000098000060800060003400803001700020006060000280000419005000080079"
                                 << "Not possible !";
    }
    void anUnfinishedTypedPuzzleIsToldWhyItIsRefused() {
        QFETCH(QString, puzzle);
        QFETCH(QString, message);
        OnScreen on(9);
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotNo").click();
        for (int cell = 0; cell < 81; ++cell)
            if (puzzle[cell] != '0') on.type(cell, puzzle.mid(cell, 1));
        on.sound.played.clear();
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), message);
        QCOMPARE(on.sound.played, QStringList{"error"});
        // A refused puzzle is not in progress.
        QVERIFY(!on.program->State().puzzleInProgress);
        Child<QPushButton>(*on.screen, "GradeOK").click();
        // The entry panel stays open so the clues can be corrected.
        QVERIFY(Child<QWidget>(*on.screen, "EntryPanel").isVisible());
        // The first digit in the string marks a typed cell; its entry still shows that digit.
        const int typed = static_cast<int>(puzzle.indexOf(QRegularExpression("[1-9]")));
        QCOMPARE(on.entry(typed).text(), puzzle.mid(typed, 1));
    }

    void typingTheLastCellOfABlankGridChecksNothing() {
        OnScreen on(4);
        on.Make("BlankGridOption");
        // This is a 4 by 4 grid with all 16 cells given as digits.
        const QString full = "1234341221434321";
        on.sound.played.clear();
        for (int cell = 0; cell < 16; ++cell) on.type(cell, full.mid(cell, 1));
        // While a grid is being typed in, no entry is checked, even when the grid is full: nothing
        // turns red and no sound plays.
        for (int cell = 0; cell < 16; ++cell)
            QVERIFY(on.entry(cell).palette().color(QPalette::Text) != QColor(220, 0, 0));
        QVERIFY(on.sound.played.isEmpty());
    }

    void sudokuXAnswerMakesTheDiagonalsHouses() {
        OnScreen on(9);
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotYes").click();
        const QString x = "600000847800046300002050000709000020020780039004600000500000000000100000000090003";
        for (int cell = 0; cell < 81; ++cell)
            if (x[cell] != '0') on.type(cell, x.mid(cell, 1));
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // The typed puzzle is accepted, not refused.
        QVERIFY(Child<QLabel>(*on.screen, "GradeText").text() != QString("Not possible !"));
        // Answering Yes marks the accepted puzzle as Sudoku X.
        QVERIFY(on.puzzle().sudokuX);
        Child<QPushButton>(*on.screen, "GradeOK").click();
        on.action("Allow Hints").trigger();
        on.screen->Hint();
        // The first hint's cell is step 1 of the typed puzzle's order.
        const int first = on.puzzle().solveOrder[1];
        QVERIFY2(!on.entry(first).text().isEmpty(), "hints follow the typed puzzle's solve order");
    }

    void cancelLeavesAnEmptyGridAndMakePuzzleReady() {
        OnScreen on(12);
        on.Make("BlankGridOption");
        // Cell 0 is typed in on the 12-symbol blank grid before cancelling.
        on.type(0, "5");
        Child<QPushButton>(*on.screen, "EntryCancel").click();
        QVERIFY(on.entry(0).text().isEmpty());
        // After Cancel the typed value is gone, Make Puzzle is back and enabled, and the entry
        // panel is hidden.
        QVERIFY(on.button("MakePuzzle").isVisible() && on.button("MakePuzzle").isEnabled());
        QVERIFY(!Child<QWidget>(*on.screen, "EntryPanel").isVisible());
    }

    void saveThenOpenRestoresEntriesHintOrderAndMode() {
        OnScreen on(9);
        on.Make("EasyOption", "LettersOption");
        const std::vector<int> open = on.openCells();
        // A correct letter is typed so that the entry's text is checked after reopening.
        on.type(open[0], SymbolOf(9, SymbolMode::Letters, on.puzzle().gridValues[open[0]]));
        const EngineState made = on.puzzle();
        on.files->answers << on.folder.filePath("game");
        QVERIFY(on.screen->Save());
        QVERIFY(QFile::exists(on.folder.filePath("game.sd9")));
        // The save dialog's description is the extension alone, with a leading space.
        QCOMPARE(on.files->asked.back().description, QString(" (*.sd9)"));
        // Saving moves the remembered puzzle folder to the folder used, with a trailing slash.
        QCOMPARE(on.program->State().puzzleFolder, on.folder.path() + "/");

        on.Make("EasyOption", "NumbersOption");  // saved: no question asked
        // Proves a different puzzle is on screen before opening.
        QVERIFY(on.puzzle().gridValues != made.gridValues);
        on.files->answers << on.folder.filePath("game.sd9");
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
        on.screen->Open();
        Settle();
        // The open dialog's description carries the program's name.
        QCOMPARE(on.files->asked.back().description, QString("Gridmoor (*.sd9)"));
        QVERIFY(on.puzzle().gridValues == made.gridValues);
        QVERIFY(on.puzzle().solveOrder == made.solveOrder);
        // The symbol mode comes from the file, replacing the Numbers mode chosen just before.
        QCOMPARE(on.program->State().symbolMode, SymbolMode::Letters);
        QCOMPARE(on.entry(open[0]).text(), SymbolOf(9, SymbolMode::Letters, made.gridValues[open[0]]));
        // After opening, Save is enabled.
        QVERIFY(on.action("Save").isEnabled());
    }

    // Puzzles made in turn on one screen, each with fewer steps than the
    // first: every saved file opens again with its own puzzle and order.
    void everyFileSavedAfterOtherPuzzlesOpensAgain_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QStringList>("levels");
        // In every row the Easy level comes before "typed", because the typed round reuses the
        // Easy puzzle's givens.
        QTest::newRow("4") << 4 << QStringList{"ModerateOption", "EasyOption", "typed"};
        QTest::newRow("6") << 6 << QStringList{"DifficultOption", "EasyOption", "SudokuXOption", "typed"};
        QTest::newRow("9") << 9 << QStringList{"DifficultOption", "SudokuXOption", "EasyOption", "typed"};
        QTest::newRow("12") << 12 << QStringList{"DifficultOption", "EasyOption", "typed"};
        QTest::newRow("16") << 16 << QStringList{"EasyOption", "DifficultOption", "typed"};
    }
    void everyFileSavedAfterOtherPuzzlesOpensAgain() {
        QFETCH(int, kindCode);
        QFETCH(QStringList, levels);
        OnScreen on(kindCode);
        const QString extension = ToQString(VariantOf(kindCode)->fileExtension);
        QStringList givens;  // the Easy puzzle's, typed in again
        for (int round = 0; round < levels.size(); ++round) {
            if (levels[round] == "typed") {
                on.Make("BlankGridOption");
                // The Sudoku X question is answered only where its button is shown. The
                // if-initialiser also covers a screen without that button.
                if (QPushButton* no = on.screen->findChild<QPushButton*>("XorNotNo"); no && no->isVisible())
                    no->click();
                for (int cell = 0; cell < on.cells(); ++cell)
                    if (!givens[cell].isEmpty()) on.type(cell, givens[cell]);
                Child<QPushButton>(*on.screen, "EntryFinished").click();
                Settle();
                QVERIFY(on.program->State().puzzleInProgress);
                Child<QPushButton>(*on.screen, "GradeOK").click();
            } else {
                // Level options are passed to Make by name.
                on.Make(qPrintable(levels[round]));
            }
            if (levels[round] == "EasyOption") {
                givens.clear();
                // For each cell, the given's number symbol is recorded, or an empty string for an
                // open cell.
                for (int cell = 0; cell < on.cells(); ++cell)
                    givens << (on.puzzle().givenFlags[cell] ? SymbolOf(kindCode, SymbolMode::Numbers,
                                                                        on.puzzle().gridValues[cell])
                                                            : QString());
            }
            const EngineState made = on.puzzle();
            // Each round is saved under its own file name with the kind's extension.
            const QString path = on.folder.filePath(QString("round%1").arg(round)) + extension;
            on.files->answers << path;
            QVERIFY(on.screen->Save());
            // The file is read back with the program's own loader, and the loader's message is
            // shown if it refuses.
            const PuzzleFileReading read = LoadPuzzleFile(path.toStdString(), kindCode);
            QVERIFY2(read.puzzle.has_value(), qPrintable(ToQString(PuzzleFileMessage(read.error, kindCode))));
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = saved.readAll().split('\n');
            // simplified removes the surrounding spaces and any carriage return, and then the
            // entries are split on single spaces.
            const QList<QByteArray> order = lines[lines.size() - 2].simplified().split(' ');  // the line before the entries
            // The number of order entries in the file is fixed per kind by SolveOrderInFile,
            // whatever the puzzle's step count.
            QCOMPARE(order.size(), SolveOrderInFile(kindCode));
            // Slots beyond the step count are written as "0". For example, with 50 steps and 60
            // slots, slots 51 to 60 are zero.
            for (int step = made.stepCount + 1; step <= order.size(); ++step)
                QCOMPARE(order[step - 1], QByteArray("0"));

            on.Make("EasyOption");  // something else on the screen
            on.files->answers << path;
            // Any question before opening is answered No.
            WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
            on.screen->Open();
            Settle();
            QVERIFY(on.puzzle().gridValues == made.gridValues);
            QVERIFY(on.puzzle().givenFlags == made.givenFlags);
            QCOMPARE(on.puzzle().stepCount, made.stepCount);
            // Only the real steps are compared, since the zero padding is not part of the order.
            for (int step = 1; step <= made.stepCount; ++step)
                QCOMPARE(on.puzzle().solveOrder[step], made.solveOrder[step]);
        }
    }

    // The program's own puzzle folder is made and offered first, and again
    // when the folder last used is not there any more.
    void theDialogsOfferThePuzzleFolder() {
        OnScreen on(9);
        const QString own = on.program->State().puzzleFolder;
        // The program's own folder name ends in "Gridmoor Puzzles" with a trailing slash.
        QVERIFY(own.endsWith("/Gridmoor Puzzles/"));
        // The folder does not exist yet when the screen starts.
        QVERIFY(!QDir(own).exists());
        on.Make("EasyOption");
        QVERIFY(!on.screen->Save());  // the dialog is cancelled
        QCOMPARE(on.files->asked.back().folder, own);
        // Offering the folder creates it, even though the save was cancelled.
        QVERIFY(QDir(own).exists());

        const QString gone = on.folder.filePath("gone") + "/";
        QDir().mkpath(gone);
        // This is a folder other than the program's own, to be remembered after a save into it.
        on.files->answers << gone + "game";
        QVERIFY(on.screen->Save());
        on.screen->Open();
        // Open offers the folder last saved to.
        QCOMPARE(on.files->asked.back().folder, gone);

        QDir(gone).removeRecursively();
        on.screen->Open();
        // Once that folder is removed, the dialogs fall back to the program's own folder.
        QCOMPARE(on.files->asked.back().folder, own);
        // The missing folder is not created again.
        QVERIFY(!QDir(gone).exists());
    }

    void fileExistsNoThenCancelSavesNothing() {
        OnScreen on(6);
        on.Make("EasyOption");
        on.files->answers << on.folder.filePath("game");
        QVERIFY(on.screen->Save());
        QFile saved(on.folder.filePath("game.sd6"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        on.type(on.openCells().front(), "1");
        // Two answers are queued: the existing file, then an empty string that cancels the file
        // dialog.
        on.files->answers << on.folder.filePath("game.sd6") << QString();
        // No to overwriting sends the save back to the file dialog, which takes the empty answer.
        WhenModal([](QWidget& exists) { Child<QPushButton>(exists, "NoButton").click(); });
        QVERIFY(!on.screen->Save());
        QCOMPARE(on.files->answers.size(), 0);  // the dialog came back after No
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The existing file's bytes are unchanged.
        QCOMPARE(saved.readAll(), before);
    }

    void aSaveTouchesNoOtherFileAndAFailedOneKeepsTheOld() {
        OnScreen on(9);
        on.Make("EasyOption");
        const QString path = on.folder.filePath("game.sd9");
        // A file named like the save plus ".saving" belongs to someone else.
        QFile neighbour(path + ".saving");
        QVERIFY(neighbour.open(QIODevice::WriteOnly));
        neighbour.write("someone's file");
        neighbour.close();
        on.files->answers << on.folder.filePath("game");
        QVERIFY(on.screen->Save());
        QVERIFY(neighbour.open(QIODevice::ReadOnly));
        // A successful save leaves the neighbouring file's content untouched.
        QCOMPARE(neighbour.readAll(), QByteArray("someone's file"));
        neighbour.close();

        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        on.type(on.openCells().front(), "1");
        on.files->answers << path;
        QString message;
        WhenModal([&](QWidget& exists) {
            // The inner handler catches the message box that follows Yes to overwriting, records
            // its text and closes it.
            WhenModal([&](QWidget& box) {
                message = box.findChild<QLabel*>("qt_msgbox_label")->text();
                box.findChild<QPushButton*>()->click();
            });
            Child<QPushButton>(exists, "YesButton").click();
        });
        {
            // The limit lasts only until the closing brace, so the file reads below run without
            // it.
            const FileSizeLimit full(100);  // the disk fills up
            QVERIFY(!on.screen->Save());
        }
        QCOMPARE(message, QString("The puzzle could not be saved."));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The failed save keeps the previous content of the file.
        QCOMPARE(saved.readAll(), before);
        // Hidden files are listed too. Exactly these two files remain, so the failed save left
        // nothing else behind.
        QCOMPARE(QDir(on.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"game.sd9", "game.sd9.saving"}));
    }

    void yesToTheSaveQuestionSaves() {
        OnScreen on(9);
        on.Make("EasyOption");
        on.type(on.openCells().front(), "1");
        on.files->answers << on.folder.filePath("before");
        // Yes to the save question saves under the queued name. The options dialog that follows is
        // cancelled, so no new puzzle is made.
        WhenModal([](QWidget& query) {
            WhenModal([](QWidget& options) { Child<QPushButton>(options, "CancelButton").click(); });
            Child<QPushButton>(query, "YesButton").click();
        });
        on.screen->MakePuzzle();
        Settle();
        QVERIFY(QFile::exists(on.folder.filePath("before.sd9")));
    }

    void ctrlRSavesWhileSaveIsOffered() {
        OnScreen on(9);
        on.Make("EasyOption");
        const int cell = on.openCells().front();
        on.type(cell, "1");
        on.files->answers << on.folder.filePath("kept");
        // Ctrl+R is sent to an entry while Save is offered, and it saves through the file dialog.
        QTest::keyClick(&on.entry(cell), Qt::Key_R, Qt::ControlModifier);
        Settle();
        QVERIFY(QFile::exists(on.folder.filePath("kept.sd9")));
        QCOMPARE(on.entry(cell).text(), QString("1"));  // not restarted
    }

    void aYesWhoseSaveIsCancelledKeepsThePuzzle() {
        OnScreen on(9);
        on.Make("EasyOption");
        const int cell = on.openCells().front();
        on.type(cell, "1");
        // Yes, then the file dialog is cancelled: File > Menu does not go on.
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "YesButton").click(); });
        on.screen->GoToMenu();
        Settle();
        // The screen stays and the entry is kept.
        QVERIFY(on.screen->isVisible());
        QCOMPARE(on.entry(cell).text(), QString("1"));
    }

    void aBadFileLeavesTheScreenAsItWas() {
        OnScreen on(9);
        on.Make("EasyOption");
        on.type(on.openCells().front(), "1");
        const EngineState before = on.puzzle();
        QFile bad(on.folder.filePath("bad.sd9"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // This content is refused by the reader.
        bad.write("C:/Puzzles/\r\n 3 \r\n 0 \r\n 0 \r\n 1 2 x");
        bad.close();
        on.files->answers << bad.fileName();
        QString message;
        WhenModal([&](QWidget& query) {
            // The inner handler catches the error box shown after No, keeps its text and closes
            // it.
            WhenModal([&](QWidget& box) {
                message = box.findChild<QLabel*>("qt_msgbox_label")->text();
                box.findChild<QPushButton*>()->click();
            });
            Child<QPushButton>(query, "NoButton").click();
        });
        on.screen->Open();
        Settle();
        QVERIFY(!message.isEmpty());
        // The refused file changes neither the solution nor the typed entry.
        QVERIFY(on.puzzle().gridValues == before.gridValues);
        QCOMPARE(on.entry(on.openCells().front()).text(), QString("1"));
    }

    void ctrlMGoesBackToTheMenu() {
        OnScreen on(6);
        // Ctrl+M is sent to whichever widget has focus on the new screen.
        QTest::keyClick(on.screen->focusWidget(), Qt::Key_M, Qt::ControlModifier);
        Settle();
        QVERIFY(!on.screen->isVisible());
        // The screen is hidden and the main menu is shown.
        QVERIFY(on.program->MainMenu().isVisible());
    }

    // Ctrl-P prints even where File > Print is grey: a blank grid for a
    // puzzle from elsewhere, before any puzzle and while one is typed in.
    void ctrlPPrintsWhilePrintIsGrey() {
        OnScreen on(9);
        const QString pdf = on.folder.filePath("blank.pdf");
        // Printing is redirected to a PDF file, so a print shows up as that file.
        on.program->UsePrinting(std::make_unique<PdfPrinting>(pdf));
        const auto printBlankGrid = [&] {
            // The file is removed first, so its existence proves this print made it.
            QFile::remove(pdf);
            bool asked = false;
            WhenModal([&](QWidget& options) {
                asked = true;
                // In the options dialog, the blank grid is chosen and confirmed.
                Child<QRadioButton>(options, "PrintBlankGridOption").click();
                Child<QPushButton>(options, "OKButton").click();
            });
            // If nothing has focus, the key goes to the screen itself.
            QTest::keyClick(on.screen->focusWidget() ? on.screen->focusWidget() : on.screen, Qt::Key_P,
                            Qt::ControlModifier);
            Settle();
            return asked && QFile::exists(pdf);
        };
        // Before any puzzle, Print is greyed out, yet Ctrl+P still prints.
        QVERIFY(!on.action("Print").isEnabled());
        QVERIFY(printBlankGrid());
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotNo").click();
        // While a grid is being typed in, Print is also greyed out.
        QVERIFY(!on.action("Print").isEnabled());
        QVERIFY(printBlankGrid());
    }

    // The grade describes the puzzle shown, not an earlier failed try.
    void aCorrectedTypedPuzzleGetsItsOwnGrade_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<int>("clash");
        QTest::addColumn<QString>("clashValue");
        // Each row gives a clean puzzle, the cell to spoil and the value that makes it clash.
        QTest::newRow("9") << 9 << "530070000600195000098000060800060003400803001700020006060000280000419005000080079"
                           << 2 << "5";
        QTest::newRow("6") << 6 << "004010600000003601506400000002040300" << 0 << "4";
    }
    void aCorrectedTypedPuzzleGetsItsOwnGrade() {
        QFETCH(int, kindCode);
        QFETCH(QString, puzzle);
        QFETCH(int, clash);
        QFETCH(QString, clashValue);
        // The expected grade is worked out directly with the engine from the clean puzzle: parse,
        // new state, givens, candidates, cleared tier flags, solve and grade.
        std::string digits = puzzle.toStdString();
        const ParsedPuzzle parsed = ParsePuzzle(digits, nullptr);
        QVERIFY(parsed.ok);
        EngineState fresh = MakeState(parsed.kind, false);
        SetGivens(fresh, parsed.values);
        PrepareCandidates(fresh);
        ClearTierFlags(fresh);
        Solve(fresh);
        const QString grade = ToQString(GradeText(GradeOf(fresh)));

        OnScreen on(kindCode);
        on.Make("BlankGridOption");
        Child<QPushButton>(*on.screen, "XorNotNo").click();
        for (int cell = 0; cell < puzzle.size(); ++cell)
            if (puzzle[cell] != '0') on.type(cell, puzzle.mid(cell, 1));
        // Typing the clash value makes the puzzle not possible.
        on.type(clash, clashValue);
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), QString("Not possible !"));
        Child<QPushButton>(*on.screen, "GradeOK").click();
        // Backspace removes only the clash, which returns the grid to the clean puzzle.
        QTest::keyClick(&on.entry(clash), Qt::Key_Backspace);
        Child<QPushButton>(*on.screen, "EntryFinished").click();
        Settle();
        // The second grade must equal the engine's grade for the clean puzzle, not the earlier
        // refusal.
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), grade);
    }

    void printingToAPdfFileMakesOnePage() {
        OnScreen on(12);
        on.Make("EasyOption");
        const QString pdf = on.folder.filePath("page.pdf");
        // Printing goes to a PDF file so the pages can be counted.
        on.program->UsePrinting(std::make_unique<PdfPrinting>(pdf));
        WhenModal([](QWidget& options) {
            // The options dialog offers printing the puzzle by default.
            QVERIFY(Child<QRadioButton>(options, "PrintPuzzleOption").isChecked());
            Child<QPushButton>(options, "OKButton").click();
        });
        on.screen->Print();
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with the PDF signature.
        QVERIFY(bytes.startsWith("%PDF"));
        // "/Type /Page" is counted when followed by a newline, a carriage return or a space, which
        // leaves out "/Type /Pages". The total must be one page.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    }

    void copyPutsThePictureOnTheClipboard() {
        OnScreen on(9);
        on.Make("EasyOption");
        // Copy Solution puts an image on the system clipboard.
        on.action("Copy Solution").trigger();
        const QImage picture = QGuiApplication::clipboard()->image();
        // The image is Px(PictureSize(9)) wide and tall, so it is square.
        QCOMPARE(picture.width(), Px(PictureSize(9)));
        QCOMPARE(picture.height(), Px(PictureSize(9)));
    }
};

// Runs this suite with the given command-line arguments through RunSuite.
int RunPlayScreenTest(QStringList arguments) { return RunSuite<PlayScreenTest>(arguments); }

}  // namespace gridmoor::test

#include "play_screen_test.moc"
