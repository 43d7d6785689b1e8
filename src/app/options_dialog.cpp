// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_dialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program_state.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/twips.h"

namespace gridmoor {
namespace {

// The same object name and caption appear twice. This one leaves SudokuXFlag as it is when a blank
// grid is confirmed; kBlankClearingX below clears it. Options4 and Options12 use this one, while
// Options9 and OptionsKiller use the clearing one.
const DifficultyChoice kBlank = {"BlankGridOption", " Blank grid", kBlankGrid, XEffect::Unchanged};
const DifficultyChoice kBlankClearingX = {"BlankGridOption", " Blank grid", kBlankGrid, XEffect::Clear};

// One symbol option. BuildControls takes the first `symbolOptions` entries of kSymbolChoices, so a
// button's place in symbolOptions_ is also its place in kSymbolChoices.
struct SymbolChoice {
    const char* objectName;
    const char* caption;
    SymbolMode mode;
};

// The order matters. A design with 2 symbol options gets Numbers and Letters, and one with 3 also
// gets Mixed. SymbolIndex and OnPreselectTimer index this array and symbolOptions_ by the same
// position.
const SymbolChoice kSymbolChoices[] = {
    {"NumbersOption", " Numbers", SymbolMode::Numbers},
    {"LettersOption", " Letters", SymbolMode::Letters},
    {"MixedOption", " 1-9 + A-C ", SymbolMode::Mixed},
};

// Maps the remembered SymbolMode to the button that should be checked. Mixed falls back to Numbers
// when only two options are offered. For example, with offered 2, Letters gives 1 and Mixed gives
// 0; with offered 3, Mixed gives 2. Callers only use the result when symbolOptions_ is not empty.
int SymbolIndex(SymbolMode mode, int offered) {
    if (mode == SymbolMode::Letters) return 1;
    if (mode == SymbolMode::Mixed && offered == 3) return 2;
    return 0;
}

}  // namespace

// A function-local static, built on first call and kept for the whole run. The dialog holds the
// design by reference, so it must outlive the dialog. Here " Moderate" stores kDifficult (level
// 1), and the 20 ms timer can only disable "OK".
const OptionsDesign& Options4Design() {
    static const OptionsDesign design{"Options4", 4695, 2565,
                                      {kBlank,
                                       {"EasyOption", " Easy", kEasy, XEffect::Unchanged},
                                       {"ModerateOption", " Moderate", kDifficult, XEffect::Unchanged}},
                                      2, 20, false};
    return design;
}

// Every choice in this design touches SudokuXFlag: Sudoku X sets it and all the others clear it.
// The timer waits 100 ms and enables "OK" exactly when a difficulty is checked.
const OptionsDesign& Options9Design() {
    static const OptionsDesign design{"Options9", 5160, 3135,
                                      {kBlankClearingX,
                                       {"EasyOption", " Easy", kEasy, XEffect::Clear},
                                       {"ModerateOption", " Moderate", kModerate, XEffect::Clear},
                                       {"DifficultOption", " Difficult", kDifficult, XEffect::Clear},
                                       {"SudokuXOption", " Sudoku X", kSudokuX, XEffect::Set}},
                                      2, 100, true};
    return design;
}

// Three symbol options. The third one's caption can be replaced through SetThirdSymbolCaption.
const OptionsDesign& Options12Design() {
    static const OptionsDesign design{"Options12", 4695, 3165,
                                      {kBlank,
                                       {"EasyOption", " Easy", kEasy, XEffect::Unchanged},
                                       {"ModerateOption", " Moderate", kModerate, XEffect::Unchanged},
                                       {"DifficultOption", " Difficult", kDifficult, XEffect::Unchanged}},
                                      3, 20, false};
    return design;
}

// With no symbol options, BuildControls puts the buttons beside the difficulties, and Confirm
// always stores SymbolMode::Numbers.
const OptionsDesign& OptionsKillerDesign() {
    static const OptionsDesign design{"OptionsKiller", 4335, 2535,
                                      {kBlankClearingX,
                                       {"EasyOption", " Easy", kEasy, XEffect::Unchanged},
                                       {"ModerateOption", " Moderate", kModerate, XEffect::Unchanged},
                                       {"DifficultOption", " Difficult", kDifficult, XEffect::Unchanged}},
                                      0, 50, true};
    return design;
}

// KeyPreview is created and told to watch only after BuildControls has made every control. The
// timer is connected here but is armed only by Ask.
OptionsDialog::OptionsDialog(const OptionsDesign& design, ProgramState& state) : design_(design), state_(state) {
    setObjectName(QString::fromLatin1(design.objectName));
    setModal(true);
    MakeTitleLessDialog(*this, design.widthTwips, design.heightTwips);
    BuildControls();
    connect(&timer_, &QTimer::timeout, this, [this] { OnPreselectTimer(); });
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) { return OnKey(key.ascii); });
    keys_->WatchControls();
}

// Both columns are built, but the symbols layout is placed only when there are symbol options.
// "OK" starts disabled, so it needs a click on a difficulty or the preselect timer before it can
// be used.
void OptionsDialog::BuildControls() {
    focusBox_ = new FocusBox(this);
    const QFont font = Verdana(11.25);

    auto* difficulties = new QVBoxLayout;
    difficulties->setSpacing(Px(60));
    auto* difficultyGroup = new QButtonGroup(this);
    for (const DifficultyChoice& choice : design_.difficulties) {
        auto* option = new OptionButton(QString::fromUtf8(choice.caption), this);
        option->setObjectName(QString::fromLatin1(choice.objectName));
        option->setFont(font);
        difficultyGroup->addButton(option);
        // Only a user click emits clicked. setChecked does not, so a check made in code never
        // enables "OK" by this route.
        connect(option, &QRadioButton::clicked, this, [this] { ok_->setEnabled(true); });
        connect(option, &OptionButton::doubleClicked, this, [this] { Confirm(); });
        difficulties->addWidget(option);
        difficultyOptions_.push_back(option);
    }
    difficulties->addStretch(1);

    auto* symbols = new QVBoxLayout;
    symbols->setSpacing(Px(60));
    auto* symbolGroup = new QButtonGroup(this);
    for (int i = 0; i < design_.symbolOptions; ++i) {
        const SymbolChoice& choice = kSymbolChoices[i];
        auto* option = new OptionButton(QString::fromUtf8(choice.caption), this);
        option->setObjectName(QString::fromLatin1(choice.objectName));
        option->setFont(font);
        symbolGroup->addButton(option);
        // The chosen mode is only noted here. state_ changes on Confirm alone, so "Cancel" leaves
        // SymbolMode as it was.
        connect(option, &QRadioButton::clicked, this, [this, mode = choice.mode] { pendingMode_ = mode; });
        symbols->addWidget(option);
        symbolOptions_.push_back(option);
    }
    symbols->addStretch(1);
    // This is a starting check. OnPreselectTimer moves it to the remembered mode each time the
    // dialog is asked.
    if (!symbolOptions_.empty()) symbolOptions_.front()->setChecked(true);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // With auto-default off, a focused push button does not take Enter. Enter reaches OnKey
    // instead, which confirms only while "OK" is enabled.
    for (QPushButton* button : {ok_, cancel_}) {
        button->setFont(font);
        button->setAutoDefault(false);
        button->setFixedSize(PxSize(1215, 420));
        buttons->addWidget(button);
    }
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    auto* columns = new QHBoxLayout;
    columns->addLayout(difficulties, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(300), Px(240), Px(240), Px(210));
    layout->addLayout(columns, 1);
    // Killer layout: the button row becomes a vertical stack in the difficulty row. No rule or
    // symbol column is added.
    if (symbolOptions_.empty()) {
        // Without symbol options the buttons stand beside the difficulties.
        buttons->setDirection(QBoxLayout::TopToBottom);
        columns->addLayout(buttons);
        return;
    }
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    columns->addWidget(rule);
    columns->addSpacing(Px(150));
    columns->addLayout(symbols, 1);
    layout->addLayout(buttons);
}

// Converts the calling screen's twips to pixels, as DialogPlace computes them.
void OptionsDialog::PlaceAt(int leftTwips, int topTwips) { move(PxPoint(leftTwips, topTwips)); }

// Dialogs with fewer than three symbol options ignore this call.
void OptionsDialog::SetThirdSymbolCaption(const QString& caption) {
    if (symbolOptions_.size() == 3) symbolOptions_[2]->setText(caption);
}

// confirmed_ is reset first, so any close other than Confirm returns false. The timer is armed
// before exec so that preselection runs inside the modal loop.
bool OptionsDialog::Ask() {
    confirmed_ = false;
    ArmOneShot(timer_, design_.timerMs);
    exec();
    return confirmed_;
}

// Difficulty checks persist between asks because each dialog lives for the whole run. For example,
// Options9 with Easy still checked enables "OK". Options4 with nothing checked disables it, and
// Options4 with Easy checked leaves "OK" as it was. pendingMode_ is synced to the checked symbol,
// so "OK" without touching the symbols keeps the current mode.
void OptionsDialog::OnPreselectTimer() {
    const bool anySelected =
        std::any_of(difficultyOptions_.begin(), difficultyOptions_.end(), [](auto* o) { return o->isChecked(); });
    if (!symbolOptions_.empty()) {
        const int index = SymbolIndex(state_.symbolMode, design_.symbolOptions);
        symbolOptions_[index]->setChecked(true);
        pendingMode_ = kSymbolChoices[index].mode;
    }
    if (design_.timerEnablesOk)
        ok_->setEnabled(anySelected);
    else if (!anySelected)
        ok_->setEnabled(false);
    if (!symbolOptions_.empty()) focusBox_->setFocus();
}

// difficultyOptions_ and design_.difficulties share indices, because BuildControls made one button
// per choice in design order.
const DifficultyChoice& OptionsDialog::SelectedChoice() const {
    // Easy, Moderate, Difficult and Sudoku X are asked for first; without
    // any of them the answer is a blank grid.
    for (std::size_t i = 1; i < difficultyOptions_.size(); ++i)
        if (difficultyOptions_[i]->isChecked()) return design_.difficulties[i];
    return design_.difficulties.front();
}

// Example: Options9 Sudoku X gives level 4 and a true flag. Options4 Easy gives level 3 and leaves
// the flag untouched. OptionsKiller always stores Numbers.
void OptionsDialog::Confirm() {
    const DifficultyChoice& choice = SelectedChoice();
    state_.difficultyLevel = choice.level;
    if (choice.sudokuX != XEffect::Unchanged) state_.sudokuXFlag = choice.sudokuX == XEffect::Set;
    state_.symbolMode = symbolOptions_.empty() ? SymbolMode::Numbers : pendingMode_;
    confirmed_ = true;
    done(Accepted);
}

// Reached by "Cancel", by Esc and by the dialog's own reject path. state_ is left as it was.
void OptionsDialog::reject() {
    confirmed_ = false;
    done(Rejected);
}

// Returns true for Enter and Esc and false for any other key. Enter is taken even while "OK" is
// disabled, and then does nothing.
bool OptionsDialog::OnKey(int ascii) {
    if (ascii == kKeyEnter) {
        if (ok_->isEnabled()) Confirm();
        return true;
    }
    if (ascii == kKeyEsc) {
        reject();
        return true;
    }
    return false;
}

// Each factory pairs one static design with the shared state, which the dialog holds by reference.
std::unique_ptr<OptionsDialog> MakeOptions4(ProgramState& state) {
    return std::make_unique<OptionsDialog>(Options4Design(), state);
}
std::unique_ptr<OptionsDialog> MakeOptions9(ProgramState& state) {
    return std::make_unique<OptionsDialog>(Options9Design(), state);
}
std::unique_ptr<OptionsDialog> MakeOptions12(ProgramState& state) {
    return std::make_unique<OptionsDialog>(Options12Design(), state);
}
std::unique_ptr<OptionsDialog> MakeOptionsKiller(ProgramState& state) {
    return std::make_unique<OptionsDialog>(OptionsKillerDesign(), state);
}

}  // namespace gridmoor
