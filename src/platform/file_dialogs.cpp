// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace gridmoor {

namespace {

// Qt reads the patterns of a filter from the parentheses of its text.
QString FilterOf(const FileQuestion& q) {
    return q.description.contains(q.pattern) ? q.description : q.description + " (" + q.pattern + ")";
}

}  // namespace

QString QtFileDialogs::AskSavePath(QWidget& owner, const FileQuestion& q) {
    return QFileDialog::getSaveFileName(&owner, q.title, q.folder, FilterOf(q), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::AskOpenPath(QWidget& owner, const FileQuestion& q) {
    return QFileDialog::getOpenFileName(&owner, q.title, q.folder, FilterOf(q));
}

}  // namespace gridmoor
