#pragma once
// Mono float sample buffers and their 16-bit PCM WAV form, written and read
// through the program's sound files (libsndfile), resampled with libsoxr.
#include <QByteArray>
#include <QString>
#include <vector>

namespace audio {

using Samples = std::vector<float>;

// One rate for everything we make: the synthesizer's own rate, so speech
// needs no resampling, and plenty for effects and music.
constexpr int kRate = 22050;

// Writes mono 16-bit PCM; samples are clamped to [-1, 1]. Atomic (QSaveFile).
bool writeWav(const QString& path, const Samples& s, int rate = kRate);

// A decoded WAV file: mono (channels are averaged) floats in [-1, 1].
struct Wav {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    Samples samples;
};

// Reads a WAV file in any encoding the program plays. Tolerates a streamed
// header whose data size is unknown (0 or 0xFFFFFFFF): the data then runs to
// the end of the bytes.
bool parseWav(const QByteArray& bytes, Wav& out);
bool readWav(const QString& path, Wav& out);

// Band-limited change of sample rate (libsoxr, high quality).
Samples resample(const Samples& in, int fromRate, int toRate);

} // namespace audio
