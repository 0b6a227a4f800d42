// Copy, paste and the history of results in the window: the display menu's
// items, their keys, the history panel and the history file.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "history/state_dir.h"
#include "shell/command_keys.h"
#include "shell/computer_kov.h"
#include "shell/history_panel.h"

namespace orv {

namespace {

struct CommandItem {
    const char* name;
    const char* caption;
    QKeyCombination key;
    void (Tcomputer_kov::*click)();
};

const CommandItem kCommandItems[] = {
    {"copy_item", "复制", Qt::CTRL | Qt::Key_Insert, &Tcomputer_kov::copyItemClick},
    {"paste_item", "粘贴", Qt::SHIFT | Qt::Key_Insert, &Tcomputer_kov::pasteItemClick},
    {"history_item", "历史记录", Qt::CTRL | Qt::Key_H, &Tcomputer_kov::historyItemClick},
};

}  // namespace

// A group of their own above the menu's last separator, so the items the
// other features address by position keep their places.
void Tcomputer_kov::buildClipboardAndHistoryItems() {
    QAction* before = menuItems_.value(QStringLiteral("N11"));
    QAction* separator = popupMenu1_->insertSeparator(before);
    separator->setObjectName(QStringLiteral("clipboard_separator"));
    for (const CommandItem& item : kCommandItems) {
        auto* action = new QAction(QString::fromUtf8(item.caption), popupMenu1_);
        action->setObjectName(QLatin1String(item.name));
        // Shown beside the caption; the keys themselves are the window's
        // (runWindowCommand), so they work while the menu is closed.
        action->setShortcut(QKeySequence(item.key));
        action->setShortcutContext(Qt::WidgetShortcut);
        popupMenu1_->insertAction(before, action);
        connect(action, &QAction::triggered, this, item.click);
    }
}

void Tcomputer_kov::copyItemClick() {
    calc_.copyShownText();
}

void Tcomputer_kov::pasteItemClick() {
    calc_.pasteClipboard();
}

void Tcomputer_kov::historyItemClick() {
    if (!historyPanel_) historyPanel_ = new HistoryPanel(calc_, this);
    historyPanel_->open();
}

void Tcomputer_kov::toggleHistoryPanel() {
    if (historyPanel_ && historyPanel_->isVisible())
        historyPanel_->closeByButton();
    else
        historyItemClick();
}

bool Tcomputer_kov::runWindowCommand(int virtualKey, KeyModifiers modifiers) {
    const auto command = windowCommandOf(virtualKey, modifiers);
    if (!command) return false;
    switch (*command) {
        case WindowCommand::Copy:
            copyItemClick();
            break;
        case WindowCommand::Paste:
            pasteItemClick();
            break;
        case WindowCommand::History:
            toggleHistoryPanel();
            break;
    }
    return true;
}

void Tcomputer_kov::loadHistory() {
    const HistoryRead read = historyFile_.load();
    calc_.restoreHistory(read.entries);
}

bool Tcomputer_kov::storeHistoryEntry(const HistoryEntry& entry) {
    if (historyPanel_ && historyPanel_->isVisible()) historyPanel_->resultRecorded();
    return historyFile_.append(entry);
}

bool Tcomputer_kov::clearStoredHistory() {
    return historyFile_.clear();
}

}  // namespace orv
