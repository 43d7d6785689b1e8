// SPDX-License-Identifier: GPL-3.0-or-later
#include "stand_in_screen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/look.h"
#include "app/mainscreen.h"
#include "app/program.h"
#include "model/symbols.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace gridmoor {

// Name and caption come from the variant's byte views with their explicit sizes, so they need no
// terminator. The window is sized through PxSize and placed at the window position kept in the
// program state.
StandInScreen::StandInScreen(const GridVariant& variant, Program& program) : program_(program) {
    setObjectName(QString::fromLatin1(variant.screen.data(), variant.screen.size()));
    setWindowTitle(QString::fromLatin1(variant.caption.data(), variant.caption.size()));
    resize(PxSize(13980, 9900));
    const ProgramState& state = program.State();
    move(PxPoint(state.windowLeft, state.windowTop));

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("File"));
    // Passing this as the context ties both actions' connections to this window's lifetime.
    file->addAction(QStringLiteral("Menu"), this, [this] { BackToMenu(); });
    file->addAction(QStringLiteral("Exit"), this, [this] { program_.EndProgram(); });

    contentBlock_ = new QWidget(this);
    SetBackground(*contentBlock_, Qt::white);
    auto* caption = new QLabel(windowTitle(), contentBlock_);
    caption->setFont(Verdana(14.25));
    caption->setAlignment(Qt::AlignCenter);
    auto* blockLayout = new QVBoxLayout(contentBlock_);
    blockLayout->addWidget(caption);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // setMenuBar puts the bar above the layout's content; zero margins let the white content block
    // fill the rest.
    layout->setMenuBar(menuBar);
    layout->addWidget(contentBlock_);

    startUp_.setObjectName(QStringLiteral("StartUpTimer"));
}

void StandInScreen::ArmStartUp() { ArmOneShot(startUp_, 20); }

// Settings are written after the main menu is shown again with this window's state. hide() sends
// no close event, so closeEvent and EndProgram are not reached.
void StandInScreen::BackToMenu() {
    program_.MainMenu().ShowAgain(windowState());
    program_.WriteSettings();
    hide();
}

// The close is accepted and the settings are written before EndProgram runs.
void StandInScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    program_.WriteSettings();
    program_.EndProgram();
}

// Ownership goes to the caller, seen only as a GridScreen.
std::unique_ptr<GridScreen> MakeStandInScreen(const GridVariant& variant, Program& program) {
    return std::make_unique<StandInScreen>(variant, program);
}

}  // namespace gridmoor
