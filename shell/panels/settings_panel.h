#pragma once
// The settings panel `Panel1`: a green panel inside the calculator window
// with the display, output, grab and other options. Each control's writer
// runs when the user changes it; the panel moves when dragged by its
// background and closes with its button or a right press on its background.
#include <QHash>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orv {

class Calculator;
class UpDown;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    SettingsPanel(Calculator& calc, QWidget* parent);

    // The controls show the calculator's settings; no writer runs.
    void showSettings(bool stayOnTop);
    // Opens at its place in the window, above everything of the face.
    void open();

    QCheckBox* checkBox(int number) const { return checkBoxes_.value(number); }
    QRadioButton* radioButton(int number) const { return radioButtons_.value(number); }
    QLineEdit* edit1() const { return edit1_; }
    UpDown* upDown1() const { return upDown1_; }
    QPushButton* button1() const { return button1_; }
    bool dragging() const { return panelDragging_; }

    static constexpr int kLeft = 46;
    static constexpr int kTop = 44;
    static constexpr int kWidth = 337;
    static constexpr int kHeight = 365;

signals:
    // The stay-on-top box (not a stored setting: the window acts on it).
    void stayOnTopChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildDisplayGroup(QGroupBox* parent);
    void buildOutputGroup(QGroupBox* parent);
    void buildGrabGroup(QGroupBox* parent);
    void buildOutputTypeGroup(QGroupBox* parent);
    void buildOtherGroup();
    QGroupBox* addGroupBox(QWidget* parent, const char* name, QRect geometry, const char* title,
                           QColor titleColor);
    QCheckBox* addCheckBox(QWidget* parent, int number, QPoint at, const char* text);
    QRadioButton* addRadioButton(QWidget* parent, int number, QPoint at, const char* text);
    void UpDown1Changing(int position);
    void setPrecisionText(const QString& text);
    void okClicked();

    Calculator& calc_;
    QHash<int, QCheckBox*> checkBoxes_;
    QHash<int, QRadioButton*> radioButtons_;
    QLineEdit* edit1_ = nullptr;
    UpDown* upDown1_ = nullptr;
    QPushButton* button1_ = nullptr;
    bool panelDragging_ = false;
    int panelDragStartX_ = 0;
    int panelDragStartY_ = 0;
};

}  // namespace orv
