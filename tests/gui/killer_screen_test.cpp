// SPDX-License-Identifier: GPL-3.0-or-later
// The Killer screen as a player meets it: library layouts with their cages
// and totals played to the end, hints, cages of a puzzle from elsewhere
// drawn with the mouse and the keys, their totals checked, solved and
// graded, and the puzzle saved, opened, printed and copied.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "io/killer_file.h"
#include "killer/killer_library.h"
#include "killer/killer_solve.h"
#include "platform/twips.h"
#include "gui_harness.h"
#include "screen_harness.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// The first layout of the Moderate table, and its totals.
constexpr std::string_view kModerate1 =
    "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244";
constexpr std::string_view kModerate1Totals =
    "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,";

// A top row of nine cells and the cell below its first: a cage of ten.
// Every other cell is a cage of its own.
std::string TenCellCage() {
    std::string shapes(81, 'F');
    shapes.replace(0, 9, "5DDDDDDD2");
    shapes[9] = '4';
    return shapes;
}

std::vector<int> TotalsOf(std::string_view list) {
    std::vector<int> totals;
    for (const QString& part : QString::fromUtf8(list.data(), static_cast<int>(list.size())).split(',', Qt::SkipEmptyParts))
        totals.push_back(part.trimmed().toInt());
    return totals;
}

struct OnKiller : OnScreen {
    OnKiller() : OnScreen(kKillerKindCode) { QApplication::setActiveWindow(screen); }

    QWidget& panel(const char* name) { return Child<QWidget>(*screen, name); }
    const CageTable& cages() { return screen->Cages(); }
    void key(char c) {
        QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, c);
        Settle();
    }
    void key(Qt::Key k) {
        QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, k);
        Settle();
    }
    void clickCell(int cell) { QTest::mouseClick(&board(), Qt::LeftButton, {}, board().cellRect(cell).center()); }
    void clickShape(int code) { Child<QAbstractButton>(*screen, qPrintable(QString("Shapes_%1").arg(code))).click(); }
    void press(const char* name) {
        button(name).click();
        Settle();
    }

    // Answers every "?" with the cell's shape key until none is asked for.
    void drawByKeys(std::string_view shapes) {
        for (int guard = 0; screen->Shapes().current >= 0 && guard < 200; ++guard)
            key(shapes[static_cast<std::size_t>(screen->Shapes().current)]);
    }

    void startDrawing() {
        Make("BlankGridOption");
        QApplication::setActiveWindow(screen);  // back from the options dialog
        QCOMPARE(screen->Phase(), EntryPhase::DrawingShapes);
    }

    // Draws the layout, finishes the shapes and types the totals in cage order.
    void enterLayout(std::string_view shapes, const std::vector<int>& totals) {
        startDrawing();
        drawByKeys(shapes);
        press("CageFinished");
        QCOMPARE(screen->Phase(), EntryPhase::TypingTotals);
        QCOMPARE(static_cast<std::size_t>(cages().cageCount), totals.size());
        for (int number = 1; number <= cages().cageCount; ++number)
            typeTotal(cages().asBuilt[number].labelCell, totals[static_cast<std::size_t>(number - 1)]);
    }

    void typeTotal(int cell, int total) {
        entry(cell).setFocus();
        QVERIFY2(entry(cell).text().isEmpty(), "a totals box empties when it gets the focus");
        for (QChar c : QString::number(total)) QTest::keyClick(&entry(cell), c.toLatin1());
    }

    // Types the solution into every cell, as fast as keys go.
    void typeSolution() {
        for (int cell = 0; cell < 81; ++cell)
            QTest::keyClick(&entry(cell), static_cast<char>('0' + puzzle().gridValues[cell]));
        Settle();
    }
    // Types the solution; says whether the grid was announced completed.
    bool solvedToWellDone() {
        bool wellDone = false;
        WhenModal([&](QWidget& finished) {
            wellDone = finished.objectName() == "Finished";
            Child<QPushButton>(finished, "OKButton").click();
        });
        typeSolution();
        return wellDone;
    }

    // What the board shows of the cages: each cell's borders and total.
    std::vector<int> shownShapes() {
        std::vector<int> codes;
        for (int cell = 0; cell < 81; ++cell) codes.push_back(board().shapeCode(cell));
        return codes;
    }
    std::vector<int> shownTotals() {
        std::vector<int> totals;
        for (int cell = 0; cell < 81; ++cell) totals.push_back(board().total(cell));
        return totals;
    }
    std::vector<int> markedCells() {
        std::vector<int> marked;
        for (int cell = 0; cell < 81; ++cell)
            if (board().given(cell)->isVisible() && board().given(cell)->text() == "?") marked.push_back(cell);
        return marked;
    }
};

std::vector<int> CodesOf(std::string_view shapes) {
    const ShapeCodes codes = DecodeShapeString(shapes);
    return std::vector<int>(codes.begin(), codes.end());
}

}  // namespace

class KillerScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A new puzzle of each level is the next layout of its table: its
    // borders and totals on the board, a box for a digit in every cell, and
    // the counter kept. Typing the solution completes it.
    void eachLevelShowsItsLayoutAndPlaysToWellDone_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("level");
        QTest::newRow("Easy") << "EasyOption" << 3;
        QTest::newRow("Moderate") << "ModerateOption" << 2;
        QTest::newRow("Difficult") << "DifficultOption" << 1;
    }
    void eachLevelShowsItsLayoutAndPlaysToWellDone() {
        QFETCH(QString, option);
        QFETCH(int, level);
        OnKiller on;
        QVERIFY(on.action("Exit").shortcut().isEmpty());
        on.Make(qPrintable(option));
        QVERIFY(on.program->State().puzzleInProgress);
        const std::size_t counter = static_cast<std::size_t>(level - 1);
        QCOMPARE(on.program->State().settings.counters.killer[counter], 1);
        QVERIFY2(on.home.SettingsBytes() != kDismissedSettings, "the advanced counter is written at once");
        const StoredLayoutText stored = SplitStoredLayout(KillerTable(level)[0]);
        QVERIFY(on.shownShapes() == CodesOf(stored.shapes));
        const std::vector<int> totals = TotalsOf(stored.totals);
        QCOMPARE(on.cages().cageCount, static_cast<int>(totals.size()));
        for (int number = 1; number <= on.cages().cageCount; ++number)
            QCOMPARE(on.board().total(on.cages().asBuilt[number].labelCell), totals[number - 1]);
        for (int cell = 0; cell < 81; ++cell) {
            QVERIFY(on.entry(cell).isVisible() && on.entry(cell).isEnabled());
            QCOMPARE(on.puzzle().givenFlags[cell], 0);
        }
        QVERIFY(!on.panel("PuzzleGrade").isVisible());

        QVERIFY(on.solvedToWellDone());
        QVERIFY(on.sound.played.contains("success"));
    }

    // Hints blink the cells in the engine's order, skipping those filled.
    void hintsFollowTheSolveOrder() {
        OnKiller on;
        on.Make("EasyOption");
        on.action("Allow Hints").trigger();
        const EngineState solved = on.puzzle();
        on.type(solved.solveOrder[1], SymbolOf(kKillerKindCode, SymbolMode::Numbers, solved.gridValues[solved.solveOrder[1]]));
        on.screen->Hint();
        const int hinted = solved.solveOrder[2];
        QCOMPARE(on.entry(hinted).text(), QString::number(solved.gridValues[hinted]));
        Settle();
        QVERIFY(on.entry(hinted).text().isEmpty());  // blinked, then taken away
        QVERIFY2(on.screen->Undo().First() == solved.solveOrder[1], "a hint is no move");
    }

    // Restart empties the entries of a made and of an opened puzzle; the
    // cages and the solution stay.
    void restartKeepsTheCages() {
        OnKiller on;
        on.Make("EasyOption");
        on.files->answers << on.folder.filePath("easy.sdk");
        QVERIFY(on.screen->Save());
        for (bool opened : {false, true}) {
            if (opened) {
                on.files->answers << on.folder.filePath("easy.sdk");
                WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
                on.screen->Open();
                Settle();
            }
            const EngineState solved = on.puzzle();
            const std::vector<int> shapes = on.shownShapes(), totals = on.shownTotals();
            on.type(40, QString::number(solved.gridValues[40]));
            on.type(41, QString::number(solved.gridValues[40]));
            QVERIFY(on.action("Restart").isEnabled());
            on.action("Restart").trigger();
            Settle();
            for (int cell : {40, 41}) QVERIFY(on.entry(cell).text().isEmpty());
            QVERIFY(on.puzzle().gridValues == solved.gridValues);
            QVERIFY(on.shownShapes() == shapes && on.shownTotals() == totals);
        }
    }

    // A file opened while a new puzzle is being made is what stays.
    void aFileOpenedWhileAPuzzleIsMadeStays() {
        OnKiller on;
        on.Make("ModerateOption");
        on.files->answers << on.folder.filePath("moderate.sdk");
        QVERIFY(on.screen->Save());
        const EngineState saved = on.puzzle();
        WhenModal([](QWidget& dialog) {
            Child<QRadioButton>(dialog, "EasyOption").click();
            Child<QPushButton>(dialog, "OKButton").click();
        });
        on.screen->MakePuzzle();  // the options are answered; the wait begins
        QVERIFY(Child<QWidget>(*on.screen, "WaitBox").isVisible());
        on.files->answers << on.folder.filePath("moderate.sdk");
        on.screen->Open();
        Settle();
        QVERIFY(on.puzzle().gridValues == saved.gridValues);
        QVERIFY(on.shownShapes() == CodesOf(kModerate1));
        QVERIFY(!Child<QWidget>(*on.screen, "WaitBox").isVisible());
        QVERIFY(on.button("MakePuzzle").isEnabled());
    }

    // The mouse and the keys draw alike; a shape open at the grid's edge is
    // refused with a beep, and the shape check sends back every cell that
    // leaves a cage open.
    void drawingCellByCellWithTheMouseAndTheKeys() {
        OnKiller on;
        on.startDrawing();
        QVERIFY(!on.button("MakePuzzle").isVisible());
        QVERIFY(on.panel("ShapeSelector").isVisible() && on.panel("CageEntryPanel").isVisible());
        QCOMPARE(on.markedCells(), std::vector<int>{0});

        on.clickCell(8);
        QCOMPARE(on.markedCells(), std::vector<int>{8});
        on.sound.played.clear();
        on.clickShape(1);  // open to the right, in the last column
        QCOMPARE(on.sound.played, QStringList{"beep"});
        QCOMPARE(on.markedCells(), std::vector<int>{8});
        on.clickShape(ShapeCodeOfCharacter(kModerate1[8]));
        on.clickCell(0);
        on.clickShape(ShapeCodeOfCharacter(kModerate1[0]));
        QCOMPARE(on.screen->Shapes().current, 1);  // the cage goes on to the right
        on.key(Qt::Key_Down);
        QCOMPARE(on.markedCells(), std::vector<int>{10});  // the arrows move the marker only
        on.key(Qt::Key_Up);
        on.drawByKeys(kModerate1);
        QVERIFY(on.shownShapes() == CodesOf(kModerate1));

        on.clickCell(1);
        on.key('F');  // a cage of its own, closed to its neighbours that run on into it
        QCOMPARE(on.screen->Shapes().current, -1);
        on.press("CageFinished");
        QCOMPARE(on.markedCells(), (std::vector<int>{0, 2}));
        QCOMPARE(on.screen->Phase(), EntryPhase::DrawingShapes);
        on.drawByKeys(kModerate1);
        on.clickCell(1);
        on.key('D');
        on.key(Qt::Key_Return);  // Enter is "Finished"
        QCOMPARE(on.screen->Phase(), EntryPhase::TypingTotals);
        QVERIFY(on.panel("TotalsPanel").isVisible() && !on.panel("ShapeSelector").isVisible());
        QCOMPARE(on.cages().cageCount, 30);
        QCOMPARE(on.screen->focusWidget(), &on.entry(0));

        on.press("CageShapes");
        QCOMPARE(on.screen->Phase(), EntryPhase::DrawingShapes);
        on.press("CageCancel");
        QCOMPARE(on.screen->Phase(), EntryPhase::Play);
        QVERIFY(on.button("MakePuzzle").isVisible() && on.button("MakePuzzle").isEnabled());
        QVERIFY(on.shownShapes() == std::vector<int>(81, 0));
        QVERIFY(on.markedCells().empty());
    }

    // Totals are checked before the engine sees them: their sum first, then
    // each against what its cage's size can make.
    void totalsAreCheckedBeforeSolving_data() {
        QTest::addColumn<QString>("shapes");
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<bool>("addsUp");
        QTest::addColumn<int>("refusedCell");  // its box asks again; −1: none
        std::vector<int> moderate = TotalsOf(kModerate1Totals);
        QList<int> right(moderate.begin(), moderate.end());
        QList<int> over = right;
        over[0] += 1;
        QTest::newRow("not 405") << QString::fromLatin1(kModerate1.data(), 81) << over << false << -1;
        // Cage 3 (cells 7 and 8) of 18, cage 1 (cells 0 to 2) giving up as much.
        QList<int> eighteen = right;
        eighteen[0] -= 18 - eighteen[2];
        eighteen[2] = 18;
        QTest::newRow("two cells of 18") << QString::fromLatin1(kModerate1.data(), 81) << eighteen << true << 7;
        // One cell of 12 among cages of one: the others make up the rest.
        QList<int> singles(81, 5);
        singles[0] = 12;
        singles[1] = 1;
        singles[2] = 2;
        QTest::newRow("one cell of 12") << QString(81, 'F') << singles << true << 0;
        QList<int> ten(72, 5);
        ten[0] = 45;
        ten[1] = 7;
        ten[2] = 8;
        QTest::newRow("ten cells") << QString::fromStdString(TenCellCage()) << ten << true << 0;
    }
    void totalsAreCheckedBeforeSolving() {
        QFETCH(QString, shapes);
        QFETCH(QList<int>, totals);
        QFETCH(bool, addsUp);
        QFETCH(int, refusedCell);
        OnKiller on;
        on.enterLayout(shapes.toStdString(), std::vector<int>(totals.begin(), totals.end()));
        on.press("CageFinished");
        QCOMPARE(on.panel("MessagePanel").isVisible(), !addsUp);
        QCOMPARE(on.screen->Phase(), EntryPhase::TypingTotals);
        if (!addsUp) {
            QVERIFY(on.panel("MessagePanel").findChild<QLabel*>()->text() == "Numbers don't add  up!");
            on.key(Qt::Key_Return);  // Enter closes the message
            QVERIFY(!on.panel("MessagePanel").isVisible());
            QCOMPARE(on.screen->Phase(), EntryPhase::TypingTotals);
        }
        for (int number = 1; number <= on.cages().cageCount; ++number) {
            const int cell = on.cages().asBuilt[number].labelCell;
            QCOMPARE(on.entry(cell).text() == "?", cell == refusedCell);
        }
        QVERIFY(!on.program->State().puzzleInProgress);
    }

    void totalsBoxesTakeTwoDigitsWithoutALeadingZero() {
        OnKiller on;
        on.startDrawing();
        on.drawByKeys(kModerate1);
        on.press("CageFinished");
        QLineEdit& box = on.entry(0);
        QCOMPARE(on.screen->focusWidget(), &box);
        for (char c : {'0', 'a', '1', '0', '7'}) QTest::keyClick(&box, c);
        QCOMPARE(box.text(), QString("10"));
        on.entry(3).setFocus();  // leaving an empty box asks again
        on.entry(0).setFocus();
        QCOMPARE(on.entry(3).text(), QString("?"));
    }

    // A drawn layout the engine completes shows its grade and is played like
    // any other; one it cannot gets "Not possible !" and keeps its totals
    // for correcting.
    void aDrawnLayoutIsSolvedAndGraded() {
        KillerLayout fresh = ReadKillerLayout(kModerate1, kModerate1Totals);
        SolveKiller(fresh.state);
        const QString grade = ToQString(GradeText(KillerGradeOf(fresh.state)));
        OnKiller on;
        on.enterLayout(kModerate1, TotalsOf(kModerate1Totals));
        on.press("CageFinished");
        QVERIFY(on.program->State().puzzleInProgress);
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), grade);
        QVERIFY(on.panel("PuzzleGrade").isVisible());
        QVERIFY(on.puzzle().gridValues == fresh.state.grid.gridValues);
        QVERIFY(on.shownTotals()[0] == 22 && on.shownTotals()[3] == 17);
        on.key(Qt::Key_Return);
        QVERIFY(!on.panel("PuzzleGrade").isVisible());
        QVERIFY(on.button("MakePuzzle").isVisible() && on.action("Save").isEnabled());
        QVERIFY(on.entry(40).isVisible() && on.entry(40).isEnabled());
        QCOMPARE(on.screen->Phase(), EntryPhase::Play);
    }

    void aDrawnLayoutThatCannotBeSolvedIsNotPossible() {
        OnKiller on;
        const std::vector<int> fives(81, 5);  // every cell a cage of 5: no sudoku
        on.enterLayout(std::string(81, 'F'), fives);
        on.sound.played.clear();
        on.press("CageFinished");
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), QString("Not possible !"));
        QCOMPARE(on.sound.played, QStringList{"error"});
        QVERIFY(!on.program->State().puzzleInProgress);
        QVERIFY(!on.action("Save").isEnabled());
        Child<QPushButton>(*on.screen, "GradeOK").click();
        Settle();
        QCOMPARE(on.screen->Phase(), EntryPhase::TypingTotals);
        QCOMPARE(on.entry(40).text(), QString("5"));
        QVERIFY(on.panel("CageEntryPanel").isVisible());
    }

    // A drawn layout with one solution that the engine cannot finish is
    // solved by search and played; one with several solutions is refused
    // as such, its totals kept for correcting.
    void aDrawnLayoutBeyondTheEngineIsJudgedBySearch_data() {
        QTest::addColumn<QString>("shapes");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QString>("grade");
        QTest::newRow("one solution")
            << "31DDD2123B6F521D2EBC343356E78B2E478416E1A25923445D2783721C3319856344724378721D218"
            << "38,26,7,19,1,11,12,26,30,6,27,19,25,12,26,22,14,15,14,19,20,16," << "Beyond logic: solved by search";
        QTest::newRow("several solutions") << QString("1DDDDDDD2").repeated(9) << "45,45,45,45,45,45,45,45,45,"
                                           << "More than one solution !";
    }
    void aDrawnLayoutBeyondTheEngineIsJudgedBySearch() {
        QFETCH(QString, shapes);
        QFETCH(QString, totals);
        QFETCH(QString, grade);
        OnKiller on;
        std::vector<int> numbers;
        for (const QString& t : totals.split(',', Qt::SkipEmptyParts)) numbers.push_back(t.toInt());
        on.enterLayout(shapes.toStdString(), numbers);
        on.sound.played.clear();
        on.press("CageFinished");
        QCOMPARE(Child<QLabel>(*on.screen, "GradeText").text(), grade);
        const bool accepted = grade.startsWith("Beyond");
        QCOMPARE(on.program->State().puzzleInProgress, accepted);
        QCOMPARE(on.sound.played.isEmpty(), accepted);
        Child<QPushButton>(*on.screen, "GradeOK").click();
        Settle();
        if (!accepted) {
            QCOMPARE(on.screen->Phase(), EntryPhase::TypingTotals);
            return;
        }
        QVERIFY(HousesAreValid(on.puzzle()));
        QVERIFY(on.solvedToWellDone());
        QVERIFY(on.sound.played.contains("success"));
    }

    // Save, then Open on a screen with another puzzle: the cages, totals,
    // entries, notepad and hint order come back from the file, and saving
    // again writes the same file.
    void saveThenOpenRestoresThePuzzle() {
        OnKiller on;
        on.Make("ModerateOption");
        const EngineState made = on.puzzle();
        const CageTable cages = on.cages();
        const std::vector<int> totals = on.shownTotals();
        const int first = made.solveOrder[1];
        on.type(first, QString::number(made.gridValues[first]));
        on.board().notepad(5)->setPlainText("137");
        const QString path = on.folder.filePath("killer.sdk");
        on.files->answers << on.folder.filePath("killer");
        QVERIFY(on.screen->Save());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[2], QByteArray(kModerate1.data(), 81) + "\r");
        QCOMPARE(lines[3].trimmed().toInt(), cages.cageCount);

        on.Make("EasyOption");
        QVERIFY(on.puzzle().gridValues != made.gridValues);
        on.board().notepad(5)->setPlainText("9");
        on.files->answers << path;
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
        on.screen->Open();
        Settle();
        QVERIFY(on.puzzle().gridValues == made.gridValues);
        QVERIFY(on.puzzle().solveOrder == made.solveOrder);
        QCOMPARE(on.cages().cageCount, cages.cageCount);
        for (int number = 1; number <= cages.cageCount; ++number) {
            QCOMPARE(on.cages().asBuilt[number].labelCell, cages.asBuilt[number].labelCell);
            QCOMPARE(on.cages().asBuilt[number].total, cages.asBuilt[number].total);
        }
        QVERIFY(on.shownTotals() == totals);
        QVERIFY(on.shownShapes() == CodesOf(kModerate1));
        QCOMPARE(on.entry(first).text(), QString::number(made.gridValues[first]));
        QCOMPARE(on.board().notepad(5)->toPlainText(), QString("137"));
        QVERIFY(on.action("Save").isEnabled() && on.button("MakePuzzle").isVisible());

        on.files->answers << on.folder.filePath("again.sdk");
        QVERIFY(on.screen->Save());
        QFile again(on.folder.filePath("again.sdk"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
    }

    // Once the completed grid was announced the entries are saved as 81
    // lines of "0": the file opens to an empty grid with its cages.
    void aCompletedPuzzleIsSavedWithoutItsEntries() {
        OnKiller on;
        on.Make("EasyOption");
        WhenModal([](QWidget& finished) { Child<QPushButton>(finished, "OKButton").click(); });
        on.typeSolution();
        on.files->answers << on.folder.filePath("done.sdk");
        QVERIFY(on.screen->Save());
        QFile file(on.folder.filePath("done.sdk"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const int entriesFrom = 4 + on.cages().cageCount + 3;
        for (int line = entriesFrom; line < entriesFrom + 81; ++line) QCOMPARE(lines[line], QByteArray("0\r"));
        on.files->answers << file.fileName();
        on.screen->Open();
        Settle();
        for (int cell = 0; cell < 81; ++cell) QVERIFY(on.entry(cell).text().isEmpty());
        QVERIFY(on.shownTotals() != std::vector<int>(81, 0));
    }

    // A file that does not read as a killer puzzle changes nothing.
    void aBadFileLeavesTheScreenAsItWas_data() {
        QTest::addColumn<QString>("fault");
        for (const char* fault : {"short", "bad number", "cages against the shapes", "cell in two cages",
                                  "no cages", "too many cages"})
            QTest::newRow(fault) << fault;
    }
    void aBadFileLeavesTheScreenAsItWas() {
        QFETCH(QString, fault);
        OnKiller on;
        on.Make("ModerateOption");
        on.files->answers << on.folder.filePath("good.sdk");
        QVERIFY(on.screen->Save());
        QFile good(on.folder.filePath("good.sdk"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = good.readAll().split('\n');
        const int cages = lines[3].trimmed().toInt();
        if (fault == "short") lines = lines.mid(0, lines.size() - 100);
        if (fault == "bad number") lines[1] = " x \r";
        if (fault == "cages against the shapes") lines[4 + cages].replace(0, 3, " 15");
        if (fault == "cell in two cages") lines[5] = lines[4];
        if (fault == "no cages") lines[3] = " 0 \r";
        if (fault == "too many cages") lines[3] = " 200 \r";
        QFile bad(on.folder.filePath("bad.sdk"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(lines.join('\n'));
        bad.close();

        on.Make("EasyOption");
        on.type(40, "5");
        const EngineState before = on.puzzle();
        const std::vector<int> shapes = on.shownShapes(), totals = on.shownTotals();
        on.files->answers << bad.fileName();
        QString message;
        WhenModal([&](QWidget& query) {
            WhenModal([&](QWidget& box) {
                message = box.findChild<QLabel*>("qt_msgbox_label")->text();
                box.findChild<QPushButton*>()->click();
            });
            Child<QPushButton>(query, "NoButton").click();
        });
        on.screen->Open();
        Settle();
        QVERIFY(message.contains("Killer Sudoku") || message.contains("incomplete"));
        QVERIFY(on.puzzle().gridValues == before.gridValues);
        QVERIFY(on.shownShapes() == shapes && on.shownTotals() == totals);
        QCOMPARE(on.entry(40).text(), QString("5"));
    }

    void printingAndCopyingDrawTheCages() {
        OnKiller on;
        on.Make("EasyOption");
        const QString pdf = on.folder.filePath("killer.pdf");
        on.program->UsePrinting(std::make_unique<PdfPrinting>(pdf));
        bool blankOffered = true;
        WhenModal([&](QWidget& options) {
            blankOffered = Child<QRadioButton>(options, "PrintBlankGridOption").isEnabled();
            Child<QRadioButton>(options, "PrintSolutionOption").click();
            Child<QPushButton>(options, "OKButton").click();
        });
        on.screen->Print();
        QVERIFY(!blankOffered);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

        on.action("Copy Puzzle").trigger();
        const QImage picture = QGuiApplication::clipboard()->image();
        QCOMPARE(picture.width(), Px(6330));
        QCOMPARE(picture.height(), Px(6330));
    }
};

int RunKillerScreenTest(QStringList arguments) { return RunSuite<KillerScreenTest>(arguments); }

}  // namespace gridmoor::test

#include "killer_screen_test.moc"
