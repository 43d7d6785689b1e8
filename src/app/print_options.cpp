// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print_options.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/twips.h"

namespace gridmoor {

namespace {

// Pairs a button with the PrintChoice that Confirm returns when that button is checked.
struct PrintOption {
    const char* objectName;
    const char* caption;
    PrintChoice choice;
};

// The order is fixed: Ask and OnPreselectTimer address options_[0] to [2] as Puzzle, Solution and
// Blank Grid. Confirm maps index i back to kOptions[i].choice.
constexpr PrintOption kOptions[] = {
    {"PrintPuzzleOption", " Print Puzzle", PrintChoice::Puzzle},
    {"PrintSolutionOption", " Print Solution", PrintChoice::Solution},
    {"PrintBlankGridOption", " Print Blank Grid", PrintChoice::BlankGrid},
};

}  // namespace

// The dialog is made once and reused. Every Ask resets the enabled states and the selection
// through Ask itself and the preselect timer.
PrintOptions::PrintOptions() {
    setObjectName(QStringLiteral("PrintOptions"));
    setModal(true);
    MakeTitleLessDialog(*this, 3390, 2670);
    SetBackground(*this, kDialogGrey);
    focusBox_ = new FocusBox(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(360), Px(240), Px(240), Px(240));
    for (const PrintOption& option : kOptions) {
        auto* button = new OptionButton(QString::fromUtf8(option.caption), this);
        button->setObjectName(QString::fromLatin1(option.objectName));
        button->setFont(Verdana(11.25));
        connect(button, &OptionButton::doubleClicked, this, [this] { Confirm(); });
        options_.push_back(button);
        layout->addWidget(button);
    }
    auto* row = new QHBoxLayout;
    QPushButton* ok = DialogButton("OK", "OKButton", this);
    QPushButton* cancel = DialogButton("Cancel", "CancelButton", this);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addStretch(1);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(&timer_, &QTimer::timeout, this, [this] { OnPreselectTimer(); });
    // Unlike OptionsDialog, Enter confirms here without checking any button's state. Esc cancels,
    // and any other key is reported as not handled.
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) {
        if (key.ascii == kKeyEnter) Confirm();
        else if (key.ascii == kKeyEsc) reject();
        else return false;
        return true;
    });
    keys_->WatchControls();
}

// Blank Grid's enabled state is set at once. Puzzle and Solution wait for the timer, 20 ms after
// the dialog opens.
PrintChoice PrintOptions::Ask(const QWidget& screen, bool puzzleInProgress, bool blankGridOffered) {
    puzzleInProgress_ = puzzleInProgress;
    options_[2]->setEnabled(blankGridOffered);
    CentreOn(*this, screen);
    ArmOneShot(timer_, 20);
    exec();
    return choice_;
}

// Puzzle is preselected even when it cannot be chosen.
void PrintOptions::OnPreselectTimer() {
    timer_.stop();
    options_[0]->setEnabled(puzzleInProgress_);
    options_[1]->setEnabled(puzzleInProgress_);
    options_[0]->setChecked(true);
    // Cleared so that a choice from an earlier ask cannot survive. Confirm assigns choice_ only
    // when it finds a checked option.
    choice_ = PrintChoice::None;
    if (focusBox_->isVisible()) focusBox_->setFocus();
}

// Takes the first checked option. If none is checked, choice_ keeps the None set by the timer.
void PrintOptions::Confirm() {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) {
            choice_ = kOptions[i].choice;
            break;
        }
    done(Accepted);
}

// Both "Cancel" and Esc end here with None, which Ask returns.
void PrintOptions::reject() {
    choice_ = PrintChoice::None;
    done(Rejected);
}

}  // namespace gridmoor
