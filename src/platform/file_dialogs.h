// SPDX-License-Identifier: GPL-3.0-or-later
// The save and open file dialogs of the puzzle files, behind an interface so
// that tests can answer them.
#pragma once

#include <QString>

class QWidget;

namespace gridmoor {

// What a file dialog is asked with: a title, the folder it opens in, and
// one filter entry, its description and its pattern (" (*.sd9)", "*.sd9").
struct FileQuestion {
    QString title;
    QString folder;
    QString description;
    QString pattern;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The path chosen, or an empty text when the player cancels. Neither
    // dialog warns about replacing a file or requires it to exist.
    virtual QString AskSavePath(QWidget& owner, const FileQuestion& question) = 0;
    virtual QString AskOpenPath(QWidget& owner, const FileQuestion& question) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    QString AskSavePath(QWidget& owner, const FileQuestion& question) override;
    QString AskOpenPath(QWidget& owner, const FileQuestion& question) override;
};

}  // namespace gridmoor
