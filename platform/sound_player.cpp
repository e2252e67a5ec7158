#include "platform/sound_player.h"
#include "platform/audio_out_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QPointer>
#include <QAudioSink>
#include <QFileInfo>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>
#include <bit>
#include <cstring>

namespace {
SoundPlayer*& installed()
{
    static SoundPlayer* p = nullptr;
    return p;
}

constexpr std::size_t CacheEntries = 24;   // the effects, the music and a topic's words
constexpr qint64 CacheableBytes = 8 << 20; // longer sounds are decoded each time

QAudioFormat::SampleFormat toQt(soundfile::Sample s)
{
    switch (s) {
    case soundfile::Sample::UInt8: return QAudioFormat::UInt8;
    case soundfile::Sample::Int16: return QAudioFormat::Int16;
    case soundfile::Sample::Int32: return QAudioFormat::Int32;
    case soundfile::Sample::Float: return QAudioFormat::Float;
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

// ---- PcmSource ------------------------------------------------------------------

void PcmSource::setSound(const QByteArray& samples, qint64 silenceBytes)
{
    samples_ = samples; // shares the cached bytes, no copy
    silence_ = std::max<qint64>(0, silenceBytes);
}

qint64 PcmSource::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos(), total = size();
    const qint64 n = std::min(maxSize, total - at);
    if (n <= 0)
        return 0;
    const qint64 fromSamples = std::clamp<qint64>(samples_.size() - at, 0, n);
    if (fromSamples > 0)
        std::memcpy(data, samples_.constData() + at, std::size_t(fromSamples));
    std::memset(data + fromSamples, 0, std::size_t(n - fromSamples));
    return n;
}

// ---- AudioOutPlayer ----------------------------------------------------------------
//
// Qt 6.4's PulseAudio output asks each new stream for the buffer length the
// server granted the stream before, and the server grants a smaller share every
// time: after four or five sounds the buffer is smaller than one feed period
// and the stream runs on, silent, for the rest of the run. Setting the buffer
// size before every start keeps the request where it should be.

AudioOutPlayer::AudioOutPlayer(QObject* parent) : QObject(parent) {}

AudioOutPlayer::~AudioOutPlayer()
{
    stop();
    delete sink_;
}

bool AudioOutPlayer::playableAnywhere(const QAudioFormat& format)
{
    constexpr int FeedPeriodsPerSecond = 50;
    if (!format.isValid() || format.sampleRate() < FeedPeriodsPerSecond)
        return false;
    // A count with no standard speaker layout cannot be mapped to the output's channels.
    const int channels = format.channelCount();
    const auto layout = QAudioFormat::defaultChannelConfigForChannelCount(channels);
    return channels == 1 || std::popcount(std::uint32_t(layout)) == channels;
}

bool AudioOutPlayer::playable(const QAudioFormat& format, const QAudioDevice& device)
{
    if (device.isNull() || !playableAnywhere(format))
        return false;
    const int rate = format.sampleRate(), channels = format.channelCount();
    if (rate < device.minimumSampleRate() || rate > device.maximumSampleRate())
        return false;
    if (channels < device.minimumChannelCount() || channels > device.maximumChannelCount())
        return false;
    return device.supportedSampleFormats().contains(format.sampleFormat());
}

QAudioFormat AudioOutPlayer::formatOf(const soundfile::Pcm& pcm)
{
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(toQt(pcm.sample));
    return format;
}

std::optional<AudioOutPlayer::Cached> AudioOutPlayer::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt; // a folder or a pipe is not a sound, and reading a pipe would block
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->path == path && it->modified == info.lastModified() && it->size == info.size()) {
            cache_.splice(cache_.begin(), cache_, it);
            return cache_.front();
        }
    }
    // Read within the sound files' bounds: a wrong file of half an hour stays silent at once.
    soundfile::Reading sound = soundfile::readFile(path);
    if (sound.fault != soundfile::Fault::None)
        return std::nullopt;
    Cached c{path, info.lastModified(), info.size(), std::move(sound.pcm), {}};
    c.format = formatOf(c.pcm);
    cache_.remove_if([&](const Cached& e) { return e.path == path; });
    if (c.pcm.data.size() <= CacheableBytes) {
        cache_.push_front(c); // the samples are shared, not copied
        if (cache_.size() > CacheEntries)
            cache_.pop_back();
    }
    return c;
}

void AudioOutPlayer::useSink(const QAudioDevice& device, const QAudioFormat& format)
{
    // A sink the server dropped (it was restarted) is made anew as well.
    if (sink_ && sinkFormat_ == format && sinkDevice_ == device.id() && sink_->error() != QAudio::FatalError)
        return;
    dropSink();
    sink_ = new QAudioSink(device, format, this);
    sinkFormat_ = format;
    sinkDevice_ = device.id();
    // The state may change on the output's own thread; look again on ours.
    connect(sink_, &QAudioSink::stateChanged, this, &AudioOutPlayer::releaseIfDone, Qt::QueuedConnection);
}

void AudioOutPlayer::dropSink()
{
    if (!sink_)
        return;
    disconnect(sink_, nullptr, this, nullptr);
    sink_->stop();
    // Its destructor runs the event loop: never inside a caller's handler.
    sink_->deleteLater();
    sink_ = nullptr;
}

void AudioOutPlayer::play(const QString& path)
{
    stop();
    const std::optional<Cached> sound = load(path);
    if (!sound)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!playable(sound->format, device))
        return; // silent, like a missing file
    useSink(device, sound->format);
    sink_->setBufferSize(sound->format.bytesForDuration(BufferMs * 1000));
    source_.setSound(sound->pcm.data, sound->format.bytesForDuration(TrailingSilenceMs * 1000));
    source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_->start(&source_);
}

void AudioOutPlayer::releaseIfDone()
{
    // Release the stream once the sound and its silence have gone out, so
    // nothing runs while idle. A notice about a sound already replaced finds
    // the new one active and leaves it alone.
    if (sink_ && sink_->state() == QAudio::IdleState && source_.isOpen() && source_.atEnd())
        stop();
}

void AudioOutPlayer::stop()
{
    if (sink_ && sink_->state() != QAudio::StoppedState)
        sink_->stop();
    source_.close();
}

bool AudioOutPlayer::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }
