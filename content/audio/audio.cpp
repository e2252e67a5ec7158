#include "content/audio/audio.h"

#include "content/audio/effects.h"
#include "content/audio/wav.h"

#include <cstdio>

namespace audio {

bool writeBlank(const QString& outPath)
{
    // 50 ms of digital silence: long enough for every player to accept it.
    return writeWav(outPath, Samples(size_t(kRate / 20), 0.0f));
}

bool writeMusic(const QString& outPath) { return writeWav(outPath, makeMusic()); }

bool writeEffect(const QString& name, const QString& outPath)
{
    Samples s;
    if (!makeEffect(name, s)) {
        std::fprintf(stderr, "audio: no effect is called %s\n", qPrintable(name));
        return false;
    }
    return writeWav(outPath, s);
}

} // namespace audio
