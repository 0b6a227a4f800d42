#pragma once
// The history panel over the key area: the calculator's results, newest
// first, each as "formula = result". A click makes a result the entry; a
// right click copies "formula = result" or the result alone; "清 除" empties
// the history. The calculator keeps the keyboard while the panel is open.
#include <QFrame>

class QListWidget;
class QMenu;
class QToolButton;

namespace orv {

class Calculator;

class HistoryPanel : public QFrame {
    Q_OBJECT
public:
    HistoryPanel(Calculator& calc, QWidget* parent);

    static constexpr QPoint kShownAt{8, 138};

    // Shows the panel above the face's other panels with the whole history.
    void open();
    // "关 闭".
    void closeByButton();
    // The calculator recorded a result: it goes on top of the list.
    void resultRecorded();
    // The list again from the calculator's history.
    void refill();

    QListWidget* list() const { return list_; }
    QToolButton* clearButton() const { return clear_; }
    QToolButton* closeButton() const { return close_; }
    // The right button's menu: the whole line, or the result alone.
    QMenu* copyMenu() const { return copyMenu_; }
    // The right button was pressed on this row (the copy menu's row).
    int copyRow() const { return copyRow_; }

private:
    void buildControls();
    void buildCopyMenu();
    void showCopyMenu(const QPoint& at);
    void copyRowText(bool resultOnly);

    Calculator& calc_;
    QListWidget* list_ = nullptr;
    QToolButton* clear_ = nullptr;
    QToolButton* close_ = nullptr;
    QMenu* copyMenu_ = nullptr;
    int copyRow_ = -1;
};

}  // namespace orv
