// SPDX-License-Identifier: GPL-3.0-or-later
// The four options dialogs a grid screen asks before it makes a puzzle:
// Options4, Options9, Options12 and OptionsKiller. One instance of each for
// the whole run, so each keeps its last selections.
#pragma once

#include <QTimer>
#include <memory>
#include <vector>

#include "app/look.h"
#include "model/symbols.h"

class QPushButton;

namespace gridmoor {

class FocusBox;
class KeyPreview;
class OptionButton;
struct ProgramState;

// What a difficulty option does to SudokuXFlag on "OK".
enum class XEffect { Unchanged, Clear, Set };

struct DifficultyChoice {
    const char* objectName;
    const char* caption;
    int level;  // DifficultyLevel
    XEffect sudokuX;
};

struct OptionsDesign {
    const char* objectName;
    int widthTwips, heightTwips;
    // Top to bottom; the first is " Blank grid", also the result when no
    // other option is selected.
    std::vector<DifficultyChoice> difficulties;
    int symbolOptions;  // 0, 2 (Numbers, Letters) or 3 (and Mixed)
    int timerMs;
    // Options9 and OptionsKiller: the timer sets "OK" enabled exactly when a
    // difficulty is selected; the others only ever disable it there.
    bool timerEnablesOk;
};

const OptionsDesign& Options4Design();
const OptionsDesign& Options9Design();
const OptionsDesign& Options12Design();
const OptionsDesign& OptionsKillerDesign();

class OptionsDialog : public DesignDialog {
public:
    OptionsDialog(const OptionsDesign& design, ProgramState& state);

    // Where the calling screen puts it, in twips.
    void PlaceAt(int leftTwips, int topTwips);
    // Options12: " 1-9 + A-C " from the 12 × 12, " 1-9 + A-G " from the 16 × 16.
    void SetThirdSymbolCaption(const QString& caption);

    // Arms the preselection step and shows the dialog modally. True after
    // "OK", which has set DifficultyLevel, SymbolMode and SudokuXFlag; false
    // after "Cancel", which changed nothing.
    bool Ask();

    void Confirm();  // "OK"
    void reject() override;  // "Cancel"

private:
    void BuildControls();
    void OnPreselectTimer();
    bool OnKey(int ascii);
    const DifficultyChoice& SelectedChoice() const;

    const OptionsDesign& design_;
    ProgramState& state_;
    std::vector<OptionButton*> difficultyOptions_;  // in the order of the design
    std::vector<OptionButton*> symbolOptions_;       // Numbers, Letters, Mixed
    SymbolMode pendingMode_ = SymbolMode::Numbers;
    QPushButton* ok_;
    QPushButton* cancel_;
    FocusBox* focusBox_;
    QTimer timer_;
    KeyPreview* keys_;
    bool confirmed_ = false;
};

std::unique_ptr<OptionsDialog> MakeOptions4(ProgramState& state);
std::unique_ptr<OptionsDialog> MakeOptions9(ProgramState& state);
std::unique_ptr<OptionsDialog> MakeOptions12(ProgramState& state);
std::unique_ptr<OptionsDialog> MakeOptionsKiller(ProgramState& state);

}  // namespace gridmoor
