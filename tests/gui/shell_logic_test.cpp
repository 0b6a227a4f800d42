// The shell's plain rules, checked without a window: the outline scan, the
// small window's edge snapping, the keyboard map and the LCD's cell layout.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "shell/banner_file.h"
#include "shell/face_drag.h"
#include "shell/jpeg_decoder.h"
#include "shell/key_map.h"
#include "shell/system_dir.h"
#include "shell/virtual_keys.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/window_shape.h"

using namespace orv;

Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

// A mask from rows of '#' (dark) and '.' (white); row 0 is the first string.
QImage maskFrom(const QStringList& rows) {
    QImage mask(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()),
                QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            mask.setPixel(x, y,
                          rows[y][x] == QLatin1Char('#') ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return mask;
}

QStringList controls(const std::vector<KeyDownCall>& calls) {
    QStringList names;
    for (const KeyDownCall& call : calls)
        names << QString::fromLatin1(call.control.data(), call.control.size());
    return names;
}

}  // namespace

class ShellLogicTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    void outlineScan_data();
    void outlineScan();
    void outlineCoversTheRealMask();
    void outlineOfTheRealMaskIsFast();

    void systemDirIsChosenAndCreated();
    void bannerLine_data();
    void bannerLine();

    void jpegPicturesDecode();
    void brokenJpegIsRefused();

    void dragSnapping();
    void fullWindowNeverSnaps();

    void keyMapRows_data();
    void keyMapRows();
    void ctrlCWhileGrabbing();
    void keyUpRestoresPlainRowsOnly();
    void virtualKeys_data();
    void virtualKeys();
    void typedOperatorsAreTheOperatorKeys();

    void lcdCellLayout();
    void lcdDrawsGlyphsRightAligned_data();
    void lcdDrawsGlyphsRightAligned();
};

void ShellLogicTest::outlineScan_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<std::vector<QRect>>("expected");
    QTest::newRow("row 0 is never scanned")
        << QStringList{"####", "....", "...."} << std::vector<QRect>{};
    QTest::newRow("one run per row") << QStringList{"....", ".##.", "###."}
                                     << std::vector<QRect>{QRect(1, 1, 2, 1), QRect(0, 2, 3, 1)};
    // One white pixel after a dark run is stepped over: the runs join.
    QTest::newRow("single white gap joins runs")
        << QStringList{"......", "##.##.", "......"} << std::vector<QRect>{QRect(0, 1, 5, 1)};
    QTest::newRow("two white pixels keep runs apart")
        << QStringList{".......", "##..##.", "......."}
        << std::vector<QRect>{QRect(0, 1, 2, 1), QRect(4, 1, 2, 1)};
    QTest::newRow("gap quirk after a white start")
        << QStringList{"........", ".##.##..", "........"} << std::vector<QRect>{QRect(1, 1, 5, 1)};
    // Rows 1 to height inclusive are scanned; the last one may lie below
    // the picture, where every pixel counts as dark.
    QTest::newRow("row beyond the picture is dark")
        << QStringList{"...", "..."} << std::vector<QRect>{QRect(0, 2, 3, 1)};
    QTest::newRow("run reaching the right edge")
        << QStringList{"....", "..##", "...."} << std::vector<QRect>{QRect(2, 1, 2, 1)};
}

void ShellLogicTest::outlineScan() {
    QFETCH(QStringList, rows);
    QFETCH(std::vector<QRect>, expected);
    const QImage mask = maskFrom(rows);
    // The control is as high as the picture minus one row, as on the face,
    // except where the row below the picture is the point.
    const int height = QString(QTest::currentDataTag()).contains("beyond") ? 2 : mask.height() - 1;
    QRegion want;
    for (const QRect& rect : expected) want += rect;
    QCOMPARE(outlineRegion(mask, mask.width(), height), want);
}

void ShellLogicTest::outlineCoversTheRealMask() {
    const QImage mask(QStringLiteral(":/pictures/MAIN_MASK.png"));
    QVERIFY(!mask.isNull());
    const QRegion region = outlineRegion(mask, 432, 438);
    const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
    // Every dark pixel of rows 1 to 437 is inside, and the top row never is.
    for (int y = 1; y < 438; ++y)
        for (int x = 0; x < 432; ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                QVERIFY2(region.contains(QPoint(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
    for (int x = 0; x < 432; ++x) QVERIFY(!region.contains(QPoint(x, 0)));
    QVERIFY(region.contains(QPoint(164, 1)) && region.contains(QPoint(265, 1)));
    QVERIFY(!region.contains(QPoint(163, 1)) && !region.contains(QPoint(266, 1)));
    QVERIFY(region.contains(QPoint(24, 437)) && region.contains(QPoint(406, 437)));
    QVERIFY(!region.contains(QPoint(200, 437)));
}

void ShellLogicTest::outlineOfTheRealMaskIsFast() {
    const QImage mask(QStringLiteral(":/pictures/MAIN_MASK.png"));
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QRegion region = outlineRegion(mask, 432, 438);
        best = std::min(best, timer.nsecsElapsed());
        QVERIFY(!region.isEmpty());
    }
    qInfo("outline of the 432 x 438 mask: %.3f ms (best of 20)", best / 1e6);
    QVERIFY2(best < 5'000'000, "building the outline must stay well under 5 ms");
}

void ShellLogicTest::systemDirIsChosenAndCreated() {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("ORVANTA_SYSTEM_DIR");
    qunsetenv("ORVANTA_SYSTEM_DIR");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8() + "/config/");
    const QString dir = systemDir();
    QCOMPARE(dir, home.path() + "/config/orvanta");
    QVERIFY(QFileInfo(dir).isDir());
    qputenv("ORVANTA_SYSTEM_DIR", home.path().toUtf8() + "/own/");
    QCOMPARE(systemDir(), home.path() + "/own");
    QVERIFY(QFileInfo(home.path() + "/own").isDir());
    qputenv("ORVANTA_SYSTEM_DIR", saved);
}

void ShellLogicTest::bannerLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::newRow("CR LF lines") << QByteArray("first\r\nsecond\r\n") << "first";
    QTest::newRow("LF lines") << QByteArray("first\nsecond") << "first";
    QTest::newRow("no line end") << QByteArray("only") << "only";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("empty first line") << QByteArray("\r\nsecond") << "";
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xef\xbb\xbf\xe6\xac\xa2\n") << QString::fromUtf8("欢");
    QTest::newRow("GBK") << QByteArray("\xbb\xb6\xd3\xad\r\n") << QString::fromUtf8("欢迎");
    QTest::newRow("neither UTF-8 nor GBK")
        << QByteArray("a\xff\n") << QString::fromUtf8("a\xef\xbf\xbd");
}

void ShellLogicTest::bannerLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QCOMPARE(bannerLineOf(bytes), line);
}

void ShellLogicTest::jpegPicturesDecode() {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {{"MAIN_UP", {432, 439}}, {"MAIN_DOWN", {432, 301}}, {"KDEN", {96, 72}},
                    {"KHEX", {96, 72}},      {"KOCX", {96, 72}},        {"KBIN", {96, 72}}};
    for (const auto& picture : pictures)
        QCOMPARE(decodeJpeg(loadjpeg(picture.name)).size(), picture.size);
    QVERIFY(loadjpeg("NO_SUCH_PICTURE").isEmpty());
}

void ShellLogicTest::brokenJpegIsRefused() {
    const QByteArray bytes = loadjpeg("MAIN_UP");
    // A truncated file would decode with a grey rest; it is refused instead.
    QVERIFY(decodeJpeg(bytes.left(bytes.size() / 2)).isNull());
    QVERIFY(decodeJpeg(QByteArray("not a picture at all")).isNull());
    QVERIFY(decodeJpeg(bytes.left(20)).isNull());
    QVERIFY(decodeJpeg({}).isNull());
}

void ShellLogicTest::dragSnapping() {
    const int w = 1280;
    const int h = 800;
    DragState state;
    auto step = [&](int left, int top, int x, int y, int sx, int sy, int cx, int cy) {
        return dragMove(DragStep{left, top, x, y, sx, sy, cx, cy, w, h, true}, state);
    };
    // Moving up until the visible top (Top + 25) comes within 15 px of the edge.
    DragResult r = step(100, 10, 50, 30, 50, 40, 150, 40);
    QCOMPARE(r.top, 0);
    QVERIFY(!state.snappedY);
    r = step(100, 0, 50, 30, 50, 40, 150, 30);
    QCOMPARE(r.top, -25);
    QVERIFY(state.snappedY);
    QCOMPARE(r.followDy, -10);
    // Snapped: further moves up change nothing vertically, the window follows horizontally.
    r = step(100, -25, 60, 0, 50, 40, 160, 0);
    QCOMPARE(r.top, -25);
    QCOMPARE(r.left, 110);
    QCOMPARE(r.followDy, 0);
    // More than 25 px down from the press point frees it at visible top 55.
    r = step(100, -25, 50, 66, 50, 40, 150, 66);
    QCOMPARE(r.top, 30);
    QVERIFY(!state.snappedY);
    // Exactly 25 px does not.
    state.snappedY = true;
    r = step(100, -25, 50, 65, 50, 40, 150, 65);
    QCOMPARE(r.top, -25);
    QVERIFY(state.snappedY);
    // Nor does it with the cursor within 92 px of the bottom.
    r = step(100, -25, 50, 70, 50, 40, 150, h - 92);
    QVERIFY(state.snappedY);

    // Bottom edge: Top >= H - 135 snaps to H - 116 (visible bottom H + 1).
    state = {};
    r = step(100, h - 140, 50, 45, 50, 40, 150, 700);
    QCOMPARE(r.top, h - 116);
    QVERIFY(state.snappedY);
    r = step(100, h - 116, 50, 10, 50, 40, 150, 93);
    QCOMPARE(r.top, h - 140);
    QVERIFY(!state.snappedY);

    // Left edge: Left <= 0 snaps to -20; loosened at visible left 50.
    state = {};
    r = step(5, 300, 40, 40, 50, 40, 30, 340);
    QCOMPARE(r.left, -20);
    QVERIFY(state.snappedX);
    r = step(-20, 300, 80, 40, 50, 40, 100, 340);
    QCOMPARE(r.left, 30);
    QVERIFY(!state.snappedX);

    // Right edge: Left >= W - 430 snaps to W - 408 (visible right at W).
    state = {};
    r = step(w - 440, 300, 60, 40, 50, 40, 1000, 340);
    QCOMPARE(r.left, w - 408);
    QVERIFY(state.snappedX);
    r = step(w - 408, 300, 20, 40, 50, 40, 389, 340);
    QCOMPARE(r.left, w - 440);
    QVERIFY(!state.snappedX);
}

void ShellLogicTest::fullWindowNeverSnaps() {
    DragState state;
    const DragResult r =
        dragMove(DragStep{-200, -300, 10, 10, 50, 40, 0, 0, 1280, 800, false}, state);
    QCOMPARE(r.left, -240);
    QCOMPARE(r.top, -330);
    QCOMPARE(r.followDx, -40);
    QVERIFY(!state.snappedX && !state.snappedY);
}

void ShellLogicTest::keyMapRows_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("rightButton");
    QTest::newRow("digit") << 0x37 << false << false << false << false << QStringList{"k7"}
                           << false;
    QTest::newRow("keypad digit") << 0x63 << false << false << false << false << QStringList{"k3"}
                                  << false;
    QTest::newRow("shift+8 is the 8 key")
        << 0x38 << true << false << false << false << QStringList{"k8"} << false;
    QTest::newRow("keypad point") << 0x6E << false << false << false << false << QStringList{"kp"}
                                  << false;
    QTest::newRow("equals key adds")
        << 0xBB << false << false << false << false << QStringList{"kadd"} << false;
    QTest::newRow("keypad asterisk")
        << 0x6A << false << false << false << false << QStringList{"ksum"} << false;
    QTest::newRow("enter") << 0x0D << false << false << false << false << QStringList{"kdy"}
                           << false;
    QTest::newRow("escape") << 0x1B << false << false << false << false << QStringList{"c"}
                            << false;
    QTest::newRow("page down") << 0x22 << false << false << false << false << QStringList{"c"}
                               << false;
    QTest::newRow("end") << 0x23 << false << false << false << false << QStringList{"ce"} << false;
    QTest::newRow("backspace") << 0x08 << false << false << false << false << QStringList{"tg"}
                               << false;
    QTest::newRow("backslash") << 0xDC << false << false << false << false << QStringList{"kzf"}
                               << false;
    QTest::newRow("left bracket") << 0xDB << false << false << false << false
                                  << QStringList{"k_shl"} << true;
    QTest::newRow("right bracket")
        << 0xDD << false << false << false << false << QStringList{"k_shr"} << true;
    QTest::newRow("F1") << 0x70 << false << false << false << false << QStringList{"Form1"}
                        << false;
    QTest::newRow("C in decimal") << 0x43 << false << false << false << false << QStringList{}
                                  << false;
    QTest::newRow("C in hexadecimal")
        << 0x43 << false << false << false << true << QStringList{"kc"} << false;
    QTest::newRow("F in hexadecimal")
        << 0x46 << false << false << false << true << QStringList{"kf"} << false;
    QTest::newRow("arrow key") << 0x25 << false << false << false << false << QStringList{}
                               << false;
    QTest::newRow("ctrl+plus") << 0x6B << false << true << false << false << QStringList{"madd"}
                               << false;
    QTest::newRow("ctrl+equals key")
        << 0xBB << false << true << false << false << QStringList{"madd"} << false;
    QTest::newRow("ctrl+minus") << 0xBD << false << true << false << false << QStringList{"msub"}
                                << false;
    QTest::newRow("ctrl+keypad asterisk")
        << 0x6A << false << true << false << false << QStringList{"msum"} << false;
    QTest::newRow("ctrl+keypad slash")
        << 0x6F << false << true << false << false << QStringList{"mdiv"} << false;
    QTest::newRow("ctrl+C") << 0x43 << false << true << false << true << QStringList{"mc"} << false;
    QTest::newRow("ctrl+R") << 0x52 << false << true << false << false << QStringList{"mr"}
                            << false;
    QTest::newRow("ctrl+enter") << 0x0D << false << true << false << false << QStringList{"mr"}
                                << false;
    QTest::newRow("ctrl+S") << 0x53 << false << true << false << false << QStringList{"ms"}
                            << false;
    QTest::newRow("ctrl+digit does nothing")
        << 0x35 << false << true << false << false << QStringList{} << false;
    QTest::newRow("ctrl+shift+plus is plain")
        << 0xBB << true << true << false << false << QStringList{"kadd"} << false;
    QTest::newRow("ctrl+alt+plus is plain")
        << 0x6B << false << true << true << false << QStringList{"kadd"} << false;
    QTest::newRow("alt+digit is plain")
        << 0x32 << false << false << true << false << QStringList{"k2"} << false;
}

void ShellLogicTest::keyMapRows() {
    QFETCH(int, code);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(bool, alt);
    QFETCH(bool, hex);
    QFETCH(QStringList, expected);
    QFETCH(bool, rightButton);
    const std::vector<KeyDownCall> calls =
        keyDownCalls(code, KeyModifiers{shift, ctrl, alt}, hex, false);
    QCOMPARE(controls(calls), expected);
    for (const KeyDownCall& call : calls) {
        QCOMPARE(call.button == MouseButton::Right, rightButton);
        // Only the Ctrl rows release after their pause.
        QCOMPARE(call.releaseAfterPause, ctrl && !shift && !alt);
    }
}

void ShellLogicTest::ctrlCWhileGrabbing() {
    QVERIFY(keyDownCalls(0x43, KeyModifiers{false, true, false}, false, true).empty());
    QVERIFY(keyDownCalls(0x43, KeyModifiers{false, true, false}, true, true).empty());
    // Ctrl+S still works during a grab.
    QCOMPARE(controls(keyDownCalls(0x53, KeyModifiers{false, true, false}, false, true)),
             QStringList{"ms"});
}

void ShellLogicTest::keyUpRestoresPlainRowsOnly() {
    auto names = [](const std::vector<std::string_view>& list) {
        QStringList out;
        for (auto n : list) out << QString::fromLatin1(n.data(), n.size());
        return out;
    };
    QCOMPARE(names(keyUpControls(0x6B, false)), QStringList{"kadd"});
    QVERIFY(keyUpControls(0x70, false).empty());  // F1 has no release
    QVERIFY(keyUpControls(0x41, false).empty());
    QCOMPARE(names(keyUpControls(0x41, true)), QStringList{"ka"});
    QCOMPARE(names(keyUpControls(0xDB, false)), QStringList{"k_shl"});
}

void ShellLogicTest::virtualKeys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");
    QTest::newRow("7") << int(Qt::Key_7) << false << 0x37;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << true << 0x67;
    QTest::newRow("asterisk is shift+8") << int(Qt::Key_Asterisk) << false << 0x38;
    QTest::newRow("keypad asterisk") << int(Qt::Key_Asterisk) << true << 0x6A;
    QTest::newRow("plus is the equals key") << int(Qt::Key_Plus) << false << 0xBB;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << 0x6B;
    QTest::newRow("keypad slash") << int(Qt::Key_Slash) << true << 0x6F;
    QTest::newRow("keypad period") << int(Qt::Key_Period) << true << 0x6E;
    QTest::newRow("period") << int(Qt::Key_Period) << false << 0xBE;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 0x0D;
    QTest::newRow("return") << int(Qt::Key_Return) << false << 0x0D;
    QTest::newRow("keypad end (NumLock off)") << int(Qt::Key_End) << true << 0x23;
    QTest::newRow("brace is the bracket key") << int(Qt::Key_BraceLeft) << false << 0xDB;
    QTest::newRow("bar is the backslash key") << int(Qt::Key_Bar) << false << 0xDC;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << 0x70;
    QTest::newRow("C") << int(Qt::Key_C) << false << 0x43;
}

void ShellLogicTest::virtualKeys() {
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    QCOMPARE(virtualKeyOf(qtKey, keypad), code);
}

void ShellLogicTest::typedOperatorsAreTheOperatorKeys() {
    // Shift+8 types "*", the slash key "/": multiply and divide.
    QCOMPARE(typedOperatorKey(virtualKeyOf(Qt::Key_Asterisk, false), QStringLiteral("*")), 0x6A);
    QCOMPARE(typedOperatorKey(virtualKeyOf(Qt::Key_Slash, false), QStringLiteral("/")), 0x6F);
    QCOMPARE(typedOperatorKey(0x6A, QStringLiteral("*")), 0x6A);
    // Any other text leaves the key alone: the digit 8, "?" on the slash key.
    QCOMPARE(typedOperatorKey(0x38, QStringLiteral("8")), 0x38);
    QCOMPARE(typedOperatorKey(0xBF, QStringLiteral("?")), 0xBF);
    QCOMPARE(typedOperatorKey(0x38, QString()), 0x38);
    QCOMPARE(controls(keyDownCalls(typedOperatorKey(0x38, QStringLiteral("*")), KeyModifiers{true},
                                   false, false)),
             QStringList{"ksum"});
}

void ShellLogicTest::lcdCellLayout() {
    QCOMPARE(LcdWidget::cellRect(0), QRect(334, 11, 21, 48));
    QCOMPARE(LcdWidget::cellRect(0).right() + 1, 355);
    QCOMPARE(LcdWidget::cellRect(1).left(), 309);
    QCOMPARE(LcdWidget::cellRect(13).left(), 9);
    QCOMPARE(LcdWidget::cellRect(13).bottom() + 1, 59);
    QCOMPARE(LcdWidget::glyphName(QLatin1Char('F')), QStringLiteral("DFF"));
    QCOMPARE(LcdWidget::glyphName(QLatin1Char('-')), QStringLiteral("DF"));
    QCOMPARE(LcdWidget::glyphName(QLatin1Char('.')), QStringLiteral("DP"));
    QCOMPARE(LcdWidget::glyphName(QLatin1Char(',')), QStringLiteral("DQW"));
    QCOMPARE(LcdWidget::glyphName(QLatin1Char('x')), QString());
}

void ShellLogicTest::lcdDrawsGlyphsRightAligned_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cellsFromRight");
    QTest::newRow("zero point") << "0."
                                << ".0";
    QTest::newRow("minus five") << "-5"
                                << "5-";
    QTest::newRow("hex FF uses the letter") << "FF"
                                            << "FF";
    QTest::newRow("separators") << "1,234,567"
                                << "765,432,1";
    QTest::newRow("error text") << "......"
                                << "......";
    QTest::newRow("fourteen characters") << "12345678901234"
                                         << "43210987654321";
    QTest::newRow("empty") << ""
                           << "";
}

void ShellLogicTest::lcdDrawsGlyphsRightAligned() {
    QFETCH(QString, text);
    QFETCH(QString, cellsFromRight);
    LcdWidget lcd(nullptr);
    QVERIFY(lcd.loadGlyphs());
    lcd.drawDisplay(text.toStdString());
    QString cells;
    for (int k = 0; k < LcdWidget::kCells; ++k)
        if (!lcd.cellText(k).isNull()) cells += lcd.cellText(k);
    QCOMPARE(cells, cellsFromRight);
    // Each drawn cell holds its glyph's pixels; the cells beyond stay background.
    const QImage picture = lcd.visiblePicture();
    for (int k = 0; k < LcdWidget::kCells; ++k) {
        const QRect cell = LcdWidget::cellRect(k);
        const QImage shown = picture.copy(cell);
        if (k < cellsFromRight.size()) {
            const QImage glyph = lcd.glyph(LcdWidget::glyphName(cellsFromRight[k]));
            QCOMPARE(shown, glyph.convertToFormat(shown.format()));
        } else {
            QImage empty(cell.size(), shown.format());
            empty.fill(LcdWidget::kBackground);
            QCOMPARE(shown, empty);
        }
    }
}

QTEST_MAIN(ShellLogicTest)
#include "shell_logic_test.moc"
