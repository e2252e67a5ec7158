#pragma once
// SoundPlayer on the sound server's default output, playing what
// platform/sound_file.h decodes.
//
// One output stream serves sound after sound: a new sound flushes what the
// stream still holds and follows at once, so sounds in quick succession (the
// computer typing in Guess what!, a click every 300 ms) are each heard up to
// the moment the next begins. Opening a stream per sound cost each sound its
// start. The stream closes IdleCloseMs after the last sound has ended, so
// nothing runs while the program is quiet; a sound in another format opens a
// stream of its own format.
//
// The samples are written from libpulse's thread into the server's own
// memory: nothing is allocated per buffer. A short sound (a word, an effect)
// is decoded whole and kept, so it starts at once the next time; a long one
// (the menu's music) is decoded from its file straight into the server's
// buffers as it plays, and never held whole.
#include "platform/sound_player.h"
#include "platform/sound_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <list>
#include <optional>

struct pa_stream;
class SoundServer;

class AudioOutPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    // How much sound the server holds ahead of what is heard, and how long
    // the stream stays open after a sound has ended.
    static constexpr int BufferMs = 200;
    static constexpr int IdleCloseMs = 1500;
    // Sounds of more decoded bytes than this are played from their file.
    static constexpr qint64 StreamedAboveBytes = 512 << 10;

    explicit AudioOutPlayer(QObject* parent = nullptr);
    ~AudioOutPlayer() override;
    void play(const QString& path) override;
    void stop() override;
    // A sound is being played (not all of it has gone to the server yet).
    bool isPlaying() const;
    // The sound playing is read from its file as it plays.
    bool isStreaming() const;
    // An output stream is open.
    bool hasStream() const;

    // Whether any output takes sound decoded as pcm: at least one frame per
    // 20 ms feed period and a channel count with a speaker layout (mono to 7.1).
    static bool playableAnywhere(const soundfile::Pcm& pcm);

private:
    struct Cached {
        QString path;
        QDateTime modified;
        qint64 size = 0;
        soundfile::Pcm pcm;
    };
    // A sound to play: its samples, or (with no samples) the file they come from.
    struct Sound {
        soundfile::Pcm pcm;
        soundfile::Stream stream;
        qint64 frames = 0;
    };
    struct Spec {
        int rate = 0, channels = 0;
        soundfile::Sample sample = soundfile::Sample::Int16;
        bool operator==(const Spec&) const = default;
    };
    std::optional<Sound> load(const QString& path);
    // With the server's lock held:
    bool openStream(const Spec& spec);
    void closeStream();
    void feed(std::size_t bytes);
    void closeWhenIdle();
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);

    std::list<Cached> cache_; // most recent first
    QPointer<SoundServer> server_;
    QTimer idle_;
    // Guarded by the server's lock (libpulse's thread writes from them).
    pa_stream* stream_ = nullptr;
    std::uint64_t streamGeneration_ = 0;
    Spec spec_;
    std::size_t frameBytes_ = 1;
    QByteArray sound_;
    qint64 written_ = 0; // bytes of sound_ handed to the server
    soundfile::Stream streamed_; // or the sound read from its file
    bool streamEnded_ = true;
};
