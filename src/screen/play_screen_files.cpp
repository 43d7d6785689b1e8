// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open, printing, and copying a picture of the grid.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include "app/print_options.h"
#include "app/program.h"
#include "app/program_state.h"
#include "app/small_dialogs.h"
#include "engine/solve.h"
#include "io/killer_file.h"
#include "io/puzzle_file.h"
#include "platform/file_dialogs.h"
#include "platform/painter_canvas.h"
#include "platform/printing.h"
#include "platform/save_file.h"
#include "platform/twips.h"
#include "screen/grid_board.h"
#include "screen/play_clock.h"
#include "screen/play_screen.h"

namespace gridmoor {

// Builds the file dialog's question: a title, the folder the program offers, a description and a
// pattern from the variant's extension; only the Open dialog prefixes the description with
// "Gridmoor".
FileQuestion PlayScreen::FileQuestionFor(bool saving) {
    const QString extension = ToQString(variant_.fileExtension);
    const QString description = " (*" + extension + ")";
    return {saving ? QStringLiteral("Save puzzle") : QStringLiteral("Open Puzzle File"), program_.PuzzleFolderToOffer(),
            saving ? description : "Gridmoor" + description, "*" + extension};
}

// Copies only the first cells() entries of each per-cell array, so cells beyond the current grid
// size are left at their defaults.
PuzzleFile PlayScreen::RecordToSave() const {
    PuzzleFile file;
    file.kindCode = variant_.kindCode;
    file.puzzleFolder = state_.puzzleFolder.toStdString();
    file.difficultyLevel = static_cast<std::int16_t>(state_.difficultyLevel);
    file.symbolMode = state_.symbolMode;
    // The Sudoku X flag is written as -1 for on and 0 for off; Restore reads any nonzero value as
    // on.
    file.sudokuXFlag = state_.sudokuXFlag ? -1 : 0;
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        file.gridValues[cell] = puzzle_.gridValues[cell];
        file.givenFlags[cell] = puzzle_.givenFlags[cell];
        file.playerEntries[cell] = playerEntries_[cell];
    }
    // Only this puzzle's steps: the engine leaves an earlier puzzle's
    // placements behind the last one.
    for (int step = 1; step <= puzzle_.stepCount; ++step) file.solveOrder[step] = puzzle_.solveOrder[step];
    // The elapsed seconds go into the file so that Restore can restart the clock from the same
    // point.
    file.clockSeconds = clock_->Seconds();
    return file;
}

// Asks where, confirms a replacement, and writes the file whole or not at all.
// True once the puzzle is saved.
bool PlayScreen::Save() {
    // The loop exists for the Keep answer: the player is asked for another name instead of the
    // save being abandoned.
    for (;;) {
        const QString chosen = program_.Files().AskSavePath(*this, FileQuestionFor(true));
        if (chosen.isEmpty()) return false;
        // The extension is added before the existence check, so the replace question is about the
        // file that will really be written.
        const QString path =
            ToQString(SavePathWithExtension(chosen.toStdString(), variant_.fileExtension));
        if (QFile::exists(path)) {
            const ReplaceAnswer answer = program_.ReplaceQuestion().Ask(*this);
            if (answer == ReplaceAnswer::Cancel) return false;
            if (answer == ReplaceAnswer::Keep) continue;
        }
        // The folder is changed before the text is built because the record carries puzzleFolder;
        // it is put back if the write fails.
        const QString previousFolder = state_.puzzleFolder;
        state_.puzzleFolder = ToQString(FolderOfPath(path.toStdString()));
        // A killer is written in its own format from its own record.
        const std::string text =
            rules_.drawsCages ? KillerPuzzleFileText(KillerRecordToSave()) : PuzzleFileText(RecordToSave());
        // An empty text counts as a failure just like a failed write, so a partial or blank file
        // is never reported as saved.
        if (text.empty() || !SaveWholeFile(path, text)) {
            state_.puzzleFolder = previousFolder;
            ShowWarning(*this, "FileMessage", ToQString(PuzzleFileMessage(PuzzleFileError::CannotSave, variant_.kindCode)));
            return false;
        }
        // The path and the saved flag change only after a successful write.
        puzzlePath_ = path;
        puzzleSaved_ = true;
        return true;
    }
}

void PlayScreen::Open() {
    puzzleGrade_->hide();
    // A full grid is not asked about; a false answer from AskToSave leaves the current puzzle in
    // place.
    if (UnsavedWork() && !GridFull() && !AskToSave(true, 4800, 4680)) return;
    // The notepads are hidden before the dialog opens, so they stay hidden even when the dialog is
    // cancelled.
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->notepad(cell)->hide();
    const QString path = program_.Files().AskOpenPath(*this, FileQuestionFor(false));
    if (!path.isEmpty()) OpenPath(path);
}

// Returns false and leaves the screen untouched when the file cannot be read; a killer is handed
// to OpenKiller.
bool PlayScreen::OpenPath(const QString& path) {
    if (rules_.drawsCages) return OpenKiller(path);
    const PuzzleFileReading reading = LoadPuzzleFile(path.toStdString(), variant_.kindCode);
    if (!reading.puzzle) {
        ShowWarning(*this, "FileMessage", ToQString(PuzzleFileMessage(reading.error, variant_.kindCode)));
        return false;
    }
    puzzlePath_ = path;
    Restore(*reading.puzzle);
    return true;
}

// Puts an opened puzzle on the screen, entries, hint order and all.
void PlayScreen::Restore(const PuzzleFile& file) {
    EndMaking();
    if (Flashing()) StopFlash();
    entryMode_ = false;
    pickedGiven_ = -1;
    solvedByPlayer_ = false;
    clock_->Reset(file.clockSeconds);
    entryPanel_->hide();
    xorNot_->hide();
    // Quiet changes skip progress updates and hint-reason clearing in OnEntryChanged, and are not
    // recorded unless the rules record quiet moves in a blank grid.
    quietChange_ = true;
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->entry(cell)->clear();
        board_->given(cell)->clear();
    }
    // An empty folder in the file keeps the folder already in use.
    if (!file.puzzleFolder.empty()) state_.puzzleFolder = ToQString(file.puzzleFolder);
    state_.difficultyLevel = file.difficultyLevel;
    state_.symbolMode = file.symbolMode;
    // The flag is taken from the file only for kinds that have the X line; it is shown only if the
    // variant also offers it.
    if (HasSudokuXLine(variant_.kindCode)) state_.sudokuXFlag = file.sudokuXFlag != 0;
    puzzle_.sudokuX = state_.sudokuXFlag && variant_.sudokuXOffered;
    // The file's entries are copied after the cells are cleared, so anything the clearing wrote
    // into playerEntries_ is overwritten here.
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        puzzle_.gridValues[cell] = file.gridValues[cell];
        puzzle_.givenFlags[cell] = file.givenFlags[cell];
        playerEntries_[cell] = file.playerEntries[cell];
    }
    puzzle_.solveOrder = file.solveOrder;
    RecountSolveOrder();
    RecoverHintReasons();
    ShadeSudokuX();

    ResetNotepad();
    // The entry length depends on the symbol mode just read from the file.
    const int entryLength = MaxEntryLength(variant_.kindCode, state_.symbolMode);
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->entry(cell)->setMaxLength(entryLength);
    for (QAction* action : {save_, print_, copyPuzzle_, copySolution_}) action->setEnabled(true);
    makePuzzle_->show();
    checkButton_->show();
    state_.puzzleInProgress = true;
    completionShown_ = false;
    notepadUpdatePending_ = true;
    notepadLabel_->setText(QStringLiteral("Show notepad"));
    notepadLabel_->setEnabled(true);
    showProgress_->setEnabled(true);
    updateNotepad_->setEnabled(false);
    // Undo and redo start empty for the opened puzzle, so Undo and Restart begin grey.
    undo_.Clear();
    ForgetRedo();
    undoAction_->setEnabled(false);
    restart_->setEnabled(false);
    SetHelpFromFlags(true);
    ShowGrid();
    ComputeNotepad();
    // Set last, because earlier steps can mark the puzzle as unsaved.
    puzzleSaved_ = true;
}

// The file keeps the hint order without its length; a 16 × 16 file keeps
// only its first 180 entries, so a longer order is made again from the
// givens — the engine gives the same order every time.
void PlayScreen::RecountSolveOrder() {
    // Counts the entries from index 1 up to the first zero, at most cells(): with entries at 1 to
    // 3 and a zero at 4, the count is 3.
    int listed = 0;
    while (listed < variant_.cells() && puzzle_.solveOrder[listed + 1] != 0) ++listed;
    puzzle_.stepCount = listed;
    int open = 0;
    for (int cell = 0; cell < variant_.cells(); ++cell) open += puzzle_.givenFlags[cell] == 0;
    // For example, a 16 × 16 grid with 56 givens has 200 open cells; a file holding 180 steps is
    // short, so the order is rebuilt.
    if (listed >= open) return;
    // A fresh engine state built from the givens alone; if it does not solve, the shorter order
    // and its count are kept.
    EngineState again = MakeState(variant_.geometry, puzzle_.sudokuX);
    std::array<std::int16_t, kMaxCells> givens{};
    for (int cell = 0; cell < variant_.cells(); ++cell)
        if (puzzle_.givenFlags[cell] != 0) givens[cell] = puzzle_.gridValues[cell];
    SetGivens(again, givens);
    PrepareCandidates(again);
    Solve(again);
    if (!IsSolved(again)) return;
    puzzle_.solveOrder = again.solveOrder;
    puzzle_.stepCount = again.stepCount;
}

GridToDraw PlayScreen::Drawing() const {
    const int cells = variant_.cells();
    // The X line is drawn only when it is both chosen and offered; the spans cover exactly cells()
    // values.
    return {variant_.kindCode, state_.symbolMode, state_.sudokuXFlag && variant_.sudokuXOffered,
            std::span<const std::int16_t>(puzzle_.gridValues.data(), cells),
            std::span<const std::int16_t>(puzzle_.givenFlags.data(), cells)};
}

void PlayScreen::Print() {
    const PrintChoice choice = program_.PrintChoice().Ask(*this, state_.puzzleInProgress, !rules_.drawsCages);
    // Choosing nothing returns before the cursor is restored; a cancelled printer dialog still
    // reaches the restore.
    if (choice == PrintChoice::None) return;
    QPrinter printer(QPrinter::HighResolution);
    if (program_.Printer().ShowPrinter(*this, printer)) {
        QPainter painter;
        if (!painter.begin(&printer)) {
            ShowWarning(*this, "FileMessage", QStringLiteral("The page could not be printed."));
        } else {
            PainterCanvas canvas(painter, printer.resolution());
            // A zeroed buffer handed to KillerDrawing for a killer's page.
            std::array<std::int16_t, kKillerCells> totals{};
            if (rules_.drawsCages) DrawKillerPage(canvas, choice, KillerDrawing(totals));
            else DrawPage(canvas, choice, Drawing());
            painter.end();
        }
    }
    QApplication::restoreOverrideCursor();
}

// A picture of the grid on the clipboard, as the printed page draws it.
void PlayScreen::CopyPicture(PrintChoice choice) {
    const int side = Px(rules_.drawsCages ? KillerPictureSize() : PictureSize(variant_.kindCode));
    QImage picture(side, side, QImage::Format_RGB32);
    // 96 dots per inch is 96 / 0.0254 ≈ 3779.5 dots per metre, rounded to 3780, the same
    // resolution the canvas is given.
    picture.setDotsPerMeterX(qRound(96 / 0.0254));
    picture.setDotsPerMeterY(qRound(96 / 0.0254));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterCanvas canvas(painter, 96);
    std::array<std::int16_t, kKillerCells> totals{};
    if (rules_.drawsCages) DrawKillerPicture(canvas, choice, KillerDrawing(totals));
    else DrawPicture(canvas, choice, Drawing());
    painter.end();
    // The clipboard is cleared first so the image does not sit beside other formats already on it.
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace gridmoor
