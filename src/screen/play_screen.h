// SPDX-License-Identifier: GPL-3.0-or-later
// The grid screen of every kind (the windows Size4 … Size16 and Killer):
// making a puzzle, typing entries, checking, hints, the notepad, progress,
// undo and restart, and leaving. One class for every kind; the kinds'
// differences come from ScreenRules. The Killer screen draws cages instead
// of showing givens, and in place of the blank grid has a cage entry in
// which the player draws the cages of a puzzle from elsewhere and types
// their totals.
//
// The screen keeps its puzzle in an EngineState: gridValues holds the
// givens and then the solution, solveOrder the hint order. The Killer screen
// also keeps the cage table its engine run left, and the shapes drawn. What
// the player sees and types lives in the GridBoard's boxes; core decides
// with it.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "app/grid_screen.h"
#include "engine/engine_state.h"
#include "engine/reasons.h"
#include "engine/solution_search.h"
#include "engine/solve.h"
#include "killer/cage_entry.h"
#include "killer/killer_state.h"
#include "play/play_rules.h"
#include "play/puzzle_as_text.h"
#include "platform/key_preview.h"
#include "model/library.h"
#include "play/undo_list.h"
#include "render/grid_drawing.h"
#include "screen/screen_rules.h"

class QAction;
class QLabel;
class QPushButton;
class QFrame;
class QVBoxLayout;

namespace gridmoor {

// Texts of the core (symbols, grades, messages) are UTF-8.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

class FocusBox;
class GridBoard;
class KeyPreview;
class PlayClock;
class Program;
struct FileQuestion;
struct KillerGridToDraw;
struct KillerPuzzleFile;
struct ProgramState;
struct PuzzleFile;
struct ShortcutGroup;

// An entry's text: blue as typed, red once Check finds it wrong, and in a
// colour of its own while it repeats a symbol of one of its houses — clear
// of red, and readable on white, on a diagonal's cyan and on the current
// cell's yellow.
inline const QColor kWrongRed(220, 0, 0);
inline const QColor kConflictColour(176, 0, 160);

// Where the Killer screen's cage entry stands.
enum class EntryPhase { Play = 0, DrawingShapes = 1, TypingTotals = 2, TotalsAccepted = 3 };

class PlayScreen : public QMainWindow, public GridScreen {
    Q_OBJECT

public:
    PlayScreen(const GridVariant& variant, Program& program, std::uint32_t seed);

    QWidget& Window() override { return *this; }
    void ArmStartUp() override;
    void EmptyNotepadBoxes() override;
    void OpenAfterStartUp(const QString& path) override { fileAfterStartUp_ = path; }

    // For tests and the file commands: the puzzle as the engine left it.
    const EngineState& Puzzle() const { return puzzle_; }
    GridBoard& Board() { return *board_; }
    const UndoList& Undo() const { return undo_; }
    const RedoList& Redo() const { return redo_; }
    // The Killer screen's cages and cage entry.
    const CageTable& Cages() const { return killer_.cages; }
    const ShapeDrawing& Shapes() const { return drawing_; }
    EntryPhase Phase() const { return phase_; }
    // Every key of the screen, as Help > "Keyboard Shortcuts" lists them.
    std::vector<ShortcutGroup> ShortcutGroups() const;
    // The time spent on the puzzle.
    PlayClock& Clock() { return *clock_; }

    // The commands, as the buttons, menus and keys give them.
    void MakePuzzle();
    void Check();
    void Hint();
    void GoToMenu();
    void ExitProgram();
    bool Save();
    void Open();
    // Reads the file whole and shows it; otherwise the message, and false.
    bool OpenPath(const QString& path);
    void Print();
    void CopyPicture(PrintChoice choice);
    void CopyPuzzleAsText();
    void PastePuzzle();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void BuildControls();
    void CreateActions();
    QFrame* BuildPanel(const char* name);

    // The flow of a new puzzle.
    void StartUp();
    bool MayLeavePuzzle();
    void BeginPuzzle();
    void OnMakeDelay();
    void EndMaking();
    void TakeLibraryPuzzle();
    void SolveAndShow();
    void ShowGrid();
    void SetHelpFromFlags(bool enableHint);
    void ShowComfortChoices();
    void ShadeSudokuX();
    bool AskToSave(bool offerCancel, int leftNormal, int leftMaximised);
    bool UnsavedWork() const;
    bool GridFull() const;

    // Keys: the screen's, a cell's and a notepad box's, each a table that
    // runs them and lists them.
    void BuildKeyTables();
    void AddScreenKeys();
    void AddMenuKeys(bool withShift);
    void AddComfortKeys();
    void AddCellKeys();
    void AddNotepadKeys();
    bool OnScreenKey(const KeyStroke& key);
    KeyOutcome TypeIntoCell(int cell, const KeyStroke& key);
    KeyOutcome TypeIntoNotepad(int cell, const KeyStroke& key);
    void ShowShortcuts();

    // Entry.
    void OnEntryChanged(int cell);
    void OnEntryFocused(int cell);
    void MoveByArrow(int cell, int code);
    int EntryValue(int cell) const;
    int ShownValue(int cell) const;
    void SetEntryText(int cell, int value);
    void SetEntryColour(int cell, const QColor& colour);

    // Conflicts and the same-symbol highlight.
    void PaintEntryText(int cell);
    void ScheduleMarks();
    void RefreshMarks();
    EntryValues ShownValues() const;
    void PickGiven(int cell);
    void ToggleShowConflicts();
    void ToggleHighlightSameSymbol();

    // The clock.
    bool ClockRuns() const;
    void ToggleShowClock();

    // Notepad, progress, undo and restart.
    void BuildProgressChart(QWidget* parent);
    void ShowProgress();
    void HideProgress();
    void ToggleProgressByKey();
    void SetProgressSymbols();
    void UpdateProgress();
    bool NotepadShown() const;
    void ToggleNotepad();
    void UpdateNotepad();
    void ComputeNotepad();
    void WriteNotepad();
    void ClearNotepad();
    void ToggleAllowNotepadUpdates();
    void ResetNotepad();
    void OnNotepadFocused(int cell);
    void UndoMove();
    void RedoMove();
    void ForgetRedo();
    void Restart();

    // Files, printing and pictures.
    FileQuestion FileQuestionFor(bool saving);
    PuzzleFile RecordToSave() const;
    void Restore(const PuzzleFile& file);
    void RecountSolveOrder();
    GridToDraw Drawing() const;

    // Puzzles as text.
    bool EnteringPuzzle() const;
    bool HasPuzzleAsText() const;
    bool ReadyForPaste(const std::string& problem);
    void TypePastedGrid(const PastedPuzzle& pasted);
    void DrawPastedLayout(const PastedKiller& pasted);

    // Blank-grid entry.
    QFrame* BuildQuestionPanel(const char* name, const char* buttonPrefix, const QString& text,
                               std::initializer_list<std::pair<const char*, QPushButton**>> buttons,
                               int columns = 0);
    QFrame* BuildTextPanel(const char* name, const QString& text);
    void BuildEntryPanels();
    void EnterBlankGrid();
    void AnswerSudokuX(bool sudokuX);
    void FinishEntry();
    void CancelEntry();
    void LeaveEntryMode();
    void AcknowledgeGrade();

    // Checking, flashing and hints.
    void CheckEntries();
    void OnCheckTimer();
    void AnnounceCompletion();
    void FlashCell(int cell);
    void OnFlash();
    void StopFlash();
    void EscapeFlash();
    bool Flashing() const { return flashTimer_.isActive(); }
    void ToggleAllowHints();
    QWidget* BuildHintReasonLine();
    void AlignHintReasonLine();
    void RecoverHintReasons();
    void ShowHintReason(int cell, int searched);
    void ClearHintReason();
    int CountFilled() const;
    QPoint DialogTopLeft(int top, int leftNormal, int leftMaximised) const;

    // Killer: cages, the library and the cage entry.
    void BuildCagePanels(QVBoxLayout& column);
    void ResetCages();
    void ShowCages();
    void ShowCageTotals();
    void LoadNextLayout();
    void SolveDrawnLayout();
    void ShowSolvedLayout(std::optional<Grade> drawnGrade);
    void ShowUnsolvedLayout(Verdict verdict);
    void RestorePlayControls();
    void EnterCageEntry();
    void ShowShapes();
    void ShowDrawing();
    void OnCellPressed(int cell);
    void OnShapeChosen(int code);
    void MoveMarkerByArrow(int code);
    void FinishCageEntry();
    void FinishShapes();
    void ShowTotalsBoxes(bool askAgain);
    void FinishTotals();
    void BackToTotals();
    void CancelCageEntry();
    bool InCageEntry() const { return phase_ != EntryPhase::Play; }
    bool OnTotalsKey(int cell, const KeyStroke& key);
    void OnTotalsFocus(int cell, bool in);
    void RunCageRulesOnCandidates();
    KillerPuzzleFile KillerRecordToSave() const;
    void RestoreKiller(const KillerPuzzleFile& file);
    bool SaveText(const std::string& text);
    bool OpenKiller(const QString& path);
    // The killer page or picture; `totals` keeps the totals shown.
    KillerGridToDraw KillerDrawing(std::array<std::int16_t, kKillerCells>& totals) const;

    const GridVariant& variant_;
    const ScreenRules& rules_;
    Program& program_;
    ProgramState& state_;
    std::mt19937 rng_;

    EngineState puzzle_;
    std::vector<std::int16_t> playerEntries_;
    UndoList undo_;
    RedoList redo_;
    bool redoing_ = false;  // an entry brought back is no new entry
    LibraryScreenState library_;
    int givenCount_ = 0;
    bool entryMode_ = false;
    bool quietChange_ = false;
    bool puzzleSaved_ = false;
    QString puzzlePath_;
    QString fileAfterStartUp_;
    bool completionShown_ = false;
    bool allCorrect_ = false;
    int currentCell_ = 0;
    int hintCell_ = 0;
    bool flashBlank_ = false;
    std::unique_ptr<ReasonLog> reasons_;  // why the hint order is as it is; null when not known
    bool notepadUpToDate_ = false;
    bool notepadUpdatePending_ = false;
    QString notepadTextAtFocus_;
    std::vector<QColor> entryColours_;  // as the play gave them, before conflicts
    std::vector<bool> conflicts_;       // entries shown in the conflict colour
    int pickedGiven_ = -1;              // a given clicked for the highlight
    bool solvedByPlayer_ = false;       // announced complete: the clock stops

    KillerState killer_;            // the cages as the last run left them, as built, and its grid
    ShapeDrawing drawing_;          // the shape codes on the screen, and the "?" marker
    std::string libraryShapes_;     // the shape string of the library layout last loaded
    EntryPhase phase_ = EntryPhase::Play;

    GridBoard* board_ = nullptr;
    QWidget* contentBlock_ = nullptr;
    FocusBox* focusSink_ = nullptr;
    KeyPreview* keys_ = nullptr;
    KeyTable screenKeys_;
    KeyTable cellKeys_;
    KeyTable notepadKeys_;
    QPushButton* makePuzzle_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QWidget* hintRow_ = nullptr;
    QFrame* hintReason_ = nullptr;  // the line under the grid that says why a hint's value goes there
    QLabel* hintTier_ = nullptr;
    QLabel* hintWords_ = nullptr;
    QPushButton* notepadLabel_ = nullptr;
    QPushButton* updateNotepad_ = nullptr;
    QPushButton* showProgress_ = nullptr;
    QFrame* progressChart_ = nullptr;
    QLabel* filledLabel_ = nullptr;
    std::vector<QLabel*> showTaken_;  // ShowTaken(1 … N)
    QFrame* waitBox_ = nullptr;
    QLabel* waitFirstLine_ = nullptr;
    QFrame* xorNot_ = nullptr;      // "Sudoku X ?"
    QFrame* entryPanel_ = nullptr;  // "Enter fixed numbers."
    QFrame* puzzleGrade_ = nullptr;
    QLabel* gradeText_ = nullptr;
    QFrame* shapeSelector_ = nullptr;
    QFrame* totalsPanel_ = nullptr;
    QFrame* cageEntryPanel_ = nullptr;
    QFrame* messagePanel_ = nullptr;
    QPushButton* shapesButton_ = nullptr;
    QPushButton* totalsButton_ = nullptr;

    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* print_ = nullptr;
    QAction* newPuzzle_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* restart_ = nullptr;
    QAction* copyPuzzle_ = nullptr;
    QAction* copySolution_ = nullptr;
    QAction* copyAsText_ = nullptr;
    QAction* allowHints_ = nullptr;
    QAction* allowNotepadUpdates_ = nullptr;
    QAction* clearNotepad_ = nullptr;
    QAction* showConflicts_ = nullptr;
    QAction* highlightSameSymbol_ = nullptr;
    QAction* showClock_ = nullptr;
    QLabel* clockFace_ = nullptr;
    PlayClock* clock_ = nullptr;

    QTimer startUpTimer_;   // Timer1
    QTimer delayTimer_;     // TimerDelay
    QTimer checkTimer_;     // TimerCheck
    QTimer flashTimer_;     // TimerFlash
    QTimer stopFlashTimer_; // TimerStopFlash
    QTimer solveTimer_;     // TimerDelay2: the solving step of a drawn layout
    QTimer marksTimer_;     // conflicts and highlight, once a change is over
    int delayMs_;
};

std::unique_ptr<GridScreen> MakePlayScreen(const GridVariant& variant, Program& program);
// Screens whose puzzles follow from `seed`, for tests.
GridScreenFactory SeededPlayScreens(std::uint32_t seed);

}  // namespace gridmoor
