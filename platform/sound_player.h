#pragma once
// The one player of sound files: asynchronous, one sound at a time, a new sound
// replaces the one playing, silent when the file cannot be opened or decoded.
#include <QString>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;

    // The player in use: the audio device's player unless one was installed.
    static SoundPlayer& current();
    // Installs a player (tests install a recording one); nullptr restores the default.
    static void install(SoundPlayer* player);
};
