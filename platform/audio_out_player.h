#pragma once
// SoundPlayer on the system's default audio output (Qt Multimedia), playing
// what platform/sound_file.h decodes.
#include "platform/sound_player.h"
#include "platform/sound_file.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QObject>
#include <list>
#include <optional>

class QAudioDevice;
class QAudioSink;

// Serves one sound's samples to the output, then a stretch of silence. The
// output drops whatever it still holds when it is released, so the silence is
// what gets dropped, never the end of the sound. Reads copy straight from the
// shared sample bytes: nothing is allocated per buffer.
class PcmSource : public QIODevice {
    Q_OBJECT
public:
    using QIODevice::QIODevice;
    // Replaces the sound (the device must be closed).
    void setSound(const QByteArray& samples, qint64 silenceBytes);
    bool isSequential() const override { return false; }
    qint64 size() const override { return samples_.size() + silence_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples_;
    qint64 silence_ = 0;
};

class AudioOutPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    // How much sound the output holds ahead of what is heard, and the silence
    // after each sound (it must exceed the buffer, see PcmSource).
    static constexpr int BufferMs = 100;
    static constexpr int TrailingSilenceMs = 250;

    explicit AudioOutPlayer(QObject* parent = nullptr);
    ~AudioOutPlayer() override;
    void play(const QString& path) override;
    void stop() override;
    bool isPlaying() const;

    // Whether the output takes sound in this format: a rate, channel count and
    // sample format it lists, and at least one frame per 20 ms feed period
    // (below 50 Hz the output divides by a zero period size).
    static bool playable(const QAudioFormat& format, const QAudioDevice& device);
    // The part of playable() that holds for every output: a rate of at least
    // one frame per feed period and a channel count with a speaker layout.
    static bool playableAnywhere(const QAudioFormat& format);
    // The output format of decoded samples.
    static QAudioFormat formatOf(const soundfile::Pcm& pcm);

private:
    struct Cached {
        QString path;
        QDateTime modified;
        qint64 size = 0;
        soundfile::Pcm pcm;
        QAudioFormat format;
    };
    std::optional<Cached> load(const QString& path);
    void useSink(const QAudioDevice& device, const QAudioFormat& format);
    void dropSink();
    void releaseIfDone();

    std::list<Cached> cache_; // most recent first
    QAudioSink* sink_ = nullptr;
    QByteArray sinkDevice_;
    QAudioFormat sinkFormat_;
    PcmSource source_;
};
