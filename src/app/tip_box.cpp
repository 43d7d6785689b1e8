// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tip_box.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "app/look.h"
#include "app/program.h"
#include "app/start_up.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "platform/twips.h"

namespace gridmoor {

TipBox::TipBox(Program& program) : program_(program) {
    setObjectName(QStringLiteral("TipBox"));
    setWindowTitle(QStringLiteral("Gridmoor"));
    MakeToolWindow(*this, 4830, 3480);
    SetBackground(*this, kLightCyan);

    focusBox_ = new FocusBox(this);
    // A welcome, and what a new player does not find by looking.
    text1_ = new QLabel(QStringLiteral("Welcome to Gridmoor. Choose a grid on the menu, then press Make Puzzle."),
                        this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_ = new QLabel(QStringLiteral("Help > Allow Hints turns on hints; Ctrl-A shows the notepad."), this);
    text2_->setObjectName(QStringLiteral("Text2"));
    for (QLabel* text : {text1_, text2_}) {
        text->setFont(Verdana(11.25));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    dontShowAgain_ = new QCheckBox(QStringLiteral(" Don't show this again"), this);
    dontShowAgain_->setObjectName(QStringLiteral("DontShowAgain"));
    dontShowAgain_->setFont(Verdana(11.25));
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    close_->setFont(Verdana(9.75));
    close_->setFixedSize(PxSize(1215, 405));

    // The logo keeps the notice from looking bare beside its two texts.
    auto* logo = new QSvgWidget(QStringLiteral(":/pictures/logo.svg"), this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setFixedSize(PxSize(1440, 1440));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(Px(180));
    texts->addWidget(text1_);
    texts->addWidget(text2_);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(Px(300));
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(300), Px(300), Px(300), Px(240));
    layout->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(dontShowAgain_);
    bottom->addStretch(1);
    bottom->addWidget(close_);
    layout->addLayout(bottom);

    // Both the Close button and Enter end the notice through CloseNotice.
    connect(close_, &QPushButton::clicked, this, [this] { CloseNotice(); });
    connect(&timer_, &QTimer::timeout, this, [this] { OnStartUpTimer(); });
    keys_ = new KeyPreview(*this, [this](const KeyStroke& key) {
        // Only Enter is used; for any other key the handler returns false and the key is not
        // taken.
        if (key.ascii != kKeyEnter) return false;
        CloseNotice();
        return true;
    });
    keys_->WatchControls();
}

void TipBox::Open() {
    // The timer is armed before show. About 20 ms later OnStartUpTimer clears the tick and moves
    // focus.
    ArmOneShot(timer_, 20);
    show();
}

void TipBox::OnStartUpTimer() {
    // Each showing starts unticked, whatever the box held before.
    dontShowAgain_->setChecked(false);
    focusBox_->setFocus();
}

void TipBox::CloseNotice() {
    // Only a ticked box changes the settings. They are written at once, before the splash opens.
    if (dontShowAgain_->isChecked()) {
        program_.State().settings.noticeDismissed = -1;
        program_.WriteSettings();
    }
    // The splash screen is opened before the notice is hidden.
    program_.Splash().Open();
    hide();
}

void TipBox::closeEvent(QCloseEvent* event) {
    // No close box; a close from the desktop all the same goes on as "Close",
    // or the run would be left without a window.
    event->ignore();
    // The visibility check means a close event on a notice that is already hidden does not open
    // the splash a second time.
    if (isVisible()) CloseNotice();
}

}  // namespace gridmoor
