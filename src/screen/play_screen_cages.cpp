// SPDX-License-Identifier: GPL-3.0-or-later
// The Killer screen's own part: cages on the board, a new layout from the
// library, the cage entry (drawing shapes, typing totals, solving), and its
// puzzle files and pictures.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "app/program.h"
#include "app/program_state.h"
#include "app/small_dialogs.h"
#include "io/killer_file.h"
#include "killer/killer_library.h"
#include "killer/killer_search.h"
#include "killer/killer_solve.h"
#include "killer/killer_techniques.h"
#include "platform/design_interval.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/sound.h"
#include "screen/grid_board.h"
#include "screen/play_clock.h"
#include "screen/play_screen.h"
#include "screen/shape_selector.h"

namespace gridmoor {

namespace {

constexpr int kBackspace = 8;

}  // namespace

void PlayScreen::BuildCagePanels(QVBoxLayout& column) {
    auto* selector = new ShapeSelector(contentBlock_);
    selector->setStyleSheet(QStringLiteral(
        "QFrame#ShapeSelector { background: #fffbe6; border: 1px solid #c9b458; border-radius: 6px; }"));
    selector->hide();
    shapeSelector_ = selector;
    totalsPanel_ = BuildTextPanel("TotalsPanel", QStringLiteral("Replace the question marks with the totals for each shape"));
    QPushButton *cancel, *finished, *ok;
    cageEntryPanel_ = BuildQuestionPanel("CageEntryPanel", "Cage", QString(),
                                         {{"Totals", &totalsButton_}, {"Shapes", &shapesButton_},
                                          {"Cancel", &cancel}, {"Finished", &finished}},
                                         2);
    totalsButton_->setEnabled(false);  // the totals are reached through "Finished"
    messagePanel_ = BuildQuestionPanel("MessagePanel", "Message", QStringLiteral("Numbers don't add  up!"),
                                       {{"OK", &ok}});
    for (QWidget* panel : {static_cast<QWidget*>(shapeSelector_), static_cast<QWidget*>(totalsPanel_),
                           static_cast<QWidget*>(messagePanel_), static_cast<QWidget*>(cageEntryPanel_)})
        column.addWidget(panel);
    connect(selector, &ShapeSelector::shapeChosen, this, [this](int code) { OnShapeChosen(code); });
    connect(shapesButton_, &QPushButton::clicked, this, [this] { ShowShapes(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelCageEntry(); });
    connect(finished, &QPushButton::clicked, this, [this] { FinishCageEntry(); });
    connect(ok, &QPushButton::clicked, this, [this] { messagePanel_->hide(); });
}

// An empty killer grid: no cages, no totals, no boxes to type in.
void PlayScreen::ResetCages() {
    phase_ = EntryPhase::Play;
    entryMode_ = false;
    solveTimer_.stop();
    for (QFrame* panel : {shapeSelector_, totalsPanel_, messagePanel_}) panel->hide();
    showProgress_->setVisible(progressChart_->isHidden());
    drawing_ = ShapeDrawing{};
    killer_.cages = CageTable{};
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->setTotalsBox(cell, false);
        board_->entry(cell)->hide();
        board_->given(cell)->clear();
        board_->given(cell)->hide();
    }
    ShowCages();
    ShowCageTotals();
}

// The borders of the shapes drawn.
void PlayScreen::ShowCages() {
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->setShapeCode(cell, drawing_.codes[cell]);
}

// Each cage's total in its first cell.
void PlayScreen::ShowCageTotals() {
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->setTotal(cell, 0);
    for (int number = 1; number <= killer_.cages.cageCount; ++number) {
        const Cage& cage = killer_.cages.asBuilt[number];
        board_->setTotal(cage.labelCell, cage.total);
    }
}

// The next layout of the level that the engine completes; its counter is
// kept in the settings at once.
void PlayScreen::LoadNextLayout() {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->entry(cell)->clear();
        board_->given(cell)->clear();
    }
    KillerPuzzle taken;
    const bool loaded = LoadKillerPuzzle(state_.difficultyLevel, state_.settings.counters, taken);
    program_.WriteSettings();
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        waitBox_->hide();
        makePuzzle_->setEnabled(true);
        return;
    }
    libraryShapes_ = taken.shapeString;
    drawing_ = ShapeDrawing{};
    drawing_.codes = DecodeShapeString(taken.shapeString);
    killer_ = taken.state;
    phase_ = EntryPhase::TotalsAccepted;
    ShowCages();
    ShowCageTotals();
    ShowSolvedLayout(std::nullopt);
}

// TimerDelay2: the engine on the cages and totals the player gave.
// A drawn layout the engine cannot finish is judged by exhaustive search:
// with exactly one solution it is a puzzle all the same.
void PlayScreen::SolveDrawnLayout() {
    solveTimer_.stop();
    ResetForRun(killer_);
    SolveKiller(killer_);
    if (KillerIsSolved(killer_)) return ShowSolvedLayout(KillerGradeOf(killer_));
    const KillerSolutions found = CountKillerSolutions(killer_.cages, 2);
    const Verdict verdict = VerdictOfCount(found.count);
    if (verdict == Verdict::Unique) {
        SearchGrid solution{};
        std::copy(found.first.begin(), found.first.end(), solution.begin());
        CompleteBySearch(killer_.grid, solution);
        return ShowSolvedLayout(Grade::BeyondLogic);
    }
    ShowUnsolvedLayout(verdict);
}

// Only a drawn layout gets here: the library skips what its engine cannot
// complete.
void PlayScreen::ShowUnsolvedLayout(Verdict verdict) {
    waitBox_->hide();
    program_.PlaySound().Play(QStringLiteral("error"));
    gradeText_->setText(ToQString(VerdictMessage(verdict)));
    puzzleGrade_->show();
    state_.puzzleInProgress = false;
}

// The end of the solving step: the layout ready for play, with its grade
// shown for a drawn one.
void PlayScreen::ShowSolvedLayout(std::optional<Grade> drawnGrade) {
    waitBox_->hide();
    solvedByPlayer_ = false;
    quietChange_ = true;
    puzzle_ = killer_.grid;
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        puzzle_.givenFlags[cell] = 0;
        playerEntries_[cell] = 0;
        QLineEdit* entry = board_->entry(cell);
        board_->setTotalsBox(cell, false);
        board_->setEntryPointSize(cell, board_->designPointSize());
        SetEntryColour(cell, Qt::blue);
        entry->setMaxLength(1);
        entry->clear();
        board_->given(cell)->clear();
    }
    ResetNotepad();
    ShowGrid();
    undo_.Clear();
    ForgetRedo();
    state_.puzzleInProgress = true;
    puzzleSaved_ = false;
    completionShown_ = false;
    notepadLabel_->setText(QStringLiteral("Show notepad"));
    notepadLabel_->show();
    notepadLabel_->setEnabled(true);
    showProgress_->setEnabled(true);
    if (drawnGrade) {
        gradeText_->setText(ToQString(GradeText(*drawnGrade)));
        CageRestriction(killer_);
        puzzle_.candidates = killer_.grid.candidates;
        puzzleGrade_->show();
    }
    RestorePlayControls();
    RecoverHintReasons();
}

// The play buttons of a puzzle ready to play.
void PlayScreen::RestorePlayControls() {
    cageEntryPanel_->hide();
    makePuzzle_->show();
    makePuzzle_->setEnabled(true);
    checkButton_->show();
    checkButton_->setEnabled(false);
    if (progressChart_->isHidden()) showProgress_->show();
    SetHelpFromFlags(true);
    for (QAction* action : {save_, print_, copyPuzzle_, copySolution_}) action->setEnabled(true);
    undoAction_->setEnabled(false);
    restart_->setEnabled(false);
    quietChange_ = false;
    puzzle_.fillCount = 0;
    phase_ = EntryPhase::Play;
    entryMode_ = false;
}

// --- Drawing the cages ------------------------------------------------------------

void PlayScreen::EnterCageEntry() {
    libraryShapes_.clear();
    cageEntryPanel_->show();
    makePuzzle_->hide();
    checkButton_->hide();
    progressChart_->hide();
    showProgress_->hide();
    hintButton_->setEnabled(false);
    totalsButton_->setEnabled(false);
    checkButton_->setEnabled(false);
    notepadLabel_->setEnabled(false);
    updateNotepad_->hide();
    undoAction_->setEnabled(false);
    restart_->setEnabled(false);
    ForgetRedo();
    quietChange_ = true;
    entryMode_ = true;
    drawing_ = StartDrawing();
    ShowShapes();
}

// "Shapes": back to drawing; the totals typed so far stay in their boxes
// until the shapes are checked again.
void PlayScreen::ShowShapes() {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->entry(cell)->hide();
        board_->setTotal(cell, 0);
    }
    totalsPanel_->hide();
    messagePanel_->hide();
    shapeSelector_->show();
    shapesButton_->setEnabled(false);
    drawing_.pending = -1;
    phase_ = EntryPhase::DrawingShapes;
    ShowDrawing();
    // The keys draw too: they reach the screen from here.
    focusSink_->setFocus();
}

// The shapes drawn so far, "?" on the marked cells, the cell asked for
// lit as the current one.
void PlayScreen::ShowDrawing() {
    ShowCages();
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        QLabel* marker = board_->given(cell);
        marker->setText(drawing_.marked[cell] ? QStringLiteral("?") : QString());
        marker->show();
    }
    board_->setCurrentCell(drawing_.current);
}

// A press on a cell without a box: while drawing cages it asks for the
// cell; in play it may pick a given for the highlight.
void PlayScreen::OnCellPressed(int cell) {
    if (phase_ == EntryPhase::Play) return PickGiven(cell);
    if (phase_ != EntryPhase::DrawingShapes) return;
    PickCell(drawing_, cell);
    ShowDrawing();
}

void PlayScreen::OnShapeChosen(int code) {
    if (phase_ != EntryPhase::DrawingShapes) return;
    if (!ChooseShape(drawing_, code)) program_.PlaySound().Beep();
    ShowDrawing();
}

// While drawing, the arrow keys move the "?" marker; Right from the last
// cell is "Finished".
void PlayScreen::MoveMarkerByArrow(int code) {
    const int from = drawing_.current;
    const int arrow = code - 37;  // Left, Up, Right, Down
    const int to = from < 0 ? 0 : MarkerStep(from, arrow);
    if (to >= 0) {
        MoveMarker(drawing_, to);
        ShowDrawing();
    } else if (arrow == 2 && from == variant_.cells() - 1) {
        FinishCageEntry();
    }
}

// "Finished" (and Enter) while the cage entry is open: it closes the
// message first, else checks the shapes or the totals.
void PlayScreen::FinishCageEntry() {
    if (messagePanel_->isVisible()) {
        messagePanel_->hide();
        return;
    }
    if (phase_ == EntryPhase::DrawingShapes) FinishShapes();
    else if (phase_ == EntryPhase::TypingTotals) FinishTotals();
}

void PlayScreen::FinishShapes() {
    if (!CheckShapes(drawing_).empty()) {
        ShowDrawing();
        return;
    }
    BuildCages(drawing_.codes, killer_.cages);
    drawing_.marked.fill(false);
    drawing_.current = -1;
    ShowDrawing();
    ShowTotalsBoxes(true);
}

// Typing totals: one box per cage, in its first cell; `askAgain` puts "?"
// in each and starts at cell 0.
void PlayScreen::ShowTotalsBoxes(bool askAgain) {
    phase_ = EntryPhase::TypingTotals;
    shapeSelector_->hide();
    totalsPanel_->show();
    shapesButton_->setEnabled(true);
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->given(cell)->hide();
        board_->entry(cell)->hide();
    }
    for (int number = 1; number <= killer_.cages.cageCount; ++number) {
        const int cell = killer_.cages.asBuilt[number].labelCell;
        QLineEdit* box = board_->entry(cell);
        board_->setTotalsBox(cell, true);
        SetEntryColour(cell, Qt::black);
        box->setMaxLength(2);
        if (askAgain) box->setText(QStringLiteral("?"));
        box->setEnabled(true);
        box->show();
    }
    if (askAgain) board_->entry(0)->setFocus();
    else focusSink_->setFocus();
}

// A totals box is emptied for typing, and asks again when left empty.
void PlayScreen::OnTotalsFocus(int cell, bool in) {
    QLineEdit* box = board_->entry(cell);
    if (in) {
        box->clear();
        return;
    }
    if (box->text().isEmpty()) box->setText(QStringLiteral("?"));
    else if (box->text().endsWith('?')) box->setText(box->text().left(1));
}

bool PlayScreen::OnTotalsKey(int cell, const KeyStroke& key) {
    if (key.ascii == 0 || key.ascii == kBackspace) return false;  // the box's own editing
    QLineEdit* box = board_->entry(cell);
    QString text = box->text();
    if (box->hasSelectedText()) text.remove(box->selectionStart(), box->selectedText().size());
    if (const std::optional<std::string> typed = TotalsBoxText(text.toStdString(), key.ascii))
        box->setText(QString::fromStdString(*typed));
    return true;
}

void PlayScreen::FinishTotals() {
    std::vector<int> totals;
    for (int number = 1; number <= killer_.cages.cageCount; ++number)
        totals.push_back(TotalOfText(board_->entry(killer_.cages.asBuilt[number].labelCell)->text().toStdString()));
    const TotalsCheck check = CheckTotals(killer_.cages, totals);
    if (!check.addsUp) {
        messagePanel_->show();
        return;
    }
    for (int number : check.outOfRange)
        board_->entry(killer_.cages.asBuilt[number].labelCell)->setText(QStringLiteral("?"));
    if (!check.outOfRange.empty()) return;

    phase_ = EntryPhase::TotalsAccepted;
    focusSink_->setFocus();
    BuildCages(drawing_.codes, killer_.cages);
    SetTotals(killer_.cages, totals);
    cageEntryPanel_->hide();
    totalsPanel_->hide();
    for (int number = 1; number <= killer_.cages.cageCount; ++number) {
        const int cell = killer_.cages.asBuilt[number].labelCell;
        board_->entry(cell)->clear();
        board_->entry(cell)->hide();
    }
    ShowCageTotals();
    waitFirstLine_->setText(QStringLiteral("Solving puzzle."));
    waitBox_->show();
    ArmOneShot(solveTimer_, 100);
}

// After "Not possible !": the totals as typed, to be corrected.
void PlayScreen::BackToTotals() {
    cageEntryPanel_->show();
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->setTotal(cell, 0);
    ShowTotalsBoxes(false);
    for (int number = 1; number <= killer_.cages.cageCount; ++number) {
        const Cage& cage = killer_.cages.asBuilt[number];
        board_->entry(cage.labelCell)->setText(QString::number(cage.total));
    }
}

// Back to an empty, idle grid; nothing drawn is kept.
void PlayScreen::CancelCageEntry() {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->given(cell)->clear();
        board_->entry(cell)->clear();
    }
    ResetCages();
    waitBox_->hide();
    cageEntryPanel_->hide();
    makePuzzle_->show();
    makePuzzle_->setEnabled(true);
    checkButton_->show();
    if (state_.difficultyLevel != kBlankGrid) SetHelpFromFlags(true);
    quietChange_ = false;
    board_->setCurrentCell(-1);
    makePuzzle_->setFocus();
}

// Restart brings the candidates from the notepad marks, then narrows them
// by the cages as the engine last left them.
void PlayScreen::RunCageRulesOnCandidates() {
    killer_.grid = puzzle_;
    CageRestriction(killer_);
    CageRulebook(killer_);
    puzzle_.candidates = killer_.grid.candidates;
}

// --- Files and pictures -------------------------------------------------------------

KillerPuzzleFile PlayScreen::KillerRecordToSave() const {
    KillerPuzzleFile file;
    file.puzzleFolder = state_.puzzleFolder.toStdString();
    file.difficultyLevel = static_cast<std::int16_t>(state_.difficultyLevel);
    file.shapeString = libraryShapes_;
    file.cages = SavedCagesOf(killer_.cages);
    file.shapes = drawing_.codes;
    for (int cell = 0; cell < kKillerCells; ++cell) {
        file.gridValues[cell] = puzzle_.gridValues[cell];
        file.playerEntries[cell] = playerEntries_[cell];
        file.notepad[cell] = board_->notepad(cell)->toPlainText().toStdString();
    }
    for (int step = 1; step <= std::min(puzzle_.stepCount, kKillerCells); ++step)
        file.solveOrder[step] = puzzle_.solveOrder[step];
    file.completionShown = completionShown_;
    file.clockSeconds = clock_->Seconds();
    return file;
}

// Read whole and checked before anything on the screen changes.
bool PlayScreen::OpenKiller(const QString& path) {
    const KillerPuzzleFileReading reading = LoadKillerPuzzleFile(path.toStdString());
    if (!reading.puzzle) {
        ShowWarning(*this, "FileMessage", ToQString(PuzzleFileMessage(reading.error, variant_.kindCode)));
        return false;
    }
    puzzlePath_ = path;
    RestoreKiller(*reading.puzzle);
    return true;
}

// Puts an opened killer puzzle on the screen as saved: cages, totals,
// solution and hint order from the file, no engine run.
void PlayScreen::RestoreKiller(const KillerPuzzleFile& file) {
    EndMaking();
    if (Flashing()) StopFlash();
    solveTimer_.stop();
    for (QFrame* panel : {cageEntryPanel_, shapeSelector_, totalsPanel_, messagePanel_}) panel->hide();
    phase_ = EntryPhase::Play;
    entryMode_ = false;
    quietChange_ = true;
    pickedGiven_ = -1;
    solvedByPlayer_ = false;
    clock_->Reset(file.clockSeconds);
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->setTotalsBox(cell, false);
        board_->setEntryPointSize(cell, board_->designPointSize());
        SetEntryColour(cell, Qt::blue);
        board_->entry(cell)->setMaxLength(1);
        board_->entry(cell)->clear();
        board_->given(cell)->clear();
    }
    if (!file.puzzleFolder.empty()) state_.puzzleFolder = ToQString(file.puzzleFolder);
    state_.difficultyLevel = file.difficultyLevel;
    libraryShapes_ = file.shapeString;
    RestoreCages(file.cages, killer_.cages);
    drawing_ = ShapeDrawing{};
    drawing_.codes = file.shapes;
    // A killer grid is solved whole: all 81 entries are its steps (cell 0
    // among them, so a 0 does not end the list).
    puzzle_.solveOrder.fill(0);
    for (int step = 1; step <= kKillerCells; ++step) puzzle_.solveOrder[step] = file.solveOrder[step];
    puzzle_.stepCount = kKillerCells;
    RecoverHintReasons();
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        puzzle_.gridValues[cell] = file.gridValues[cell];
        puzzle_.givenFlags[cell] = 0;
        playerEntries_[cell] = file.playerEntries[cell];
        QPlainTextEdit* notepad = board_->notepad(cell);
        notepad->setPlainText(ToQString(file.notepad[cell]));
        notepad->hide();
        board_->layOutNotepad(cell);
    }
    ShowCages();
    ShowCageTotals();

    for (QAction* action : {save_, print_, copyPuzzle_, copySolution_}) action->setEnabled(true);
    makePuzzle_->show();
    checkButton_->show();
    state_.puzzleInProgress = true;
    completionShown_ = false;
    notepadUpdatePending_ = false;
    notepadLabel_->setText(QStringLiteral("Show notepad"));
    notepadLabel_->setEnabled(true);
    if (progressChart_->isHidden()) showProgress_->show();
    showProgress_->setEnabled(true);
    updateNotepad_->setEnabled(false);
    undo_.Clear();
    ForgetRedo();
    undoAction_->setEnabled(false);
    restart_->setEnabled(false);
    SetHelpFromFlags(true);
    ShowGrid();
    ComputeNotepad();
    puzzleSaved_ = true;
    AcknowledgeGrade();
}

KillerGridToDraw PlayScreen::KillerDrawing(std::array<std::int16_t, kKillerCells>& totals) const {
    for (int cell = 0; cell < kKillerCells; ++cell) totals[cell] = static_cast<std::int16_t>(board_->total(cell));
    return {std::span<const std::int8_t>(drawing_.codes.data(), kKillerCells),
            std::span<const std::int16_t>(totals.data(), kKillerCells),
            std::span<const std::int16_t>(puzzle_.gridValues.data(), kKillerCells)};
}

}  // namespace gridmoor
