#pragma once
// The recordings' codec as the program's sound player uses it: the one place
// the fuzz targets name it.
#include "platform/sound_file.h"

#include <QByteArray>
#include <optional>

namespace fuzz::sound {

using Pcm = soundfile::Pcm;
using Sample = soundfile::Sample;
constexpr Sample Samples[] = {Sample::UInt8, Sample::Int16, Sample::Int32, Sample::Float};

// What the sound player decodes a file with.
inline std::optional<Pcm> decode(const QByteArray& file) { return soundfile::decode(file); }
inline QByteArray encode(const Pcm& pcm) { return soundfile::encode(pcm); }

// Whether the program's player plays the file image at all (it stays silent
// when the samples cannot be decoded or there are none).
inline bool plays(const QByteArray& file) { return decode(file).has_value(); }

} // namespace fuzz::sound
