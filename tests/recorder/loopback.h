#pragma once
// What the recorder's tests on a real PulseAudio server share. The server
// needs the null sink "spk" and an input that carries what is played on it:
//   pactl load-module module-remap-source master=spk.monitor source_name=loop
#include "audio_probe.h"
#include "recorder/wave_device.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

namespace loopback {

constexpr int Rate = 44100;
inline const char* const LoopLine = "pactl load-module module-remap-source master=spk.monitor source_name=loop";

// Runs a program to its end (15 s at most); its standard output, trimmed.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
bool serverRunning();

// The place of a device in Qt's list now, by its key, or -1.
int listed(wave::Direction direction, const QByteArray& key);

// Strength of one frequency in every step-th 16-bit sample of a block (Goertzel).
double power(const QByteArray& pcm, qsizetype from, qsizetype n, int step, double frequency, int rate);
// One character per 50 ms of 16-bit PCM: 'T' where the tone stands out, '.' elsewhere.
QString timeline(const QByteArray& pcm, int channels, int rate, double tone);
// A sine tone as 16-bit frames at Rate.
QByteArray toneFrames(int ms, double frequency, int channels);

// Records the sink's monitor as 16-bit mono at Rate while it lives.
class MonitorRecording {
public:
    bool start();
    QByteArray stop();
    ~MonitorRecording();

private:
    class QProcess* parec_ = nullptr;
};

// A remapped source of the test's own, unloaded again however the test ends.
struct OwnSource {
    QString module;
    // Loads a remap of spk.monitor by this name and description; false when it cannot.
    bool load(const QString& name, const QString& description);
    bool unload();
    ~OwnSource() { unload(); }
};

} // namespace loopback
