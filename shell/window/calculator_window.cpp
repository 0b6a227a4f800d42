// The main window's life: creation, first show, close and destruction.
#include "shell/window/calculator_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstring>

#include "face/face_layout.h"
#include "files/state_dir.h"
#include "settings/setup_keys.h"
#include "shell/beneath/window_beneath.h"
#include "shell/face/face_accessibility.h"
#include "shell/face/jpeg_decoder.h"
#include "shell/panels/settings_panel.h"
#include "shell/start/banner_file.h"
#include "shell/start/system_dir.h"
#include "shell/voice/voice_player.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/widgets/look.h"
#include "shell/widgets/picture_box.h"
#include "shell/window/window_shape.h"

// Resources compiled into a static library are only linked in when something
// names them.
static void initResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(prompts);
}

namespace orv {

namespace {

QRect toRect(const FaceRect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

// Where each lamp sits, in the order of orv::Lamp.
const QRect kLampRects[] = {
    {38, 43, 20, 11}, {68, 43, 20, 11}, {100, 43, 20, 11}, {209, 43, 20, 11}, {209, 43, 20, 11},
    {346, 45, 9, 9},  {358, 45, 9, 9},  {370, 45, 9, 9},   {382, 45, 9, 9},
};
static_assert(std::size(kLampRects) == static_cast<size_t>(Lamp::Count));

QString lampControlName(size_t lamp) {
    const std::string_view name = lampName(static_cast<Lamp>(lamp));
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A carriage return breaks a hint into lines; Qt's tooltips break on a line feed.
QString hintText(std::string_view hint) {
    return QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size()))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

constexpr const char* kSettingsNotOursNotice =
    "设置文件大于1MB, 不是本程序的文件: 未改动, 本次设置不会保存";

// The keyboard's way to a key's right button, as a last line of its hint.
QString keyboardHint(std::string_view key) {
    const std::string_view does = rightButtonFunction(key);
    if (does.empty()) return {};
    return QStringLiteral("\n键盘: Tab 选中此键, 空格按下, Shift+空格为右键(%1)")
        .arg(QString::fromUtf8(does.data(), static_cast<qsizetype>(does.size())));
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent),
      calc_(port_),
      systemDir_(systemDir()),
      settingsFile_(
          (systemDir_ + QLatin1Char('/') + QLatin1String(kSettingsFileName)).toStdString()),
      historyFile_(stateFilePath(kHistoryFileName)) {
    initResources();
    installFaceAccessibility();
    setObjectName(QStringLiteral("computer_kov"));
    setWindowTitle(QStringLiteral("Orvanta"));
    // The face covers everything that is visible: nothing to erase beneath it.
    setAttribute(Qt::WA_NoSystemBackground);
    // Hints show even while another program has the focus: the calculator
    // floats beside the window it works with.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::StrongFocus);
    // A fixed size tells tiling window managers (sway under XWayland) that
    // the window floats instead of filling a tile.
    setFixedSize(kWindowWidth, kWindowHeight);
    move(kWindowLeft, kWindowTop);
    // The design place where the face fits; a small or scaled screen moves
    // it in.
    keepFaceOnScreen();
    voice_ = new VoicePlayer(this);
    beneath_ = std::make_unique<WindowBeneath>(*this, calc_, [this] { return stayOnTop_; });

    buildFace();
    buildKeys();
    buildDisplay();
    buildMenus();
    buildPanels();
    buildSettingsPanel();
    buildClipboardAndHistoryItems();

    firstShowDone_ = false;
    buildTrayIcon();
    applyWindowFlags();
    keys_.value(QStringLiteral("k_shl"))
        ->setToolTip(hintText(kShiftLeftHint) + keyboardHint("k_shl"));
    keys_.value(QStringLiteral("k_shr"))
        ->setToolTip(hintText(kShiftRightHint) + keyboardHint("k_shr"));
    orderTabStops();
    loadSettings();
    loadHistory();
    loadPictures();
    restoreWindowPlaces();
    calc_.zeroDisplayValue();
    describeFace(*this);
    updateDisplayReading();
    qApp->installEventFilter(this);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::buildFace() {
    faceImage2_ = new PictureBox(QStringLiteral("Image2"), this);
    faceImage2_->setGeometry(toRect(kFaceRect));
    faceImage4_ = new PictureBox(QStringLiteral("Image4"), this);
    faceImage4_->setGeometry(toRect(kFaceRect));
    for (PictureBox* face : {faceImage2_, faceImage4_}) {
        connect(face, &PictureBox::mousePressed, this, &CalculatorWindow::faceMousePressed);
        connect(face, &PictureBox::mouseMoved, this, &CalculatorWindow::faceMouseMoved);
        connect(face, &PictureBox::mouseReleased, this,
                [this](Qt::MouseButton button, QPoint) { faceMouseReleased(button); });
    }
}

void CalculatorWindow::buildKeys() {
    for (const FaceKey& key : faceKeys()) {
        const QString name = QString::fromLatin1(key.name.data(), key.name.size());
        auto* box = new PictureBox(name, this);
        box->setGeometry(toRect(key.rect));
        box->setCursor(Qt::PointingHandCursor);
        box->setToolTip(hintText(key.hint) + keyboardHint(key.name));
        connect(box, &PictureBox::mousePressed, this,
                [this, name](Qt::MouseButton button, QPoint) { pictureKeyPressed(name, button); });
        connect(box, &PictureBox::mouseReleased, this,
                [this, name](Qt::MouseButton button, QPoint) { pictureKeyReleased(name, button); });
        keys_.insert(name, box);
    }
    dialImage5_ = new PictureBox(QStringLiteral("Image5"), this);
    dialImage5_->setGeometry(toRect(kDialRect));
    dialImage5_->setToolTip(QStringLiteral("进制转换"));
    connect(dialImage5_, &PictureBox::mousePressed, this,
            [this](Qt::MouseButton button, QPoint at) {
                calc_.dialClick(toCalcButton(button), at.x(), at.y());
            });
}

void CalculatorWindow::buildDisplay() {
    screenFont_ = new LcdWidget(this);
    screenFont_->move(kDisplayRect.x, kDisplayRect.y);
    connect(screenFont_, &LcdWidget::clicked, this, &CalculatorWindow::displayClicked);
    connect(screenFont_, &LcdWidget::rightPressed, this, &CalculatorWindow::displayRightPressed);

    for (size_t i = 0; i < std::size(kLampRects); ++i) {
        auto* lamp = new PictureBox(lampControlName(i), this);
        lamp->setGeometry(kLampRects[i]);
        lamp->setVisible(calc_.lampVisible(static_cast<Lamp>(i)));
        lamps_[i] = lamp;
    }

    inputHand_ = new PictureBox(QStringLiteral("input_hand"), this);
    inputHand_->setGeometry(toRect(kGrabHandRect));
    inputHand_->setToolTip(QStringLiteral("抓取下层窗口选中的公式或数字"));
    connect(inputHand_, &PictureBox::clicked, this, &CalculatorWindow::grabClicked);

    image8_ = new PictureBox(QStringLiteral("Image8"), this);
    image8_->setGeometry(toRect(kMinimiseButtonRect));
    image7_ = new PictureBox(QStringLiteral("Image7"), this);
    image7_->setGeometry(toRect(kMinimiseButtonRect));
    image7_->setToolTip(QStringLiteral("最小化到托盘"));
    connect(image7_, &PictureBox::mousePressed, this,
            [this](Qt::MouseButton button, QPoint) { minimiseButtonPressed(button); });
    connect(image7_, &PictureBox::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { minimiseButtonReleased(button); });

    showGs_ = new QLineEdit(this);
    showGs_->setObjectName(QStringLiteral("show_gs"));
    showGs_->setGeometry(toRect(kFormulaLineRect));
    showGs_->setFrame(false);
    showGs_->setReadOnly(true);
    showGs_->setFocusPolicy(Qt::NoFocus);
    showGs_->setContentsMargins(0, 0, 0, 0);
    showGs_->setTextMargins(0, 0, 0, 0);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    showGs_->setFont(font);
    QPalette palette = showGs_->palette();
    palette.setColor(QPalette::Base, look::kFormulaLineBk);
    palette.setColor(QPalette::Text, look::kMaroon);
    showGs_->setPalette(palette);
}

// FormCreate's reading of the settings: the calculator takes every value and
// stores again what its controls would; the menu and the panel show them.
void CalculatorWindow::loadSettings() {
    calc_.loadSetup(setup::readSetup(settingsFile_.read()));
    syncDisplayMenu();
}

QImage CalculatorWindow::decodePicture(const QString& name) {
    QImage picture = pictures_.jpeg(name);
    if (picture.isNull())
        qWarning("orvanta: the picture %s could not be decoded", qPrintable(name));
    return picture;
}

// The outline is cut in layout pixels from the 1x mask whatever the screen;
// everything shown comes from the set the screen asks for.
void CalculatorWindow::loadPictures() {
    image1_ = QImage(QStringLiteral(":/pictures/MAIN_MASK.png"));
    pictures_ = PictureSet::forScreenRatio(devicePixelRatioF());
    loadSetPictures();
    if (pictures_.density() > 1) applyIcons();
    shape();
    showDialPicture(static_cast<int>(Radix::Dec));
}

void CalculatorWindow::loadSetPictures() {
    const int d = pictures_.density();
    screenFont_->loadGlyphs(pictures_);
    denseMask_ = d == 1 ? QImage() : pictures_.image(QStringLiteral("MAIN_MASK.png"));

    const QImage released = decodePicture(QStringLiteral("MAIN_UP"));
    image2_ = QImage(kFaceRect.width * d, kFaceRect.height * d, QImage::Format_RGB32);
    image2_.fill(Qt::white);
    if (!released.isNull()) image2_ = released.copy(0, 0, image2_.width(), image2_.height());
    image2_.setDevicePixelRatio(d);
    faceImage2_->setPicture(image2_);

    // Rows above 138 of the pressed face are never read: every key lies below.
    image3_ = QImage(kFaceRect.width * d, kFaceRect.height * d, QImage::Format_RGB32);
    image3_.fill(Qt::white);
    image3_.setDevicePixelRatio(d);
    const QImage pressed = decodePicture(QStringLiteral("MAIN_DOWN"));
    if (!pressed.isNull()) {
        for (int y = 0; y < kPressedFaceRect.height * d && y < pressed.height(); ++y)
            std::memcpy(image3_.scanLine(kPressedFaceRect.y * d + y), pressed.constScanLine(y),
                        static_cast<size_t>(std::min(pressed.width(), image3_.width())) * 4);
    }

    const std::pair<Radix, const char*> dials[] = {
        {Radix::Dec, "KDEN"}, {Radix::Hex, "KHEX"}, {Radix::Oct, "KOCX"}, {Radix::Bin, "KBIN"}};
    for (const auto& [radix, name] : dials)
        dialPictures_[static_cast<size_t>(radix)] = decodePicture(QLatin1String(name));

    for (size_t i = 0; i < std::size(kLampRects); ++i)
        lamps_[i]->setPicture(pictures_.image(lampControlName(i) + QStringLiteral(".png")));
    inputHand_->setPicture(pictures_.image(QStringLiteral("input_hand.png")));
    image8_->setPicture(pictures_.image(QStringLiteral("Image8.png")));
    // A held minimise button shows the pressed picture beneath until released.
    if (!image7_->picture().isNull() || !image7_->isVisible())
        image7_->setPicture(pictures_.image(QStringLiteral("Image7.png")));
}

void CalculatorWindow::usePictureSet(const PictureSet& pictures) {
    if (pictures == pictures_) return;
    pictures_ = pictures;
    loadSetPictures();
    // A key that has been pressed holds a copy of the face: take it anew.
    for (PictureBox* key : std::as_const(keys_))
        if (!key->picture().isNull()) key->setPicture(PictureSet::cut(image2_, key->geometry()));
    showDialPicture(dialShown_);
    syncDisplayMenu();
    applyIcons();
    update();
}

void CalculatorWindow::pickPictureSet() {
    usePictureSet(PictureSet::forScreenRatio(devicePixelRatioF()));
    // The same set serves ratios 1.5 and 2; the outline follows the ratio.
    if (!miniWindowOn_) refineOutline();
}

bool CalculatorWindow::event(QEvent* event) {
    // Sent when the window moves to another screen, whose ratio may differ.
    if (event->type() == QEvent::ScreenChangeInternal) pickPictureSet();
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
        releaseHeldKeys();
    return QWidget::event(event);
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only now is there a window of the screen's own pixels to cut.
    if (!miniWindowOn_) refineOutline();
    if (!firstShowDone_) firstShow();
}

void CalculatorWindow::firstShow() {
    firstShowDone_ = true;
    if (unitTableWindow_) unitTableWindow_->close();
    readBannerLine();
    calc_.start();
    if (!historyFile_.usable()) calc_.historyInMemoryOnly();
    keyPreview_ = true;
    // The keyboard starts with the window itself, not with its first tab
    // stop: no key is marked until Tab is pressed.
    setFocus(Qt::OtherFocusReason);
    // Said once, where the banner would be: the file is left alone, its
    // writes are skipped without a warning each, and the next key brings
    // the banner back.
    if (settingsFile_.notOurs()) calc_.setFormulaLine(kSettingsNotOursNotice);
}

void CalculatorWindow::readBannerLine() {
    const QString path = systemDir_ + QLatin1Char('/') + QLatin1String(kBannerFileName);
    const Banner banner = readBanner(path, QString::fromUtf8(kDefaultBanner));
    calc_.setBannerText(banner.firstLine.toStdString());
    if (banner.usable) return;
    // Reported once the window is up; the program goes on without a banner.
    QTimer::singleShot(0, this, [this, path] {
        QMessageBox::warning(this, QStringLiteral("Orvanta"),
                             QStringLiteral("无法读取或创建标题文件:\n%1").arg(path));
    });
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    keepWindowPlaces();
    if (trayIcon_) trayIcon_->hide();
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace orv
