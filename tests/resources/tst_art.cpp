// The window pictures: sizes, the flags' geometry and colours, and the front
// pictures leaving the menu's buttons on plain white.
#include "resources/art.h"
#include "resources/jigsaw_pieces.h"
#include "resources/polish_labels.h"
#include "testkit.h"

#include <QtTest>
#include <QtMath>
#include <functional>

using Draw = std::function<QImage(QSize)>;
Q_DECLARE_METATYPE(Draw)
using DrawAt = std::function<QImage(QSize, qreal)>;
Q_DECLARE_METATYPE(DrawAt)

namespace {
// Twips of the menu's layout, 15 to a pixel.
constexpr int px(int twips) { return twips / 15; }
QRect twipRect(int left, int top, int width, int height)
{
    return QRect(QPoint(px(left), px(top)), QPoint(px(left + width) - 1, px(top + height) - 1));
}

bool near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

QRgb at(const QImage& img, qreal fx, qreal fy)
{
    return img.pixel(qMin(img.width() - 1, int(fx * img.width())), qMin(img.height() - 1, int(fy * img.height())));
}

const QColor Blue("#012169"), Red("#C8102E"), White(Qt::white);

// A picture drawn for an ordinary screen (ratio 1), whose pixels are checked here.
Draw plain(QImage (*draw)(QSize, qreal))
{
    return [draw](QSize s) { return draw(s, 1.0); };
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT
private slots:
    void sizesAreHonoured_data();
    void sizesAreHonoured();
    void unionFlagCrosses_data();
    void unionFlagCrosses();
    void unionFlagSaltireIsCounterchanged_data();
    void unionFlagSaltireIsCounterchanged();
    void starsAndStripes_data();
    void starsAndStripes();
    void languageFlags_data();
    void languageFlags();
    void frontPictureLeavesButtonsWhite_data();
    void frontPictureLeavesButtonsWhite();
    void frontPicturesDifferByVariant();
    void titleFillsEveryQuarter();
    void iconHasSmallAndLargeSizes();
    void aWordFaceShowsTheWholeWord();
    void picturesAreDrawnForTheRatio_data();
    void picturesAreDrawnForTheRatio();
    void aCutKeepsTheRatio();
    void jigsawPiecesTileAtTwiceTheDensity();
};

void TestArt::sizesAreHonoured_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QSize>("size");
    const Draw gb = plain(art::britishFlag), us = plain(art::americanFlag), title = plain(art::titlePicture);
    const Draw ukFront = [](QSize s) { return art::frontPicture(s, false); };
    const Draw usFront = [](QSize s) { return art::frontPicture(s, true); };
    // Repeated sizes come from the cache; a changed size must not.
    QTest::newRow("british button") << gb << QSize(60, 40);
    QTest::newRow("british large") << gb << QSize(900, 600);
    QTest::newRow("british button again") << gb << QSize(60, 40);
    QTest::newRow("american button") << us << QSize(60, 40);
    QTest::newRow("american odd") << us << QSize(61, 37);
    QTest::newRow("french chooser") << plain(art::frenchFlag) << QSize(43, 32);
    QTest::newRow("german chooser") << plain(art::germanFlag) << QSize(43, 32);
    QTest::newRow("polish chooser") << plain(art::polishFlag) << QSize(39, 31);
    QTest::newRow("title") << title << QSize(928, 686);
    QTest::newRow("title half") << title << QSize(464, 343);
    QTest::newRow("front uk") << ukFront << QSize(929, 687);
    QTest::newRow("front us small") << usFront << QSize(300, 222);
    QTest::newRow("empty size still gives a picture") << gb << QSize(0, 0);
}

void TestArt::sizesAreHonoured()
{
    QFETCH(Draw, draw);
    QFETCH(QSize, size);
    const QImage img = draw(size);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), size.expandedTo(QSize(1, 1)));
}

void TestArt::unionFlagCrosses_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("button 3:2") << QSize(60, 40);
    QTest::newRow("large 3:2") << QSize(900, 600);
    QTest::newRow("official 2:1") << QSize(600, 300);
}

void TestArt::unionFlagCrosses()
{
    QFETCH(QSize, size);
    const QImage f = art::britishFlag(size, 1.0);
    // St George's red cross through the middle, both arms, edged in white.
    QVERIFY(near(at(f, 0.5, 0.5), Red));
    QVERIFY(near(at(f, 0.5, 0.02), Red));
    QVERIFY(near(at(f, 0.02, 0.5), Red));
    QVERIFY(near(at(f, 0.98, 0.5), Red));
    // Blue fields in each quarter, between the saltire and the cross.
    for (auto [x, y] : {std::pair{0.3, 0.08}, {0.7, 0.08}, {0.3, 0.92}, {0.7, 0.92}})
        QVERIFY2(near(at(f, x, y), Blue), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    if (size.height() >= 300) {
        // white border of the cross: a sixth of the height wide in all, the red a fifth
        const qreal h = size.height();
        QVERIFY(near(f.pixel(f.width() / 4, int(h / 2 - h * 0.1 - h * 0.033)), White));
        QVERIFY(near(f.pixel(f.width() / 4, int(h / 2 - h * 0.1 + 2)), Red));
    }
}

void TestArt::unionFlagSaltireIsCounterchanged_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("corner");   // as a fraction of the flag
    QTest::addColumn<QPointF>("redSide");  // the edge the red strip leans towards
    // Broad white uppermost next to the hoist; the pattern turns with the
    // arms, so every arm has its red on the anticlockwise side.
    for (QSize s : {QSize(900, 600), QSize(600, 300)}) {
        const QString tag = QStringLiteral("%1x%2 ").arg(s.width()).arg(s.height());
        QTest::newRow(qPrintable(tag + "top hoist")) << s << QPointF(0, 0) << QPointF(-1, 0);
        QTest::newRow(qPrintable(tag + "top fly")) << s << QPointF(1, 0) << QPointF(0, -1);
        QTest::newRow(qPrintable(tag + "bottom fly")) << s << QPointF(1, 1) << QPointF(1, 0);
        QTest::newRow(qPrintable(tag + "bottom hoist")) << s << QPointF(0, 1) << QPointF(0, 1);
    }
}

void TestArt::unionFlagSaltireIsCounterchanged()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, corner);
    QFETCH(QPointF, redSide);
    const QImage f = art::britishFlag(size, 1.0);
    const qreal w = size.width(), h = size.height(), unit = h / 30;
    const QPointF centre(w / 2, h / 2), end(corner.x() * w, corner.y() * h);
    const QPointF along = centre + (end - centre) * 0.65;
    QPointF d = end - centre;
    d /= qSqrt(QPointF::dotProduct(d, d));
    QPointF n(-d.y(), d.x());
    if (QPointF::dotProduct(n, redSide) < 0)
        n = -n;
    auto sample = [&](qreal units) {
        const QPointF p = along + n * units * unit;
        return f.pixel(int(p.x()), int(p.y()));
    };
    // Across the arm: blue | broad white (3) | red (2) | narrow white (1) | blue
    QVERIFY(near(sample(-4.5), Blue));
    QVERIFY(near(sample(-1.5), White));
    QVERIFY(near(sample(0.5), Red));
    QVERIFY(near(sample(1.5), Red));
    QVERIFY(near(sample(2.5), White));
    QVERIFY(near(sample(4.5), Blue));
}

void TestArt::starsAndStripes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("3:2") << QSize(900, 600);
    QTest::newRow("official 19:10") << QSize(950, 500);
}

void TestArt::starsAndStripes()
{
    QFETCH(QSize, size);
    const QImage f = art::americanFlag(size, 1.0);
    const QColor red("#B22234"), blue("#3C3B6E");
    // Thirteen stripes, red first and last, read along the fly end.
    for (int i = 0; i < 13; ++i)
        QVERIFY2(near(at(f, 0.95, (i + 0.5) / 13), i % 2 ? White : red), qPrintable(QString::number(i)));
    // The blue canton spans the top seven stripes, two fifths of the length.
    const QRect canton(0, 0, qRound(size.width() * 0.4), qRound(size.height() * 7 / 13.0));
    QVERIFY(near(f.pixel(canton.right(), canton.bottom()), blue));
    QVERIFY(!near(f.pixel(canton.right() + 3, canton.bottom() + 3), blue));
    // Find the white stars in the canton and sort them into rows.
    QImage seen(f.size(), QImage::Format_Mono);
    seen.fill(0);
    QList<QPointF> stars;
    for (int y = canton.top(); y <= canton.bottom(); ++y)
        for (int x = canton.left(); x <= canton.right(); ++x) {
            if (seen.pixelIndex(x, y) || !near(f.pixel(x, y), White, 90))
                continue;
            QList<QPoint> todo{{x, y}};
            seen.setPixel(x, y, 1);
            QPointF sum;
            int count = 0;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                sum += p;
                ++count;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (canton.contains(q) && !seen.pixelIndex(q) && near(f.pixel(q), White, 90)) {
                            seen.setPixel(q, 1);
                            todo.append(q);
                        }
                    }
            }
            stars.append(sum / count);
        }
    QCOMPARE(stars.size(), 50);
    std::sort(stars.begin(), stars.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    QList<int> rowSizes;
    qreal rowY = -100;
    for (const QPointF& s : stars) {
        if (s.y() - rowY > 3) {
            rowSizes.append(0);
            rowY = s.y();
        }
        ++rowSizes.last();
    }
    QCOMPARE(rowSizes, (QList<int>{6, 5, 6, 5, 6, 5, 6, 5, 6}));
}

void TestArt::languageFlags_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("where");
    QTest::addColumn<QColor>("colour");
    const Draw fr = plain(art::frenchFlag), de = plain(art::germanFlag), pl = plain(art::polishFlag);
    const QSize chooser(43, 32), polish(39, 31);
    QTest::newRow("french blue at the hoist") << fr << chooser << QPointF(0.1, 0.5) << QColor("#0055A4");
    QTest::newRow("french white middle") << fr << chooser << QPointF(0.5, 0.5) << QColor(Qt::white);
    QTest::newRow("french red fly") << fr << chooser << QPointF(0.9, 0.5) << QColor("#EF4135");
    QTest::newRow("german black top") << de << chooser << QPointF(0.5, 0.1) << QColor(Qt::black);
    QTest::newRow("german red middle") << de << chooser << QPointF(0.5, 0.5) << QColor("#DD0000");
    QTest::newRow("german gold bottom") << de << chooser << QPointF(0.5, 0.9) << QColor("#FFCE00");
    QTest::newRow("polish white top") << pl << polish << QPointF(0.5, 0.2) << QColor(Qt::white);
    QTest::newRow("polish red bottom") << pl << polish << QPointF(0.5, 0.8) << QColor("#DC143C");
}

void TestArt::languageFlags()
{
    QFETCH(Draw, draw);
    QFETCH(QSize, size);
    QFETCH(QPointF, where);
    QFETCH(QColor, colour);
    QVERIFY(near(at(draw(size), where.x(), where.y()), colour, 10));
}

void TestArt::frontPictureLeavesButtonsWhite_data()
{
    QTest::addColumn<bool>("american");
    QTest::newRow("british") << false;
    QTest::newRow("american") << true;
}

void TestArt::frontPictureLeavesButtonsWhite()
{
    QFETCH(bool, american);
    const QImage img = art::frontPicture(QSize(929, 687), american);
    // The menu's buttons, where they lie on the picture.
    const QRect buttons[] = {
        twipRect(1080, 360, 2535, 4080 + 735 - 360),   // four game buttons, left
        twipRect(10440, 360, 2535, 2760 + 735 - 360),  // three game buttons, right
        twipRect(1080, 7800, 2535, 8760 + 615 - 7800), // "Notes" and "End"
        twipRect(10440, 8760, 2535, 615),              // "Music on / off"
        twipRect(6510, 8760, 900, 600),                // the flag button
    };
    for (const QRect& r : buttons)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("not white at %1,%2 in button area").arg(x).arg(y)));
    // ...while the free middle holds a picture, not white paper.
    int coloured = 0;
    const QRect middle(px(3900), px(300), px(10100) - px(3900), px(8400) - px(300));
    for (int y = middle.top(); y <= middle.bottom(); y += 3)
        for (int x = middle.left(); x <= middle.right(); x += 3)
            coloured += img.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(coloured > (middle.width() / 3) * (middle.height() / 3) / 2);
}

void TestArt::frontPicturesDifferByVariant()
{
    const QImage uk = art::frontPicture(QSize(929, 687), false);
    const QImage us = art::frontPicture(QSize(929, 687), true);
    int differ = 0, total = 0;
    for (int y = 0; y < uk.height(); y += 2)
        for (int x = px(3900); x < px(10100); x += 2, ++total)
            differ += !near(uk.pixel(x, y), QColor(us.pixel(x, y)), 30);
    QVERIFY2(differ > total / 4, qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(total)));
}

void TestArt::titleFillsEveryQuarter()
{
    // The opening cuts the title into quarters: each must show part of the
    // picture, not an empty field.
    const QImage img = art::titlePicture(QSize(928, 686), 1.0);
    const int qw = img.width() / 2, qh = img.height() / 2;
    for (int q = 0; q < 4; ++q) {
        const QImage quarter = img.copy((q % 2) * qw, (q / 2) * qh, qw, qh);
        QSet<QRgb> colours;
        for (int y = 0; y < qh; y += 4)
            for (int x = 0; x < qw; x += 4)
                colours.insert(quarter.pixel(x, y) & 0xF0F0F0); // coarse, to ignore smoothing
        QVERIFY2(colours.size() > 20, qPrintable(QStringLiteral("quarter %1: %2").arg(q).arg(colours.size())));
    }
}

void TestArt::iconHasSmallAndLargeSizes()
{
    const QIcon icon = art::programIcon();
    QVERIFY(!icon.isNull());
    for (int s : {16, 32, 48, 128}) {
        const QImage img = icon.pixmap(s).toImage();
        QCOMPARE(img.size(), QSize(s, s));
        QVERIFY(qAlpha(img.pixel(s / 2, s / 4)) == 255); // solid tile in the middle
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);             // rounded, so the corner is clear
    }
}

// A long word is made smaller until it fits: nothing of it is cut at the
// edges, and the face is white where the word is not.
void TestArt::aWordFaceShowsTheWholeWord()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    const QImage face = art::wordFace(QStringLiteral("a toothbrush holder"), QSize(120, 80), font, 1.0);
    QCOMPARE(face.size(), QSize(120, 80));
    int dark = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const bool ink = qGray(face.pixel(x, y)) < 128;
            dark += ink;
            if (x < 3 || y < 3 || x >= face.width() - 3 || y >= face.height() - 3)
                QVERIFY2(!ink, qPrintable(QStringLiteral("ink at the edge, %1,%2").arg(x).arg(y)));
        }
    QVERIFY(dark > 100);
    QCOMPARE(face.pixelColor(0, 0), QColor(Qt::white));
}

namespace {
// Mean difference per colour channel between two pictures of one size,
// each first scaled to half its size: the differences that a finer drawing
// makes (smoother text, stars for dots) fade, a changed layout does not.
double meanDifference(const QImage& a0, const QImage& b0)
{
    const QSize half = a0.size() / 2;
    const QImage a = a0.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage b = b0.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Where a picture is inked (clearly unlike its ground), two logical pixels
// in from its edges (past any border), in logical pixels.
QRectF inkBox(const QImage& img, const QColor& ground)
{
    const qreal r = img.devicePixelRatio();
    const int margin = qRound(2 * r);
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = margin; y < img.height() - margin; ++y)
        for (int x = margin; x < img.width() - margin; ++x)
            if (!near(img.pixel(x, y), ground, 100)) {
                left = qMin(left, x), right = qMax(right, x);
                top = qMin(top, y), bottom = qMax(bottom, y);
            }
    return QRectF(left / r, top / r, (right + 1 - left) / r, (bottom + 1 - top) / r);
}
} // namespace

// Every picture drawn in code, drawn for a 2x screen: twice the pixels, the
// ratio set so it shows at the size asked for, drawn fine rather than blown
// up, and laid out as at 1x (the 2x picture scaled down looks like the 1x one).
void TestArt::picturesAreDrawnForTheRatio_data()
{
    QTest::addColumn<DrawAt>("draw");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasFineDetail"); // edges that do not fall on whole pixels
    QTest::addColumn<QColor>("ground");      // where the picture is text on a plain ground
    QFont word(QStringLiteral("DejaVu Sans"));
    word.setPixelSize(20);
    QTest::newRow("british flag") << DrawAt(art::britishFlag) << QSize(52, 32) << true << QColor();
    QTest::newRow("american flag") << DrawAt(art::americanFlag) << QSize(52, 32) << true << QColor();
    QTest::newRow("french flag: bands only") << DrawAt(art::frenchFlag) << QSize(43, 32) << false << QColor();
    QTest::newRow("recorder button") << DrawAt(art::recorderButton) << QSize(34, 34) << true << QColor();
    QTest::newRow("title") << DrawAt(art::titlePicture) << QSize(464, 343) << true << QColor();
    QTest::newRow("polish label in a box")
        << DrawAt([](QSize s, qreal r) { return art::polishLabel(QStringLiteral("Zagraj jeszcze raz"), s, r); })
        << QSize(110, 17) << true << QColor(0xFF, 0xFF, 0xE1);
    QTest::newRow("polish label sized by its text")
        << DrawAt([](QSize, qreal r) { return art::polishLabel(QStringLiteral("Wyjście"), r); })
        << art::polishLabel(QStringLiteral("Wyjście"), 1.0).size() << true << QColor(0xFF, 0xFF, 0xE1);
    QTest::newRow("word face") << DrawAt([word](QSize s, qreal r) { return art::wordFace(QStringLiteral("a kettle"), s, word, r); })
                               << QSize(125, 90) << true << QColor(Qt::white);
}

void TestArt::picturesAreDrawnForTheRatio()
{
    QFETCH(DrawAt, draw);
    QFETCH(QSize, size);
    QFETCH(bool, hasFineDetail);
    const QImage one = draw(size, 1.0);
    const QImage two = draw(size, 2.0);
    QCOMPARE(one.size(), size);
    QCOMPARE(two.size(), size * 2);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(art::logicalSize(two), size);
    if (hasFineDetail)
        QVERIFY(!blownUp(two));
    QFETCH(QColor, ground);
    const QImage down = two.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double diff = meanDifference(down, one);
    QVERIFY2(diff < 15, qPrintable(QStringLiteral("differs by %1 a channel").arg(diff)));
    if (ground.isValid()) { // the text stands where it stands at 1x
        const QRectF a = inkBox(one, ground), b = inkBox(two, ground);
        QVERIFY2(qAbs(a.left() - b.left()) <= 2 && qAbs(a.right() - b.right()) <= 2 && qAbs(a.top() - b.top()) <= 2
                     && qAbs(a.bottom() - b.bottom()) <= 2,
                 qPrintable(QStringLiteral("ink at 1x %1,%2 %3x%4, at 2x %5,%6 %7x%8")
                                .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    }
}

// The menu cuts the title in quarters: a quarter of a 2x picture is a 2x
// picture of the quarter.
void TestArt::aCutKeepsTheRatio()
{
    const QImage title = art::titlePicture(QSize(200, 100), 2.0);
    const QImage part = art::cut(title, QRect(100, 50, 100, 50));
    QCOMPARE(part.devicePixelRatio(), 2.0);
    QCOMPARE(art::logicalSize(part), QSize(100, 50));
    QCOMPARE(part.pixel(0, 0), title.pixel(200, 100));
    QCOMPARE(part.pixel(199, 99), title.pixel(399, 199));
}

// At 2x the covers still tile the picture exactly, each where it stands at
// 1x, and the tabs are traced on the finer pixels.
void TestArt::jigsawPiecesTileAtTwiceTheDensity()
{
    namespace jig = art::jigsaw;
    QList<int> covered(500 * 360, 0);
    bool finer = false;
    for (int i = 0; i < jig::PieceCount; ++i) {
        const QImage one = jig::cover(i, 1.0), two = jig::cover(i, 2.0);
        QCOMPARE(two.devicePixelRatio(), 2.0);
        QCOMPARE(art::logicalSize(two), one.size());
        const QRect box = jig::boxes(i).cover;
        const QPoint at(2 * ((box.x() + 7) / 15), 2 * ((box.y() + 7) / 15));
        for (int y = 0; y < two.height(); ++y)
            for (int x = 0; x < two.width(); ++x)
                if (qAlpha(two.pixel(x, y)))
                    ++covered[(at.y() + y) * 500 + at.x() + x];
        finer = finer || !blownUp(two);
        const QImage edge = jig::outline(i, 2.0);
        QCOMPARE(art::logicalSize(edge), jig::outline(i, 1.0).size());
    }
    QVERIFY(finer);
    QCOMPARE(covered.count(1), 500 * 360);
    QCOMPARE(art::logicalSize(jig::wholeOutline(2.0)), QSize(250, 180));
}

QTEST_MAIN(TestArt)
#include "tst_art.moc"
