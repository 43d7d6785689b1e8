// SPDX-License-Identifier: GPL-3.0-or-later
// What players expect of a Sudoku program beyond the design: the list of
// keyboard shortcuts, redo, conflicts and same-symbol highlighting, the
// clock, preferences kept between runs, puzzles copied and pasted as text,
// and a puzzle file opened from the command line.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <map>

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
