// The stand-ins for the desktop services: twips, colours, fonts, random
// numbers, sound files and picture files; and the pieces every window is built
// from: the main-window frame, the picture control, the hover labels.
#include "platform/audio_out_player.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/main_window.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "platform/sound_file.h"
#include "platform/sndfile_functions.h"
#include "audio_probe.h"
#include "testkit.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

namespace {
// Everything a stream gives, read in pieces of an odd size that are no
// whole number of frames.
QByteArray piecesOf(soundfile::Stream& stream)
{
    QByteArray out;
    char piece[1001];
    for (qint64 n; (n = stream.read(piece, sizeof piece)) > 0;) {
        if (n % stream.frameBytes() != 0)
            return "a piece of part of a frame";
        out.append(piece, qsizetype(n));
    }
    return out;
}

QByteArray streamedFromFile(const QString& path)
{
    soundfile::Reading about;
    soundfile::Stream stream = soundfile::Stream::openFile(path, &about);
    if (about.fault != soundfile::Fault::None)
        return "cannot be opened";
    return piecesOf(stream);
}
} // namespace

// A function of a library that is not installed, reached the way the
// program reaches the sound libraries.
extern "C" int pw_absent_function(int);
namespace {
constinit LazyLibrary absentLibrary("libpindlewick-absent.so.0");
}
PW_FORWARD_TO(absentLibrary, int, pw_absent_function, (int v), (v))

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("menu width") << 14010 << 934;
        QTest::newRow("button") << 2535 << 169;
        QTest::newRow("half rounds up") << 7 << 0;
        QTest::newRow("eight twips") << 8 << 1;
        QTest::newRow("negative") << -45 << -3;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(tw::px(twips), pixels);
    }

    void halfToEven_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("half");
        QTest::newRow("even") << 10560 << 5280;
        QTest::newRow("exact half to even below") << 10575 << 5288; // 5287.5
        QTest::newRow("exact half to even above") << 10573 << 5286; // 5286.5
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("three") << 3 << 2;
    }
    void halfToEven()
    {
        QFETCH(int, twips);
        QFETCH(int, half);
        QCOMPARE(tw::halfToEven(twips), half);
    }

    void placedControlsKeepTheirTwips()
    {
        QWidget window;
        QWidget panel(&window);
        tw::place(&panel, 6945, 5130, 6960, 5145);
        QCOMPARE(tw::left(&panel), 6945);
        QCOMPARE(tw::top(&panel), 5130);
        QCOMPARE(panel.geometry(), QRect(463, 342, 464, 343));
        tw::setWidth(&panel, 6960 - 60);
        QCOMPARE(tw::width(&panel), 6900);
        QCOMPARE(tw::left(&panel), 6945);
    }

    void aPictureMovedAgainstItsPanelStaysOnTheSamePixels()
    {
        // A panel that moves down by 40 twips a step while its picture moves up
        // by 40: the picture must not wobble on screen from separate rounding.
        QWidget window;
        QWidget panel(&window);
        QWidget picture(&panel);
        tw::place(&panel, 0, 5145, 6960, 5145);
        tw::place(&picture, 0, 0, 6960, 5145);
        const int screenTop = picture.mapTo(&window, QPoint(0, 0)).y();
        for (int step = 1; step <= 116; ++step) {
            tw::setTop(&panel, 5145 + 40 * step);
            tw::setTop(&picture, -40 * step);
            QCOMPARE(picture.mapTo(&window, QPoint(0, 0)).y(), screenTop);
        }
    }

    void colours_data()
    {
        QTest::addColumn<QColor>("actual");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("bgr red") << bgr(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("bgr blue") << bgr(0x00FF0000) << QColor(0, 0, 255);
        QTest::newRow("bgr orange") << bgr(0x000080FF) << QColor(255, 128, 0);
        QTest::newRow("bgr teal") << bgr(0x00C0C000) << QColor(0, 192, 192);
        QTest::newRow("palette 9 light blue") << qbColor(9) << QColor(0, 0, 255);
        QTest::newRow("palette 12 light red") << qbColor(12) << QColor(255, 0, 0);
        QTest::newRow("palette 7 light grey") << qbColor(7) << QColor(192, 192, 192);
        QTest::newRow("palette 3 dark cyan") << qbColor(3) << QColor(0, 128, 128);
    }
    void colours()
    {
        QFETCH(QColor, actual);
        QFETCH(QColor, expected);
        QCOMPARE(actual, expected);
    }

    // Known ratios: the extremes, and a pair measured by hand (pure blue on white).
    void contrastRatios()
    {
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(QColor(0, 192, 192), QColor(0, 192, 192)), 1.0);
        QVERIFY(qAbs(contrastRatio(QColor(0, 0, 255), Qt::white) - 8.59) < 0.01);
    }

    // A greyed caption stays mid grey where that can be read, and else moves
    // away from its back only as far as it must.
    void greyedCaptions_data()
    {
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("midGrey");
        QTest::newRow("light blue key") << bgr(0x00FF8080) << false;
        QTest::newRow("teal button") << bgr(0x00C0C000) << false;
        QTest::newRow("light grey dialog") << bgr(0x00E0E0E0) << false;
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("navy") << bgr(0x00800000) << false;
    }
    void greyedCaptions()
    {
        QFETCH(QColor, back);
        QFETCH(bool, midGrey);
        const QColor grey = greyedText(back);
        QVERIFY(grey.red() == grey.green() && grey.green() == grey.blue());
        QVERIFY2(contrastRatio(grey, back) >= ReadableContrast, qPrintable(grey.name()));
        QCOMPARE(grey == QColor(128, 128, 128), midGrey);
        if (!midGrey) {
            // One step nearer mid grey would not be readable.
            const int nearer = grey.red() + (grey.red() < 128 ? 1 : -1);
            QVERIFY(contrastRatio(QColor(nearer, nearer, nearer), back) < ReadableContrast);
        }
    }

    // Large windows: the largest step of 0.05 at which a window and its
    // frame fit, never smaller than as laid out.
    void largeWindowsFitTheScreen_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("factor");
        const QSize menu = tw::size(MainWindow::Width, MainWindow::Height);
        QTest::newRow("1920 x 1080: the height decides") << QSize(1920, 1080) << 1.45;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 3.0;
        QTest::newRow("a tall screen: the width decides") << QSize(1200, 1920) << 1.25;
        QTest::newRow("smaller than the window") << QSize(800, 600) << 1.0;
        QTest::newRow("just the window and its frame") << menu + QSize(12, 44) << 1.0;
        QTest::newRow("twice the window and its frame") << menu * 2 + QSize(12, 44) << 2.0;
        QTest::newRow("no screen") << QSize() << 1.0;
    }
    void largeWindowsFitTheScreen()
    {
        QFETCH(QSize, area);
        QFETCH(double, factor);
        const QSize menu = tw::size(MainWindow::Width, MainWindow::Height);
        QCOMPARE(display::fitFactor(area, menu), factor);
    }

    void fontsByLayoutName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::newRow("comic") << "Comic Sans MS" << 15.75 << "Comic Neue" << 21;
        QTest::newRow("comic small") << "Comic Sans MS" << 14.25 << "Comic Neue" << 19;
        QTest::newRow("serif") << "Times New Roman" << 48.0 << "Liberation Serif" << 64;
        QTest::newRow("mono") << "Courier New" << 12.0 << "Liberation Mono" << 16;
        QTest::newRow("sans") << "MS Sans Serif" << 8.25 << "DejaVu Sans" << 11;
    }
    void fontsByLayoutName()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        const QFont f = fonts::font(name, points);
        QCOMPARE(f.family(), family);
        QCOMPARE(f.pixelSize(), pixels);
        // The stand-in must really be installed, or text falls back to something else.
        QCOMPARE(QFontInfo(f).family(), family);
    }

    void randomFollowsAnInjectedSequence()
    {
        Random::setSequence({0.0, 0.5, 0.999999});
        Random::Randomize(); // keeps the sequence
        QCOMPARE(Random::below(9), 0);
        QCOMPARE(Random::below(9), 4);
        QCOMPARE(Random::below(9), 8);
        Random::clearSequence();
        Random::Randomize();
        for (int i = 0; i < 1000; ++i) {
            const double r = Random::Rnd();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void soundFilesRoundTrip_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("decodedAs");
        QTest::newRow("8-bit") << 8 << int(soundfile::Sample::Int16);
        QTest::newRow("16-bit") << 16 << int(soundfile::Sample::Int16);
        QTest::newRow("float") << 32 << int(soundfile::Sample::Float);
    }
    void soundFilesRoundTrip()
    {
        QFETCH(int, bits);
        QFETCH(int, decodedAs);
        const soundfile::Reading r = soundfile::read(toneWav(100, 440, 22050, 2, bits));
        QCOMPARE(int(r.fault), int(soundfile::Fault::None));
        QCOMPARE(r.bits, bits);
        QCOMPARE(int(r.pcm.sample), decodedAs);
        QCOMPARE(r.pcm.sampleRate, 22050);
        QCOMPARE(r.pcm.channels, 2);
        QCOMPARE(r.pcm.frames(), 2205);
        QVERIFY2(std::abs(r.pcm.peak() - 0.3) < 0.01, qPrintable(QString::number(r.pcm.peak())));
        // What we write reads back sample for sample.
        QCOMPARE(soundfile::decode(soundfile::encode(r.pcm))->data, r.pcm.data);
    }

    // Every encoding a recorder writes decodes to the tone it holds.
    void soundFilesOfEveryWavEncoding_data()
    {
        QTest::addColumn<QStringList>("sox");
        QTest::addColumn<QString>("encoding");
        for (const WavEncoding& e : everyWavEncoding())
            QTest::newRow(e.name) << e.soxArgs << QString::fromUtf8(e.name);
    }
    void soundFilesOfEveryWavEncoding()
    {
        QFETCH(QStringList, sox);
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath("tone.wav");
        QString why;
        QVERIFY2(soxTone(path, sox, 500, 1000, 16000, &why), qPrintable(why));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const soundfile::Reading r = soundfile::read(f.readAll());
        QCOMPARE(int(r.fault), int(soundfile::Fault::None));
        QCOMPARE(r.encoding, encoding);
        // Played from the file a piece at a time, it is the same sound.
        QCOMPARE(streamedFromFile(path), r.pcm.data);
        QCOMPARE(r.pcm.sampleRate, 16000);
        QVERIFY2(std::abs(r.pcm.frames() - 8000) < 600, qPrintable(QString::number(r.pcm.frames())));
        QVERIFY2(std::abs(r.pcm.peak() - 0.5) < 0.03, qPrintable(QString::number(r.pcm.peak())));
        // 1 kHz: two zero crossings a millisecond.
        std::vector<double> v;
        for (qint64 i = 0; i < r.pcm.frames(); ++i) {
            if (r.pcm.sample == soundfile::Sample::Int16)
                v.push_back(reinterpret_cast<const qint16*>(r.pcm.data.constData())[i]);
            else
                v.push_back(reinterpret_cast<const float*>(r.pcm.data.constData())[i]);
        }
        int crossings = 0;
        for (std::size_t i = 1000; i < 7000; ++i)
            crossings += (v[i - 1] < 0) != (v[i] < 0);
        QVERIFY2(std::abs(crossings - 750) <= 3, qPrintable(QString::number(crossings)));
    }

    void soundFilesOddChunksAndUnfinishedLengths()
    {
        // 24-bit stereo with an extra chunk before the data and an odd-sized chunk.
        QByteArray file("RIFF\0\0\0\0WAVE", 12);
        auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); file.append(b, 2); };
        auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); file.append(b, 4); };
        file.append("fmt ", 4); put32(16); put16(1); put16(2); put32(8000); put32(8000 * 6); put16(6); put16(24);
        file.append("LIST", 4); put32(3); file.append("abc\0", 4);
        file.append("data", 4); put32(6);
        file.append("\x00\x00\x40\x00\x00\xC0", 6); // +0.5 and -0.5
        const auto wide = soundfile::decode(file);
        QVERIFY(wide);
        QCOMPARE(wide->sample, soundfile::Sample::Float);
        QCOMPARE(wide->channels, 2);
        QCOMPARE(wide->frames(), 1);
        const auto* f = reinterpret_cast<const float*>(wide->data.constData());
        QCOMPARE(f[0], 0.5f);
        QCOMPARE(f[1], -0.5f);

        // A recorder that stopped before writing its lengths: the samples run to the end.
        QByteArray unfinished = tinyWav(100);
        qToLittleEndian<quint32>(0, unfinished.data() + 4);
        qToLittleEndian<quint32>(0, unfinished.data() + 40);
        QCOMPARE(soundfile::decode(unfinished)->frames(), 2205);

        // A list of tags whose one entry claims 2^32 - 9 bytes: libsndfile alone
        // loops over it for minutes; the samples after it play at once.
        const QByteArray tone = tinyWav(10);
        QByteArray tagged = tone.left(12);
        tagged.append("LIST", 4);
        char b[4];
        qToLittleEndian<quint32>(12, b);
        tagged.append(b, 4);
        tagged.append("INFO\xff\xff\xff\xff\xf7\xff\xff\xff", 12);
        tagged.append(tone.mid(12));
        qToLittleEndian<quint32>(quint32(tagged.size() - 8), tagged.data() + 4);
        QElapsedTimer clock;
        clock.start();
        const auto fromTagged = soundfile::decode(tagged);
        QVERIFY(fromTagged);
        QCOMPARE(fromTagged->data, soundfile::decode(tone)->data);
        QVERIFY(clock.elapsed() < 1000);
    }

    // A sound read a piece at a time, from a file or from memory, is the
    // sound read whole, whatever the chunks around its samples.
    void soundsReadPieceByPiece_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("16-bit") << toneWav(300, 440, 22050, 1);
        QTest::newRow("8-bit stereo") << toneWav(300, 440, 11025, 2, 8);
        QTest::newRow("float stereo") << toneWav(300, 440, 48000, 2, 32);
        QByteArray unfinished = tinyWav(100);
        qToLittleEndian<quint32>(0, unfinished.data() + 4);
        qToLittleEndian<quint32>(0, unfinished.data() + 40);
        QTest::newRow("lengths never written") << unfinished;
        QByteArray tagged = tinyWav(100).left(36);
        tagged.append("LIST\x05\0\0\0INFOx\0", 14); // an odd chunk, padded, before the samples
        tagged.append(tinyWav(100).mid(36));
        qToLittleEndian<quint32>(quint32(tagged.size() - 8), tagged.data() + 4);
        QTest::newRow("a chunk before the samples") << tagged;
        QByteArray rifx = toneWav(200, 440, 8000, 1);
        rifx.replace(0, 4, "RIFX");
        for (int at : {4, 16, 24, 28, 40})
            qToBigEndian(qFromLittleEndian<quint32>(rifx.constData() + at), rifx.data() + at);
        for (int at : {20, 22, 32, 34})
            qToBigEndian(qFromLittleEndian<quint16>(rifx.constData() + at), rifx.data() + at);
        for (qsizetype i = 44; i + 1 < rifx.size(); i += 2)
            std::swap(rifx[i], rifx[i + 1]);
        QTest::newRow("big-endian") << rifx;
    }
    void soundsReadPieceByPiece()
    {
        QFETCH(QByteArray, file);
        const soundfile::Reading whole = soundfile::read(file);
        QCOMPARE(int(whole.fault), int(soundfile::Fault::None));
        QVERIFY(whole.pcm.frames() > 100);

        soundfile::Reading about;
        soundfile::Stream fromMemory = soundfile::Stream::openMemory(file, &about);
        QCOMPARE(int(about.fault), int(soundfile::Fault::None));
        QCOMPARE(about.pcm.sampleRate, whole.pcm.sampleRate);
        QCOMPARE(about.pcm.channels, whole.pcm.channels);
        QCOMPARE(about.pcm.sample, whole.pcm.sample);
        QVERIFY(about.pcm.data.isEmpty());
        QCOMPARE(fromMemory.frames(), whole.pcm.frames());
        QCOMPARE(piecesOf(fromMemory), whole.pcm.data);

        QTemporaryDir dir;
        QFile f(dir.filePath("sound.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        QCOMPARE(streamedFromFile(f.fileName()), whole.pcm.data);
        QCOMPARE(soundfile::readFile(f.fileName()).pcm.data, whole.pcm.data);
    }

    void soundFilesThatCannotBePlayed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("fault");
        QByteArray unknownEncoding = tinyWav(10);
        qToLittleEndian<quint16>(0x4242, unknownEncoding.data() + 20);
        QByteArray noSamples = tinyWav(10).left(44);
        qToLittleEndian<quint32>(0, noSamples.data() + 40);
        QTest::newRow("text") << QByteArray("not a wave file at all") << int(soundfile::Fault::NotWav);
        QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ") << int(soundfile::Fault::NotWav);
        QTest::newRow("unknown encoding") << unknownEncoding << int(soundfile::Fault::Unreadable);
        QTest::newRow("cut inside the header") << tinyWav(10).left(30) << int(soundfile::Fault::Unreadable);
        QTest::newRow("no samples") << noSamples << int(soundfile::Fault::NoSound);
        QByteArray noRate = tinyWav(10);
        qToLittleEndian<quint32>(0, noRate.data() + 24);
        QByteArray noChannels = tinyWav(10);
        qToLittleEndian<quint16>(0, noChannels.data() + 22);
        QTest::newRow("a rate of 0") << noRate << int(soundfile::Fault::NoFormat);
        QTest::newRow("no channels") << noChannels << int(soundfile::Fault::NoFormat);
        QTest::newRow("a minute and a second") << tinyWav(61000) << int(soundfile::Fault::TooLong);
    }

    // Sound is read within a bound: a minute plays, a wrong file of half an
    // hour or a gigabyte is refused from its header, without its samples
    // being read (before, the viewer froze for seconds and held gigabytes).
    void soundIsReadWithinBounds()
    {
        const QByteArray minute = tinyWav(60000);
        const soundfile::Reading r = soundfile::read(minute);
        QCOMPARE(int(r.fault), int(soundfile::Fault::None));
        QCOMPARE(r.pcm.frames(), 60 * 22050);

        QTemporaryDir dir;
        QFile f(dir.filePath("minute.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(minute);
        f.close();
        QCOMPARE(soundfile::readFile(f.fileName()).pcm.data, r.pcm.data);

        // A gigabyte of silence whose header says so: a hole in the file.
        QByteArray head = tinyWav(0).left(44);
        const qint64 bytes = qint64(1) << 30;
        qToLittleEndian<quint32>(quint32(36 + bytes), head.data() + 4);
        qToLittleEndian<quint32>(quint32(bytes), head.data() + 40);
        QFile huge(dir.filePath("huge.wav"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(head);
        QVERIFY(huge.resize(44 + bytes));
        huge.close();
        QElapsedTimer clock;
        clock.start();
        const soundfile::Reading refused = soundfile::readFile(huge.fileName());
        QCOMPARE(int(refused.fault), int(soundfile::Fault::TooLong));
        QCOMPARE(refused.pcm.sampleRate, 22050);
        // The player refuses it as quickly: silent, like a missing file.
        AudioOutPlayer player;
        player.play(huge.fileName());
        QVERIFY(!player.isPlaying());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

        QCOMPARE(int(soundfile::readFile(dir.filePath("none.wav")).fault), int(soundfile::Fault::CannotOpen));
        QCOMPARE(int(soundfile::readFile(dir.path()).fault), int(soundfile::Fault::CannotOpen));
    }
    void soundFilesThatCannotBePlayed()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, fault);
        const soundfile::Reading r = soundfile::read(file);
        QCOMPARE(int(r.fault), fault);
        QVERIFY(r.pcm.data.isEmpty());
        QVERIFY(!soundfile::decode(file));
    }

    void aFlacFileNamedWavIsNotWav()
    {
        QTemporaryDir dir;
        QString why;
        const QString path = dir.filePath("tone.flac");
        QVERIFY2(soxTone(path, {"-t", "flac"}, 100, 500, 16000, &why), qPrintable(why));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(int(soundfile::read(f.readAll()).fault), int(soundfile::Fault::NotWav));
    }

    void librariesAreOpenedWhenFirstCalled()
    {
        // Missing: its functions give nothing back, and nothing breaks.
        QCOMPARE(pw_absent_function(7), 0);
        QVERIFY(!absentLibrary.isLoaded());
        QVERIFY(!absentLibrary.load());
        // The sound-file library, opened by the first sound read.
        const QByteArray wav = soundfile::encode(soundfile::Pcm{8000, 1, soundfile::Sample::Int16, QByteArray(64, 1)});
        QCOMPARE(soundfile::read(wav).fault, soundfile::Fault::None);
        QVERIFY(sndfileLibrary().isLoaded());
    }

    void picturesAreRecognisedByTheirContent()
    {
        QTemporaryDir dir;
        QImage image(25, 18, QImage::Format_RGB32);
        image.fill(Qt::red);
        // A JPEG saved under a ".bmp" name still loads, as does a real BMP and a GIF.
        QVERIFY(image.save(dir.filePath("photo.bmp"), "JPG"));
        QVERIFY(image.save(dir.filePath("real.bmp"), "BMP"));
        QFile gif(dir.filePath("dot.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b"));
        gif.close();
        QCOMPARE(picture::load(dir.filePath("photo.bmp")).size(), QSize(25, 18));
        QCOMPARE(picture::load(dir.filePath("real.bmp")).pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(picture::load(dir.filePath("dot.gif")).size(), QSize(1, 1));

        QFile broken(dir.filePath("broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\xFF\xD8\xFF garbage");
        broken.close();
        QVERIFY(picture::load(dir.filePath("broken.jpg")).isNull());
        QVERIFY(picture::load(dir.filePath("missing.jpg")).isNull());
        QVERIFY(picture::load(QString()).isNull());
    }

    // Why a picture cannot be loaded: one over the decoder's limit is too
    // large, not damaged.
    void pictureFaults()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        QByteArray huge = pictureFile(8, 6, Qt::red);
        const qsizetype frame = huge.indexOf("\xFF\xC0");
        QVERIFY(frame > 0);
        qToBigEndian<quint16>(5800, huge.data() + frame + 5);
        qToBigEndian<quint16>(5800, huge.data() + frame + 7);
        write("huge.jpg", huge);
        write("broken.jpg", "\xFF\xD8\xFF garbage");
        write("fine.jpg", pictureFile(8, 6, Qt::red));

        const picture::Reading tooLarge = picture::read(dir.filePath("huge.jpg"));
        QCOMPARE(int(tooLarge.fault), int(picture::Fault::TooLarge));
        QCOMPARE(tooLarge.size, QSize(5800, 5800));
        QVERIFY(tooLarge.image.isNull());
        QCOMPARE(int(picture::read(dir.filePath("broken.jpg")).fault), int(picture::Fault::Damaged));
        QCOMPARE(int(picture::read(dir.filePath("none.jpg")).fault), int(picture::Fault::Missing));
        QCOMPARE(int(picture::read(dir.filePath("fine.jpg")).fault), int(picture::Fault::None));

        // The loaders' test of a picture finds the same faults, decoding less.
        write("cut.jpg", pictureFile(80, 60, Qt::red).chopped(40));
        write("text.jpg", "a picture? no");
        for (const char* name : {"huge.jpg", "broken.jpg", "none.jpg", "fine.jpg", "cut.jpg", "text.jpg"}) {
            const picture::Reading full = picture::read(dir.filePath(name));
            const picture::Reading tested = picture::readToTest(dir.filePath(name));
            QVERIFY2(tested.fault == full.fault, name);
            QVERIFY2(tested.image.isNull() == full.image.isNull(), name);
            QVERIFY2(tested.size == full.size, name);
        }
    }

    // A picture is the decoder's own, pixel for pixel, whether the file is
    // small enough to be read in one go or read as the decoder goes.
    void picturesAreReadAsTheDecoderReadsThem()
    {
        QTemporaryDir dir;
        for (const QSize size : {QSize(250, 180), QSize(900, 700)}) {
            QImage noise(size, QImage::Format_RGB32);
            quint32 seed = 12345;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    noise.setPixel(x, y, seed >> 8);
                }
            const QString path = dir.filePath(QStringLiteral("noise%1.jpg").arg(size.width()));
            QVERIFY(noise.save(path, "JPG", 95));
            QImageReader direct(path);
            direct.setAutoTransform(false);
            const QImage expected = direct.read();
            QVERIFY(!expected.isNull());
            QCOMPARE(picture::read(path).image, expected);
            QImageReader scaled(path); // a large photo shrunk while read, to twice the box
            if (size.width() > 500)
                scaled.setScaledSize(size.scaled(QSize(500, 360), Qt::KeepAspectRatio));
            QCOMPARE(picture::readFitted(path, QSize(250, 180)).image, picture::fitted(scaled.read(), QSize(250, 180)));
        }
        QVERIFY2(QFileInfo(dir.filePath("noise900.jpg")).size() > 256 << 10, "the large picture is read as the decoder goes");
    }

    // Fitted into the games' box whole and in its own colours, whatever the
    // decoder: a tall picture of each kind, green in the middle on white.
    void aPictureFittedKeepsItsColours_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pixels");
        QTest::newRow("JPEG") << "JPEG" << int(QImage::Format_RGB32);
        QTest::newRow("PNG of two colours") << "PNG" << int(QImage::Format_Mono);
        QTest::newRow("PNG with a palette") << "PNG" << int(QImage::Format_Indexed8);
        QTest::newRow("GIF") << "GIF" << int(QImage::Format_Indexed8);
        QTest::newRow("BMP of two colours") << "BMP" << int(QImage::Format_Mono);
    }
    void aPictureFittedKeepsItsColours()
    {
        QFETCH(QString, format);
        QFETCH(int, pixels);
        QImage image(600, 1600, QImage::Format(pixels));
        const QRgb green = qRgb(0, 128, 0);
        if (image.format() == QImage::Format_RGB32) {
            image.fill(Qt::white);
        } else {
            image.setColorTable({qRgb(255, 255, 255), green});
            image.fill(0);
        }
        for (int y = 200; y < 1400; ++y)
            for (int x = 200; x < 400; ++x)
                image.format() == QImage::Format_RGB32 ? image.setPixel(x, y, green) : image.setPixel(x, y, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath("tall." + format.toLower());
        if (format == "GIF") { // Qt reads GIF but cannot write it
            QVERIFY(image.save(path + ".png", "PNG"));
            if (QProcess::execute("convert", {path + ".png", path}) != 0)
                QSKIP("no convert to write a GIF");
        } else {
            QVERIFY(image.save(path, qPrintable(format)));
        }
        const picture::Reading r = picture::readFitted(path, QSize(250, 180));
        QCOMPARE(r.image.size(), QSize(250, 180));
        const QColor middle = r.image.pixelColor(125, 90), side = r.image.pixelColor(5, 90);
        QVERIFY2(middle.green() > 100 && middle.red() < 40 && middle.blue() < 40, qPrintable(middle.name()));
        QVERIFY2(side.lightness() > 240, qPrintable(side.name()));
    }

    void aJpegCutShortIsToldApart()
    {
        QImage image(250, 180, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        QByteArray whole;
        QBuffer buffer(&whole);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&buffer, "JPG", 90));
        QVERIFY(!picture::cutShort(whole));
        QVERIFY(picture::cutShort(whole.left(whole.size() / 2)));
        QVERIFY(picture::cutShort(whole.chopped(2))); // only the end marker missing
        QVERIFY(!picture::cutShort(whole + "trailing data some cameras add"));
        QVERIFY(!picture::cutShort(pictureFile(8, 6, Qt::red, "BMP")));
    }

    // A picture box keeps only what it can show of a huge picture (a photo
    // is over 100 MB decoded, held for as long as the window lives), and an
    // ordinary picture exactly as it is.
    void pictureBoxesKeepOnlyWhatTheyShow()
    {
        QWidget frame;
        frame.resize(252, 182);
        PictureBox centred(&frame);
        centred.setFit(PictureBox::Fit::Centred);
        PictureBox stretched(&frame);
        stretched.setFit(PictureBox::Fit::Stretched);
        stretched.resize(100, 80);

        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        photo.setPixelColor(10, 10, Qt::red);
        centred.setPicture(photo);
        QCOMPARE(centred.picture().size(), QSize(252, 182));
        QCOMPARE(centred.picture().pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(centred.size(), QSize(252, 182)); // shows as before: the corner that fits
        stretched.setPicture(photo);
        QCOMPARE(stretched.picture().size(), QSize(200, 160));

        QImage ordinary(250, 180, QImage::Format_RGB32);
        ordinary.fill(Qt::green);
        centred.setPicture(ordinary);
        stretched.setPicture(ordinary);
        QCOMPARE(centred.picture().cacheKey(), ordinary.cacheKey());
        QCOMPARE(stretched.picture().cacheKey(), ordinary.cacheKey());
    }

    // A compact picture takes a quarter less memory, converted where it lies,
    // and a picture box shows it pixel for pixel as it showed the original,
    // as it is, stretched, and a part of it moved as the title's quarters move.
    void aCompactPictureShowsTheSamePixels()
    {
        QImage noise(301, 203, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                noise.setPixel(x, y, seed >> 8);
            }
        // Converted where it lies; the shrunk buffer may still move (a
        // checking allocator moves every one), so only its size is checked.
        QImage compact = picture::compact(noise.copy());
        QVERIFY(compact.sizeInBytes() <= noise.sizeInBytes() * 3 / 4 + noise.height() * 4);
        QCOMPARE(compact.convertToFormat(QImage::Format_RGB32), noise);

        for (const PictureBox::Fit fit : {PictureBox::Fit::AsIs, PictureBox::Fit::Stretched}) {
            QWidget frame;
            frame.resize(400, 300);
            PictureBox original(&frame), smaller(&frame);
            for (PictureBox* box : {&original, &smaller}) {
                box->setFit(fit);
                box->setGeometry(0, 0, 250, 170);
            }
            original.setPicture(noise);
            smaller.setPicture(compact);
            QCOMPARE(smaller.grab().toImage(), original.grab().toImage());
            original.setPicture(noise.copy(40, 30, 200, 150));
            smaller.setPicture(compact.copy(40, 30, 200, 150));
            original.move(-13, -7);
            smaller.move(-13, -7);
            QCOMPARE(smaller.grab().toImage(), original.grab().toImage());
        }
        QVERIFY(picture::compact(QImage()).isNull());
        QImage clear(4, 4, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QCOMPARE(picture::compact(clear).format(), QImage::Format_ARGB32); // transparency stays
    }

    // The panel stays centred, halves to the even neighbour; the close box
    // ends the program and the window stays.
    void theMainWindowFrame()
    {
        TestWorld world;
        MainWindow w({"Test", "Caption", Qt::yellow, 13935, 10305});
        QCOMPARE(w.windowTitle(), QStringLiteral("Caption"));
        QCOMPARE(w.Background->parentWidget(), &w);
        w.show();
        w.resize(tw::px(16020), tw::px(12000));
        QCOMPARE(tw::left(w.Background), 8010 - 7050);
        QCOMPARE(tw::top(w.Background), 6000 - 5280);
        QVERIFY(!w.close());
        QCOMPARE(world.ends, 1);
        QVERIFY(w.isVisible());
    }

    void pictureFits_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("twips"); // where the box ends up in its 3780 x 2730 frame
        const int centred = int(PictureBox::Fit::Centred), asIs = int(PictureBox::Fit::AsIs);
        QTest::newRow("centred, smaller") << centred << QSize(100, 80) << QRect(1140, 765, 1500, 1200);
        QTest::newRow("centred, wider than the frame") << centred << QSize(300, 80) << QRect(0, 765, 4500, 1200);
        QTest::newRow("centred, none") << centred << QSize() << QRect(1890, 1365, 0, 0);
        QTest::newRow("as is keeps its place") << asIs << QSize(100, 80) << QRect(300, 300, 600, 600);
    }
    void pictureFits()
    {
        QFETCH(int, fit);
        QFETCH(QSize, picture);
        QFETCH(QRect, twips);
        QWidget frame;
        tw::place(&frame, 0, 0, 3780, 2730);
        PictureBox box(&frame);
        tw::place(&box, 300, 300, 600, 600);
        box.setFit(PictureBox::Fit(fit));
        QImage image;
        if (picture.isValid()) {
            image = QImage(picture, QImage::Format_RGB32);
            image.fill(Qt::blue);
        }
        box.setPicture(image);
        QCOMPARE(tw::geometry(&box), twips);
    }

    void aStretchedPictureFillsItsBoxWithinItsBorder()
    {
        PictureBox box(nullptr, Qt::white);
        box.resize(60, 40);
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        box.setFit(PictureBox::Fit::Stretched);
        box.setBorder(true);
        box.setPicture(image);
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.pixelColor(30, 20), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(58, 38), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(59, 39), QColor(Qt::black));
    }

    // An outline of five pixels inside its edge, hollow: the picture under
    // it shows through, and a click on it reaches the picture.
    void aShapeOutlinesAndLetsClicksThrough()
    {
        QWidget panel;
        panel.resize(100, 80);
        auto* picture = new PictureBox(&panel, Qt::green);
        picture->setGeometry(0, 0, 100, 80);
        auto* shape = new Shape(picture);
        shape->setGeometry(10, 10, 60, 40);
        shape->setBorderWidth(5);
        shape->setBorderColor(Qt::blue);
        QSignalSpy clicks(picture, &PictureBox::clicked);

        const QImage shown = panel.grab().toImage();
        for (QPoint edge : {QPoint(10, 10), QPoint(14, 30), QPoint(69, 49), QPoint(40, 45)})
            QCOMPARE(shown.pixelColor(edge), QColor(Qt::blue));
        for (QPoint open : {QPoint(15, 15), QPoint(40, 30), QPoint(64, 44), QPoint(9, 9), QPoint(70, 50)})
            QCOMPARE(shown.pixelColor(open), QColor(Qt::green));

        QCOMPARE(panel.childAt(12, 12), picture);
        QCOMPARE(picture->childAt(12, 12), nullptr);

        // Filled, it is a band of one colour.
        shape->setFillColor(Qt::red);
        QCOMPARE(panel.grab().toImage().pixelColor(40, 30), QColor(Qt::red));
    }

    // White, a single border, centred plain text; a click inside emits
    // clicked, one that ends outside (the pointer dragged away) does not.
    void aWordLabelIsAWhiteClickableBoxOfPlainText()
    {
        QWidget panel;
        panel.resize(200, 60);
        auto* word = new WordLabel(&panel, fonts::comic(14));
        word->setGeometry(10, 10, 150, 33);
        word->setText(QStringLiteral("<u>Zoe"));
        QCOMPARE(word->textFormat(), Qt::PlainText);
        QCOMPARE(word->alignment(), Qt::AlignCenter);
        QCOMPARE(word->frameShape(), QFrame::Box);
        const QImage shown = word->grab().toImage();
        QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(0, 16), QColor(Qt::black));

        QSignalSpy clicks(word, &WordLabel::clicked);
        QTest::mouseClick(word, Qt::LeftButton, Qt::NoModifier, QPoint(75, 16));
        QCOMPARE(clicks.size(), 1);
        QTest::mouseClick(word, Qt::RightButton, Qt::NoModifier, QPoint(75, 16));
        QTest::mousePress(word, Qt::LeftButton, Qt::NoModifier, QPoint(75, 16));
        QTest::mouseRelease(word, Qt::LeftButton, Qt::NoModifier, QPoint(190, 16));
        QCOMPARE(clicks.size(), 1);
    }

    // A double click is one click, on the boxes that act on the press and on
    // those that act on the release alike; the next double click is another.
    void aDoubleClickIsOneClick_data()
    {
        QTest::addColumn<bool>("wordLabel");
        QTest::newRow("picture box") << false;
        QTest::newRow("word label") << true;
    }
    void aDoubleClickIsOneClick()
    {
        QFETCH(bool, wordLabel);
        QWidget panel;
        panel.resize(200, 60);
        QWidget* box = wordLabel ? static_cast<QWidget*>(new WordLabel(&panel, fonts::comic(14)))
                                 : static_cast<QWidget*>(new PictureBox(&panel, Qt::white));
        box->setGeometry(10, 10, 150, 33);
        std::unique_ptr<QSignalSpy> clicks = wordLabel
            ? std::make_unique<QSignalSpy>(static_cast<WordLabel*>(box), &WordLabel::clicked)
            : std::make_unique<QSignalSpy>(static_cast<PictureBox*>(box), &PictureBox::clicked);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        doubleClick(box);
        QCOMPARE(clicks->size(), 1);
        doubleClick(box);
        QCOMPARE(clicks->size(), 2);
    }

    // A caption in its own colour while enabled; greyed when disabled, in the
    // grey it reports (the one that can be read on its back colour).
    void aButtonCaptionInItsForeColour()
    {
        ColourButton button(nullptr, Qt::white);
        button.resize(40, 40);
        button.setFont(fonts::font("DejaVu Sans", 20, true));
        button.setText(QStringLiteral("\u25A0"));
        auto count = [&](const QColor& colour) {
            const QImage shown = button.grab().toImage();
            int n = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    n += shown.pixelColor(x, y) == colour;
            return n;
        };
        QCOMPARE(button.foreColor(), QColor(Qt::black));
        QVERIFY(count(Qt::black) > 50);
        button.setForeColor(Qt::red);
        QVERIFY(count(Qt::red) > 50);
        button.setEnabled(false);
        QCOMPARE(count(Qt::red), 0);
        QCOMPARE(button.textColor(), greyedText(Qt::white));
        QVERIFY(count(button.textColor()) > 50);
    }

    // A label shows the delay after it was armed, where the window's rule
    // puts it; arming again restarts the delay; hiding stops it.
    void hoverLabels()
    {
        TestWorld world;
        QWidget panel;
        auto* one = new PictureBox(&panel);
        auto* two = new PictureBox(&panel);
        one->hide();
        two->hide();
        HoverLabels hover(&panel);
        hover.add(1, one);
        hover.add(2, two);
        QCOMPARE(hover.label(3), nullptr);
        hover.place = [&](int index) { return QPoint(100 * index + hover.HoverX, hover.HoverY); };
        panel.show();

        hover.arm(2, QPoint(30, 45));
        VirtualClock::advance(600);
        hover.arm(2, QPoint(15, 60)); // the pointer moved on: the delay starts again
        VirtualClock::advance(699);
        QVERIFY(!hover.isShowing(2));
        VirtualClock::advance(1);
        QVERIFY(hover.isShowing(2) && !hover.isShowing(1));
        QCOMPARE(QPoint(tw::left(two), tw::top(two)), QPoint(215, 60));
        QCOMPARE(hover.HoverLabelIndex, 2);

        hover.arm(1);
        hover.hideAll(true); // put away, the delay goes on
        QVERIFY(!hover.isShowing(2));
        VirtualClock::advance(700);
        QVERIFY(hover.isShowing(1));
        hover.arm(2);
        hover.hideAll();
        VirtualClock::advance(2000);
        QVERIFY(!hover.isShowing(1) && !hover.isShowing(2));
        QCOMPARE(VirtualClock::running(), 0);

        // A label drawn on its first showing, once.
        auto* drawnLate = new PictureBox(&panel);
        drawnLate->hide();
        int drawn = 0;
        QImage red(8, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        hover.add(3, drawnLate, [&] {
            ++drawn;
            return red;
        });
        QVERIFY(drawnLate->picture().isNull());
        for (int showing = 0; showing < 2; ++showing) {
            hover.arm(3);
            VirtualClock::advance(700);
            QVERIFY(hover.isShowing(3));
            QCOMPARE(drawnLate->picture(), red);
            hover.hideAll();
        }
        QCOMPARE(drawn, 1);
    }

    // A line between two points given in twips, as wide as asked; the
    // largest circle in a box, its outline inside it; clicks go through both.
    void linesAndCircles()
    {
        QWidget panel;
        panel.resize(160, 100);
        auto* back = new PictureBox(&panel, Qt::white);
        back->setGeometry(0, 0, 160, 100);
        // 15 twips to the pixel: (10, 20) to (110, 20), 8 pixels wide.
        auto* wide = new Line(back, QPoint(150, 300), QPoint(1650, 300), 8, Qt::black);
        // (20, 40) to (50, 70), one pixel.
        new Line(back, QPoint(300, 600), QPoint(750, 1050), 1, Qt::blue);
        // A box of 60 x 40 at (80, 30): a circle 40 across, centred at (110, 50).
        auto* circle = new Shape(back, Shape::Kind::Circle);
        circle->setBorderWidth(3);
        circle->setBorderColor(Qt::red);
        tw::place(circle, 1200, 450, 900, 600);
        QCOMPARE(wide->from(), QPoint(150, 300));
        QCOMPARE(wide->lineWidth(), 8);

        const QImage shown = panel.grab().toImage();
        for (QPoint on : {QPoint(60, 18), QPoint(60, 23), QPoint(10, 20), QPoint(110, 20)})
            QCOMPARE(shown.pixelColor(on), QColor(Qt::black));
        for (QPoint off : {QPoint(60, 13), QPoint(60, 27), QPoint(4, 20), QPoint(116, 20)})
            QCOMPARE(shown.pixelColor(off), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(35, 55), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(35, 50), QColor(Qt::white));
        for (QPoint on : {QPoint(110, 31), QPoint(110, 68), QPoint(91, 50), QPoint(128, 50)})
            QVERIFY2(shown.pixelColor(on).red() > 200 && shown.pixelColor(on).green() < 60,
                     qPrintable(QStringLiteral("%1, %2").arg(on.x()).arg(on.y())));
        for (QPoint off : {QPoint(110, 50), QPoint(82, 32), QPoint(137, 50)})
            QCOMPARE(shown.pixelColor(off), QColor(Qt::white));

        QCOMPARE(panel.childAt(60, 20), back);
        QCOMPARE(panel.childAt(110, 31), back);
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
