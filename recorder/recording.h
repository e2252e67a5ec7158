#pragma once
// The voice recorder's store: the recorded sound as it came from the device
// (16-bit stereo frames, left then right), in memory only. It grows by
// doubling, so a long recording is copied a handful of times in all rather
// than once per buffer, and it stops growing at a length a learner could need.
// Lengths are 64-bit.
#include <cstdint>
#include <cstdlib>
#include <memory>

class Recording {
public:
    static constexpr int FrameBytes = 4; // two 16-bit samples
    // The first growth makes room for at least this much (one second at 44100 frames a second).
    static constexpr std::int64_t FirstBytes = 44100 * FrameBytes;

    explicit Recording(std::int64_t maxFrames);

    // Appends up to `bytes` bytes and says how many were kept: fewer once the
    // cap is reached (atCap()) or when no more memory can be had.
    std::int64_t append(const char* data, std::int64_t bytes);
    // Empties the store for a new recording; its memory is kept for it.
    void clear() { bytes_ = 0; }

    std::int64_t bytes() const { return bytes_; }
    std::int64_t frames() const { return bytes_ / FrameBytes; }
    std::int64_t maxFrames() const { return maxBytes_ / FrameBytes; }
    bool atCap() const { return bytes_ >= maxBytes_; }
    const char* data() const { return data_.get(); }
    // The sample pairs, frame k at [2k] (left) and [2k + 1] (right).
    const std::int16_t* samples() const { return reinterpret_cast<const std::int16_t*>(data_.get()); }

    std::int64_t capacity() const { return capacity_; }
    // How many times the memory was enlarged so far.
    int growths() const { return growths_; }

private:
    bool reserve(std::int64_t needed);

    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> data_;
    std::int64_t bytes_ = 0;
    std::int64_t capacity_ = 0;
    std::int64_t maxBytes_;
    int growths_ = 0;
};

// Where the voice is in a recording: the frames from a little before the
// first loud moment to a little after the last, so the silence before the
// speaker began and after they stopped is left out. Loudness is measured
// every 10 ms and counts as loud from a tenth of the loudest moment, or a
// fixed floor when the whole recording is quiet, so steady room noise is
// never taken for speech. An empty span (first == end) holds no voice.
struct VoicedSpan {
    std::int64_t first = 0; // frames
    std::int64_t end = 0;
    std::int64_t frames() const { return end - first; }
};
// 16-bit samples, `channels` interleaved, at `rate` frames a second.
VoicedSpan voicedSpan(const std::int16_t* samples, std::int64_t frames, int channels, int rate);
