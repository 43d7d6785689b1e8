// SPDX-License-Identifier: GPL-3.0-or-later
// What players expect of a Sudoku program beyond the design: the list of
// keyboard shortcuts, redo, conflicts and same-symbol highlighting, the
// clock, preferences kept between runs, puzzles copied and pasted as text,
// and a puzzle file opened from the command line.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <map>

#include "app/mainscreen.h"
#include "app/shortcut_list.h"
#include "io/settings_file.h"
#include "screen/play_clock.h"
#include "gui_harness.h"
#include "screen_harness.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// The rows Help > "Keyboard Shortcuts" shows on the screen.
std::vector<ShortcutGroup> ListedShortcuts(OnScreen& on) {
    std::vector<ShortcutGroup> shown;
    WhenModal([&](QWidget& dialog) {
        shown = dynamic_cast<ShortcutList&>(dialog).Shown();
        Child<QPushButton>(dialog, "CloseButton").click();
    });
    on.action("Keyboard Shortcuts").trigger();
    Settle();
    return shown;
}

// Whether a row lists `keys` as doing `action` (its words may go on).
bool Lists(const std::vector<ShortcutGroup>& groups, const QString& keys, const QString& action) {
    for (const ShortcutGroup& group : groups)
        for (const auto& row : group.keys)
            if (row.first == keys && row.second.startsWith(action)) return true;
    return false;
}

// The program ended and started again in the same home, back on the screen.
void Restart(OnScreen& on, int kindCode) {
    on.program.reset();
    on.program = std::make_unique<Program>(FindProgramPlaces(), on.sound, SeededPlayScreens(7), [] {});
    on.program->Start();
    Settle();
    on.program->State().kindCode = kindCode;
    on.screen = dynamic_cast<PlayScreen*>(&on.program->Screen(kindCode));
    on.screen->ArmStartUp();
    on.screen->show();
    Settle();
}

QColor TextColour(OnScreen& on, int cell) { return on.entry(cell).palette().color(QPalette::Text); }

int CageNumberOf(OnScreen& on, int cell) {
    const CageTable& cages = on.screen->Cages();
    for (int number = 1; number <= cages.cageCount; ++number)
        for (int member : CellsOf(cages.asBuilt[number]))
            if (member == cell) return number;
    return 0;
}

// Two cells that share only the kind of house asked for: an open cell and
// a given (or, for a cage, two cells of one cage), else {-1, -1}.
std::pair<int, int> CellsSharingOnly(OnScreen& on, const QString& house) {
    const Geometry& g = GeometryOf(on.screen->Puzzle().g().kind);
    const auto onDiagonal = [&](int c) { return g.rowOf[c] == g.colOf[c]; };
    const auto shares = [&](int a, int b) {
        return std::array{g.rowOf[a] == g.rowOf[b], g.colOf[a] == g.colOf[b], g.boxOf[a] == g.boxOf[b],
                          onDiagonal(a) && onDiagonal(b)};
    };
    const std::map<QString, std::array<bool, 4>> wanted = {{"row", {true, false, false, false}},
                                                           {"column", {false, true, false, false}},
                                                           {"box", {false, false, true, false}},
                                                           {"diagonal", {false, false, false, true}},
                                                           {"cage", {false, false, false, false}}};
    for (int a : on.openCells())
        for (int b = 0; b < on.cells(); ++b) {
            if (a == b || shares(a, b) != wanted.at(house)) continue;
            if (house == "cage" ? CageNumberOf(on, a) == CageNumberOf(on, b) : on.puzzle().givenFlags[b] != 0)
                return {a, b};
        }
    return {-1, -1};
}

void AllKinds() {
    QTest::addColumn<int>("kindCode");
    for (int kind : {4, 6, 9, 12, 16, kKillerKindCode}) QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

// Whether the Puzzle menu, opened now, offers the item.
bool Offered(OnScreen& on, const char* item) {
    for (QAction* menu : on.screen->menuBar()->actions())
        if (menu->text() == "Puzzle") emit menu->menu()->aboutToShow();
    return on.action(item).isEnabled();
}

// The clipboard after Puzzle > "Copy Puzzle as Text", chosen from the menu.
QString CopiedAsText(OnScreen& on) {
    QGuiApplication::clipboard()->clear();
    if (Offered(on, "Copy Puzzle as Text")) on.action("Copy Puzzle as Text").trigger();
    return QGuiApplication::clipboard()->text();
}

// One-line puzzle text in a form players paste: the copied line, '0' for an
// empty cell, lines of N, spaces anywhere, small letters; a killer's shapes
// and totals on lines of their own, spaces after the commas.
QString InForm(QString line, const QString& form, int n) {
    if (form == "zeros") return line.replace('.', '0');
    if (form == "lower") return line.toLower();
    if (form == "killer lines") return line.replace('\t', "\r\n").replace(",", ", ") + "\n";
    QString text;
    for (int at = 0; at < line.size(); ++at) {
        text += form == "lines" && at % n == 0 ? QString("\n") : QString();
        text += line[at] == '.' && form == "lines" ? QChar('0') : line[at];
        if (form == "spaced") text += at % 5 == 0 ? QString("  \n ") : QString(" ");
    }
    return text;
}

// The cells' texts as they stand: entries and givens.
QStringList GridTexts(OnScreen& on) {
    QStringList texts;
    for (int cell = 0; cell < on.cells(); ++cell) texts << on.entry(cell).text() + "|" + on.board().given(cell)->text();
    return texts;
}

// Answers the save question with `button`; true once it was asked.
void AnswerSaveQuestion(const char* button, bool& asked) {
    WhenModal([button, &asked](QWidget& query) {
        asked = query.findChild<QPushButton*>(button) != nullptr;
        Child<QPushButton>(query, button).click();
    });
}

// Closes whatever dialog opens next, naming it in `seen`.
void CloseNextDialog(QStringList& seen) {
    QTimer::singleShot(0, [&seen] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            seen << dialog->objectName();
            dialog->close();
        }
    });
}

// The program started again in the same home as `gridmoor FILE`.
void StartWith(OnScreen& on, const QString& file) {
    on.program.reset();
    on.program = std::make_unique<Program>(FindProgramPlaces(), on.sound, SeededPlayScreens(7), [] {});
    on.program->Start(file);
}

const QString kClassic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

}  // namespace

class ComfortsTest : public QObject {
    Q_OBJECT

private slots:

    // The list is the screen's key tables, row for row, and they hold
    // every menu shortcut and every screen-wide key of the design.
    void theShortcutListIsTheKeyTable_data() { AllKinds(); }
    void theShortcutListIsTheKeyTable() {
        QFETCH(int, kindCode);
        OnScreen on(kindCode);
        const std::vector<ShortcutGroup> shown = ListedShortcuts(on);
        const std::vector<ShortcutGroup> tables = on.screen->ShortcutGroups();
        QCOMPARE(shown.size(), tables.size());
        for (std::size_t g = 0; g < shown.size(); ++g) {
            QCOMPARE(shown[g].title, tables[g].title);
            QVERIFY(shown[g].keys == tables[g].keys);
        }
        for (QAction* menu : on.screen->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                for (const QKeySequence& keys : item->shortcuts())
                    QVERIFY2(Lists(shown, keys.toString(QKeySequence::NativeText), menu->text() + " > " + item->text()),
                             qPrintable(item->text()));
        for (const char* keys : {"Ctrl+A", "Ctrl+E", "Ctrl+Q", "Ctrl+R", "Ctrl+T", "Ctrl+V", "Ctrl+W", "Enter", "Esc"}) {
            bool listed = false;
            for (const auto& row : shown.front().keys) listed = listed || row.first == keys;
            QVERIFY2(listed, keys);
        }
        QCOMPARE(Lists(shown, "Y / N", "Answer \"Sudoku X ?\""), kindCode == 6);
        QCOMPARE(Lists(shown, "K / L", "Larger or smaller figures in a cell, while typing in a puzzle"), kindCode == 9);
    }

    // Undo takes back the newest entries; Redo (Ctrl+Y, Ctrl+Shift+Z) brings
    // them back one by one until a new entry is typed.
    void redoBringsBackWhatUndoTookUntilANewEntry_data() { AllKinds(); }
    void redoBringsBackWhatUndoTookUntilANewEntry() {
        QFETCH(int, kindCode);
        OnScreen on(kindCode);
        on.Make("EasyOption");
        const std::vector<int> open = on.openCells();
        const int first = open[0], second = open[1], third = open[2];
        on.type(first, "1");
        on.type(second, "2");
        QAction& redo = on.action("Redo");
        QVERIFY(!redo.isEnabled());
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods) {
            QTest::keyClick(on.screen->focusWidget() ? on.screen->focusWidget() : on.screen, k, mods);
            Settle();
        };
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(on.entry(first).text().isEmpty() && on.entry(second).text().isEmpty());
        QVERIFY(redo.isEnabled());

        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(on.entry(first).text(), QString("1"));
        QVERIFY(on.entry(second).text().isEmpty());
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(on.entry(second).text(), QString("2"));
        QVERIFY(!redo.isEnabled());
        QCOMPARE(on.screen->Undo().First(), second);  // brought back, it is a move again

        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(on.entry(second).text().isEmpty());
        QVERIFY(redo.isEnabled());
        on.type(third, "3");
        QVERIFY(!redo.isEnabled());
        key(Qt::Key_Y, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(on.entry(second).text().isEmpty());
        QCOMPARE(on.entry(third).text(), QString("3"));
    }

    // What Undo took back is forgotten with the puzzle.
    void aNewPuzzleOrRestartForgetsRedo() {
        OnScreen on(9);
        on.Make("EasyOption");
        const int cell = on.openCells().front();
        on.type(cell, "4");
        on.action("Undo").trigger();
        QVERIFY(on.action("Redo").isEnabled());
        on.action("Restart").trigger();
        QVERIFY(!on.action("Redo").isEnabled() && on.screen->Redo().IsEmpty());
        on.type(cell, "4");
        on.action("Undo").trigger();
        WhenModal([](QWidget& query) {
            WhenModal([](QWidget& options) {
                Child<QRadioButton>(options, "EasyOption").click();
                Child<QPushButton>(options, "OKButton").click();
            });
            Child<QPushButton>(query, "NoButton").click();
        });
        on.screen->MakePuzzle();
        Settle();
        QVERIFY(!on.action("Redo").isEnabled() && on.screen->Redo().IsEmpty());
    }

    // With Help > "Show Conflicts", an entry that repeats a symbol of its
    // row, column, box, diagonal (Sudoku X) or cage turns its own colour at
    // once, and back when it no longer does. Check's red still wins.
    void aConflictingEntryIsColouredUntilFixed_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("house");
        QTest::newRow("row") << 9 << "EasyOption" << "row";
        QTest::newRow("column") << 4 << "EasyOption" << "column";
        QTest::newRow("box") << 16 << "EasyOption" << "box";
        QTest::newRow("diagonal") << 9 << "SudokuXOption" << "diagonal";
        QTest::newRow("cage") << kKillerKindCode << "ModerateOption" << "cage";
    }
    void aConflictingEntryIsColouredUntilFixed() {
        QFETCH(int, kindCode);
        QFETCH(QString, level);
        QFETCH(QString, house);
        OnScreen on(kindCode);
        on.action("Show Conflicts").trigger();
        on.Make(qPrintable(level));
        const auto [cell, other] = CellsSharingOnly(on, house);
        QVERIFY2(cell >= 0, "the puzzle has such a pair of cells");
        const QString symbol = SymbolOf(kindCode, SymbolMode::Numbers, on.puzzle().gridValues[other]);
        if (house == "cage") on.type(other, symbol);
        on.type(cell, symbol);
        QCOMPARE(TextColour(on, cell), kConflictColour);
        if (house == "cage") QCOMPARE(TextColour(on, other), kConflictColour);

        on.screen->Check();
        QCOMPARE(TextColour(on, cell), kWrongRed);
        QTest::keyClick(&on.entry(cell), Qt::Key_Backspace);
        on.type(cell, SymbolOf(kindCode, SymbolMode::Numbers, on.puzzle().gridValues[cell]));
        QCOMPARE(TextColour(on, cell), QColor(Qt::blue));
        if (house == "cage") QCOMPARE(TextColour(on, other), QColor(Qt::blue));

        on.action("Show Conflicts").trigger();  // off: nothing is coloured
        QTest::keyClick(&on.entry(cell), Qt::Key_Backspace);
        on.type(cell, symbol);
        QCOMPARE(TextColour(on, cell), QColor(Qt::blue));
    }

    // With Help > "Highlight Same Symbol", every cell that shows the current
    // cell's symbol is lit; a click on a given shows where its symbol stands.
    void theHighlightFollowsTheCurrentCell() {
        OnScreen on(9);
        QApplication::setActiveWindow(on.screen);
        on.action("Highlight Same Symbol").trigger();
        on.Make("EasyOption");
        QApplication::setActiveWindow(on.screen);
        const auto lit = [&] {
            std::vector<int> cells;
            for (int cell = 0; cell < 81; ++cell)
                if (on.board().highlighted(cell)) cells.push_back(cell);
            return cells;
        };
        const auto showing = [&](int value) {
            std::vector<int> cells;
            for (int cell = 0; cell < 81; ++cell)
                if (on.puzzle().givenFlags[cell] != 0 && on.puzzle().gridValues[cell] == value) cells.push_back(cell);
            return cells;
        };
        const std::vector<int> open = on.openCells();
        const int typed = open[0], value = on.puzzle().gridValues[typed];
        on.type(typed, QString::number(value));
        std::vector<int> expected = showing(value);
        expected.push_back(typed);
        std::sort(expected.begin(), expected.end());
        QVERIFY(lit() == expected);
        const int otherLit = expected.front() != typed ? expected.front() : expected.back();
        QVERIFY(on.board().cellBackground(typed) != on.board().cellBackground(otherLit));  // current stays yellow

        on.entry(open[1]).setFocus();
        Settle();
        QVERIFY(lit().empty());

        int given = 0;
        while (on.puzzle().givenFlags[given] == 0 || on.puzzle().gridValues[given] == value) ++given;
        QTest::mouseClick(&on.board(), Qt::LeftButton, {}, on.board().cellRect(given).center());
        Settle();
        QVERIFY(lit() == showing(on.puzzle().gridValues[given]));

        on.action("Highlight Same Symbol").trigger();
        QVERIFY(lit().empty());
    }

    // With Help > "Show Clock" the screen shows the seconds played on the
    // puzzle. It stands still while the window is minimised or a dialog is
    // open; Make Puzzle and a blank grid start it again; the file keeps it.
    void theClockPausesAndIsKeptInTheFile_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("extension");
        QTest::newRow("9") << 9 << ".sd9";
        QTest::newRow("killer") << kKillerKindCode << ".sdk";
    }
    void theClockPausesAndIsKeptInTheFile() {
        QFETCH(int, kindCode);
        QFETCH(QString, extension);
        OnScreen on(kindCode);
        QLabel& face = Child<QLabel>(*on.screen, "Clock");
        QVERIFY(!face.isVisible() && !on.action("Show Clock").isChecked());
        on.action("Show Clock").trigger();
        QVERIFY(face.isVisible());
        QVERIFY(on.action("Show Clock").isChecked());
        PlayClock& clock = on.screen->Clock();
        const auto tick = [&](int seconds) {
            for (int s = 0; s < seconds; ++s) clock.Tick();
        };

        on.Make("EasyOption");
        tick(62);
        QCOMPARE(face.text(), QString("1:02"));
        WhenModal([&](QWidget& dialog) {
            tick(5);
            Child<QPushButton>(dialog, "CloseButton").click();
        });
        on.action("Keyboard Shortcuts").trigger();
        Settle();
        QCOMPARE(clock.Seconds(), 62);
        on.screen->showMinimized();
        Settle();
        tick(5);
        QCOMPARE(clock.Seconds(), 62);
        on.screen->showNormal();
        Settle();
        tick(1);
        QCOMPARE(clock.Seconds(), 63);

        const QString path = on.folder.filePath("timed" + extension);
        on.files->answers << path;
        QVERIFY(on.screen->Save());
        on.Make("EasyOption");
        QCOMPARE(face.text(), QString("0:00"));
        tick(2);
        on.files->answers << path;
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
        on.screen->Open();
        Settle();
        QCOMPARE(face.text(), QString("1:03"));
        tick(1);
        QCOMPARE(clock.Seconds(), 64);

        // Typing in or drawing a puzzle is no play yet.
        on.Make("BlankGridOption");
        tick(3);
        QCOMPARE(face.text(), QString("0:00"));
    }

    // Copy Puzzle as Text gives the givens in one line; pasted back in any
    // common form it is typed into a blank grid (a killer: drawn, its totals
    // typed), ready for "Finished", after the save question Make Puzzle asks.
    void aCopiedPuzzlePastesBackInEveryForm_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("form");
        QTest::newRow("4 as copied") << 4 << "EasyOption" << "copied";
        QTest::newRow("6 zeros") << 6 << "EasyOption" << "zeros";
        QTest::newRow("6 Sudoku X in lines") << 6 << "SudokuXOption" << "lines";
        QTest::newRow("9 as copied") << 9 << "EasyOption" << "copied";
        QTest::newRow("9 nine lines of nine") << 9 << "ModerateOption" << "lines";
        QTest::newRow("9 spaced") << 9 << "EasyOption" << "spaced";
        QTest::newRow("9 Sudoku X zeros") << 9 << "SudokuXOption" << "zeros";
        QTest::newRow("12 small letters") << 12 << "EasyOption" << "lower";
        QTest::newRow("16 lines") << 16 << "EasyOption" << "lines";
        QTest::newRow("killer as copied") << kKillerKindCode << "EasyOption" << "copied";
        QTest::newRow("killer in lines") << kKillerKindCode << "DifficultOption" << "killer lines";
    }
    void aCopiedPuzzlePastesBackInEveryForm() {
        QFETCH(int, kindCode);
        QFETCH(QString, level);
        QFETCH(QString, form);
        OnScreen on(kindCode);
        const bool killer = kindCode == kKillerKindCode;
        QVERIFY(!Offered(on, "Copy Puzzle as Text"));
        on.Make(qPrintable(level));
        QVERIFY(Offered(on, "Copy Puzzle as Text") && Offered(on, "Paste Puzzle"));
        const EngineState made = on.puzzle();
        const ShapeDrawing shapes = on.screen->Shapes();
        const CageTable cages = on.screen->Cages();
        const QString copied = CopiedAsText(on);
        if (killer) {
            QCOMPARE(copied.section('\t', 0, 0).size(), 81);
            QCOMPARE(copied.section('\t', 1).count(','), cages.cageCount);
        } else {
            QCOMPARE(copied.size(), on.cells());
            for (int cell = 0; cell < on.cells(); ++cell)
                QCOMPARE(copied[cell] == '.', made.givenFlags[cell] == 0);
        }
        on.type(on.openCells().front(), "1");
        const QStringList before = GridTexts(on);

        QGuiApplication::clipboard()->setText(InForm(copied, form, VariantOf(kindCode)->n));
        bool asked = false;
        AnswerSaveQuestion("CancelButton", asked);
        on.action("Paste Puzzle").trigger();
        Settle();
        QVERIFY(asked);
        QCOMPARE(GridTexts(on), before);  // cancelled: the puzzle in play stays

        AnswerSaveQuestion("NoButton", asked);
        on.action("Paste Puzzle").trigger();
        Settle();
        QCOMPARE(on.program->State().difficultyLevel, kBlankGrid);
        QVERIFY(!Offered(on, "Copy Puzzle as Text"));
        if (killer) {
            QCOMPARE(on.screen->Phase(), EntryPhase::TypingTotals);
            for (int number = 1; number <= cages.cageCount; ++number) {
                const Cage& cage = cages.asBuilt[number];
                QCOMPARE(on.entry(cage.labelCell).text(), QString::number(cage.total));
            }
            on.button("CageFinished").click();
        } else {
            QVERIFY(Child<QFrame>(*on.screen, "EntryPanel").isVisible());
            for (int cell = 0; cell < on.cells(); ++cell)
                QCOMPARE(on.entry(cell).text(),
                         made.givenFlags[cell] != 0 ? SymbolOf(kindCode, SymbolMode::Numbers, made.gridValues[cell]) : "");
            const bool asksX = kindCode == 6 || kindCode == 9;
            QCOMPARE(Child<QFrame>(*on.screen, "XorNot").isVisible(), asksX);
            if (asksX) on.button(made.sudokuX ? "XorNotYes" : "XorNotNo").click();
            on.button("EntryFinished").click();
        }
        Settle();

        QVERIFY(on.program->State().puzzleInProgress);
        QCOMPARE(on.puzzle().sudokuX, made.sudokuX);
        if (killer) QVERIFY(on.screen->Shapes().codes == shapes.codes);
        for (int cell = 0; cell < on.cells(); ++cell) {
            QCOMPARE(on.puzzle().givenFlags[cell] != 0, made.givenFlags[cell] != 0);
            QCOMPARE(on.puzzle().gridValues[cell], made.gridValues[cell]);
        }
        QCOMPARE(CopiedAsText(on), copied);
    }

    // Text that is no puzzle of the screen's kind: a short message, and
    // nothing changes — no save question, no new grid.
    void textThatDoesNotFitChangesNothing_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("9, a cell short") << 9 << kClassic.left(80) << "has 81 cells; the text holds 80";
        QTest::newRow("4, a 9 × 9 puzzle") << 4 << kClassic << "has 16 cells; the text holds 81";
        QTest::newRow("6, nothing") << 6 << QString() << "has 36 cells; the text holds 0";
        QTest::newRow("9, a letter") << 9 << "A" + kClassic.mid(1) << "not a puzzle of this grid";
        QTest::newRow("12, a symbol beyond 12") << 12 << "D" + QString(143, '.') << "not a puzzle of this grid";
        QTest::newRow("killer, a 9 × 9 puzzle") << kKillerKindCode << kClassic << "not a killer puzzle";
    }
    void textThatDoesNotFitChangesNothing() {
        QFETCH(int, kindCode);
        QFETCH(QString, text);
        QFETCH(QString, message);
        OnScreen on(kindCode);
        on.Make("EasyOption");
        on.type(on.openCells().front(), "1");
        const QStringList before = GridTexts(on);
        const EngineState puzzle = on.puzzle();
        QGuiApplication::clipboard()->setText(text);
        QString shown, name;
        WhenModal([&](QWidget& box) {
            name = box.objectName();
            shown = dynamic_cast<QMessageBox&>(box).text();
            dynamic_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(on.screen->focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        Settle();
        QCOMPARE(name, QString("PasteMessage"));
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QCOMPARE(GridTexts(on), before);
        QVERIFY(on.puzzle().gridValues == puzzle.gridValues && on.puzzle().givenFlags == puzzle.givenFlags);
        QVERIFY(on.program->State().puzzleInProgress);
    }

    // Ctrl+Shift+V is Paste Puzzle only: it never reaches the screen as
    // Make Puzzle's Ctrl-V. Pasted over a grid being typed in, it replaces
    // what was typed without asking.
    void ctrlShiftVPastesAndNeverMakesAPuzzle() {
        OnScreen on(9);
        QGuiApplication::clipboard()->setText(kClassic);
        QStringList dialogs;
        const auto paste = [&] {
            CloseNextDialog(dialogs);
            QTest::keyClick(on.screen->focusWidget() ? on.screen->focusWidget() : on.screen, Qt::Key_V,
                            Qt::ControlModifier | Qt::ShiftModifier);
            Settle();
        };
        const auto typedAsPasted = [&] {
            for (int cell = 0; cell < 81; ++cell)
                if (on.entry(cell).text() != (kClassic[cell] == '.' ? QString() : QString(kClassic[cell]))) return false;
            return true;
        };
        paste();
        QVERIFY(typedAsPasted());
        QVERIFY(Child<QFrame>(*on.screen, "EntryPanel").isVisible());
        on.button("XorNotNo").click();
        on.type(2, "4");
        QVERIFY(!typedAsPasted());
        paste();
        QVERIFY(typedAsPasted());
        QCOMPARE(dialogs, QStringList());
        on.button("EntryFinished").click();
        Settle();
        QVERIFY(on.program->State().puzzleInProgress);
        QCOMPARE(on.puzzle().givenFlags[0], std::int16_t(-1));
    }

    // `gridmoor FILE` opens the puzzle file on its kind's screen once the
    // splash screen is over, the kind chosen on the main menu; a file that
    // cannot be read gets the usual message, then the main menu.
    void aFileNamedAtStartOpensOnItsScreen_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");  // "saved": as the screen saves its puzzle
        QTest::addColumn<QString>("message");
        QTest::newRow("9 saved") << 9 << "Sunday.sd9" << QByteArray("saved") << "";
        QTest::newRow("killer saved") << kKillerKindCode << "cages.sdk" << QByteArray("saved") << "";
        QTest::newRow("6 not a puzzle") << 6 << "garbage.sd6" << QByteArray("C:\\\r\nnot a puzzle\r\n")
                                        << "This file is not a Mini Sudoku puzzle.";
        QTest::newRow("12 missing") << 12 << "missing.s12" << QByteArray() << "This file cannot be opened.";
        QTest::newRow("another kind of file") << 0 << "notes.txt" << QByteArray("3 eggs") << "This file is not a puzzle.";
    }
    void aFileNamedAtStartOpensOnItsScreen() {
        QFETCH(int, kindCode);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        OnScreen on(kindCode != 0 ? kindCode : 9);
        const QString path = on.folder.filePath(file);
        QStringList before;
        if (content == "saved") {
            on.Make("EasyOption");
            on.type(on.openCells().front(), "1");
            on.files->answers << path;
            QVERIFY(on.screen->Save());
            before = GridTexts(on);
        } else if (!content.isEmpty()) {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write(content) == content.size());
        }
        QString shown, name;
        if (!message.isEmpty())
            WhenModal([&](QWidget& box) {
                name = box.objectName();
                shown = dynamic_cast<QMessageBox&>(box).text();
                dynamic_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
            });

        StartWith(on, path);
        QWidget& menu = on.program->MainMenu();
        if (!message.isEmpty()) {
            QTRY_VERIFY(!shown.isEmpty() && menu.isVisible());
            QCOMPARE(name, QString("FileMessage"));
            QCOMPARE(shown, message);
            if (kindCode != 0) QVERIFY(!on.program->Screen(kindCode).Window().isVisible());
            return;
        }
        on.screen = dynamic_cast<PlayScreen*>(&on.program->Screen(kindCode));
        QTRY_VERIFY(on.screen->isVisible() && on.program->State().puzzleInProgress);
        QVERIFY(!menu.isVisible());
        QCOMPARE(GridTexts(on), before);
        on.action("Menu").trigger();
        QVERIFY(menu.isVisible());
        QVERIFY(Child<QRadioButton>(menu, qPrintable(QString("KindOption%1").arg(kindCode))).isChecked());
        QVERIFY(Child<QPushButton>(menu, "OKButton").isEnabled());
    }

    // The Help menu's choices come back in the next run, from a file of
    // their own: the settings file stays exactly as the design writes it.
    void preferencesSurviveARestart() {
        OnScreen on(9);
        ProgramState& state = on.program->State();
        QVERIFY(!state.allowHints && !state.allowNotepadUpdates);
        on.Make("EasyOption");
        on.action("Allow Hints").trigger();
        on.action("Allow Notepad Updates").trigger();
        on.action("Allow Notepad Updates").trigger();
        on.action("Show Clock").trigger();
        QVERIFY(on.action("Allow Hints").isChecked() && !on.action("Allow Notepad Updates").isChecked());
        const QByteArray written = QByteArray::fromStdString(SettingsText(state.settings));
        QVERIFY(written != kDismissedSettings);  // the library counter moved on
        QCOMPARE(on.home.SettingsBytes(), written);

        Restart(on, 9);
        const ProgramState& again = on.program->State();
        QVERIFY(again.allowHints && !again.allowNotepadUpdates);
        QVERIFY(on.action("Allow Hints").isChecked() && !on.action("Allow Notepad Updates").isChecked());
        QVERIFY(again.showClock && on.action("Show Clock").isChecked());
        QVERIFY(Child<QLabel>(*on.screen, "Clock").isVisible());
        QVERIFY(on.button("Hint").isVisible());
        QCOMPARE(on.home.SettingsBytes(), written);
        QVERIFY(QFile::exists(QFileInfo(on.home.SettingsFile()).dir().filePath("gmprefs.dat")));
    }
};

int RunComfortsTest(QStringList arguments) { return RunSuite<ComfortsTest>(arguments); }

}  // namespace gridmoor::test

#include "comforts_test.moc"
