// Speech through the system's synthesizer, then trimmed and levelled by us so
// every word starts at once and sounds equally loud.
#include "content/audio/speech.h"

#include "content/audio/synth.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace audio {

namespace {

constexpr double kSpeechRmsDb = -18.0;
constexpr double kSpeechPeak = 0.89;

} // namespace

SpeechVoice voiceFor(bool american)
{
    SpeechVoice v;
    v.program = QStringLiteral("espeak-ng");
    v.voice = american ? QStringLiteral("en-us") : QStringLiteral("en-gb-x-rp");
    return v;
}

bool synthesize(const QString& text, const SpeechVoice& voice, Wav& out)
{
    const QString exe = QStandardPaths::findExecutable(voice.program);
    if (exe.isEmpty()) {
        std::fprintf(stderr, "audio: %s is not installed\n", qPrintable(voice.program));
        return false;
    }
    // The text goes in on standard input as UTF-8, so no word can be taken
    // for an option, and accents and apostrophes arrive intact.
    const QStringList args = {QStringLiteral("-v"), voice.voice,
                              QStringLiteral("-s"), QString::number(voice.wordsPerMinute),
                              QStringLiteral("-b"), QStringLiteral("1"),
                              QStringLiteral("--stdout"), QStringLiteral("--stdin")};
    QProcess p;
    p.start(exe, args);
    if (!p.waitForStarted(10000)) {
        std::fprintf(stderr, "audio: cannot start %s\n", qPrintable(exe));
        return false;
    }
    p.write(text.toUtf8());
    p.write("\n");
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "audio: %s failed for \"%s\": %s\n", qPrintable(exe),
                     qPrintable(text), p.readAllStandardError().constData());
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (!parseWav(p.readAllStandardOutput(), out) || out.samples.empty()) {
        std::fprintf(stderr, "audio: no speech came back for \"%s\"\n", qPrintable(text));
        return false;
    }
    return true;
}

bool trimSilence(Samples& s, int rate)
{
    // Energy in 5 ms windows; anything 45 dB below the loudest window is silence.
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
    const double floor = loudest * std::pow(10.0, -45.0 / 10.0);
    size_t first = 0, last = e.size() - 1;
    while (first < e.size() && e[first] < floor)
        ++first;
    while (last > first && e[last] < floor)
        --last;
    // Keep a breath of room on each side so soft consonants are not clipped.
    const size_t lead = size_t(rate * 0.015), tail = size_t(rate * 0.04);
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
    synth::normalise(w.samples, kSpeechRmsDb, kSpeechPeak);
    synth::fadeEnds(w.samples, 0.004, 0.015);
    return writeWav(outPath, w.samples, w.rate);
}
