#include "recorder/recording.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstring>

Recording::Recording(std::int64_t maxFrames) : maxBytes_(std::max<std::int64_t>(maxFrames, 0) * FrameBytes) {}

bool Recording::reserve(std::int64_t needed)
{
    if (needed <= capacity_)
        return true;
    // Doubling keeps the copying linear in the length recorded; realloc may
    // even enlarge a large block where it lies.
    const std::int64_t wanted = std::min(std::max({needed, 2 * capacity_, FirstBytes}), maxBytes_);
    void* grown = std::realloc(data_.get(), static_cast<std::size_t>(wanted));
    if (!grown)
        return false;
    data_.release();
    data_.reset(static_cast<char*>(grown));
    capacity_ = wanted;
    ++growths_;
    return true;
}

std::int64_t Recording::append(const char* data, std::int64_t bytes)
{
    std::int64_t n = std::min(std::max<std::int64_t>(bytes, 0), maxBytes_ - bytes_);
    if (n <= 0)
        return 0;
    if (!reserve(bytes_ + n)) {
        // No room for all of it: keep what fits in what there is.
        n = capacity_ - bytes_;
        if (n <= 0)
            return 0;
    }
    std::memcpy(data_.get() + bytes_, data, static_cast<std::size_t>(n));
    bytes_ += n;
    return n;
}

VoicedSpan voicedSpan(const std::int16_t* samples, std::int64_t frames, int channels, int rate)
{
    // Below this (about -40 dB of full scale) nothing counts as a voice.
    constexpr double Floor = 330;
    // Kept around the voice: the start of a soft consonant, the fading end of a vowel.
    constexpr int LeadMs = 100, TailMs = 200;
    VoicedSpan span;
    if (!samples || frames <= 0 || channels <= 0 || rate <= 0)
        return span;
    const std::int64_t block = std::max(1, rate / 100);
    const std::int64_t blocks = (frames + block - 1) / block;
    std::vector<double> level(static_cast<std::size_t>(blocks));
    double loudest = 0;
    for (std::int64_t b = 0; b < blocks; ++b) {
        const std::int64_t from = b * block, to = std::min(frames, from + block);
        double sum = 0;
        for (std::int64_t f = from; f < to; ++f)
            for (int c = 0; c < channels; ++c) {
                const double v = samples[f * channels + c];
                sum += v * v;
            }
        level[std::size_t(b)] = std::sqrt(sum / double((to - from) * channels));
        loudest = std::max(loudest, level[std::size_t(b)]);
    }
    const double threshold = std::max(Floor, loudest / 10);
    std::int64_t firstLoud = -1, lastLoud = -1;
    for (std::int64_t b = 0; b < blocks; ++b)
        if (level[std::size_t(b)] >= threshold) {
            if (firstLoud < 0)
                firstLoud = b;
            lastLoud = b;
        }
    if (firstLoud < 0)
        return span;
    span.first = std::max<std::int64_t>(0, firstLoud * block - std::int64_t(rate) * LeadMs / 1000);
    span.end = std::min(frames, (lastLoud + 1) * block + std::int64_t(rate) * TailMs / 1000);
    return span;
}
