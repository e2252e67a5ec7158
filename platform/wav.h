#pragma once
// WAV (RIFF) files: PCM 8/16/24/32-bit and 32-bit float, any rate and channel count.
#include <QByteArray>
#include <optional>

namespace wav {

enum class Sample { UInt8, Int16, Int32, Float };

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    Sample sample = Sample::Int16;
    QByteArray data; // interleaved frames in the sample format above
    int bytesPerSample() const;
    qint64 frames() const;
};

// Decodes a WAV file image; 24-bit samples are widened to 32-bit. A data size
// of 0 or 0xFFFFFFFF (a header streamed before its length was known) means the
// data runs to the end. Nothing for files that are not WAV or are compressed.
std::optional<Pcm> decode(const QByteArray& file);

// A canonical WAV file image of the samples.
QByteArray encode(const Pcm& pcm);

} // namespace wav
