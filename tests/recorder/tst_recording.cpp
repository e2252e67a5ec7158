// The recorder's store: what is appended is kept in order, memory grows by
// doubling, and the cap keeps whole frames up to the longest recording.
#include "recorder/recording.h"

#include <QByteArray>
#include <QTest>
#include <cmath>
#include <vector>

namespace {
QByteArray pattern(qint64 n, int from = 0)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        b[i] = char((from + i) * 13 + 1);
    return b;
}
} // namespace

class RecordingTest : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatIsAppendedInOrder()
    {
        Recording r(1000);
        QCOMPARE(r.bytes(), qint64(0));
        QCOMPARE(r.append(pattern(10).constData(), 10), qint64(10));
        QCOMPARE(r.append(pattern(6, 10).constData(), 6), qint64(6));
        QCOMPARE(r.append(nullptr, 0), qint64(0));
        QCOMPARE(r.frames(), qint64(4));
        QCOMPARE(QByteArray(r.data(), 16), pattern(16));
        // Frames as sample pairs, left first.
        QCOMPARE(r.samples()[1], *reinterpret_cast<const std::int16_t*>(pattern(16).constData() + 2));

        // A new recording starts empty and keeps the memory it had.
        const qint64 capacity = r.capacity();
        r.clear();
        QCOMPARE(r.bytes(), qint64(0));
        QCOMPARE(r.capacity(), capacity);
        QCOMPARE(r.append(pattern(8, 99).constData(), 8), qint64(8));
        QCOMPARE(QByteArray(r.data(), 8), pattern(8, 99));
        QCOMPARE(r.growths(), 1);
    }

    // Silence (or steady room noise) around a tone: the span keeps the tone
    // with its margins, 100 ms before and 200 ms after, and nothing more.
    void findsTheVoiceBetweenTheSilences_data()
    {
        QTest::addColumn<int>("noise");     // amplitude of the hiss around the tone
        QTest::addColumn<int>("amplitude"); // of the tone
        QTest::addColumn<int>("toneAtMs");
        QTest::addColumn<int>("toneMs");
        QTest::addColumn<int>("totalMs");
        QTest::addColumn<int>("firstMs"); // expected span; -1 for none
        QTest::addColumn<int>("endMs");
        QTest::newRow("tone in silence") << 0 << 8000 << 700 << 500 << 2000 << 600 << 1400;
        QTest::newRow("tone in room noise") << 200 << 8000 << 700 << 500 << 2000 << 600 << 1400;
        QTest::newRow("tone at the very start") << 0 << 8000 << 0 << 500 << 1000 << 0 << 700;
        QTest::newRow("tone to the very end") << 0 << 8000 << 600 << 400 << 1000 << 500 << 1000;
        QTest::newRow("only room noise") << 200 << 0 << 0 << 0 << 1000 << -1 << -1;
        QTest::newRow("nothing at all") << 0 << 0 << 0 << 0 << 0 << -1 << -1;
    }
    void findsTheVoiceBetweenTheSilences()
    {
        QFETCH(int, noise);
        QFETCH(int, amplitude);
        QFETCH(int, toneAtMs);
        QFETCH(int, toneMs);
        QFETCH(int, totalMs);
        QFETCH(int, firstMs);
        QFETCH(int, endMs);
        constexpr int Rate = 44100;
        const qint64 frames = qint64(totalMs) * Rate / 1000;
        std::vector<std::int16_t> pcm(std::size_t(frames * 2));
        unsigned seed = 7;
        for (qint64 f = 0; f < frames; ++f) {
            seed = seed * 1103515245u + 12345u;
            double v = noise ? double(int(seed >> 16) % (2 * noise + 1) - noise) : 0;
            const qint64 ms = f * 1000 / Rate;
            if (ms >= toneAtMs && ms < toneAtMs + toneMs)
                v += amplitude * std::sin(2 * M_PI * 440 * double(f) / Rate);
            pcm[std::size_t(2 * f)] = pcm[std::size_t(2 * f + 1)] = std::int16_t(v);
        }
        const VoicedSpan span = voicedSpan(pcm.data(), frames, 2, Rate);
        if (firstMs < 0) {
            QCOMPARE(span.frames(), qint64(0));
            return;
        }
        // Within one 10 ms block of the margins.
        QVERIFY2(std::abs(span.first * 1000 / Rate - firstMs) <= 10, qPrintable(QString::number(span.first * 1000 / Rate)));
        QVERIFY2(std::abs(span.end * 1000 / Rate - endMs) <= 10, qPrintable(QString::number(span.end * 1000 / Rate)));
        QVERIFY(span.end <= frames);
    }

    void growsByDoubling_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("chunks");
        // The recorder's own buffers, over five minutes; and many small ones.
        QTest::newRow("0.3 s buffers, 5 minutes") << 52912 << 1000;
        QTest::newRow("10 ms pieces, 2 minutes") << 1764 << 12000;
    }

    void growsByDoubling()
    {
        QFETCH(int, chunk);
        QFETCH(int, chunks);
        Recording r(10 * 60 * 44100);
        const QByteArray piece = pattern(chunk);
        qint64 copied = 0; // bytes moved by growths, at most what the store held each time
        qint64 lastCapacity = 0;
        for (int i = 0; i < chunks; ++i) {
            QCOMPARE(r.append(piece.constData(), chunk), qint64(chunk));
            if (r.capacity() != lastCapacity) {
                copied += r.bytes() - chunk;
                QVERIFY(r.capacity() >= 2 * lastCapacity || r.capacity() == r.maxFrames() * 4);
                lastCapacity = r.capacity();
            }
        }
        const qint64 total = qint64(chunk) * chunks;
        QCOMPARE(r.bytes(), total);
        // Doubling from one second: a logarithmic number of growths, and the
        // copying is linear, less than twice the length recorded (growing by a
        // buffer at a time would copy hundreds of times that).
        QVERIFY2(r.growths() <= int(std::ceil(std::log2(double(total) / Recording::FirstBytes))) + 1,
                 qPrintable(QString::number(r.growths())));
        QVERIFY(copied < 2 * total);
        QVERIFY(r.capacity() < 2 * total + Recording::FirstBytes);
        QCOMPARE(QByteArray(r.data() + total - chunk, chunk), piece);
    }

    void capKeepsWholeFramesUpToTheLongestRecording()
    {
        Recording r(10); // 40 bytes at most
        QCOMPARE(r.maxFrames(), qint64(10));
        QCOMPARE(r.append(pattern(36).constData(), 36), qint64(36));
        QVERIFY(!r.atCap());
        QCOMPARE(r.append(pattern(8, 36).constData(), 8), qint64(4));
        QVERIFY(r.atCap());
        QCOMPARE(r.append(pattern(4).constData(), 4), qint64(0));
        QCOMPARE(r.frames(), qint64(10));
        QCOMPARE(QByteArray(r.data(), 40), pattern(40));
        QCOMPARE(r.capacity(), qint64(40)); // never more than the cap

        // Lengths are 64-bit: a cap past 2 GB is not wrapped (nothing is allocated yet).
        const Recording huge(qint64(3) << 30);
        QCOMPARE(huge.maxFrames(), qint64(3) << 30);
    }
};

QTEST_GUILESS_MAIN(RecordingTest)
#include "tst_recording.moc"
