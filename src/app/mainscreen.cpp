// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainscreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <cmath>

#include "app/look.h"
#include "app/program.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/twips.h"

namespace gridmoor {
namespace {

// All sizes in this file are in twips and become pixels through Px, PxSize and PxPoint.
constexpr int kWidth = 13980, kHeight = 9900;            // the window
constexpr int kPanelWidth = 4815, kPanelHeight = 5535;  // the light-cyan panel
// The placement formula's own window size.
constexpr int kPlacementWidth = 14085, kPlacementHeight = 10530;
// Where the content block goes in a maximised window, from WindowLeft.
constexpr int kMaximisedLeftShift = 120;

// kindCode is what goes into the program state and to Program::Screen: 1 for Killer, otherwise the
// grid's side length.
struct KindOption {
    int kindCode;
    const char* caption;
};

// OpenScreenOf pairs these entries with kindOptions_ by index, so the order here must match the
// order the buttons are made in.
constexpr KindOption kKindOptions[] = {
    {4, " Junior Sudoku (4 X 4)"},  {6, " Mini Sudoku (6 X 6)"}, {9, " Classic Sudoku (9 X 9)"},
    {12, " Giant Sudoku (12 X 12)"}, {16, " Sudoku XL (16 X 16)"}, {1, " Killer Sudoku"},
};

// The full-window background picture.
class Backdrop : public QWidget {
public:
    // The picture is loaded once, from the program's resources.
    explicit Backdrop(QWidget* parent) : QWidget(parent), picture_(QStringLiteral(":/pictures/background.svg")) {}

protected:
    // Rendered scaled to the whole widget on every paint.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        picture_.render(&painter, rect());
    }

private:
    QSvgRenderer picture_;
};

// Whole twips, halves to even, as the stored position was always rounded.
int RoundTwips(double twips) { return static_cast<int>(std::nearbyint(twips)); }

}  // namespace

// The key preview is made after BuildContent, so the controls exist when WatchControls runs. The
// timer is connected here, and Open only arms it.
Mainscreen::Mainscreen(Program& program) : program_(program) {
    setObjectName(QStringLiteral("Mainscreen"));
    setWindowTitle(QStringLiteral("Gridmoor"));
    resize(PxSize(kWidth, kHeight));
    SetBackground(*this, QColor(214, 236, 238));
    BuildContent();
    PlaceOnScreen();
    connect(&timer_, &QTimer::timeout, this, [this] { OnStartUpTimer(); });
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) { return OnKey(key.ascii); });
    keys_->WatchControls();
}

// The content block has the same size as the normal window. When the window is maximised the block
// is moved, not resized.
void Mainscreen::BuildContent() {
    contentBlock_ = new Backdrop(this);
    contentBlock_->setObjectName(QStringLiteral("ContentBlock"));
    contentBlock_->setFixedSize(PxSize(kWidth, kHeight));
    focusBox_ = new FocusBox(contentBlock_);

    auto* panel = new QFrame(contentBlock_);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFixedSize(PxSize(kPanelWidth, kPanelHeight));
    // Centred by pixel sizes, halves rounded down by integer division.
    panel->move((contentBlock_->width() - panel->width()) / 2, (contentBlock_->height() - panel->height()) / 2);
    panel->setStyleSheet(QStringLiteral("QFrame#Panel { background: rgb(192, 255, 255);"
                                        " border: 1px solid rgb(70, 140, 150); border-radius: 6px; }"));

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(Px(540), Px(420), Px(360), Px(360));
    layout->setSpacing(0);
    // A stretch after each option spreads the options evenly down the panel. A click records the
    // kind, and a double click opens its screen at once.
    for (const KindOption& kind : kKindOptions) {
        auto* option = new OptionButton(QString::fromUtf8(kind.caption), panel);
        option->setObjectName(QStringLiteral("KindOption%1").arg(kind.kindCode));
        option->setFont(Verdana(14.25));
        connect(option, &QRadioButton::clicked, this, [this, code = kind.kindCode] { ChooseKind(code); });
        connect(option, &OptionButton::doubleClicked, this, [this] { OpenChosenScreen(); });
        kindOptions_.push_back(option);
        layout->addWidget(option);
        layout->addStretch(1);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), panel);
    ok_->setObjectName(QStringLiteral("OKButton"));
    exit_ = new QPushButton(QStringLiteral("Exit"), panel);
    exit_->setObjectName(QStringLiteral("ExitButton"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, Px(120), Px(180), 0);
    buttons->setSpacing(Px(240));
    for (QPushButton* button : {ok_, exit_}) {
        button->setFont(Verdana(11.25));
        button->setFixedSize(PxSize(1215, 450));
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // OK stays disabled until a kind is chosen.
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, [this] { OpenChosenScreen(); });
    connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
}

// Works from a fixed placement size, not the window's real size. The position is kept in twips in
// the program state, where PlaceContentBlock reads it. Example: a screen 28800 twips wide gives
// (28800 − 14085) / 2 = 7357.5, stored as 7358.
void Mainscreen::PlaceOnScreen() {
    const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
    ProgramState& state = program_.State();
    state.windowLeft = RoundTwips((Twips(screen.width()) - kPlacementWidth) / 2.0);
    state.windowTop = RoundTwips((Twips(screen.height()) - kPlacementHeight) / 2.0);
    move(screen.topLeft() + PxPoint(state.windowLeft, state.windowTop));
}

void Mainscreen::Open() {
    // Armed before show, so the step runs 20 ms after the menu appears.
    ArmOneShot(timer_, 20);
    show();
}

// OK is disabled again, and focus goes to the focus box instead of an option.
void Mainscreen::OnStartUpTimer() {
    ok_->setEnabled(false);
    focusBox_->setFocus();
}

// Any chosen kind enables OK; only a kindCode of 0 means none is chosen.
void Mainscreen::ChooseKind(int kindCode) {
    program_.State().kindCode = kindCode;
    ok_->setEnabled(true);
}

// Checks only the matching option and then takes the same path as OK. Program::Screen then returns
// the screen that OpenChosenScreen has just shown.
GridScreen& Mainscreen::OpenScreenOf(int kindCode) {
    for (std::size_t at = 0; at < kindOptions_.size(); ++at)
        kindOptions_[at]->setChecked(kKindOptions[at].kindCode == kindCode);
    ChooseKind(kindCode);
    OpenChosenScreen();
    return program_.Screen(kindCode);
}

// Returns true when the key is used up. Enter is used up even while OK is disabled, so it does
// nothing further.
bool Mainscreen::OnKey(int ascii) {
    if (ascii == kKeyEnter) {
        if (ok_->isEnabled()) OpenChosenScreen();
        return true;
    }
    if (ascii == kKeyEsc) {
        Exit();
        return true;
    }
    return false;
}

void Mainscreen::OpenChosenScreen() {
    const int kindCode = program_.State().kindCode;
    if (kindCode == 0) return;  // a double click always follows a click; this is belt and braces
    // Program::Screen may build the screen the first time, hence the wait cursor around it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GridScreen& screen = program_.Screen(kindCode);
    QWidget& window = screen.Window();
    // The screen takes over the menu's state. A maximised menu gives a maximised screen and a
    // normal menu a normal screen. A minimised menu leaves the screen's state as it was.
    if (isMaximized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (!isMinimized())
        window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    if (kindCode == 16) screen.EmptyNotepadBoxes();
    // Armed before show, because the start-up step runs once the screen is shown.
    screen.ArmStartUp();
    window.show();
    QApplication::restoreOverrideCursor();
    hide();
}

// Mirrors OpenChosenScreen in the other direction. The minimised bit is cleared in both branches,
// so the menu always comes back visible.
void Mainscreen::ShowAgain(Qt::WindowStates screenState) {
    if (screenState & Qt::WindowMaximized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    show();
}

// Settings are written before the program ends, since EndProgram does not return to this screen.
void Mainscreen::Exit() {
    program_.WriteSettings();
    program_.EndProgram();
}

void Mainscreen::closeEvent(QCloseEvent* event) {
    // Reached only through the desktop's close; EndProgram hides, never closes.
    event->accept();
    Exit();
}

// A change between maximised and normal may come without a resize, so the block is placed on both
// events.
void Mainscreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) PlaceContentBlock();
}

void Mainscreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceContentBlock();
}

// Maximised, the block goes to the stored twips position plus a small shift, so it sits where the
// normal window stood on screen. Otherwise it fills the window from its top-left.
void Mainscreen::PlaceContentBlock() {
    const ProgramState& state = program_.State();
    if (isMaximized())
        contentBlock_->move(PxPoint(state.windowLeft + kMaximisedLeftShift, state.windowTop));
    else
        contentBlock_->move(0, 0);
}

}  // namespace gridmoor
