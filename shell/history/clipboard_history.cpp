// Copy, paste and the history of results in the window: the display menu's
// items, their keys, the history panel and the history file.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "files/state_dir.h"
#include "shell/history/history_panel.h"
#include "shell/window/calculator_window.h"
#include "shell/window/command_keys.h"

namespace orv {

namespace {

struct CommandItem {
    const char* name;
    const char* caption;
    QKeyCombination key;
    void (CalculatorWindow::*click)();
};

const CommandItem kCommandItems[] = {
    {"copy_item", "复制", Qt::CTRL | Qt::Key_Insert, &CalculatorWindow::copyItemClick},
    {"paste_item", "粘贴", Qt::SHIFT | Qt::Key_Insert, &CalculatorWindow::pasteItemClick},
    {"history_item", "历史记录", Qt::CTRL | Qt::Key_H, &CalculatorWindow::historyItemClick},
};

}  // namespace

// A group of their own above the menu's last separator, so the items the
// other features address by position keep their places.
void CalculatorWindow::buildClipboardAndHistoryItems() {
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

void CalculatorWindow::copyItemClick() {
    calc_.copyShownText();
}

void CalculatorWindow::pasteItemClick() {
    calc_.pasteClipboard();
}

void CalculatorWindow::historyItemClick() {
    if (!historyPanel_) historyPanel_ = new HistoryPanel(calc_, this);
    historyPanel_->open();
}

void CalculatorWindow::toggleHistoryPanel() {
    if (historyPanel_ && historyPanel_->isVisible())
        historyPanel_->closeByButton();
    else
        historyItemClick();
}

bool CalculatorWindow::runWindowCommand(int virtualKey, KeyModifiers modifiers) {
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

void CalculatorWindow::loadHistory() {
    const HistoryRead read = historyFile_.load();
    calc_.restoreHistory(read.entries);
}

bool CalculatorWindow::storeHistoryEntry(const HistoryEntry& entry) {
    if (historyPanel_ && historyPanel_->isVisible()) historyPanel_->resultRecorded();
    return historyFile_.append(entry);
}

bool CalculatorWindow::clearStoredHistory() {
    return historyFile_.clear();
}

}  // namespace orv
