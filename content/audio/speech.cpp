// Speech through the system's synthesizers, then trimmed, resampled and
// levelled by us so every word starts at once and sounds equally loud.
//
// British: espeak-ng's Received Pronunciation voice. It is the only Debian
// voice with a British lexicon (flite's voices all read the American one:
// "tomato" with "ay", "car" with an "r"), and the accent is what the learner
// copies. American: flite's "slt", a voice built from recordings. Its s is
// a clear s: the male "rms" voice's s sits low enough to be heard as sh
// ("sad", "socks", "six" taken for "shad", "shocks", "shix"), which in a
// vocabulary for learners matters more than its slightly warmer sound.
#include "content/audio/speech.h"

#include "content/audio/synth.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace audio {

namespace {

constexpr double kSpeechRmsDb = -18.0;
constexpr double kSpeechPeak = 0.89;

bool run(const QString& program, const QStringList& args, const QByteArray& input,
         const QString& text, QByteArray* output)
{
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) {
        std::fprintf(stderr, "audio: %s is not installed\n", qPrintable(program));
        return false;
    }
    QProcess p;
    p.start(exe, args);
    if (!p.waitForStarted(10000)) {
        std::fprintf(stderr, "audio: cannot start %s\n", qPrintable(exe));
        return false;
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "audio: %s failed for \"%s\": %s\n", qPrintable(program),
                     qPrintable(text), p.readAllStandardError().constData());
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

} // namespace

SpeechVoice voiceFor(bool american)
{
    SpeechVoice v;
    if (american) {
        v.engine = SpeechVoice::Engine::Flite;
        v.program = QStringLiteral("flite");
        v.voice = QStringLiteral("slt");
        v.pace = 1.15; // a little slower than conversation, still natural
    } else {
        v.engine = SpeechVoice::Engine::Espeak;
        v.program = QStringLiteral("espeak-ng");
        v.voice = QStringLiteral("en-gb-x-rp");
        v.pace = 175.0 / 130.0; // 130 words a minute instead of 175
    }
    return v;
}

QString plainAscii(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.unicode() < 128)
            out += c;
        else if (c == QChar(0x2019) || c == QChar(0x2018)) // curly apostrophes
            out += QLatin1Char('\'');
        else if (c == QChar(0x00DF))
            out += QLatin1String("ss");
        else if (c == QChar(0x00E6) || c == QChar(0x00C6))
            out += QLatin1String("ae");
        else if (c == QChar(0x0153) || c == QChar(0x0152))
            out += QLatin1String("oe");
        else
            out += QLatin1Char(' ');
    }
    return out.simplified();
}

bool synthesize(const QString& text, const SpeechVoice& voice, Wav& out)
{
    QByteArray bytes;
    if (voice.engine == SpeechVoice::Engine::Espeak) {
        // The text goes in on standard input as UTF-8, so no word can be
        // taken for an option, and accents and apostrophes arrive intact.
        const QStringList args = {QStringLiteral("-v"), voice.voice,
                                  QStringLiteral("-s"), QString::number(std::lround(175.0 / voice.pace)),
                                  QStringLiteral("-b"), QStringLiteral("1"),
                                  QStringLiteral("--stdout"), QStringLiteral("--stdin")};
        if (!run(voice.program, args, text.toUtf8() + '\n', text, &bytes))
            return false;
    } else {
        // flite reads ASCII only and writes its WAV to a file.
        const QString ascii = plainAscii(text);
        if (ascii.isEmpty()) {
            std::fprintf(stderr, "audio: nothing %s can say in \"%s\"\n", qPrintable(voice.program),
                         qPrintable(text));
            return false;
        }
        QTemporaryDir tmp;
        if (!tmp.isValid()) {
            std::fprintf(stderr, "audio: no temporary folder: %s\n", qPrintable(tmp.errorString()));
            return false;
        }
        const QString file = tmp.filePath(QStringLiteral("speech.wav"));
        const QStringList args = {QStringLiteral("-voice"), voice.voice,
                                  QStringLiteral("--setf"),
                                  QStringLiteral("duration_stretch=%1").arg(voice.pace),
                                  QStringLiteral("-t"), ascii,
                                  QStringLiteral("-o"), file};
        if (!run(voice.program, args, {}, text, nullptr))
            return false;
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    if (!parseWav(bytes, out) || out.samples.empty()) {
        std::fprintf(stderr, "audio: no speech came back for \"%s\"\n", qPrintable(text));
        return false;
    }
    return true;
}

bool trimSilence(Samples& s, int rate)
{
    // Energy in 5 ms windows; anything 40 dB below the loudest window is silence.
    const size_t win = size_t(std::max(1, rate / 200));
    std::vector<double> e;
    for (size_t i = 0; i < s.size(); i += win) {
        double sum = 0;
        const size_t end = std::min(s.size(), i + win);
        for (size_t j = i; j < end; ++j)
            sum += double(s[j]) * s[j];
        e.push_back(sum / double(end - i));
    }
    const double loudest = e.empty() ? 0.0 : *std::max_element(e.begin(), e.end());
    if (loudest < 1e-8) // nothing audible at all
        return false;
    const double floor = loudest * std::pow(10.0, -40.0 / 10.0);
    size_t first = 0, last = e.size() - 1;
    while (first < e.size() && e[first] < floor)
        ++first;
    while (last > first && e[last] < floor)
        --last;
    // Keep a breath of room on each side so soft consonants are not clipped.
    const size_t lead = size_t(rate * 0.015), tail = size_t(rate * 0.03);
    const size_t from = first * win > lead ? first * win - lead : 0;
    const size_t to = std::min(s.size(), (last + 1) * win + tail);
    s = Samples(s.begin() + qsizetype(from), s.begin() + qsizetype(to));
    return true;
}

} // namespace audio

bool audio::speak(const QString& text, bool american, const QString& outPath)
{
    if (text.trimmed().isEmpty()) {
        std::fprintf(stderr, "audio: nothing to say for %s\n", qPrintable(outPath));
        return false;
    }
    Wav w;
    if (!synthesize(text.trimmed(), voiceFor(american), w))
        return false;
    if (!trimSilence(w.samples, w.rate)) {
        std::fprintf(stderr, "audio: the speech for \"%s\" is silent\n", qPrintable(text));
        return false;
    }
    // Resampled after trimming: less work, and the cut lands in silence anyway.
    Samples s = resample(w.samples, w.rate, kRate);
    synth::normalise(s, kSpeechRmsDb, kSpeechPeak);
    synth::fadeEnds(s, 0.004, 0.015);
    return writeWav(outPath, s, kRate);
}
