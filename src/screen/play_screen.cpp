// SPDX-License-Identifier: GPL-3.0-or-later
// Building the grid screen, the flow of a new puzzle and leaving the screen.
#include "screen/play_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/look.h"
#include "app/mainscreen.h"
#include "app/options_dialog.h"
#include "app/placement.h"
#include "app/program.h"
#include "app/small_dialogs.h"
#include "engine/solution_search.h"
#include "engine/solve.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "play/notepad.h"
#include "screen/grid_board.h"
#include "screen/play_clock.h"

namespace gridmoor {

namespace {

// SaveQuery's top offset on each screen.
int SaveQueryTop(int kindCode) { return kindCode == 4 ? 2760 : kindCode == 6 ? 3450 : 3240; }

// The side column's command buttons all share this font, height and pointing cursor.
QPushButton* CommandButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Verdana(10));
    button->setMinimumHeight(34);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The design's clickable labels ("Show notepad", "Show progress" …).
QPushButton* LinkLabel(const QString& caption, const char* name, QWidget* parent) {
    auto* label = new QPushButton(caption, parent);
    label->setObjectName(name);
    label->setFlat(true);
    label->setFont(Verdana(9.75));
    label->setCursor(Qt::PointingHandCursor);
    // The selector names QPushButton, so these rules style only the label itself; the disabled
    // colour greys the labels that StartUp and BeginPuzzle switch off.
    label->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1b4f8a; text-align: left; padding: 4px 2px; border: none; }"
        "QPushButton:hover { text-decoration: underline; }"
        "QPushButton:disabled { color: #a0a8b0; }"));
    return label;
}

}  // namespace

// The seed goes into rng_, which OpenLibraryScreen and TakeLibraryPuzzle draw from, so one seed
// gives one sequence of puzzles.
PlayScreen::PlayScreen(const GridVariant& variant, Program& program, std::uint32_t seed)
    : variant_(variant),
      rules_(RulesOf(variant.kindCode)),
      program_(program),
      state_(program.State()),
      rng_(seed),
      puzzle_(MakeState(variant.geometry, false)),
      playerEntries_(variant.cells(), 0),
      undo_(rules_.undoLength),
      entryColours_(variant.cells(), QColor(Qt::blue)),
      conflicts_(variant.cells(), false),
      delayMs_(rules_.designDelayMs) {
    setObjectName(ToQString(variant.screen));
    setWindowTitle(ToQString(variant.caption));
    // BuildControls comes first: CreateActions and the key preview below work on the widgets it
    // makes.
    BuildControls();
    CreateActions();
    BuildKeyTables();

    startUpTimer_.setObjectName("Timer1");
    delayTimer_.setObjectName("TimerDelay");
    checkTimer_.setObjectName("TimerCheck");
    flashTimer_.setObjectName("TimerFlash");
    stopFlashTimer_.setObjectName("TimerStopFlash");
    solveTimer_.setObjectName("TimerDelay2");
    // Except for marksTimer_ these timers repeat, so StartUp and OnMakeDelay stop their own timer
    // first thing and run once for each arming.
    connect(&startUpTimer_, &QTimer::timeout, this, [this] { StartUp(); });
    connect(&delayTimer_, &QTimer::timeout, this, [this] { OnMakeDelay(); });
    connect(&checkTimer_, &QTimer::timeout, this, [this] { OnCheckTimer(); });
    connect(&flashTimer_, &QTimer::timeout, this, [this] { OnFlash(); });
    connect(&stopFlashTimer_, &QTimer::timeout, this, [this] { StopFlash(); });
    connect(&solveTimer_, &QTimer::timeout, this, [this] { SolveDrawnLayout(); });
    // Single-shot: each time it is armed, RefreshMarks runs once.
    marksTimer_.setSingleShot(true);
    connect(&marksTimer_, &QTimer::timeout, this, [this] { RefreshMarks(); });

    // Centred on first loading; dialogs place themselves from here.
    const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
    resize(PxSize(14085, 10530) - QSize(0, 0));
    // The same design size, converted by Px, centres the window on the screen it is on, or on the
    // primary screen when it has none.
    move(screen.left() + (screen.width() - Px(14085)) / 2, screen.top() + (screen.height() - Px(10530)) / 2);

    // Keys reach OnScreenKey before the screen's actions; WatchControls runs after BuildControls,
    // so the controls it watches already exist.
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) { return OnScreenKey(key); });
    keys_->WatchControls();
}

QFrame* PlayScreen::BuildPanel(const char* name) {
    auto* panel = new QFrame(contentBlock_);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    // The rule is scoped to the frame's object name, so the labels inside it do not pick up the
    // border and rounded corners; every panel starts hidden.
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffbe6; border: 1px solid #c9b458; border-radius: 6px; }")
                             .arg(name));
    panel->hide();
    return panel;
}

void PlayScreen::BuildControls() {
    contentBlock_ = new QWidget(this);
    contentBlock_->setObjectName("ContentBlock");
    SetBackground(*contentBlock_, QColor(238, 243, 247));
    setCentralWidget(contentBlock_);

    board_ = new GridBoard(variant_, contentBlock_);
    // Each entry and notepad box has the screen as its event filter, and each entry reports its
    // own cell, captured by value, to OnEntryChanged.
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        QLineEdit* entry = board_->entry(cell);
        entry->installEventFilter(this);
        connect(entry, &QLineEdit::textChanged, this, [this, cell] { OnEntryChanged(cell); });
        board_->notepad(cell)->installEventFilter(this);
    }
    // The board signals a press only on a cell whose entry and notepad boxes are hidden, which
    // these boxes cannot report themselves.
    connect(board_, &GridBoard::cellPressed, this, [this](int cell) { OnCellPressed(cell); });

    // Focus is parked here while a puzzle is being set up, so no entry box holds the cursor.
    focusSink_ = new FocusBox(contentBlock_);

    auto* side = new QWidget(contentBlock_);
    side->setObjectName("Controls");
    side->setFixedWidth(Px(2700));
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* title = new QLabel(ToQString(variant_.caption), side);
    title->setFont(Verdana(14, true));
    title->setStyleSheet(QStringLiteral("color: #16324f;"));
    title->setWordWrap(true);
    column->addWidget(title);
    clockFace_ = new QLabel(side);
    clockFace_->setObjectName("Clock");
    clockFace_->setFont(Verdana(12, true));
    clockFace_->setStyleSheet(QStringLiteral("color: #16324f;"));
    clockFace_->setToolTip(QStringLiteral(" Time on this puzzle "));
    clockFace_->setVisible(state_.showClock);
    // ClockRuns decides on each tick whether the second counts; the face is shown only while
    // showClock is set.
    clock_ = new PlayClock(*clockFace_, [this] { return ClockRuns(); });
    column->addWidget(clockFace_);
    column->addSpacing(12);

    makePuzzle_ = CommandButton(QStringLiteral("Make Puzzle"), "MakePuzzle", side);
    makePuzzle_->setToolTip(rules_.makeTooltip);
    checkButton_ = CommandButton(QStringLiteral("Check"), "Check", side);
    checkButton_->setToolTip(QStringLiteral(" Ctrl-Q "));
    // Check stays disabled until a puzzle is in play.
    checkButton_->setEnabled(false);
    hintButton_ = CommandButton(QStringLiteral("Hint"), "Hint", side);
    hintButton_->setToolTip(QStringLiteral(" Ctrl-W "));
    column->addWidget(makePuzzle_);
    column->addWidget(checkButton_);
    column->addWidget(hintButton_);
    column->addSpacing(16);

    notepadLabel_ = LinkLabel(QStringLiteral("Show notepad"), "NotepadLabel", side);
    notepadLabel_->setToolTip(QStringLiteral(" Ctrl-A "));
    updateNotepad_ = LinkLabel(QStringLiteral("Update notepad"), "UpdateNotepad", side);
    updateNotepad_->setToolTip(QStringLiteral(" Ctrl-E "));
    showProgress_ = LinkLabel(QStringLiteral("Show progress"), "ShowProgress", side);
    column->addWidget(notepadLabel_);
    column->addWidget(updateNotepad_);
    column->addWidget(showProgress_);
    // BuildProgressChart makes progressChart_, which is added to the column last of all.
    BuildProgressChart(side);

    waitBox_ = BuildPanel("WaitBox");
    auto* waitLayout = new QVBoxLayout(waitBox_);
    waitFirstLine_ = new QLabel(QStringLiteral("Making up puzzle."), waitBox_);
    auto* pleaseWait = new QLabel(QStringLiteral("Please wait."), waitBox_);
    for (QLabel* line : {waitFirstLine_, pleaseWait}) {
        line->setFont(Verdana(11, true));
        line->setAlignment(Qt::AlignCenter);
        waitLayout->addWidget(line);
    }
    waitBox_->setCursor(Qt::WaitCursor);
    column->addWidget(waitBox_);

    puzzleGrade_ = BuildPanel("PuzzleGrade");
    auto* gradeLayout = new QVBoxLayout(puzzleGrade_);
    gradeText_ = new QLabel(puzzleGrade_);
    gradeText_->setObjectName("GradeText");
    gradeText_->setFont(Verdana(11, true));
    gradeText_->setAlignment(Qt::AlignCenter);
    gradeText_->setWordWrap(true);
    auto* gradeOk = CommandButton(QStringLiteral("OK"), "GradeOK", puzzleGrade_);
    gradeLayout->addWidget(gradeText_);
    gradeLayout->addWidget(gradeOk);
    column->addWidget(puzzleGrade_);
    // BuildEntryPanels makes xorNot_ and entryPanel_, which must exist before they are added here.
    BuildEntryPanels();
    column->addWidget(xorNot_);
    column->addWidget(entryPanel_);
    // The cage panels exist only on the Killer screen; GoToMenu hides them only where drawsCages
    // holds.
    if (rules_.drawsCages) BuildCagePanels(*column);
    column->addWidget(progressChart_);
    column->addStretch(1);

    auto* layout = new QHBoxLayout(contentBlock_);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(22);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(10);
    gridColumn->addWidget(board_, 1);
    gridColumn->addWidget(BuildHintReasonLine());
    layout->addLayout(gridColumn, 1);
    layout->addWidget(side);

    connect(makePuzzle_, &QPushButton::clicked, this, [this] { MakePuzzle(); });
    connect(checkButton_, &QPushButton::clicked, this, [this] { Check(); });
    connect(hintButton_, &QPushButton::clicked, this, [this] { Hint(); });
    connect(gradeOk, &QPushButton::clicked, this, [this] { AcknowledgeGrade(); });
    connect(notepadLabel_, &QPushButton::clicked, this, [this] { ToggleNotepad(); });
    connect(updateNotepad_, &QPushButton::clicked, this, [this] { UpdateNotepad(); });
}

void PlayScreen::CreateActions() {
    // Each menu command is made here with its caption as object name, so it can be found by
    // caption.
    const auto add = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut, auto slot) {
        QAction* action = menu->addAction(caption, this, slot);
        // Shown in the menu; the screen's own key handling runs it, after
        // the screen-wide keys have had their turn.
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setObjectName(caption);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    open_ = add(file, QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); });
    save_ = add(file, QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); });
    print_ = add(file, QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Print(); });
    file->addSeparator();
    add(file, QStringLiteral("Menu"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] { GoToMenu(); });
    // Exit gets Ctrl-X only where the kind's rules say so; elsewhere it has an empty sequence.
    add(file, QStringLiteral("Exit"), rules_.exitHasShortcut ? QKeySequence(Qt::CTRL | Qt::Key_X) : QKeySequence(),
        [this] { ExitProgram(); });

    QMenu* puzzle = menuBar()->addMenu(QStringLiteral("Puzzle"));
    newPuzzle_ = add(puzzle, QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { MakePuzzle(); });
    undoAction_ = add(puzzle, QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoMove(); });
    redoAction_ = add(puzzle, QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoMove(); });
    // setShortcuts replaces the single shortcut that add set, so Redo answers both Ctrl-Y and
    // Ctrl-Shift-Z.
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    restart_ = add(puzzle, QStringLiteral("Restart"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Restart(); });
    copyPuzzle_ = add(puzzle, QStringLiteral("Copy Puzzle"), QKeySequence(Qt::CTRL | Qt::Key_C),
                      [this] { CopyPicture(PrintChoice::Puzzle); });
    copySolution_ = add(puzzle, QStringLiteral("Copy Solution"), QKeySequence(Qt::CTRL | Qt::Key_D),
                        [this] { CopyPicture(PrintChoice::Solution); });
    puzzle->addSeparator();
    copyAsText_ = add(puzzle, QStringLiteral("Copy Puzzle as Text"), {}, [this] { CopyPuzzleAsText(); });
    // Like "New", always offered; it waits only for a puzzle being made.
    add(puzzle, QStringLiteral("Paste Puzzle"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { PastePuzzle(); });
    // Whether a puzzle is there to copy changes without the menu being told.
    connect(puzzle, &QMenu::aboutToShow, this, [this] { copyAsText_->setEnabled(HasPuzzleAsText()); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    allowHints_ = add(help, QStringLiteral("Allow Hints"), {}, [this] { ToggleAllowHints(); });
    allowNotepadUpdates_ =
        add(help, QStringLiteral("Allow Notepad Updates"), {}, [this] { ToggleAllowNotepadUpdates(); });
    clearNotepad_ = add(help, QStringLiteral("Clear notepad"), {}, [this] { ClearNotepad(); });
    help->addSeparator();
    showConflicts_ = add(help, QStringLiteral("Show Conflicts"), {}, [this] { ToggleShowConflicts(); });
    highlightSameSymbol_ =
        add(help, QStringLiteral("Highlight Same Symbol"), {}, [this] { ToggleHighlightSameSymbol(); });
    showClock_ = add(help, QStringLiteral("Show Clock"), {}, [this] { ToggleShowClock(); });
    help->addSeparator();
    add(help, QStringLiteral("Keyboard Shortcuts"), {}, [this] { ShowShortcuts(); });
    add(help, QStringLiteral("Notes"), {}, [this] { program_.Notes().Open(*this); });
    add(help, QStringLiteral("About Gridmoor"), {}, [this] { program_.AboutBox().Open(*this); });
    // Each slot sets its check mark from the shared flag it toggles, which
    // another screen may have changed since.
    for (QAction* toggle : {allowHints_, allowNotepadUpdates_, showConflicts_, highlightSameSymbol_, showClock_})
        toggle->setCheckable(true);
}

// StartUp runs from the event loop 20 ms after arming, not within the call that opens the screen.
void PlayScreen::ArmStartUp() { ArmOneShot(startUpTimer_, 20); }

void PlayScreen::EmptyNotepadBoxes() {
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->notepad(cell)->clear();
}

// Each time the screen is opened from the main menu: an empty, locked grid
// and only "Make Puzzle" to press.
void PlayScreen::StartUp() {
    // startUpTimer_ repeats; stopping it here makes StartUp run once for each ArmStartUp.
    startUpTimer_.stop();
    board_->hide();
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        QLineEdit* entry = board_->entry(cell);
        // Every entry goes back to the kind's design size, undoing any smaller font left by
        // blank-grid entry.
        board_->setEntryPointSize(cell, board_->designPointSize());
        SetEntryColour(cell, Qt::blue);
        entry->setEnabled(false);
        // Signals are blocked while clearing so the emptied text does not reach OnEntryChanged as
        // a player's move.
        entry->blockSignals(true);
        entry->clear();
        entry->blockSignals(false);
        // On the Killer screen the entry boxes stay hidden until a puzzle is drawn or loaded.
        entry->setVisible(!rules_.drawsCages);
        board_->given(cell)->clear();
        board_->given(cell)->hide();
        board_->notepad(cell)->hide();
    }
    board_->setSudokuX(false);
    pickedGiven_ = -1;
    if (rules_.drawsCages) ResetCages();
    state_.puzzleInProgress = false;
    OpenLibraryScreen(library_, rng_);
    undo_.Clear();
    ForgetRedo();
    board_->show();

    // Until a puzzle exists there is nothing to copy, save, print, undo, redo, restart or clear.
    for (QAction* action :
         {copyPuzzle_, copySolution_, save_, print_, undoAction_, redoAction_, restart_, clearNotepad_})
        action->setEnabled(false);
    hintButton_->setEnabled(false);
    makePuzzle_->show();
    makePuzzle_->setEnabled(true);
    checkButton_->show();
    checkButton_->setEnabled(false);
    for (QPushButton* label : {showProgress_, updateNotepad_, notepadLabel_}) label->setEnabled(false);
    updateNotepad_->hide();
    waitBox_->hide();
    puzzleGrade_->hide();
    // With false the Hint button keeps the disabled state set above; only its visibility and the
    // menu checks follow the flags.
    SetHelpFromFlags(false);
    makePuzzle_->setFocus();
    // std::exchange empties fileAfterStartUp_ before OpenPath runs, so a path is tried only once;
    // a failed open returns to the main menu.
    if (!fileAfterStartUp_.isEmpty() && !OpenPath(std::exchange(fileAfterStartUp_, QString()))) GoToMenu();
}

// The diagonals are shaded exactly while the shared flag makes the puzzle
// on this screen a Sudoku X.
void PlayScreen::ShadeSudokuX() { board_->setSudokuX(state_.sudokuXFlag && variant_.sudokuXOffered); }

// "Hint" and the Help checks follow the shared flags.
void PlayScreen::SetHelpFromFlags(bool enableHint) {
    // The button is always shown or hidden by the flag, but enabled only when the caller asks for
    // it.
    hintButton_->setVisible(state_.allowHints);
    if (enableHint) hintButton_->setEnabled(state_.allowHints);
    allowHints_->setChecked(state_.allowHints);
    allowNotepadUpdates_->setChecked(state_.allowNotepadUpdates);
    updateNotepad_->setVisible(state_.allowNotepadUpdates);
    // Ends by scheduling a refresh of the grid's marks, since the conflict and same-symbol choices
    // may have changed.
    ShowComfortChoices();
}

// The choices beyond the design, as another screen may have left them.
void PlayScreen::ShowComfortChoices() {
    showConflicts_->setChecked(state_.showConflicts);
    highlightSameSymbol_->setChecked(state_.highlightSameSymbol);
    showClock_->setChecked(state_.showClock);
    clockFace_->setVisible(state_.showClock);
    ScheduleMarks();
}

// The clock runs while the player can be at the puzzle: one is in play and
// not yet done, the window is on view, and no dialog stands over it.
bool PlayScreen::ClockRuns() const {
    // Entry mode and cage entry stop the clock as well, because the player is then typing or
    // drawing a puzzle, not solving one.
    return state_.puzzleInProgress && !solvedByPlayer_ && !entryMode_ && !InCageEntry() && isVisible() &&
           !isMinimized() && QApplication::activeModalWidget() == nullptr;
}

void PlayScreen::ToggleShowClock() {
    state_.showClock = !state_.showClock;
    showClock_->setChecked(state_.showClock);
    clockFace_->setVisible(state_.showClock);
    // The choice is shared by the screens and written at once, so it is kept even when the program
    // is not left through the menu.
    program_.WritePreferences();
}

QPoint PlayScreen::DialogTopLeft(int top, int leftNormal, int leftMaximised) const {
    return DialogPlace(state_, *this, *contentBlock_, {top, leftNormal, leftMaximised});
}

bool PlayScreen::UnsavedWork() const { return state_.puzzleInProgress && !puzzleSaved_; }

bool PlayScreen::GridFull() const { return puzzle_.fillCount >= variant_.cells(); }

// Asks "Save puzzle?"; false when the player cancels.
bool PlayScreen::AskToSave(bool offerCancel, int leftNormal, int leftMaximised) {
    SaveQuery& query = program_.SaveQuestion();
    // The question's top is set for each kind by SaveQueryTop; the left depends on whether the
    // window is maximised.
    const QPoint at = DialogTopLeft(SaveQueryTop(variant_.kindCode), leftNormal, leftMaximised);
    query.PlaceAt(at.x(), at.y());
    const SaveAnswer answer = query.Ask(offerCancel);
    // When closeEvent asks with offerCancel false, a Cancel is not honoured and falls through to
    // true.
    if (answer == SaveAnswer::Cancel && offerCancel) {
        if (rules_.saveCancelFocusesSink) focusSink_->setFocus();
        return false;
    }
    // A Yes whose save was cancelled or failed keeps the puzzle, where the
    // command can stop; a closing window goes on regardless.
    if (answer == SaveAnswer::Yes && !Save()) return !offerCancel;
    return true;
}

// Before the grid is emptied for another puzzle: the puzzle's own timers
// end, and unsaved work is offered for saving; false when the player
// cancels.
bool PlayScreen::MayLeavePuzzle() {
    checkTimer_.stop();
    if (Flashing()) StopFlash();
    // A full grid of a library puzzle is finished work, so leaving it needs no question; a full
    // blank grid still counts.
    const bool solvedLibraryGrid = GridFull() && state_.difficultyLevel != kBlankGrid;
    // The left offsets 4800 and 4680 place the question for a normal and a maximised window.
    return solvedLibraryGrid || !UnsavedWork() || AskToSave(true, 4800, 4680);
}

void PlayScreen::MakePuzzle() {
    // The "New" action reaches here by its shortcut too, so a disabled or hidden button also
    // blocks the command.
    if (!makePuzzle_->isEnabled() || !makePuzzle_->isVisible()) return;
    if (!MayLeavePuzzle()) return;
    if (rules_.makeDisablesNotepadFirst) notepadLabel_->setEnabled(false);
    updateNotepad_->setEnabled(false);

    OptionsDialog& options = program_.OptionsFor(variant_.kindCode);
    // Only kinds whose rules name a third symbol caption change the options dialog's wording.
    if (rules_.thirdSymbolCaption != nullptr) options.SetThirdSymbolCaption(rules_.thirdSymbolCaption);
    const DialogOffsets offsets = OptionsOffsets(variant_.kindCode);
    const QPoint at = DialogTopLeft(offsets.top, offsets.leftNormal, offsets.leftMaximised);
    options.PlaceAt(at.x(), at.y());
    // On Cancel nothing is emptied and the current puzzle stays.
    if (!options.Ask()) return;
    if (rules_.makeDisablesCheckAfterOptions) checkButton_->setEnabled(false);
    BeginPuzzle();
}

// The grid emptied for the next puzzle, which the library makes or the
// player types in (on the Killer screen: draws), as DifficultyLevel says.
void PlayScreen::BeginPuzzle() {
    ClearHintReason();
    // A puzzle is Sudoku X only when the shared flag is set and this kind offers it, matching
    // ShadeSudokuX.
    puzzle_.sudokuX = state_.sudokuXFlag && variant_.sudokuXOffered;
    ForgetRedo();
    pickedGiven_ = -1;
    clock_->Reset();
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->notepad(cell)->hide();
    ShadeSudokuX();
    completionShown_ = false;
    notepadUpdatePending_ = false;
    makePuzzle_->setEnabled(false);
    if (rules_.makeDisablesHint) hintButton_->setEnabled(false);
    focusSink_->setFocus();
    // quietChange_ stays true through the clearing and setup below, and SolveAndShow sets it false
    // again only after a solved puzzle is shown.
    quietChange_ = true;
    // The longest entry depends on kind and symbol mode, since some symbols take more than one
    // character.
    const int entryLength = MaxEntryLength(variant_.kindCode, state_.symbolMode);
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        puzzle_.gridValues[cell] = 0;
        puzzle_.givenFlags[cell] = 0;
        board_->given(cell)->clear();
        SetEntryColour(cell, Qt::blue);
        board_->entry(cell)->setMaxLength(entryLength);
        board_->entry(cell)->clear();
        playerEntries_[cell] = 0;
    }
    if (rules_.drawsCages) ResetCages();
    // Set true only by SolveAndShow, so a half-made puzzle is never offered for saving.
    state_.puzzleInProgress = false;
    filledLabel_->setText(QStringLiteral("Filled: 0"));
    ClearTierFlags(puzzle_);

    // Three ways on: a library puzzle after a delay, cage drawing on the Killer screen, or typing
    // into a blank grid.
    if (state_.difficultyLevel != kBlankGrid) {
        entryMode_ = false;
        waitFirstLine_->setText(QStringLiteral("Making up puzzle."));
        waitBox_->show();
        for (QAction* action : {copyPuzzle_, copySolution_, save_, print_}) action->setEnabled(false);
        if (rules_.delayIsSet) delayMs_ = MakeDelayMs(rules_, state_.difficultyLevel);
        // The wait lets the wait box show before the work starts; OnMakeDelay stops the timer when
        // it fires.
        ArmOneShot(delayTimer_, delayMs_);
        // SolveAndShow, EndMaking and a failed TakeLibraryPuzzle restore this cursor.
        if (rules_.hourglassWhileWaiting) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (rules_.drawsCages) {
        EnterCageEntry();
    } else {
        EnterBlankGrid();
    }
}

// A puzzle opened while one is being made takes its place: the making ends.
void PlayScreen::EndMaking() {
    // Only a delay still pending means making is under way; otherwise there is nothing to undo.
    if (!delayTimer_.isActive()) return;
    delayTimer_.stop();
    waitBox_->hide();
    if (rules_.hourglassWhileWaiting) QApplication::restoreOverrideCursor();
}

void PlayScreen::OnMakeDelay() {
    // delayTimer_ repeats, so it is stopped first to run this once.
    delayTimer_.stop();
    if (rules_.drawsCages)
        LoadNextLayout();
    else if (state_.difficultyLevel != kBlankGrid)
        TakeLibraryPuzzle();
    else
        SolveAndShow();
}

// The next stored puzzle, disguised; one the engine cannot complete is
// skipped for the next.
void PlayScreen::TakeLibraryPuzzle() {
    // At most 1000 puzzles are tried; SolveAndShow returns early without restoring the cursor on a
    // failure, so the loop keeps control and takes the next one.
    for (int tries = 0; tries < 1000; ++tries) {
        for (int cell = 0; cell < variant_.cells(); ++cell) {
            board_->entry(cell)->clear();
            board_->given(cell)->clear();
            playerEntries_[cell] = 0;
        }
        const std::optional<LibraryPuzzle> taken = gridmoor::TakeLibraryPuzzle(
            variant_.geometry, state_.difficultyLevel, state_.settings.counters, library_, rng_);
        // An empty result ends the tries: the library has nothing more for this level.
        if (!taken) break;
        for (int cell = 0; cell < variant_.cells(); ++cell) {
            puzzle_.gridValues[cell] = taken->gridValues[cell];
            puzzle_.givenFlags[cell] = taken->givenFlags[cell];
            if (taken->gridValues[cell] != 0) SetEntryText(cell, taken->gridValues[cell]);
        }
        SolveAndShow();
        // SolveAndShow sets puzzleInProgress only for a puzzle it could show, so that marks
        // success.
        if (state_.puzzleInProgress) return;
        ClearTierFlags(puzzle_);
    }
    // After the last try the wait ends with no puzzle, and Make Puzzle can be pressed again.
    QApplication::restoreOverrideCursor();
    waitBox_->hide();
    makePuzzle_->setEnabled(true);
}

void PlayScreen::SolveAndShow() {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        // gridValues is brought in line with the boxes: an empty box clears its cell, and a typed
        // value fills a cell that has none yet.
        if (board_->entry(cell)->text().isEmpty()) puzzle_.gridValues[cell] = 0;
        else if (puzzle_.gridValues[cell] == 0) puzzle_.gridValues[cell] = static_cast<std::int16_t>(EntryValue(cell));
    }
    PrepareCandidates(puzzle_);
    // Counted after PrepareCandidates, so givenCount_ is the fillCount it leaves for the grid as
    // typed.
    givenCount_ = puzzle_.fillCount;
    ResetNotepad();
    // A typed-in puzzle corrected after "Not possible !" runs again: the
    // grade must not keep the tiers of the failed run.
    ClearTierFlags(puzzle_);
    // The grid as typed is copied before Solve fills in puzzle_, because the exhaustive search
    // must start from the givens alone.
    const SearchGrid typed = puzzle_.gridValues;
    Solve(puzzle_);
    bool solved = IsSolved(puzzle_);
    // For a library puzzle an unsolved grid just returns with puzzleInProgress false, which
    // TakeLibraryPuzzle reads as a skip.
    if (!solved && state_.difficultyLevel != kBlankGrid) return;  // the caller takes the next entry
    Grade grade = solved ? GradeOf(puzzle_) : Grade::NotPossible;
    // A typed-in puzzle the engine cannot finish is judged by exhaustive
    // search: with exactly one solution it is a puzzle all the same.
    Verdict verdict = Verdict::Unique;
    if (!solved) {
        SearchGrid solution{};
        // For instance, a typed grid with two solutions gives a Verdict other than Unique and is
        // reported through VerdictMessage below.
        verdict = SolutionSearch(variant_.geometry, puzzle_.sudokuX).Judge(typed, &solution);
        if (verdict == Verdict::Unique) {
            CompleteBySearch(puzzle_, solution);
            solved = true;
            grade = Grade::BeyondLogic;
        }
    }

    QApplication::restoreOverrideCursor();
    waitBox_->hide();
    solvedByPlayer_ = false;
    // Some kinds show the grid even when the typed puzzle failed, so the player sees it while
    // correcting.
    if (solved || !rules_.showGridOnlyWhenSolved) ShowGrid();
    undo_.Clear();
    ForgetRedo();
    state_.puzzleInProgress = true;
    puzzleSaved_ = false;
    // The 6 × 6 without computed candidates starts each cell with every symbol possible.
    if (rules_.candidatesAfterSolving) ComputeNotepad();
    else if (variant_.kindCode == 6) puzzle_.candidates.fill(puzzle_.allSymbols());
    notepadLabel_->setText(QStringLiteral("Show notepad"));
    notepadLabel_->setEnabled(true);
    showProgress_->setEnabled(true);
    updateNotepad_->setEnabled(false);

    if (solved) {
        // Every box with text at this point is a given; it moves into the given label and its
        // entry box is emptied and hidden.
        for (int cell = 0; cell < variant_.cells(); ++cell) {
            if (board_->entry(cell)->text().isEmpty()) continue;
            puzzle_.givenFlags[cell] = -1;
            board_->given(cell)->setText(board_->entry(cell)->text());
            board_->given(cell)->show();
            board_->entry(cell)->clear();
            board_->entry(cell)->hide();
        }
        RecoverHintReasons();
        gradeText_->setText(ToQString(GradeText(grade)));
        // The grade panel shows only for a typed puzzle; a library puzzle's grade is set but not
        // shown here.
        if (state_.difficultyLevel == kBlankGrid) {
            puzzleGrade_->show();
            if (rules_.gradeOk != GradeOk::LeavesEntryMode) LeaveEntryMode();
        }
        SetHelpFromFlags(true);
        for (QAction* action : {save_, print_, copyPuzzle_, copySolution_}) action->setEnabled(true);
        checkButton_->setEnabled(false);
        undoAction_->setEnabled(false);
        restart_->setEnabled(false);
        quietChange_ = false;
        // From here GridFull stays false until fillCount reaches the cell count again.
        puzzle_.fillCount = 0;
    } else {
        // The failed puzzle is no longer in play, so UnsavedWork reports nothing and Make Puzzle
        // asks no question.
        program_.PlaySound().Play(QStringLiteral("error"));
        gradeText_->setText(ToQString(VerdictMessage(verdict)));
        puzzleGrade_->show();
        state_.puzzleInProgress = false;
    }
}

// Redisplays the grid from the givens, the solution and the entries.
void PlayScreen::ShowGrid() {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        QLabel* given = board_->given(cell);
        QLineEdit* entry = board_->entry(cell);
        // A given shows its symbol in the current symbol mode; every other cell has an enabled
        // entry box.
        if (puzzle_.givenFlags[cell] == -1) {
            given->setText(ToQString(SymbolText(variant_.kindCode, state_.symbolMode, puzzle_.gridValues[cell])));
            given->show();
            entry->hide();
            entry->clear();
        } else {
            given->hide();
            given->clear();
            entry->show();
            entry->setEnabled(true);
        }
    }
    SetProgressSymbols();
    quietChange_ = true;
    // Player entries are put back quietly into cells without a given, so the refill is not taken
    // for new moves.
    for (int cell = 0; cell < variant_.cells(); ++cell)
        if (playerEntries_[cell] != 0 && board_->given(cell)->isHidden()) SetEntryText(cell, playerEntries_[cell]);
    quietChange_ = false;
    UpdateProgress();
    makePuzzle_->setEnabled(true);
    waitBox_->hide();
    // Settings are written each time the grid is shown, so a new puzzle's settings are kept even
    // if the program ends abruptly.
    program_.WriteSettings();
}

void PlayScreen::GoToMenu() {
    xorNot_->hide();
    entryPanel_->hide();
    if (rules_.menuResetsControls) {
        makePuzzle_->show();
        makePuzzle_->setEnabled(true);
        checkButton_->show();
        checkButton_->setEnabled(false);
    }
    // Whether the flashing ends before or after the save question is up to the kind's rules.
    if (!rules_.menuEndsFlashLate && Flashing()) StopFlash();
    const bool sixBySix = variant_.kindCode == 6;
    // On the 6 × 6 the question sits slightly further right; a Cancel stays on the screen with the
    // panels above already hidden.
    if (!GridFull() && UnsavedWork() && !AskToSave(true, sixBySix ? 4830 : 4800, sixBySix ? 4695 : 4680)) return;
    if (rules_.menuEndsFlashLate && Flashing()) StopFlash();
    // The Killer screen drops any pending layout solve and goes back from cage drawing to play.
    if (rules_.drawsCages) {
        solveTimer_.stop();
        for (QFrame* panel : {cageEntryPanel_, shapeSelector_, totalsPanel_, messagePanel_, waitBox_}) panel->hide();
        phase_ = EntryPhase::Play;
        entryMode_ = false;
    }
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        // Signals are blocked so clearing the boxes is not taken for the player's moves.
        board_->entry(cell)->blockSignals(true);
        board_->entry(cell)->clear();
        board_->entry(cell)->blockSignals(false);
        board_->given(cell)->clear();
        if (rules_.menuResetsControls) board_->notepad(cell)->hide();
    }
    if (rules_.menuResetsControls) puzzleGrade_->hide();
    // The main menu takes over in this window's state (normal, maximised), then this screen hides.
    program_.MainMenu().ShowAgain(windowState());
    program_.WriteSettings();
    hide();
}

void PlayScreen::ExitProgram() {
    // A Cancel keeps the program running; a full grid asks nothing.
    if (!GridFull() && UnsavedWork() && !AskToSave(true, 4800, 4680)) return;
    program_.EndProgram();
}

void PlayScreen::closeEvent(QCloseEvent* event) {
    // The close is always ignored; the program ends through EndProgram instead, after the save
    // question and the settings.
    event->ignore();
    // Once the program has ended, a further close does nothing, so the question is not asked
    // twice.
    if (program_.HasEnded()) return;
    const bool fourByFour = variant_.kindCode == 4;
    // Asked without Cancel, since the window closes whatever the answer; the answer is not used.
    if (!GridFull() && UnsavedWork()) AskToSave(false, fourByFour ? 4680 : 4800, fourByFour ? 4560 : 4680);
    program_.WriteSettings();
    program_.EndProgram();
}

// A cell counts once if either its entry or its given label has text; the bool adds 0 or 1.
int PlayScreen::CountFilled() const {
    int filled = 0;
    for (int cell = 0; cell < variant_.cells(); ++cell)
        filled += !board_->entry(cell)->text().isEmpty() || !board_->given(cell)->text().isEmpty();
    return filled;
}

std::unique_ptr<GridScreen> MakePlayScreen(const GridVariant& variant, Program& program) {
    // Each screen made here gets its own random seed, so puzzles differ from run to run.
    return std::make_unique<PlayScreen>(variant, program, std::random_device{}());
}

GridScreenFactory SeededPlayScreens(std::uint32_t seed) {
    // Every screen the factory makes shares one seed, so the same sequence of puzzles comes back
    // each time.
    return [seed](const GridVariant& variant, Program& program) -> std::unique_ptr<GridScreen> {
        return std::make_unique<PlayScreen>(variant, program, seed);
    };
}

}  // namespace gridmoor
