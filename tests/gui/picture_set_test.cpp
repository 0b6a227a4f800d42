// The two picture densities: the screen's ratio picks the set, both cover the
// same layout size, and cutting a picture keeps its density.
#include "shell/face/picture_set.h"

#include <QtTest>

using namespace orv;

// The program's own pictures, as the main window registers them.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

class PictureSetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerPictures(); }
    void ratioPicksTheSet_data();
    void ratioPicksTheSet();
    void cutKeepsTheDensity();
};

void PictureSetTest::ratioPicksTheSet_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("density");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 2;
}

void PictureSetTest::ratioPicksTheSet() {
    QFETCH(qreal, ratio);
    QFETCH(int, density);
    const PictureSet set = PictureSet::forScreenRatio(ratio);
    QCOMPARE(set.density(), density);
    const QImage face = set.jpeg(QStringLiteral("MAIN_UP"));
    QVERIFY(!face.isNull());
    QCOMPARE(face.devicePixelRatio(), qreal(density));
    // Both sets cover the same layout size.
    const QImage layoutFace = PictureSet::forScreenRatio(1).jpeg(QStringLiteral("MAIN_UP"));
    QCOMPARE(face.size(), layoutFace.size() * density);
    const QImage glyph = set.image(QStringLiteral("D7.png"));
    QCOMPARE(glyph.size() / density,
             PictureSet::forScreenRatio(1).image(QStringLiteral("D7.png")).size());
}

void PictureSetTest::cutKeepsTheDensity() {
    const QImage face = PictureSet::forScreenRatio(2).jpeg(QStringLiteral("MAIN_UP"));
    const QImage key = PictureSet::cut(face, QRect(163, 179, 42, 37));
    QCOMPARE(key.size(), QSize(84, 74));
    QCOMPARE(key.devicePixelRatio(), 2.0);
    QCOMPARE(key.pixel(0, 0), face.pixel(326, 358));
    QCOMPARE(key.pixel(83, 73), face.pixel(409, 431));
}

QTEST_MAIN(PictureSetTest)
#include "picture_set_test.moc"
