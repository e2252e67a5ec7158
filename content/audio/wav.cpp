/*
 * Converts between float sample buffers and WAV bytes through the platform soundfile encoder and
 * decoder, and changes sample rates with soxr. writeWav clamps and quantises to 16-bit mono and
 * writes through QSaveFile, so the target file changes only when commit succeeds. parseWav reads
 * each sample as 16-bit integer or else as 4-byte float and averages all channels into mono;
 * readWav feeds a file's bytes to parseWav. resample does a one-shot high-quality soxr conversion.
 */
#include "content/audio/wav.h"

#include "platform/sound_file.h"

#include <soxr.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace audio {

bool writeWav(const QString& path, const Samples& s, int rate)
{
    soundfile::Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    pcm.sample = soundfile::Sample::Int16;
    pcm.data.resize(qsizetype(s.size() * 2));
    for (size_t i = 0; i < s.size(); ++i) {
        const float c = std::clamp(s[i], -1.0f, 1.0f);
        // Clamping first keeps the product within ±32767, so out-of-range floats saturate instead
        // of wrapping.
        const auto v = qint16(std::lround(c * 32767.0f));
        std::memcpy(pcm.data.data() + 2 * i, &v, 2);
    }
    const QByteArray file = soundfile::encode(pcm);
    if (file.isEmpty()) {
        std::fprintf(stderr, "audio: cannot encode %s\n", qPrintable(path));
        return false;
    }

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "audio: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    f.write(file);
    if (!f.commit()) {
        std::fprintf(stderr, "audio: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(f.errorString()));
        return false;
    }
    return true;
}

bool parseWav(const QByteArray& bytes, Wav& out)
{
    const soundfile::Reading reading = soundfile::read(bytes);
    if (reading.fault != soundfile::Fault::None)
        return false;
    const soundfile::Pcm* pcm = &reading.pcm;
    out.rate = pcm->sampleRate;
    out.channels = pcm->channels;
    out.bits = reading.bits;
    const qsizetype frames = pcm->frames();
    const char* d = pcm->data.constData();
    out.samples.assign(size_t(frames), 0.0f);
    for (qsizetype i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < out.channels; ++c) {
            const qsizetype at = i * out.channels + c;
            if (pcm->sample == soundfile::Sample::Int16) {
                qint16 v;
                std::memcpy(&v, d + 2 * at, 2);
                // Dividing by 32768 maps -32768 to exactly -1.0.
                sum += float(v) / 32768.0f;
            } else {
                float v;
                std::memcpy(&v, d + 4 * at, 4);
                sum += v;
            }
        }
        // Channels are averaged, so a stereo frame of 0.5 and -0.1 becomes 0.2.
        out.samples[size_t(i)] = sum / float(out.channels);
    }
    return true;
}

bool readWav(const QString& path, Wav& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return parseWav(f.readAll(), out);
}

Samples resample(const Samples& in, int fromRate, int toRate)
{
    // The input is returned unchanged when the rates match or there is nothing to convert.
    if (fromRate == toRate || in.empty())
        return in;
    // Expected output length, e.g. 22050 samples from 22050 Hz to 48000 Hz gives 48000.
    const size_t outCount = size_t(std::floor(double(in.size()) * toRate / fromRate));
    Samples out(outCount, 0.0f);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    size_t done = 0;
    const soxr_error_t error = soxr_oneshot(fromRate, toRate, 1, in.data(), in.size(), nullptr, out.data(),
                                            out.size(), &done, &io, &quality, nullptr);
    if (error) {
        std::fprintf(stderr, "audio: resampling failed: %s\n", error);
        // On failure the message is printed and an empty buffer is returned.
        return {};
    }
    // Shrinks the buffer to the count soxr actually produced.
    out.resize(done);
    return out;
}

} // namespace audio
