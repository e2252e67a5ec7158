#include "platform/sound_player.h"
#include "platform/audio_out_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QPointer>
#include <QAudioSink>
#include <QFileInfo>
#include <QFile>
#include <QMediaDevices>

namespace {
SoundPlayer*& installed()
{
    static SoundPlayer* p = nullptr;
    return p;
}

constexpr std::size_t CacheEntries = 24;   // the effects, the music and a topic's words
constexpr qint64 CacheableBytes = 8 << 20; // larger files are read each time

QAudioFormat::SampleFormat toQt(wav::Sample s)
{
    switch (s) {
    case wav::Sample::UInt8: return QAudioFormat::UInt8;
    case wav::Sample::Int16: return QAudioFormat::Int16;
    case wav::Sample::Int32: return QAudioFormat::Int32;
    case wav::Sample::Float: return QAudioFormat::Float;
    }
    return QAudioFormat::Int16;
}
} // namespace

SoundPlayer& SoundPlayer::current()
{
    if (installed())
        return *installed();
    // Owned by the application, so the audio stream closes while Qt still runs.
    static QPointer<AudioOutPlayer> player;
    if (!player)
        player = new AudioOutPlayer(QCoreApplication::instance());
    return *player;
}

void SoundPlayer::install(SoundPlayer* player) { installed() = player; }

AudioOutPlayer::AudioOutPlayer(QObject* parent) : QObject(parent) {}

AudioOutPlayer::~AudioOutPlayer() { stop(); }

std::optional<AudioOutPlayer::Cached> AudioOutPlayer::load(const QString& path)
{
    const QFileInfo info(path);
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->path == path && it->modified == info.lastModified() && it->size == info.size()) {
            cache_.splice(cache_.begin(), cache_, it);
            return cache_.front();
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto pcm = wav::decode(file.readAll());
    if (!pcm || pcm->data.isEmpty())
        return std::nullopt;
    Cached c{path, info.lastModified(), info.size(), std::move(*pcm), {}};
    c.format.setSampleRate(c.pcm.sampleRate);
    c.format.setChannelCount(c.pcm.channels);
    c.format.setSampleFormat(toQt(c.pcm.sample));
    cache_.remove_if([&](const Cached& e) { return e.path == path; });
    if (c.size <= CacheableBytes) {
        cache_.push_front(c); // the samples are shared, not copied
        if (cache_.size() > CacheEntries)
            cache_.pop_back();
    }
    return c;
}

void AudioOutPlayer::play(const QString& path)
{
    stop();
    const std::optional<Cached> sound = load(path);
    if (!sound)
        return;
    if (!sink_ || sinkFormat_ != sound->format) {
        sink_.reset();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        sink_ = std::make_unique<QAudioSink>(device, sound->format);
        sinkFormat_ = sound->format;
        connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State s) {
            // Release the stream once the sound has run out, so nothing runs while idle.
            if (s == QAudio::IdleState && sink_)
                sink_->stop();
        });
    }
    buffer_.close();
    buffer_.setData(sound->pcm.data); // shares the cached bytes, no copy
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}

void AudioOutPlayer::stop()
{
    if (sink_ && sink_->state() != QAudio::StoppedState)
        sink_->stop();
    buffer_.close();
}

bool AudioOutPlayer::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }
