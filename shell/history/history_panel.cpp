#include "shell/history/history_panel.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "engine/calculator.h"
#include "shell/widgets/look.h"
#include "shell/widgets/qt_text.h"

namespace orv {

namespace {

// The formula panel's colours, so the panels over the face look alike.
using look::kInfoBk;
using look::kMaroon;

QListWidgetItem* itemFor(const HistoryEntry& entry) {
    auto* item = new QListWidgetItem(qText(historyText(entry)));
    const QString when =
        QDateTime::fromSecsSinceEpoch(entry.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    item->setToolTip(when);
    return item;
}

}  // namespace

HistoryPanel::HistoryPanel(Calculator& calc, QWidget* parent) : QFrame(parent), calc_(calc) {
    dressAsKeysPanel(this, QStringLiteral("history_panel"), QStringLiteral("历史记录"));
    buildControls();
    buildCopyMenu();
    hide();
}

void HistoryPanel::buildControls() {
    addSunkenFrame(this, QStringLiteral("history_bevel"), QFrame::Box, {3, 3, 408, 234});

    auto* title = new QLabel(QStringLiteral("历史记录（单击：作为输入；右击：复制）"), this);
    title->setObjectName(QStringLiteral("history_title"));
    title->setFont(songFont(12));
    title->adjustSize();
    title->move(8, 10);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("history_list"));
    list_->setAccessibleName(QStringLiteral("历史记录"));
    list_->setGeometry(8, 26, 398, 180);
    list_->setFont(songFont(16));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideLeft);
    // The calculator keeps the keyboard: a digit typed next is a digit key.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    setColour(list_, QPalette::Base, kInfoBk);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { calc_.reuseHistoryResult(list_->row(item)); });
    connect(list_, &QListWidget::customContextMenuRequested, this, &HistoryPanel::showCopyMenu);

    clear_ = addPanelButton(this, "history_clear", {160, 211, 81, 25}, QStringLiteral("清 除"));
    setColour(clear_, QPalette::ButtonText, kMaroon);
    connect(clear_, &QToolButton::clicked, this, [this] {
        calc_.clearHistory();
        refill();
    });
    close_ = addPanelButton(this, "history_close", {332, 211, 78, 25}, QStringLiteral("关 闭"));
    connect(close_, &QToolButton::clicked, this, &HistoryPanel::closeByButton);
}

void HistoryPanel::buildCopyMenu() {
    copyMenu_ = new QMenu(this);
    copyMenu_->setObjectName(QStringLiteral("history_copy_menu"));
    QAction* whole = copyMenu_->addAction(QStringLiteral("复制公式和结果"));
    whole->setObjectName(QStringLiteral("history_copy_line"));
    QAction* result = copyMenu_->addAction(QStringLiteral("复制结果"));
    result->setObjectName(QStringLiteral("history_copy_result"));
    connect(whole, &QAction::triggered, this, [this] { copyRowText(false); });
    connect(result, &QAction::triggered, this, [this] { copyRowText(true); });
}

void HistoryPanel::showCopyMenu(const QPoint& at) {
    QListWidgetItem* item = list_->itemAt(at);
    if (!item) return;
    copyRow_ = list_->row(item);
    list_->setCurrentItem(item);
    copyMenu_->popup(list_->viewport()->mapToGlobal(at));
}

void HistoryPanel::copyRowText(bool resultOnly) {
    const HistoryList& history = calc_.history();
    if (copyRow_ < 0 || static_cast<size_t>(copyRow_) >= history.size()) return;
    const HistoryEntry& entry = history.newest(static_cast<size_t>(copyRow_));
    QGuiApplication::clipboard()->setText(qText(resultOnly ? entry.result : historyText(entry)));
}

void HistoryPanel::open() {
    refill();
    move(kShownAt);
    show();
    raise();
}

void HistoryPanel::closeByButton() {
    hide();
}

void HistoryPanel::refill() {
    const HistoryList& history = calc_.history();
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (size_t i = 0; i < history.size(); ++i) list_->addItem(itemFor(history.newest(i)));
    list_->setUpdatesEnabled(true);
}

void HistoryPanel::resultRecorded() {
    const HistoryList& history = calc_.history();
    if (history.empty() || static_cast<size_t>(list_->count()) + 1 < history.size()) {
        refill();
        return;
    }
    list_->insertItem(0, itemFor(history.newest(0)));
    while (static_cast<size_t>(list_->count()) > history.size())
        delete list_->takeItem(list_->count() - 1);
}

}  // namespace orv
