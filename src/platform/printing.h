// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog (ShowPrinter), behind an interface so that tests can
// print to a file without a dialog.
#pragma once

class QPrinter;
class QWidget;

namespace gridmoor {

class Printing {
public:
    virtual ~Printing() = default;
    // Lets the player choose and set up the printer; true when confirmed.
    virtual bool ShowPrinter(QWidget& owner, QPrinter& printer) = 0;
};

// The system's print dialog; "Print to file (PDF)" is one of its printers.
class QtPrinting : public Printing {
public:
    bool ShowPrinter(QWidget& owner, QPrinter& printer) override;
};

}  // namespace gridmoor
