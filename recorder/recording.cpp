#include "recorder/recording.h"

#include <algorithm>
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
