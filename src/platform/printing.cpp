// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace gridmoor {

// Modal: exec blocks until the dialog closes, and the dialog writes the chosen setup into
// `printer`; cancelling returns false.
bool QtPrinting::ShowPrinter(QWidget& owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, &owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace gridmoor
