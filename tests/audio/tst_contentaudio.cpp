// The generated sounds: valid 16-bit WAV files of the right length and
// loudness, silent only where silence is the point.
#include "content/audio/audio.h"
#include "content/audio/speech.h"
#include "content/audio/wav.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

using audio::Samples;
using audio::Wav;

namespace {

// The effect names writeEffect knows. Music.wav is not among them: writeMusic makes it, and
// unknownEffectFails checks that writeEffect refuses it.
const QStringList kEffects = {"dingdong.wav", "error.wav",    "success.wav", "laugh.wav",
                              "uhu.wav",      "complete.wav", "click.wav",
                              "beep.wav"};

// Length is the sample count over the rate. For example, 4410 samples at 22050 Hz give 0.2 s.
double seconds(const Wav& w) { return double(w.samples.size()) / w.rate; }

// Largest absolute sample in [from, min(to, size)). The defaults cover the whole buffer, and an
// empty range gives 0.
float peak(const Samples& s, size_t from = 0, size_t to = SIZE_MAX)
{
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

// Amplitude to dBFS. The floor of 1e-12 turns exact silence into -240 dB instead of minus
// infinity.
double db(double x) { return 20.0 * std::log10(std::max(x, 1e-12)); }

// RMS of the sounding part: 20 ms windows within 30 dB of the loudest.
double activeRmsDb(const Samples& s, int rate)
{
    // Window of rate/50 samples, i.e. 20 ms (441 samples at 22050 Hz). A trailing part shorter
    // than a window is ignored.
    const size_t win = size_t(rate / 50);
    std::vector<double> e;
    for (size_t i = 0; i + win <= s.size(); i += win) {
        double sum = 0;
        for (size_t j = i; j < i + win; ++j)
            sum += double(s[j]) * s[j];
        e.push_back(sum / double(win));
    }
    // Shorter than one window: fall back to the peak level.
    if (e.empty())
        return db(peak(s));
    const double top = *std::max_element(e.begin(), e.end());
    double sum = 0;
    int n = 0;
    for (double v : e)
        if (v >= top * 1e-3) {
            sum += v;
            ++n;
        }
    // These are mean squares, so 10·log10. The 1e-24 floor matches db's -240 dB.
    return 10.0 * std::log10(std::max(sum / n, 1e-24));
}

// Seconds before the first and after the last sample louder than -40 dBFS.
std::pair<double, double> silentEnds(const Wav& w)
{
    // 0.01 is 20·log10(0.01) = -40 dBFS.
    const float level = 0.01f;
    size_t first = 0, last = w.samples.size();
    while (first < w.samples.size() && std::abs(w.samples[first]) < level)
        ++first;
    // last never passes first, so a file with nothing above the level reports all of its length as
    // leading silence and zero as trailing.
    while (last > first && std::abs(w.samples[last - 1]) < level)
        --last;
    return {double(first) / w.rate, double(w.samples.size() - last) / w.rate};
}

// Reads the file and insists on exactly what the players expect.
Wav loadPcm16(const QString& path)
{
    // Any failure returns a default Wav with no samples. Callers check samples.empty(), or get 0
    // from seconds().
    Wav w;
    if (!audio::readWav(path, w))
        return {};
    // Only mono 16-bit at 22050 or 44100 Hz is accepted; anything else counts as unreadable here.
    if (w.bits != 16 || w.channels != 1 || (w.rate != 22050 && w.rate != 44100))
        return {};
    return w;
}

// Builds a 44-byte mono 22050 Hz header. It has the 16-byte RIFF/WAVE/"fmt " lead with the RIFF
// size left at zero, a 16-byte PCM fmt body, then "data" with the size given.
QByteArray header(quint32 dataSize, quint16 bits)
{
    QByteArray b("RIFF\0\0\0\0WAVEfmt ", 16);
    auto u32 = [&](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    // Fields in order: fmt length, PCM, channels, rate, byte rate, block align, bits. For 16 bits
    // the byte rate is 44100 and the block align 2.
    u32(16); u16(1); u16(1); u32(22050); u32(22050 * bits / 8); u16(bits / 8); u16(bits);
    b.append("data", 4);
    u32(dataSize);
    return b;
}

// Spectral centroid (Hz, above 1 kHz) of the first hiss in a word: the frames
// where most of the energy lies above 2.5 kHz, as in s or sh. An s is centred
// far higher than an sh; a voice whose s sits low is heard saying sh.
double fricationCentroid(const Wav& w)
{
    // At 22050 Hz, n = 441 and hop = 220. A plain DFT over the first n/2 bins (up to Nyquist) is
    // computed per frame; it is slow but needs no FFT library.
    const int n = w.rate / 50, hop = n / 2; // 20 ms frames, 10 ms apart
    std::vector<std::vector<double>> frames;
    std::vector<double> energy;
    for (size_t start = 0; start + size_t(n) <= w.samples.size(); start += size_t(hop)) {
        std::vector<double> power(size_t(n / 2), 0.0);
        for (int b = 0; b < n / 2; ++b) {
            double re = 0, im = 0;
            for (int i = 0; i < n; ++i) {
                // Hann window, so a frame's edges do not smear energy across bins.
                const double win = 0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1));
                const double x = w.samples[start + size_t(i)] * win;
                re += x * std::cos(2 * M_PI * b * i / n);
                im -= x * std::sin(2 * M_PI * b * i / n);
            }
            power[size_t(b)] = re * re + im * im;
        }
        energy.push_back(std::accumulate(power.begin(), power.end(), 0.0));
        frames.push_back(std::move(power));
    }
    // Sound shorter than one frame gives 0, which americanSIsNotSh treats as no hiss found.
    if (frames.empty())
        return 0;
    const double top = *std::max_element(energy.begin(), energy.end());
    // Bin spacing: 22050 / 441 = 50 Hz, so bins above 2.5 kHz start at bin 51.
    const double binHz = double(w.rate) / n;
    std::vector<double> sum(size_t(n / 2), 0.0);
    bool inHiss = false;
    for (size_t f = 0; f < frames.size(); ++f) {
        double high = 0;
        for (size_t b = 0; b < frames[f].size(); ++b)
            if (b * binHz > 2500)
                high += frames[f][b];
        // A frame counts as hiss when it is within 30 dB of the loudest frame and over 70% of its
        // energy lies above 2.5 kHz. Summing stops at the first non-hiss frame after a hiss, so in
        // "socks" only the first s is measured.
        if (energy[f] > top * 1e-3 && high > 0.7 * energy[f]) {
            inHiss = true;
            for (size_t b = 0; b < sum.size(); ++b)
                sum[b] += frames[f][b];
        } else if (inHiss) {
            break;
        }
    }
    double weighted = 0, total = 0;
    for (size_t b = 0; b < sum.size(); ++b)
        if (b * binHz > 1000) {
            weighted += sum[b] * b * binHz;
            total += sum[b];
        }
    return total > 0 ? weighted / total : 0;
}

} // namespace

// Each test writes its files into one temporary folder that lives as long as the test object.
// Names differ per test or are rewritten before each read.
class TestContentAudio : public QObject {
    Q_OBJECT

private slots:
    void blankIsShortSilence();
    void musicIsAShortEnoughCleanLoop();
    void effectIsShortAudibleAndUnclipped_data();
    void effectIsShortAudibleAndUnclipped();
    void effectsShareOneLoudness();
    void unknownEffectFails_data();
    void unknownEffectFails();
    void parallelEffectsMatchSequentialOnes();
    void readsStreamedWav_data();
    void readsStreamedWav();
    void trimKeepsTheSoundAndDropsTheSilence();
    void resamplingKeepsPitchAndLength();
    void plainAsciiDropsAccents_data();
    void plainAsciiDropsAccents();
    void speaksTrimmedWords_data();
    void speaksTrimmedWords();
    void speaksInParallel();
    void refusesTextWithNothingToSay_data();
    void refusesTextWithNothingToSay();
    void americanSIsNotSh_data();
    void americanSIsNotSh();

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

// The blank must read back as valid PCM16, be no longer than 0.2 s, and hold only exact zeros.
void TestContentAudio::blankIsShortSilence()
{
    QVERIFY(audio::writeBlank(path("Blank.wav")));
    const Wav w = loadPcm16(path("Blank.wav"));
    QVERIFY(!w.samples.empty());
    QVERIFY(seconds(w) <= 0.2);
    QCOMPARE(peak(w.samples), 0.0f);
}

void TestContentAudio::musicIsAShortEnoughCleanLoop()
{
    QVERIFY(audio::writeMusic(path("Music.wav")));
    const Wav w = loadPcm16(path("Music.wav"));
    QVERIFY(!w.samples.empty());
    // The menu restarts it every 46.1 s: it must end before that.
    QVERIFY2(seconds(w) > 25.0 && seconds(w) < 46.1, qPrintable(QString::number(seconds(w))));
    QVERIFY2(peak(w.samples) < 0.95f, "clipped or too hot");
    const double rms = activeRmsDb(w.samples, w.rate);
    // Active RMS between -26 and -12 dB: loud enough to hear under the games, quiet enough to
    // leave headroom.
    QVERIFY2(rms > -26.0 && rms < -12.0, qPrintable(QString::number(rms)));
    // It keeps playing throughout: no second of it is silent ...
    for (size_t i = 0; i + size_t(w.rate) < w.samples.size() - size_t(w.rate); i += size_t(w.rate))
        QVERIFY2(peak(w.samples, i, i + size_t(w.rate)) > 0.05f, qPrintable(QString("silent at %1 s").arg(i / w.rate)));
    // ... and it ends in silence, not with a cut-off note.
    QVERIFY(peak(w.samples, w.samples.size() - size_t(w.rate / 100)) < 0.01f);
}

// One row per effect name, labelled with the name.
void TestContentAudio::effectIsShortAudibleAndUnclipped_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& n : kEffects)
        QTest::newRow(qPrintable(n)) << n;
}

void TestContentAudio::effectIsShortAudibleAndUnclipped()
{
    QFETCH(QString, name);
    QVERIFY(audio::writeEffect(name, path(name)));
    const Wav w = loadPcm16(path(name));
    QVERIFY(!w.samples.empty());
    // Between 30 ms and 2 s: long enough to hear, short enough not to overlap the next click.
    QVERIFY2(seconds(w) >= 0.03 && seconds(w) <= 2.0, qPrintable(QString::number(seconds(w))));
    QVERIFY2(peak(w.samples) < 0.95f, "clipped or too hot");
    // The active part must average above -30 dBFS.
    QVERIFY2(activeRmsDb(w.samples, w.rate) > -30.0, "too quiet");
    // Starts at once: an effect answers a click.
    QVERIFY(silentEnds(w).first < 0.02);
}

void TestContentAudio::effectsShareOneLoudness()
{
    // The tonal effects within a few dB of each other (the click is a tap).
    std::vector<double> levels;
    for (const QString& n : kEffects) {
        if (n == "click.wav")
            continue;
        QVERIFY(audio::writeEffect(n, path(n)));
        levels.push_back(activeRmsDb(loadPcm16(path(n)).samples, 22050));
    }
    // The spread between the quietest and the loudest tonal effect must stay under 4 dB.
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    QVERIFY2(*hi - *lo < 4.0, qPrintable(QString("%1 .. %2 dB").arg(*lo).arg(*hi)));
}

// Names writeEffect must refuse. Matching is exact in case and extension, a path around a known
// name does not count, and Music.wav is not an effect.
void TestContentAudio::unknownEffectFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("music") << "Music.wav";
    QTest::newRow("other case") << "DingDong.wav";
    QTest::newRow("no extension") << "dingdong";
    QTest::newRow("path") << "../dingdong.wav";
}

void TestContentAudio::unknownEffectFails()
{
    QFETCH(QString, name);
    const QString out = path("unknown.wav");
    // A refused name must also leave no file behind, not even an empty one.
    QVERIFY(!audio::writeEffect(name, out));
    QVERIFY(!QFile::exists(out));
}

// The sequential files serve as the reference. Then two rounds of every effect plus the music run
// together on up to four threads, and each result must match its reference byte for byte.
void TestContentAudio::parallelEffectsMatchSequentialOnes()
{
    // The generator calls us from many threads at once; shared state would
    // show as a difference from the one-at-a-time result.
    for (const QString& n : kEffects)
        QVERIFY(audio::writeEffect(n, path("seq_" + n)));
    QVERIFY(audio::writeMusic(path("seq_Music.wav")));
    std::atomic<int> failures = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int round = 0; round < 2; ++round)
        for (const QString& n : kEffects)
            pool.start([&, n, round] {
                if (!audio::writeEffect(n, path(QString("par%1_").arg(round) + n)))
                    ++failures;
            });
    pool.start([&] {
        if (!audio::writeMusic(path("par_Music.wav")))
            ++failures;
    });
    pool.waitForDone();
    QCOMPARE(failures.load(), 0);
    // An unreadable file reads as an empty array.
    auto bytes = [&](const QString& f) {
        QFile file(path(f));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString& n : kEffects)
        for (int round = 0; round < 2; ++round)
            QVERIFY2(bytes(QString("par%1_").arg(round) + n) == bytes("seq_" + n), qPrintable(n));
    QVERIFY(bytes("par_Music.wav") == bytes("seq_Music.wav"));
}

void TestContentAudio::readsStreamedWav_data()
{
    // A synthesizer writing to a pipe cannot know the data size in advance.
    QTest::addColumn<quint32>("declared");
    QTest::addColumn<quint16>("bits");
    // Four samples always follow. The declared sizes 0xFFFFFFFF and 0 disagree with them, so the
    // parser must read to the end of the buffer instead. 8 bytes is exact for four 16-bit samples,
    // and 4 bytes for four 8-bit ones.
    QTest::newRow("unknown size") << 0xFFFFFFFFu << quint16(16);
    QTest::newRow("zero size") << 0u << quint16(16);
    QTest::newRow("exact size") << 8u << quint16(16);
    QTest::newRow("8-bit") << 4u << quint16(8);
}

void TestContentAudio::readsStreamedWav()
{
    QFETCH(quint32, declared);
    QFETCH(quint16, bits);
    QByteArray b = header(declared, bits);
    if (bits == 16) {
        // 16384/32768 = 0.5 and -16384/32768 = -0.5, which the checks below expect within 0.01.
        for (qint16 v : {qint16(0), qint16(16384), qint16(-16384), qint16(32767)}) {
            char c[2];
            qToLittleEndian(v, c);
            b.append(c, 2);
        }
    } else {
        b.append(QByteArray::fromHex("80c0407f"));
    }
    Wav w;
    QVERIFY(audio::parseWav(b, w));
    QCOMPARE(w.rate, 22050);
    QCOMPARE(int(w.samples.size()), 4);
    QCOMPARE(w.samples[0], 0.0f);
    QVERIFY(std::abs(w.samples[1] - 0.5f) < 0.01f);
    QVERIFY(std::abs(w.samples[2] + 0.5f) < 0.01f);

    // 20 bytes end right after the fmt chunk's length field, before its body. The "RIFX" form is
    // refused too.
    QVERIFY(!audio::parseWav(b.left(20), w));
    QVERIFY(!audio::parseWav(QByteArray("RIFX") + b.mid(4), w));
}

// Layout: 1 s silence, 0.5 s tone, 1.5 s silence, plus 1e-5 (-100 dB) on every seventh sample.
// Trimming must keep 0.5 to 0.6 s and the tone's peak, and an all-silent buffer must report
// failure.
void TestContentAudio::trimKeepsTheSoundAndDropsTheSilence()
{
    const int rate = 22050;
    Samples s(size_t(rate), 0.0f); // a second of silence ...
    for (int i = 0; i < rate / 2; ++i) // ... half a second of tone, soft start ...
        s.push_back(float(0.5 * std::min(1.0, i / 2000.0) * std::sin(i * 0.1)));
    s.resize(s.size() + size_t(rate * 1.5), 0.0f); // ... and 1.5 s of silence
    for (size_t i = 0; i < s.size(); i += 7) // a hiss far below the tone
        s[i] += 1e-5f;
    QVERIFY(audio::trimSilence(s, rate));
    const double len = double(s.size()) / rate;
    QVERIFY2(len >= 0.5 && len < 0.6, qPrintable(QString::number(len)));
    QVERIFY(peak(s) > 0.45f);

    Samples quiet(size_t(rate), 0.0f);
    QVERIFY(!audio::trimSilence(quiet, rate));
}

void TestContentAudio::resamplingKeepsPitchAndLength()
{
    // A 1 kHz tone at 16 kHz (the American voice's rate) becomes 1 kHz at 22.05 kHz.
    Samples in(16000);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = float(0.5 * std::sin(2.0 * M_PI * 1000.0 * double(i) / 16000.0));
    // 16000 samples are 1 s, so the output should be 22050 samples give or take 2.
    const Samples out = audio::resample(in, 16000, 22050);
    QVERIFY(std::abs(int(out.size()) - 22050) <= 2);
    int crossings = 0;
    // The first and last 1000 samples are skipped, so the resampler's edges do not disturb the
    // count.
    for (size_t i = 1000; i < 21000; ++i)
        crossings += (out[i - 1] < 0) != (out[i] < 0);
    // 20000 samples = 0.907 s of a 1 kHz tone: 1814 zero crossings.
    QVERIFY2(std::abs(crossings - 1814) <= 2, qPrintable(QString::number(crossings)));
    // The peak staying near 0.5 shows the amplitude survives resampling.
    const float p = peak(out, 1000, 21000);
    QVERIFY2(p > 0.48f && p < 0.52f, qPrintable(QString::number(p)));
}

void TestContentAudio::plainAsciiDropsAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ascii");
    QTest::newRow("plain") << "an orange" << "an orange";
    QTest::newRow("acute") << QString::fromUtf8("café") << "cafe";
    QTest::newRow("several") << QString::fromUtf8("crème brûlée") << "creme brulee";
    QTest::newRow("apostrophe") << "don't" << "don't";
    QTest::newRow("curly apostrophe") << QString::fromUtf8("don\u2019t") << "don't";
    QTest::newRow("ligature") << QString::fromUtf8("\u0153uf") << "oeuf";
    // The non-Latin character is dropped together with the space after it, leaving no leading
    // blank.
    QTest::newRow("no Latin") << QString::fromUtf8("\u732b cat") << "cat";
}

void TestContentAudio::plainAsciiDropsAccents()
{
    QFETCH(QString, text);
    QFETCH(QString, ascii);
    QCOMPARE(audio::plainAscii(text), ascii);
}

void TestContentAudio::speaksTrimmedWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("american");
    QTest::newRow("British, article") << "a cow" << false;
    QTest::newRow("American, article") << "an orange" << true;
    QTest::newRow("British, apostrophe") << "don't" << false;
    QTest::newRow("American, accent") << QString::fromUtf8("café") << true;
    QTest::newRow("American, phrase") << "garbage can" << true;
}

void TestContentAudio::speaksTrimmedWords()
{
    QFETCH(QString, text);
    QFETCH(bool, american);
    // QFAIL, not QSKIP, so a machine without the synthesizer fails the run instead of passing it
    // silently.
    if (QStandardPaths::findExecutable(audio::voiceFor(american).program).isEmpty())
        QFAIL("the speech synthesizer is not installed (scripts/deps.txt)");
    const QString out = path("word.wav");
    QVERIFY(audio::speak(text, american, out));
    const Wav w = loadPcm16(out);
    QVERIFY(!w.samples.empty());
    QVERIFY2(seconds(w) > 0.2 && seconds(w) < 3.0, qPrintable(QString::number(seconds(w))));
    QVERIFY2(peak(w.samples) < 0.95f, "clipped or too hot");
    const double rms = activeRmsDb(w.samples, w.rate);
    // Speech must land between -24 and -12 dB of active RMS.
    QVERIFY2(rms > -24.0 && rms < -12.0, qPrintable(QString::number(rms)));
    // The synthesizers leave about 0.2 s of silence at each end; what may stay
    // is a few milliseconds of room and the soft fade of the last sound.
    const auto [head, tail] = silentEnds(w);
    QVERIFY2(head < 0.05 && tail < 0.12, qPrintable(QString("%1 s / %2 s").arg(head).arg(tail)));
}

void TestContentAudio::speaksInParallel()
{
    const QStringList words = {"a cow", "an orange", "elephant", "yellow", "to jump", "umbrella"};
    std::atomic<int> failures = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int i = 0; i < words.size(); ++i)
        pool.start([&, i] {
            // i % 2 alternates the voices: even words British, odd ones American.
            if (!audio::speak(words[i], i % 2, path(QString("p%1.wav").arg(i))))
                ++failures;
        });
    pool.waitForDone();
    QCOMPARE(failures.load(), 0);
    for (int i = 0; i < words.size(); ++i)
        QVERIFY(seconds(loadPcm16(path(QString("p%1.wav").arg(i)))) > 0.2);
}

void TestContentAudio::refusesTextWithNothingToSay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("american");
    // Blank text and text with nothing Latin must both be refused for either voice.
    QTest::newRow("blank, British") << "  " << false;
    QTest::newRow("blank, American") << "" << true;
    QTest::newRow("nothing Latin, American") << QString::fromUtf8("\u732b") << true;
}

void TestContentAudio::refusesTextWithNothingToSay()
{
    QFETCH(QString, text);
    QFETCH(bool, american);
    const QString out = path("nothing.wav");
    // A refusal must also leave no output file.
    QVERIFY(!audio::speak(text, american, out));
    QVERIFY(!QFile::exists(out));
}

void TestContentAudio::americanSIsNotSh_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("sh");
    QTest::newRow("seal / sheep") << "a seal" << "a sheep";
    QTest::newRow("socks / shoes") << "socks" << "shoes";
    QTest::newRow("sad / shed") << "sad" << "a shed";
    QTest::newRow("sunny / shirt") << "sunny" << "a shirt";
}

void TestContentAudio::americanSIsNotSh()
{
    // The American voice's s must stay well apart from its sh (about 2 kHz
    // here; a voice with a dull s is within a few hundred Hz).
    QFETCH(QString, s);
    QFETCH(QString, sh);
    QVERIFY(audio::speak(s, true, path("s.wav")));
    QVERIFY(audio::speak(sh, true, path("sh.wav")));
    const double cs = fricationCentroid(loadPcm16(path("s.wav")));
    const double csh = fricationCentroid(loadPcm16(path("sh.wav")));
    // Both words must contain a hiss, since a centroid of 0 means none was found.
    QVERIFY2(cs > 0 && csh > 0, "no hiss found");
    // The s must sit more than 1200 Hz above the sh.
    QVERIFY2(cs - csh > 1200, qPrintable(QString("s at %1 Hz, sh at %2 Hz").arg(cs).arg(csh)));
}

// Runs the tests under a core application, without a GUI.
QTEST_GUILESS_MAIN(TestContentAudio)
#include "tst_contentaudio.moc"
