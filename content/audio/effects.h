#pragma once
#include "content/audio/wav.h"

#include <QString>

namespace audio {

// Builds the named effect; false for a name we don't know.
bool makeEffect(const QString& name, Samples& out);

// The menu's background tune.
Samples makeMusic();

} // namespace audio
