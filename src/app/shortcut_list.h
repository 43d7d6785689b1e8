// SPDX-License-Identifier: GPL-3.0-or-later
// Help > "Keyboard Shortcuts": the keys of the screen it is opened from,
// grouped by where they work, as the screen's own key tables give them.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QTreeWidget;

namespace gridmoor {

struct ShortcutGroup {
    QString title;  // "Anywhere on the screen"
    std::vector<std::pair<QString, QString>> keys;  // keys, what they do
};

class ShortcutList : public QDialog {
public:
    ShortcutList();

    // Shows the groups modally, centred on the screen that asks.
    void Open(const QWidget& screen, const std::vector<ShortcutGroup>& groups);

    // What the list shows, group title and then its rows, for tests.
    std::vector<ShortcutGroup> Shown() const;

private:
    QTreeWidget* list_;
};

}  // namespace gridmoor
