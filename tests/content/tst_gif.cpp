// GIF files written with giflib read back as they were drawn: few colours
// exactly, a see-through ground as see-through, many colours reduced.
#include "gif.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

namespace {
// Decodes the bytes from memory, optionally reporting the format the reader detected. The result
// is converted to ARGB32 so it can be compared pixel for pixel with the source.
QImage readBack(const QByteArray& bytes, QByteArray* format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class GifTest : public QObject {
    Q_OBJECT
private slots:
    // Antialiased text on white gives only a few grey shades, few enough to fit a GIF palette, so
    // the picture must come back exactly.
    void fewColoursComeBackExactly()
    {
        // Black text smoothed on white: the grey shades of a page.
        QImage page(200, 40, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        QFont f;
        f.setPixelSize(20);
        p.setFont(f);
        p.drawText(page.rect(), Qt::AlignCenter, QStringLiteral("Następny"));
        p.end();
        QByteArray format;
        const QImage back = readBack(gif::encode(page), &format);
        QCOMPARE(format, QByteArray("gif"));
        QCOMPARE(back, page.convertToFormat(QImage::Format_ARGB32));
    }

    void theClearGroundStaysClear()
    {
        QImage word(30, 10, QImage::Format_ARGB32);
        // The ground is a fully transparent colour. Only its alpha is checked later, since the
        // colour of a see-through pixel need not survive.
        word.fill(qRgba(0, 192, 192, 0));
        for (int x = 5; x < 25; ++x)
            word.setPixel(x, 5, qRgb(0, 0, 0));
        const QImage back = readBack(gif::encode(word));
        QCOMPARE(back.size(), word.size());
        QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
        QCOMPARE(back.pixel(10, 5), qRgb(0, 0, 0));
    }

    // The gradient holds far more colours than a GIF palette's 256 entries, so some loss is
    // expected. The test bounds the worst channel difference at 48.
    void manyColoursAreReducedToAPalette()
    {
        QImage rainbow(256, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x)
                rainbow.setPixel(x, y, qRgb(x, y * 4, 255 - x));
        const QImage back = readBack(gif::encode(rainbow));
        QCOMPARE(back.size(), rainbow.size());
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x) {
                const QRgb a = rainbow.pixel(x, y), b = back.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 48, qPrintable(QString::number(worst)));
    }

    void noPictureNoFile()
    {
        QString error;
        // A null image produces no bytes and fills the error text.
        QVERIFY(gif::encode(QImage(), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(GifTest)
#include "tst_gif.moc"
