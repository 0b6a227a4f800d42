#pragma once
// The main window: the pictured calculator. It owns the one Calculator and
// answers its port through a WindowPort; every key of the face and of the
// keyboard is forwarded to the calculator.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "engine/calculator.h"
#include "history/history_file.h"
#include "settings/settings_file.h"
#include "shell/face_accessibility.h"
#include "shell/face_drag.h"
#include "shell/key_map.h"
#include "shell/picture_set.h"
#include "shell/window_places.h"
#include "shell/window_port.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QSystemTrayIcon;

namespace orv {

class ConstantsGrid;
class FormulaPanel;
class HistoryPanel;
class LcdWidget;
class PictureBox;
class TaxPanel;
class SettingsPanel;
class VoicePlayer;
class WindowBeneath;

// The calculator's name for a mouse button.
MouseButton toCalcButton(Qt::MouseButton button);

class Tcomputer_kov : public QWidget {
    Q_OBJECT
public:
    // Creation (FormCreate): state, settings, pictures, outline, glyphs, icon.
    explicit Tcomputer_kov(QWidget* parent = nullptr);
    // FormDestroy: the pictures and glyphs go with their owners.
    ~Tcomputer_kov() override;

    Calculator& calculator() { return calc_; }
    const QString& systemDirectory() const { return systemDir_; }

    // The help window shown by the menu's help item and by F1.
    void setHelpWindow(QWidget* help) { helpWindow_ = help; }
    // The unit-conversion window, moved along with the face and closed by the
    // small window.
    void setUnitTableWindow(QWidget* window) {
        form2_ = window;
        restoreUnitTablePlace();
    }
    // The unit-table key: its press and its left-button release.
    void kdwhsMouseDown();
    void kdwhsMouseUp();

    // A pictured key's press and release, for the mouse and the keyboard alike.
    void keyMouseDown(const QString& control, Qt::MouseButton button);
    void keyMouseUp(const QString& control, Qt::MouseButton button);

    // The keyboard map (applied while key preview is on).
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    void FormKeyDown(int virtualKey, KeyModifiers modifiers);
    void FormKeyUp(int virtualKey);

    // Window modes.
    void Image2MouseDown(Qt::MouseButton button, QPoint position);
    void Image2MouseMove(QPoint position);
    void Image2MouseUp(Qt::MouseButton button);
    void screen_fontClick();
    void screen_fontMouseDown(QPoint globalPosition);
    void Image7MouseDown(Qt::MouseButton button);
    void Image7MouseUp(Qt::MouseButton button);
    void trayIconPressed();
    void N1Click();
    void N20Click();
    // The grab from the window beneath (the hand on the display).
    void input_handClick();
    // Makes this program the desktop's calculator, after asking.
    void N16Click();
    void CheckBox2Click(bool checked);
    // The settings panel: the menu item opens it.
    void N12Click();
    // Each panel is made when first opened (or first asked for here): a
    // start leaves them and their Song font unloaded.
    SettingsPanel* settingsPanel();
    bool stayOnTop() const { return stayOnTop_; }
    bool miniWindowOn() const { return miniWindowOn_; }
    const DragState& dragState() const { return drag_; }
    // The region applied last (the outline or the small window's rectangle).
    const QRegion& appliedShape() const { return appliedShape_; }
    QMenu* displayMenu() const { return popupMenu1_; }

    // The panels over the face (panels.cpp): the formula panel, the
    // income-tax panel and the constants grid.
    void N9Click();
    void N19Click();
    FormulaPanel* formulaPanel();
    TaxPanel* taxPanel();
    ConstantsGrid* constantsGrid();
    QMenu* trayMenu() const { return trayPopMenu_; }

    // Copy, paste and the history of results (clipboard_history.cpp): the
    // display menu's items and their keys.
    void copyItemClick();
    void pasteItemClick();
    void historyItemClick();
    // Made when first opened.
    HistoryPanel* historyPanel() const { return historyPanel_; }
    const HistoryFile& historyFile() const { return historyFile_; }

    // Where the windows were (window_memory.cpp): kept on every move that
    // ends, on entering or leaving the small window and at the end.
    void keepWindowPlaces();

    // Cuts the window to the calculator's outline (shape(Image1)).
    void shape();

    // The picture set in use, and a change to another (the screen's ratio
    // changed): every picture is replaced, the geometry stays.
    const PictureSet& pictureSet() const { return pictures_; }
    void usePictureSet(const PictureSet& pictures);
    // The set the window's screen asks for, put to use.
    void pickPictureSet();

    // Keyboard ways to what the mouse reaches (keyboard_reach.cpp): the
    // display's menu opened at the display, and Esc on an open panel.
    void openDisplayMenu();
    bool closeOpenPanel();

    // A lamp's picture control.
    PictureBox* lampControl(Lamp lamp) const { return lamps_[static_cast<size_t>(lamp)]; }

signals:
    // The main window closed: the program ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Creation steps.
    void buildFace();
    void buildKeys();
    void buildDisplay();
    void buildMenus();
    void buildTrayIcon();
    void buildSettingsPanel();
    void applyIcons();
    void loadSettings();
    void buildPanels();
    void loadTaxPanelFields(const std::string& base, const std::string& deductions);
    void buildClipboardAndHistoryItems();
    void loadHistory();
    // A key of the window's own commands (command_keys.h); false for any other key.
    bool runWindowCommand(int virtualKey, KeyModifiers modifiers);
    void toggleHistoryPanel();
    void restoreWindowPlaces();
    void restoreUnitTablePlace();
    // Key preview is on again once no panel that is typed into is open.
    void panelClosed();
    void loadPictures();
    void loadSetPictures();
    QImage decodePicture(const QString& name);
    // At a scaled screen, cuts the outline at the screen's own pixels.
    void refineOutline();
    // The display's text for screen readers: shown text and lit lamps.
    void updateDisplayReading();
    bool divisionErrorShown() const;

    // First show.
    void FormShow();
    void readBannerLine();

    void showPressedPicture(PictureBox* key);
    void showReleasedPicture(PictureBox* key);
    // A box or another window took the mouse or the keyboard: the release
    // will not come, so every key shows its released picture now.
    void releaseHeldKeys();
    bool isFirstKeyReceiver(QObject* watched) const;
    bool keyboardReach(QKeyEvent* key, bool press);
    bool pressFocusedControl(QKeyEvent* key, bool press);
    // Tab and Shift+Tab go through the face's controls row by row.
    void orderTabStops();
    void syncDisplayMenu();
    void restoreFromTray();
    void reassertStayOnTop();
    void applyWindowFlags();
    void applyRegion(const QRegion& region);
    void keepFaceOnScreen();

    // What the port asks of the window (through port_).
    friend class WindowPort;
    void drawDisplay(const std::string& text);
    void showLamp(Lamp lamp, bool visible);
    void showFormulaLine(const std::string& text);
    void setDisplayTooltip(const std::string& text);
    void speak(const std::string& code);
    void pause(int ms, bool runEvents);
    void processEvents();
    std::string clipboardText();
    void setClipboardText(const std::string& text);
    void sendToWindowBeneath(const std::string& text);
    BoxAnswer messageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                         BoxButtons buttons);
    WriteFailure writeSetting(const std::string& key, const std::string& value);
    void showConstantsTable(bool visible);
    void showDialPicture(int base);
    bool storeHistoryEntry(const HistoryEntry& entry);
    bool clearStoredHistory();
    void unitTableChanged();
    void refreshUnitTableWindow();

    WindowPort port_{*this};
    Calculator calc_;
    QString systemDir_;
    SettingsFile settingsFile_;
    bool firstShowDone_ = false;
    bool keyPreview_ = false;
    // Keys held down that were taken by their typed "*" or "/", by scan code:
    // their release restores the operator key even when Shift went up first.
    QHash<quint32, int> typedOperatorKeys_;
    // The button a Space press on a focused key stands for, until its release.
    Qt::MouseButton spaceButton_ = Qt::LeftButton;
    bool escapeClosedPanel_ = false;
    bool stayOnTop_ = true;
    bool miniWindowOn_ = false;
    bool faceDragging_ = false;
    int dragStartX_ = 0;
    int dragStartY_ = 0;
    DragState drag_;

    // Image1, Image2 and Image3: the outline mask, the released face and the
    // pressed face (rows 138 and below).
    QImage image1_;
    QImage image2_;
    QImage image3_;
    QRegion appliedShape_;
    std::array<QImage, 4> dialPictures_;  // by Radix: hex, dec, oct, bin
    int dialShown_ = 1;                   // Radix::Dec
    PictureSet pictures_ = PictureSet::forScreenRatio(1);
    // The outline mask of a dense set (null with the 1x set).
    QImage denseMask_;

    PictureBox* faceImage2_ = nullptr;
    PictureBox* faceImage4_ = nullptr;
    PictureBox* dialImage5_ = nullptr;
    PictureBox* inputHand_ = nullptr;
    PictureBox* image7_ = nullptr;
    PictureBox* image8_ = nullptr;
    LcdWidget* screenFont_ = nullptr;
    DisplayReading displayReading_;
    QLineEdit* showGs_ = nullptr;
    QHash<QString, PictureBox*> keys_;
    std::array<PictureBox*, static_cast<size_t>(Lamp::Count)> lamps_{};

    QMenu* popupMenu1_ = nullptr;
    QMenu* trayPopMenu_ = nullptr;
    QHash<QString, QAction*> menuItems_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    FormulaPanel* bdsJs_ = nullptr;
    TaxPanel* grsdsPanel_ = nullptr;
    ConstantsGrid* girdCs_ = nullptr;
    SettingsPanel* panel1_ = nullptr;
    VoicePlayer* voice_ = nullptr;
    std::unique_ptr<WindowBeneath> beneath_;

    QPointer<QWidget> helpWindow_;
    QPointer<QWidget> form2_;

    HistoryFile historyFile_;
    HistoryPanel* historyPanel_ = nullptr;
    QString windowPlacesPath_;
    WindowPlaces places_;
};

}  // namespace orv
