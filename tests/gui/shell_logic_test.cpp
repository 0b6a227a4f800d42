// The shell's plain rules, checked without a window: the outline scan, the
// platform keys' translation into the keyboard map's codes and the LCD's cell
// layout. The keyboard map and the drag's snapping are Qt-free and have
// GoogleTest tables (tests/unit/face_*_test.cpp).
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "face/key_map.h"
#include "shell/face/jpeg_decoder.h"
#include "shell/start/banner_file.h"
#include "shell/start/system_dir.h"
#include "shell/widgets/lcd_widget.h"
#include "shell/window/virtual_keys.h"
#include "shell/window/window_shape.h"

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
