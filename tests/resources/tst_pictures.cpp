// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <climits>
#include <functional>

using namespace zol;
using namespace Qt::Literals::StringLiterals;

namespace {

using PixelTest = std::function<bool(QRgb)>;

QList<int> range(int first, int last) {
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids << id;
    return ids;
}

QList<int> allIds() {
    return QList<int>{pictures::kProgramIcon} + range(2, 9) +
           QList<int>{pictures::kSelectionWindowIcon, pictures::kAboutFrame1,
                      pictures::kAboutFrame2, pictures::kAboutFrame3, pictures::kInformationIcon} +
           range(31, 46) + range(53, 58) + range(101, 117);
}

QImage blankImage(QSize size, QColor fill = Qt::transparent) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// The picture painted over the whole of a transparent canvas, as a widget would show it.
QImage render(int id, QSize canvas) {
    QImage image = blankImage(canvas);
    QPainter painter(&image);
    pictures::paint(id, painter, QRectF(QPointF(0, 0), QSizeF(canvas)));
    return image;
}

QImage render(int id) {
    return render(id, pictures::designSize(id));
}

int count(const QImage& image, const PixelTest& test, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool opaque(QRgb c) {
    return qAlpha(c) > 128;
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                          qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
            n += d > 96 ? 1 : 0;
        }
    return n;
}

// The colours of the sentence builder's code, allowing for antialiased edges.
bool giverGreen(QRgb c) {
    return opaque(c) && qRed(c) < 60 && qGreen(c) > 130 && qBlue(c) < 60;
}
bool thingYellow(QRgb c) {
    return opaque(c) && qRed(c) > 220 && qGreen(c) > 180 && qBlue(c) < 80;
}
bool receiverBrown(QRgb c) {
    return opaque(c) && qAbs(qRed(c) - 160) < 30 && qAbs(qGreen(c) - 96) < 30 &&
           qAbs(qBlue(c) - 40) < 30;
}
bool arrowRed(QRgb c) {
    return opaque(c) && qRed(c) > 180 && qGreen(c) < 50 && qBlue(c) < 50;
}
bool skirtRed(QRgb c) {
    return opaque(c) && qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 90;
}
bool ballGreen(QRgb c) {
    return opaque(c) && qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
}
bool dark(QRgb c) {
    return opaque(c) && qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}

qreal meanX(const QImage& image, const PixelTest& test) {
    qreal sum = 0.0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) {
                sum += x;
                ++n;
            }
    return n > 0 ? sum / n : -1.0;
}

// The column where a colour is tallest: for the giving arrow, where its head is.
int tallestColumn(const QImage& image, const PixelTest& test) {
    int best = -1;
    int bestCount = 0;
    for (int x = 0; x < image.width(); ++x) {
        const int n = count(image, test, QRect(x, 0, 1, image.height()));
        if (n > bestCount) {
            bestCount = n;
            best = x;
        }
    }
    return best;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void namesGiveNoAnswerAway();
    void rendersVisibly_data();
    void rendersVisibly();
    void backgroundIsTransparentUnlessOwn_data();
    void backgroundIsTransparentUnlessOwn();
    void personFigureShowsItsFeatures_data();
    void personFigureShowsItsFeatures();
    void familyIsPairwiseDistinct_data();
    void familyIsPairwiseDistinct();
    void prepositionBallShowsTheRelation();
    void sceneCarriesColourCode_data();
    void sceneCarriesColourCode();
    void pixmapHasDeviceResolution_data();
    void pixmapHasDeviceResolution();
    void pixmapAtTwoIsDrawnNotEnlarged();
    void paintKeepsAspectInsideTarget_data();
    void paintKeepsAspectInsideTarget();
    void paintLeavesPainterAsFound();
    void iconIsCrispAtEverySize_data();
    void iconIsCrispAtEverySize();
    void unknownIdDrawsNothing_data();
    void unknownIdDrawsNothing();
};

void TestPictures::catalogue_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name"); // empty: any non-empty name

    QTest::addRow("program icon") << pictures::kProgramIcon << QSize(32, 32) << QString();
    QTest::addRow("selection window icon")
        << pictures::kSelectionWindowIcon << QSize(32, 16) << QString();
    for (const int id : {pictures::kAboutFrame1, pictures::kAboutFrame2, pictures::kAboutFrame3})
        QTest::addRow("about frame %d", id) << id << QSize(32, 32) << QString();
    QTest::addRow("information icon") << pictures::kInformationIcon << QSize(32, 32) << QString();

    QTest::addRow("scene 2") << 2 << QSize(240, 180) << u"A főnök virágot ad a titkárnőnek"_s;
    QTest::addRow("scene 3") << 3 << QSize(231, 167) << QString();
    for (int id = 4; id <= 9; ++id)
        QTest::addRow("scene %d", id) << id << QSize(240, 180) << QString();

    const QStringList persons{
        u"első személy, egy férfi"_s,
        u"első személy, egy nő"_s,
        u"második személy, egy férfi"_s,
        u"második személy, egy nő"_s,
        u"harmadik személy, egy férfi"_s,
        u"harmadik személy, egy nő"_s,
        u"harmadik személy, udvarias forma, egy férfi"_s,
        u"harmadik személy, udvarias forma, egy nő"_s,
        u"első személy, két férfi"_s,
        u"első személy, két nő"_s,
        u"második személy, két férfi"_s,
        u"második személy, két nő"_s,
        u"harmadik személy, két férfi"_s,
        u"harmadik személy, két nő"_s,
        u"harmadik személy, udvarias forma, két férfi"_s,
        u"harmadik személy, udvarias forma, két nő"_s,
    };
    for (int i = 0; i < persons.size(); ++i)
        QTest::addRow("figure %d", 31 + i) << 31 + i << QSize(32, 32) << persons[i];

    const QStringList prepositions{u"előtt"_s,  u"mögött"_s, u"mellett"_s,
                                   u"között"_s, u"közel"_s,  u"messze"_s};
    for (int i = 0; i < prepositions.size(); ++i)
        QTest::addRow("symbol %d", 53 + i)
            << 53 + i << (i < 4 ? QSize(42, 32) : QSize(52, 32)) << prepositions[i];

    for (int id = 101; id <= 117; ++id)
        QTest::addRow("button %d", id)
            << id << (id == 109 ? QSize(50, 46) : QSize(32, 32)) << QString();
}

void TestPictures::catalogue() {
    QFETCH(int, id);
    QFETCH(QSize, size);
    QFETCH(QString, name);

    QVERIFY(pictures::exists(id));
    QCOMPARE(pictures::designSize(id), size);
    if (name.isEmpty())
        QVERIFY(!pictures::accessibleName(id).trimmed().isEmpty());
    else
        QCOMPARE(pictures::accessibleName(id), name);
}

// The pictures an exercise shows beside its item (persons, preposition symbols, the builder's
// scenes): a screen reader says their names, so no name may hold a Spanish pronoun or
// preposition the answer is made of.
void TestPictures::namesGiveNoAnswerAway() {
    const QStringList answerWords = {
        u"yo"_s,       u"tú"_s,       u"él"_s,       u"ella"_s,    u"usted"_s,   u"nosotros"_s,
        u"nosotras"_s, u"vosotros"_s, u"vosotras"_s, u"ellos"_s,   u"ellas"_s,   u"ustedes"_s,
        u"mí"_s,       u"ti"_s,       u"sí"_s,       u"conmigo"_s, u"contigo"_s, u"me"_s,
        u"te"_s,       u"se"_s,       u"lo"_s,       u"la"_s,      u"le"_s,      u"los"_s,
        u"las"_s,      u"les"_s,      u"nos"_s,      u"os"_s,      u"delante"_s, u"detrás"_s,
        u"junto"_s,    u"entre"_s,    u"cerca"_s,    u"lejos"_s,   u"para"_s,    u"con"_s};
    QList<int> shownWithItems;
    for (int id = 2; id <= 9; ++id)
        shownWithItems << id;
    for (int id = 31; id <= 46; ++id)
        shownWithItems << id;
    for (int id = 53; id <= 58; ++id)
        shownWithItems << id;
    for (const int id : shownWithItems) {
        const QString name = pictures::accessibleName(id);
        const QStringList words =
            name.toLower().split(QRegularExpression(u"[^\\p{L}]+"_s), Qt::SkipEmptyParts);
        for (const QString& word : words)
            QVERIFY2(!answerWords.contains(word),
                     qPrintable(u"picture "_s + QString::number(id) + u" \""_s + name +
                                u"\" says \""_s + word + u'"'));
    }
}

void TestPictures::rendersVisibly_data() {
    QTest::addColumn<int>("id");
    for (const int id : allIds())
        QTest::addRow("%d", id) << id;
}

void TestPictures::rendersVisibly() {
    QFETCH(int, id);
    const QImage image = pictures::pixmap(id).toImage();
    QCOMPARE(image.size(), pictures::designSize(id));
    const int area = image.width() * image.height();
    QVERIFY2(count(image, opaque) * 20 > area, "less than 5% of the picture is drawn");
    // More than one colour: a picture, not a filled box.
    const QRgb first = image.pixel(image.width() / 2, image.height() / 2);
    QVERIFY(count(image, [first](QRgb c) { return opaque(c) && c != first; }) * 20 > area);
}

void TestPictures::backgroundIsTransparentUnlessOwn_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("ownBackground");
    for (const int id : allIds())
        QTest::addRow("%d", id) << id << (id >= 2 && id <= 9);
}

void TestPictures::backgroundIsTransparentUnlessOwn() {
    QFETCH(int, id);
    QFETCH(bool, ownBackground);
    const QImage image = pictures::pixmap(id).toImage();
    const QRgb corner = image.pixel(0, 0);
    if (ownBackground) {
        // The scenes stand on a pale ground like the frame behind them.
        QCOMPARE(qAlpha(corner), 255);
        QVERIFY(qRed(corner) > 230 && qGreen(corner) > 230 && qBlue(corner) > 180);
        QCOMPARE(count(image, opaque), image.width() * image.height());
    } else {
        QCOMPARE(qAlpha(corner), 0);
    }
}

void TestPictures::personFigureShowsItsFeatures_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("feminine");
    QTest::addColumn<bool>("polite");
    QTest::addColumn<bool>("plural");
    // Ids 31..46: person by person, masculine before feminine; 37, 38, 45, 46 are usted(es).
    for (int id = 31; id <= 46; ++id) {
        const int i = id - 31;
        const bool polite = id == 37 || id == 38 || id == 45 || id == 46;
        QTest::addRow("%s", qPrintable(pictures::accessibleName(id)))
            << id << (i % 2 == 1) << polite << (id >= 39);
    }
}

void TestPictures::personFigureShowsItsFeatures() {
    QFETCH(int, id);
    QFETCH(bool, feminine);
    QFETCH(bool, polite);
    QFETCH(bool, plural);
    const QImage image = render(id, {32, 32});
    QCOMPARE(count(image, skirtRed) > 4, feminine);
    // The hat sits above the digit, in the top rows that are empty otherwise.
    QCOMPARE(count(image, dark, QRect(0, 0, 32, 4)) > 4, polite);
    // Two figures side by side reach the picture's left edge; one figure stands in the middle.
    QCOMPARE(count(image, opaque, QRect(0, 0, 6, 32)) > 6, plural);
    QCOMPARE(count(image, opaque, QRect(26, 0, 6, 32)) > 6, plural);
}

void TestPictures::familyIsPairwiseDistinct_data() {
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("minimumDifference"); // pixels, at design scale
    QTest::addRow("person figures") << range(31, 46) << 8;
    QTest::addRow("preposition symbols") << range(53, 58) << 20;
    QTest::addRow("scenes") << range(2, 9) << 500;
    QTest::addRow("about frames") << QList<int>{pictures::kAboutFrame1, pictures::kAboutFrame2,
                                                pictures::kAboutFrame3}
                                  << 20;
    QTest::addRow("selection buttons") << range(101, 117) << 8;
}

void TestPictures::familyIsPairwiseDistinct() {
    QFETCH(QList<int>, ids);
    QFETCH(int, minimumDifference);
    // All members on one canvas size, so that pictures of different sizes compare as shown.
    QSize canvas;
    for (const int id : ids)
        canvas = canvas.expandedTo(pictures::designSize(id));
    QList<QImage> images;
    for (const int id : ids)
        images << render(id, canvas);
    for (qsizetype i = 0; i < ids.size(); ++i)
        for (qsizetype j = i + 1; j < ids.size(); ++j) {
            const int d = differingPixels(images[i], images[j]);
            QVERIFY2(
                d >= minimumDifference,
                qPrintable(u"%1 and %2 differ in only %3 pixels"_s.arg(ids[i]).arg(ids[j]).arg(d)));
        }
}

void TestPictures::prepositionBallShowsTheRelation() {
    const auto ball = [](int id) { return count(render(id), ballGreen); };
    // detrás de: the bar hides most of the ball that delante de shows whole.
    QVERIFY(ball(54) * 2 < ball(53));
    // lejos de: the far ball is drawn smaller than the near one of cerca de.
    QVERIFY(ball(58) * 2 < ball(57));

    // entre: the ball stands between the two bars, away from both edges.
    const QImage between = render(56);
    QCOMPARE(count(between, ballGreen, QRect(0, 0, 11, 32)), 0);
    QCOMPARE(count(between, ballGreen, QRect(31, 0, 11, 32)), 0);
    QVERIFY(count(between, ballGreen, QRect(12, 0, 18, 32)) > 50);
}

void TestPictures::sceneCarriesColourCode_data() {
    QTest::addColumn<int>("id");
    for (int id = 2; id <= 9; ++id)
        QTest::addRow("%s", qPrintable(pictures::accessibleName(id))) << id;
}

void TestPictures::sceneCarriesColourCode() {
    QFETCH(int, id);
    const QImage image = render(id);
    QVERIFY2(count(image, giverGreen) > 300, "no green giver");
    QVERIFY2(count(image, thingYellow) > 80, "no yellow thing given");
    QVERIFY2(count(image, receiverBrown) > 300, "no brown receiver");
    QVERIFY2(count(image, arrowRed) > 150, "no red arrow");

    // The giver stands on the left, the receiver on the right, and the arrow's head points
    // at the receiver.
    const qreal giverX = meanX(image, giverGreen);
    const qreal receiverX = meanX(image, receiverBrown);
    QVERIFY(giverX < receiverX);
    const int head = tallestColumn(image, arrowRed);
    QVERIFY(qAbs(head - receiverX) < qAbs(head - giverX));
}

void TestPictures::pixmapHasDeviceResolution_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("logicalSize");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("expectedDevicePixels");
    QTest::addColumn<qreal>("expectedRatio");

    QTest::addRow("figure at 2") << 31 << QSize() << 2.0 << QSize(64, 64) << 2.0;
    QTest::addRow("symbol at 2") << 57 << QSize() << 2.0 << QSize(104, 64) << 2.0;
    QTest::addRow("scene 3 at 2") << 3 << QSize() << 2.0 << QSize(462, 334) << 2.0;
    QTest::addRow("window icon at 2")
        << pictures::kSelectionWindowIcon << QSize() << 2.0 << QSize(64, 32) << 2.0;
    QTest::addRow("builder button at 1.5") << 109 << QSize() << 1.5 << QSize(75, 69) << 1.5;
    QTest::addRow("given size at 2") << 2 << QSize(313, 193) << 2.0 << QSize(626, 386) << 2.0;
    QTest::addRow("given size at 1") << 45 << QSize(49, 41) << 1.0 << QSize(49, 41) << 1.0;
    QTest::addRow("no ratio means 1") << 31 << QSize() << 0.0 << QSize(32, 32) << 1.0;
}

void TestPictures::pixmapHasDeviceResolution() {
    QFETCH(int, id);
    QFETCH(QSize, logicalSize);
    QFETCH(qreal, ratio);
    QFETCH(QSize, expectedDevicePixels);
    QFETCH(qreal, expectedRatio);

    const QPixmap pixmap = pictures::pixmap(id, logicalSize, ratio);
    QCOMPARE(pixmap.size(), expectedDevicePixels);
    QCOMPARE(pixmap.devicePixelRatio(), expectedRatio);
    QVERIFY(count(pixmap.toImage(), opaque) > 0);
}

void TestPictures::pixmapAtTwoIsDrawnNotEnlarged() {
    // At scale factor 2 the picture is drawn with twice the detail, not blown up from 1x.
    for (const int id : {31, 53, 2, pictures::kProgramIcon}) {
        const QImage sharp = pictures::pixmap(id, {}, 2.0).toImage();
        const QImage blown = pictures::pixmap(id).toImage().scaled(sharp.size());
        QVERIFY2(differingPixels(sharp, blown) > 20, qPrintable(QString::number(id)));
    }
}

void TestPictures::paintKeepsAspectInsideTarget_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("drawn"); // where the scaled picture must land

    QTest::addRow("wide target") << 2 << QSize(480, 180) << QRect(0, 0, 480, 180)
                                 << QRect(120, 0, 240, 180);
    QTest::addRow("tall target") << 2 << QSize(240, 400) << QRect(0, 0, 240, 400)
                                 << QRect(0, 110, 240, 180);
    QTest::addRow("enlarged and offset")
        << 2 << QSize(600, 500) << QRect(60, 40, 480, 360) << QRect(60, 40, 480, 360);
    QTest::addRow("figure in a wide box")
        << 31 << QSize(49, 41) << QRect(0, 0, 49, 41) << QRect(4, 0, 41, 41);
}

void TestPictures::paintKeepsAspectInsideTarget() {
    QFETCH(int, id);
    QFETCH(QSize, canvas);
    QFETCH(QRect, target);
    QFETCH(QRect, drawn);

    QImage image = blankImage(canvas);
    {
        QPainter painter(&image);
        pictures::paint(id, painter, target);
    }
    // Nothing lands outside the centred, aspect-kept rectangle (one pixel of antialiasing).
    const QRect inside = drawn.adjusted(-1, -1, 1, 1);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            outside += !inside.contains(x, y) && qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QCOMPARE(outside, 0);
    if (id >= 2 && id <= 9) {
        // A scene fills its rectangle with its own background.
        QCOMPARE(count(image, opaque, drawn.adjusted(1, 1, -1, -1)),
                 (drawn.width() - 2) * (drawn.height() - 2));
    } else {
        QVERIFY(count(image, opaque, drawn) > 20);
    }
}

void TestPictures::paintLeavesPainterAsFound() {
    QImage image = blankImage({100, 100});
    QPainter painter(&image);
    const QPen pen(Qt::magenta, 3.0);
    const QBrush brush(Qt::cyan);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.translate(5, 7);
    painter.setOpacity(0.5);
    const QTransform transform = painter.transform();

    pictures::paint(2, painter, QRectF(0, 0, 80, 60));
    pictures::paint(31, painter, QRectF(10, 10, 32, 32));

    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), brush);
    QCOMPARE(painter.transform(), transform);
    QCOMPARE(painter.opacity(), 0.5);
    QVERIFY(!painter.hasClipping());
}

void TestPictures::iconIsCrispAtEverySize_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addRow("program icon 32 at 2") << pictures::kProgramIcon << QSize(32, 32) << 2.0;
    QTest::addRow("program icon 16 at 1") << pictures::kProgramIcon << QSize(16, 16) << 1.0;
    QTest::addRow("program icon 16 at 2") << pictures::kProgramIcon << QSize(16, 16) << 2.0;
    QTest::addRow("program icon 64 at 1") << pictures::kProgramIcon << QSize(64, 64) << 1.0;
    QTest::addRow("selection icon 32x16 at 2")
        << pictures::kSelectionWindowIcon << QSize(32, 16) << 2.0;
    QTest::addRow("selection icon 32x16 at 1")
        << pictures::kSelectionWindowIcon << QSize(32, 16) << 1.0;
}

void TestPictures::iconIsCrispAtEverySize() {
    QFETCH(int, id);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);

    const QIcon icon = pictures::icon(id);
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(pictures::designSize(id)));
    const QPixmap fromIcon = icon.pixmap(size, ratio);
    QCOMPARE(fromIcon.size(), size * ratio);
    QCOMPARE(fromIcon.devicePixelRatio(), ratio);
    // The icon's pixmap is the picture drawn for exactly those device pixels.
    const QImage drawn = pictures::pixmap(id, size * ratio).toImage();
    QCOMPARE(differingPixels(fromIcon.toImage().convertToFormat(drawn.format()), drawn), 0);
}

void TestPictures::unknownIdDrawsNothing_data() {
    QTest::addColumn<int>("id");
    for (const int id : {0, -1, 15, 30, 47, 52, 59, 100, 118, INT_MIN, INT_MAX})
        QTest::addRow("%d", id) << id;
}

void TestPictures::unknownIdDrawsNothing() {
    QFETCH(int, id);
    QVERIFY(!pictures::exists(id));
    QVERIFY(pictures::designSize(id).isEmpty());
    QVERIFY(pictures::accessibleName(id).isEmpty());
    QVERIFY(pictures::pixmap(id).isNull());
    QVERIFY(pictures::pixmap(id, {32, 32}, 2.0).isNull());
    QVERIFY(pictures::icon(id).isNull());

    QImage image = blankImage({40, 40}, Qt::white);
    const QImage before = image;
    {
        QPainter painter(&image);
        pictures::paint(id, painter, QRectF(0, 0, 40, 40));
    }
    QCOMPARE(image, before);

    // A known picture into an empty target draws nothing either.
    {
        QPainter painter(&image);
        pictures::paint(31, painter, QRectF(10, 10, 0, 0));
    }
    QCOMPARE(image, before);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
