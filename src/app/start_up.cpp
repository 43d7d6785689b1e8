// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSvgWidget>

#include "app/look.h"
#include "app/program.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace gridmoor {

StartUp::StartUp(Program& program) : program_(program) {
    setObjectName(QStringLiteral("StartUp"));
    setWindowTitle(QStringLiteral("Gridmoor"));
    MakeToolWindow(*this, 7065, 5250);
    // The frameless hint is ORed into the flags already set, so those flags are kept and the
    // splash shows no frame.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    SetBackground(*this, kLightCyan);
    CentreOnScreen(*this);
    // The wait cursor stays until the timer fires.
    setCursor(Qt::WaitCursor);

    auto* name = new QLabel(QStringLiteral("GRIDMOOR"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    name->setFont(Verdana(27.75, true));
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, kTitleRed);
    name->setPalette(palette);
    name->setAlignment(Qt::AlignCenter);
    // The label spans the whole width, so the centred name sits in the middle of the window.
    name->setGeometry(0, Px(480), width(), Px(900));

    auto* logo = new QSvgWidget(QStringLiteral(":/pictures/logo.svg"), this);
    logo->setObjectName(QStringLiteral("Logo"));
    const int side = Px(2475);
    // (width − side) / 2 centres the square logo across the window.
    logo->setGeometry((width() - side) / 2, Px(1800), side, side);

    connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(); });
}

void StartUp::Open() {
    ArmOneShot(timer_, 3000);
    show();
}

void StartUp::OnTimer() {
    unsetCursor();
    // The next step is asked for while the splash is still shown; the splash is hidden only
    // afterwards.
    program_.AfterSplash();
    hide();
}

// A close from the desktop is refused, so only the timer ends the splash.
void StartUp::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace gridmoor
