// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/small_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/twips.h"

namespace gridmoor {
namespace {

// Every label in these dialogs comes from here, so all of them share the Verdana face. The size is
// 11.25 points unless the caller passes another, as About's 12-point version line does.
QLabel* Text(const char* text, QWidget* parent, double points = 11.25) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(Verdana(points));
    return label;
}

// Centred text for the one-line messages of SaveQuery, SaveBox and Finished.
QLabel* CentredText(const char* text, QWidget* parent) {
    QLabel* label = Text(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Equal stretches on both sides keep the buttons together in the middle of the row, however wide
// the dialog grows.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons) row->addWidget(button);
    row->addStretch(1);
    return row;
}

// A white window with a sizing border and no close, minimise or maximise box.
void MakeNoteWindow(QDialog& window, int widthTwips, int heightTwips) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The size is given in twips, as the design's numbers are, and PxSize converts it.
    window.resize(PxSize(widthTwips, heightTwips));
    SetBackground(window, Qt::white);
}

// The Yes / No / Cancel keys of SaveQuery and SaveBox: 1 Yes, 2 No, 0 Cancel,
// -1 for any other key.
int YesNoCancelKey(int ascii) {
    // The codes match SaveAnswer's values, so SaveQuery can cast them directly, while SaveBox maps
    // them through a table. Upper and lower case both count, and Esc and C both cancel.
    switch (ascii) {
        case 'Y': case 'y': return 1;
        case 'N': case 'n': return 2;
        case kKeyEsc: case 'C': case 'c': return 0;
        default: return -1;
    }
}

}  // namespace

SaveQuery::SaveQuery() {
    setObjectName(QStringLiteral("SaveQuery"));
    setModal(true);
    MakeTitleLessDialog(*this, 4395, 2370);
    focusBox_ = new FocusBox(this);
    yes_ = DialogButton("Yes", "YesButton", this);
    cancel_ = DialogButton("Cancel", "CancelButton", this);
    no_ = DialogButton("No", "NoButton", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(240), Px(300), Px(240), Px(330));
    layout->addWidget(CentredText("Save puzzle?", this), 1);
    layout->addLayout(ButtonRow({yes_, cancel_, no_}));
    // Each button only records its answer. Answer then ends the modal loop that Ask started.
    connect(yes_, &QPushButton::clicked, this, [this] { Answer(SaveAnswer::Yes); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Answer(SaveAnswer::Cancel); });
    connect(no_, &QPushButton::clicked, this, [this] { Answer(SaveAnswer::No); });
    // Ask arms this for 20 ms after the dialog opens. Focus then moves to the focus box, but only
    // while that box is shown.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (focusBox_->isVisible()) focusBox_->setFocus();
    });
    // Every key stroke the preview sees goes to OnKey by its ASCII code. OnKey returns true only
    // for a Yes, No or Cancel key, and any other key is left untaken.
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) { return OnKey(key.ascii); });
    keys_->WatchControls();
}

void SaveQuery::PlaceAt(int leftTwips, int topTwips) { move(PxPoint(leftTwips, topTwips)); }

SaveAnswer SaveQuery::Ask(bool offerCancel) {
    // Hiding Cancel removes only the button; Esc and C still answer Cancel through OnKey.
    cancel_->setVisible(offerCancel);
    // This is reset before each showing, so a dialog that ends without a button or key reads as
    // Cancel rather than keeping the previous answer.
    answer_ = SaveAnswer::Cancel;
    // The timer is armed before exec because exec does not return until the dialog closes.
    ArmOneShot(timer_, 20);
    exec();
    // The result of exec is not used; answer_ carries the three-way answer instead.
    return answer_;
}

void SaveQuery::Answer(SaveAnswer answer) {
    answer_ = answer;
    // Yes and No accept and Cancel rejects; either way done ends the exec in Ask.
    done(answer == SaveAnswer::Cancel ? Rejected : Accepted);
}

// Esc and the window's close both end in reject, so they set answer_ to Cancel the same way the
// button does.
void SaveQuery::reject() { Answer(SaveAnswer::Cancel); }

bool SaveQuery::OnKey(int ascii) {
    const int key = YesNoCancelKey(ascii);
    if (key < 0) return false;
    // The cast works because the key codes equal the enum values: 'n' gives 2, which is
    // SaveAnswer::No.
    Answer(static_cast<SaveAnswer>(key));
    return true;
}

SaveBox::SaveBox() {
    setObjectName(QStringLiteral("SaveBox"));
    setModal(true);
    MakeTitleLessDialog(*this, 4095, 1965);
    focusBox_ = new FocusBox(this);
    QPushButton* yes = DialogButton("Yes", "YesButton", this);
    QPushButton* no = DialogButton("No", "NoButton", this);
    QPushButton* cancel = DialogButton("Cancel", "CancelButton", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(210), Px(240), Px(210), Px(270));
    layout->setSpacing(Px(60));
    layout->addWidget(CentredText("File exists", this));
    layout->addWidget(CentredText("Do you want to replace it?", this));
    layout->addStretch(1);
    layout->addLayout(ButtonRow({yes, no, cancel}));
    // Yes replaces the file, No keeps it, and Cancel gives up the save.
    connect(yes, &QPushButton::clicked, this, [this] { Answer(ReplaceAnswer::Replace); });
    connect(no, &QPushButton::clicked, this, [this] { Answer(ReplaceAnswer::Keep); });
    connect(cancel, &QPushButton::clicked, this, [this] { Answer(ReplaceAnswer::Cancel); });
    // 20 ms after Ask opens the dialog, focus moves to the focus box.
    connect(&timer_, &QTimer::timeout, this, [this] { focusBox_->setFocus(); });
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) { return OnKey(key.ascii); });
    keys_->WatchControls();
}

ReplaceAnswer SaveBox::Ask(const QWidget& screen) {
    CentreOn(*this, screen);
    // Cancel stays the answer unless a button or key gives another.
    answer_ = ReplaceAnswer::Cancel;
    ArmOneShot(timer_, 20);
    exec();
    return answer_;
}

void SaveBox::Answer(ReplaceAnswer answer) {
    answer_ = answer;
    done(answer == ReplaceAnswer::Cancel ? Rejected : Accepted);
}

void SaveBox::reject() { Answer(ReplaceAnswer::Cancel); }

bool SaveBox::OnKey(int ascii) {
    // ReplaceAnswer's order (Replace, Keep, Cancel) differs from the key codes, so the codes index
    // this table as 0 Cancel, 1 Replace, 2 Keep. For example, 'y' gives 1 and so Replace.
    static constexpr ReplaceAnswer kByKey[] = {ReplaceAnswer::Cancel, ReplaceAnswer::Replace, ReplaceAnswer::Keep};
    const int key = YesNoCancelKey(ascii);
    if (key < 0) return false;
    Answer(kByKey[key]);
    return true;
}

Finished::Finished() {
    setObjectName(QStringLiteral("Finished"));
    setModal(true);
    MakeTitleLessDialog(*this, 3360, 2400);
    QPushButton* ok = DialogButton("OK", "OKButton", this);
    // With auto-default on, Enter presses OK while it has focus.
    ok->setAutoDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(180), Px(300), Px(180), Px(300));
    layout->setSpacing(Px(90));
    layout->addWidget(CentredText("Correct", this));
    layout->addWidget(CentredText("Well done !", this));
    layout->addStretch(1);
    layout->addLayout(ButtonRow({ok}));
    // OK accepts the dialog, and the exec in Open then returns.
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
}

void Finished::PlaceAt(int leftTwips, int topTwips) { move(PxPoint(leftTwips, topTwips)); }

void Finished::Open() { exec(); }

ReadMe::ReadMe() {
    setObjectName(QStringLiteral("ReadMe"));
    // The title is a single space, so the note window's title bar stays but shows no name.
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    MakeNoteWindow(*this, 7455, 4755);
    static const char* const kNotes[] = {
        "This software creates an original puzzle every time.  Difficult puzzles tend to take a little longer "
        "to make up than easy ones.",
        "Puzzles can be solved on screen or printed out. Solutions can be printed, and you can also print a blank "
        "grid. You can also save a partially solved puzzle and resume it at a later date.",
        "To solve a puzzle on the computer from a printed source, select 'Blank grid' and enter the given "
        "numbers.  The computer will instantly find the solution, so it can check your entries, give hints and "
        "print a solution as normal.",
        "Ctrl-A shows / hides the Notepad.",
        "Under 'Help' there are options to allow Hints, and to update the Notepad.",
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(270), Px(180), Px(270), Px(150));
    layout->setSpacing(Px(90));
    // The labels are named Note1 to Note5, in the order of kNotes.
    int number = 1;
    for (const char* note : kNotes) {
        QLabel* label = Text(note, this);
        label->setObjectName(QStringLiteral("Note%1").arg(number++));
        // Word wrap lets a long note run over several lines at the window's width.
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    // The stretch takes any spare height, which keeps the notes at the top and the Close button at
    // the bottom.
    layout->addStretch(1);
    QPushButton* close = DialogButton("Close", "CloseButton", this);
    close->setAutoDefault(true);
    layout->addLayout(ButtonRow({close}));
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
    // Where the stand-in font runs longer than the design's, the window
    // grows rather than cut a note short.
    const int needed = layout->totalHeightForWidth(width());
    // The height is only ever raised; a window that is already tall enough keeps its design size.
    if (needed > height()) resize(width(), needed);
}

void ReadMe::Open(const QWidget& screen) {
    CentreOn(*this, screen);
    exec();
}

About::About() {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Gridmoor"));
    setModal(true);
    MakeNoteWindow(*this, 7185, 5145);
    auto* icon = new QSvgWidget(QStringLiteral(":/pictures/gridmoor.svg"), this);
    icon->setObjectName(QStringLiteral("Icon"));
    // The icon's 32 by 32 is set in pixels, not through twips like the other sizes here.
    icon->setFixedSize(32, 32);
    QLabel* version = Text("Gridmoor Version 1.0.0", this, 12);
    version->setObjectName(QStringLiteral("Version"));
    auto* top = new QHBoxLayout;
    top->setSpacing(Px(240));
    top->addWidget(icon, 0, Qt::AlignTop);
    // The version line takes the row's spare width and is centred vertically in the row.
    top->addWidget(version, 1, Qt::AlignVCenter);
    // The logo fills the box's quiet middle.
    auto* logo = new QSvgWidget(QStringLiteral(":/pictures/logo.svg"), this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setFixedSize(PxSize(2475, 2475));
    QPushButton* close = DialogButton("Close", "CloseButton", this);
    close->setAutoDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(300), Px(300), Px(300), Px(240));
    layout->addLayout(top);
    // Equal stretches above and below the logo centre it vertically between the top row and the
    // Close button.
    layout->addStretch(1);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({close}));
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

void About::Open(const QWidget& screen) {
    CentreOn(*this, screen);
    exec();
}

void ShowWarning(QWidget& window, const char* name, const QString& message) {
    // The box takes its title from `window` and has `window` as its parent. It lives on the stack,
    // so it is gone once exec returns.
    QMessageBox box(QMessageBox::Warning, window.windowTitle(), message, QMessageBox::Ok, &window);
    box.setObjectName(name);
    box.exec();
}

}  // namespace gridmoor
