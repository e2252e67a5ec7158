#pragma once
// SoundPlayer on the system's default audio output (Qt Multimedia).
#include "platform/sound_player.h"
#include "platform/wav.h"

#include <QBuffer>
#include <QDateTime>
#include <QObject>
#include <QAudioFormat>
#include <list>
#include <memory>
#include <optional>

class QAudioSink;

class AudioOutPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit AudioOutPlayer(QObject* parent = nullptr);
    ~AudioOutPlayer() override;
    void play(const QString& path) override;
    void stop() override;
    bool isPlaying() const;

private:
    struct Cached {
        QString path;
        QDateTime modified;
        qint64 size = 0;
        wav::Pcm pcm;
        QAudioFormat format;
    };
    std::optional<Cached> load(const QString& path);

    std::list<Cached> cache_; // most recent first
    std::unique_ptr<QAudioSink> sink_;
    QAudioFormat sinkFormat_;
    QBuffer buffer_;
};
