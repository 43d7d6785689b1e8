// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcut_list.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/look.h"
#include "platform/fonts.h"

namespace gridmoor {

// Unlike the other dialogs, this one keeps a title bar. The tree is display only, with no
// selection or focus, and Close is its only control.
ShortcutList::ShortcutList() {
    setObjectName(QStringLiteral("KeyboardShortcuts"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    setModal(true);
    resize(620, 560);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ShortcutRows"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFont(Verdana(9.75));
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    list_->setWordWrap(true);
    list_->setIndentation(12);
    list_->setStyleSheet(QStringLiteral("QTreeView::item { padding: 2px 10px 2px 2px; }"));
    QPushButton* close = DialogButton("Close", "CloseButton", this);
    close->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

// clear drops the rows of the last Open, so each call shows exactly `groups`. Each heading spans
// both columns in bold, and its key rows are its children, expanded.
void ShortcutList::Open(const QWidget& screen, const std::vector<ShortcutGroup>& groups) {
    list_->clear();
    for (const ShortcutGroup& group : groups) {
        auto* heading = new QTreeWidgetItem(list_, {group.title});
        heading->setFirstColumnSpanned(true);
        QFont bold = list_->font();
        bold.setBold(true);
        heading->setFont(0, bold);
        for (const auto& [keys, action] : group.keys) new QTreeWidgetItem(heading, {keys, action});
        heading->setExpanded(true);
    }
    CentreOn(*this, screen);
    exec();
}

// Rebuilds the groups from the tree's items, so the result is whatever the last Open displayed.
// Before any Open, it is empty.
std::vector<ShortcutGroup> ShortcutList::Shown() const {
    std::vector<ShortcutGroup> shown;
    for (int g = 0; g < list_->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* heading = list_->topLevelItem(g);
        ShortcutGroup group{heading->text(0), {}};
        for (int row = 0; row < heading->childCount(); ++row)
            group.keys.emplace_back(heading->child(row)->text(0), heading->child(row)->text(1));
        shown.push_back(std::move(group));
    }
    return shown;
}

}  // namespace gridmoor
