// SPDX-License-Identifier: GPL-3.0-or-later
// The small modal windows the grid screens share: SaveQuery ("Save
// puzzle?"), SaveBox ("File exists"), Finished ("Well done !"), ReadMe (the
// notes) and About. The screens place them, show them and read the answer.
#pragma once

#include <QTimer>

#include "app/look.h"

class QPushButton;

namespace gridmoor {

class FocusBox;
class KeyPreview;

// The answer to "Save puzzle?": SaveAnswer's 1, 2 and 0.
enum class SaveAnswer { Yes = 1, No = 2, Cancel = 0 };

class SaveQuery : public DesignDialog {
public:
    SaveQuery();

    void PlaceAt(int leftTwips, int topTwips);
    // Shows the question modally; "Cancel" is offered by every caller but
    // the closing of a window. Esc and "C" answer Cancel even without it.
    SaveAnswer Ask(bool offerCancel);

    void Answer(SaveAnswer answer);
    void reject() override;

private:
    bool OnKey(int ascii);

    QPushButton* yes_;
    QPushButton* cancel_;
    QPushButton* no_;
    FocusBox* focusBox_;
    QTimer timer_;
    KeyPreview* keys_;
    SaveAnswer answer_ = SaveAnswer::Cancel;
};

// The answer to "File exists": replace it, keep it, or give up the save.
enum class ReplaceAnswer { Replace, Keep, Cancel };

class SaveBox : public DesignDialog {
public:
    SaveBox();

    // Shows the question modally, centred on the calling screen.
    ReplaceAnswer Ask(const QWidget& screen);

    void Answer(ReplaceAnswer answer);
    void reject() override;

private:
    bool OnKey(int ascii);

    FocusBox* focusBox_;
    QTimer timer_;
    KeyPreview* keys_;
    ReplaceAnswer answer_ = ReplaceAnswer::Cancel;
};

// "Correct" / "Well done !", after a completed grid checks out.
class Finished : public DesignDialog {
public:
    Finished();
    void PlaceAt(int leftTwips, int topTwips);
    void Open();  // modal
};

// The five notes of Help > "Notes".
class ReadMe : public DesignDialog {
public:
    ReadMe();
    void Open(const QWidget& screen);  // modal, centred on the screen
};

// A short message with a warning sign over `window`, titled as it, in a
// box named `name`; modal.
void ShowWarning(QWidget& window, const char* name, const QString& message);

// Help > "About Gridmoor".
class About : public DesignDialog {
public:
    About();
    void Open(const QWidget& screen);  // modal, centred on the screen
};

}  // namespace gridmoor
