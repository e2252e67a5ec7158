/*
 * Plays sound files through a single libpulse playback stream that is reused from sound to sound.
 * load() hands back samples from a small most-recent-first cache, or decodes a short file whole,
 * or returns an open soundfile::Stream for a long one. play() reuses the stream when format,
 * server generation and state all match, flushes it and feeds the first buffer itself. After that,
 * the server's write callback calls feed() on libpulse's thread, so stream state is touched only
 * under SoundServerLock. A single-shot idle timer closes the stream once everything has been
 * written; stop() closes it at once.
 */
#include "platform/audio_out_player.h"

#include "platform/pulse_functions.h"
#include "platform/sound_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <cstring>

namespace {
// The player set by install(). While it is null, current() falls back to the application-owned
// AudioOutPlayer.
SoundPlayer*& installed()
{
    static SoundPlayer* p = nullptr;
    return p;
}

constexpr std::size_t CacheEntries = 24; // the effects and a topic's words

// Maps the decoder's sample kinds to libpulse formats in native byte order. The return after the
// switch yields Int16.
pa_sample_format_t toPulse(soundfile::Sample s)
{
    switch (s) {
    case soundfile::Sample::UInt8: return PA_SAMPLE_U8;
    case soundfile::Sample::Int16: return PA_SAMPLE_S16NE;
    case soundfile::Sample::Int32: return PA_SAMPLE_S32NE;
    case soundfile::Sample::Float: return PA_SAMPLE_FLOAT32NE;
    }
    return PA_SAMPLE_S16NE;
}

} // namespace

// A player set by install() wins; otherwise an AudioOutPlayer is created on first use. The
// QPointer becomes null if that player is deleted, and the next call then creates another.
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

// ---- AudioOutPlayer ----------------------------------------------------------------

AudioOutPlayer::AudioOutPlayer(QObject* parent) : QObject(parent)
{
    // Single-shot. Each play() arms it for the sound's length plus IdleCloseMs; for example, a 2 s
    // sound arms it for 3500 ms, with the sound part capped at ten minutes. closeWhenIdle()
    // re-arms it while the sound is not done.
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &AudioOutPlayer::closeWhenIdle);
}

AudioOutPlayer::~AudioOutPlayer()
{
    // Without a server, no stream was ever opened. Otherwise the lock is needed because libpulse's
    // thread may be inside feed().
    if (server_) {
        SoundServerLock hold(*server_);
        closeStream();
    }
}

bool AudioOutPlayer::playableAnywhere(const soundfile::Pcm& pcm)
{
    constexpr int FeedPeriodsPerSecond = 50;
    constexpr int MostSpeakers = 8; // 7.1: the widest layout every output maps its own to
    // For example, 8000 Hz mono passes; 44100 Hz with 10 channels or 20 Hz mono does not.
    return pcm.sampleRate >= FeedPeriodsPerSecond && pcm.channels >= 1 && pcm.channels <= MostSpeakers;
}

std::optional<AudioOutPlayer::Sound> AudioOutPlayer::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt; // a folder or a pipe is not a sound, and reading a pipe would block
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        // A hit needs the same path, modification time and size, so a file changed on disk is
        // decoded again. The hit moves to the front of the cache.
        if (it->path == path && it->modified == info.lastModified() && it->size == info.size()) {
            cache_.splice(cache_.begin(), cache_, it);
            return Sound{cache_.front().pcm, {}, cache_.front().pcm.frames()}; // the samples are shared, not copied
        }
    }
    // Any stale entry for this path is dropped before the file is decoded anew.
    cache_.remove_if([&](const Cached& e) { return e.path == path; });
    // Opened within the sound files' bounds: a wrong file of half an hour stays silent at once.
    soundfile::Reading about;
    soundfile::Stream stream = soundfile::Stream::openFile(path, &about);
    if (about.fault != soundfile::Fault::None)
        return std::nullopt;
    const qint64 frames = stream.frames();
    // A file of unknown length (frames < 0), or one with more decoded bytes than
    // StreamedAboveBytes, plays from the file and is never cached. For example, 44100 Hz stereo
    // 16-bit has 4-byte frames, so a file above 131072 frames (about 3 s) streams. With unknown
    // length, the frame count used for the idle timer is MaxSeconds times the rate.
    if (frames < 0 || frames * stream.frameBytes() > StreamedAboveBytes)
        return Sound{std::move(about.pcm), std::move(stream), frames < 0 ? qint64(soundfile::MaxSeconds) * about.pcm.sampleRate : frames};
    // A short sound is decoded whole and stored at the front. Past CacheEntries, the least
    // recently used entry is evicted from the back.
    soundfile::Reading sound = soundfile::readFile(path);
    if (sound.fault != soundfile::Fault::None)
        return std::nullopt;
    cache_.push_front(Cached{path, info.lastModified(), info.size(), sound.pcm});
    if (cache_.size() > CacheEntries)
        cache_.pop_back();
    // The frame count is read from the cached copy because sound.pcm is moved out in the same
    // initializer.
    return Sound{std::move(sound.pcm), {}, cache_.front().pcm.frames()};
}

void AudioOutPlayer::play(const QString& path)
{
    std::optional<Sound> sound = load(path);
    if (!sound || !playableAnywhere(sound->pcm)) {
        stop(); // silent, like a missing file, and the sound before it stops as well
        return;
    }
    // The server is looked up only on the first play; the connection made here lives as long as
    // the player.
    if (!server_) {
        server_ = &SoundServer::instance();
        // A server that goes away takes the stream with it; the next sound opens one anew.
        connect(server_, &SoundServer::readyChanged, this, [this](bool ready) {
            if (!ready) {
                SoundServerLock hold(*server_);
                closeStream();
            }
        });
    }
    // While the server is not ready, it is asked to try again and this sound is dropped, not
    // queued.
    if (!server_->isReady()) {
        server_->tryNow();
        stop();
        return;
    }
    const Spec spec{sound->pcm.sampleRate, sound->pcm.channels, sound->pcm.sample};
    SoundServerLock hold(*server_);
    // The stream is reused only when the format matches, the stream belongs to the server's
    // current generation, and libpulse still reports a good state. Otherwise a new stream is
    // opened.
    const bool sameStream = stream_ && spec == spec_ && streamGeneration_ == server_->generation()
                            && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
    if (!sameStream) {
        closeStream();
        if (!openStream(spec))
            return;
    }
    // Offsets reset for the new sound. streamEnded_ starts true for decoded samples and false for
    // a streamed sound, which has no samples, so feed() reads the file only in the second case.
    sound_ = sound->pcm.data; // shared, not copied
    written_ = 0;
    streamed_ = std::move(sound->stream);
    streamEnded_ = !sound_.isEmpty();
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
        // What the stream still holds of the sound before is dropped: the new one follows at once.
        if (pa_operation* o = pa_stream_flush(stream_, nullptr, nullptr))
            pa_operation_unref(o);
        // On error this returns (size_t)-1, and nothing is fed here.
        const std::size_t room = pa_stream_writable_size(stream_);
        if (room != std::size_t(-1))
            feed(room);
    }
    // (A stream still connecting asks for its first sound itself.)
    idle_.start(int(std::min<qint64>(sound->frames * 1000 / spec.rate, 600000)) + IdleCloseMs);
}

bool AudioOutPlayer::openStream(const Spec& spec)
{
    // Each failure returns false with stream_ null, so play() returns with nothing to feed.
    pa_context* context = server_->context();
    if (!context)
        return false;
    pa_sample_spec ss;
    ss.format = toPulse(spec.sample);
    ss.rate = std::uint32_t(spec.rate);
    ss.channels = std::uint8_t(spec.channels);
    if (!pa_sample_spec_valid(&ss))
        return false;
    pa_channel_map map;
    // When libpulse has no standard map for the channel count, it falls back to extending a
    // default map.
    if (!pa_channel_map_init_auto(&map, ss.channels, PA_CHANNEL_MAP_DEFAULT))
        pa_channel_map_init_extend(&map, ss.channels, PA_CHANNEL_MAP_DEFAULT);
    stream_ = pa_stream_new(context, "Pindlewick", &ss, &map);
    if (!stream_)
        return false;
    spec_ = spec;
    streamGeneration_ = server_->generation();
    frameBytes_ = pa_frame_size(&ss);
    pa_stream_set_write_callback(stream_, &AudioOutPlayer::onWrite, this);
    // Only the target length is chosen: BufferMs of audio in bytes. For example, 200 ms of 44100
    // Hz stereo 16-bit is 35280 bytes. The other fields, set to -1, are left to the server.
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(BufferMs) * 1000, &ss));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        closeStream();
        return false;
    }
    return true;
}

void AudioOutPlayer::closeStream()
{
    // The sound state is reset even when there is no stream, so isPlaying() and closeWhenIdle()
    // see nothing pending.
    sound_.clear();
    written_ = 0;
    streamed_ = soundfile::Stream();
    streamEnded_ = true;
    if (!stream_)
        return;
    // The write callback is removed before the stream is disconnected and freed, so libpulse's
    // thread does not call feed() on it afterwards.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

// libpulse's write callback. self is the player that openStream() registered.
void AudioOutPlayer::onWrite(pa_stream*, std::size_t bytes, void* self)
{
    static_cast<AudioOutPlayer*>(self)->feed(bytes);
}

void AudioOutPlayer::feed(std::size_t bytes)
{
    // The rest of the sound, then silence until the stream closes.
    while (bytes >= frameBytes_) {
        void* buffer = nullptr;
        std::size_t n = bytes;
        if (pa_stream_begin_write(stream_, &buffer, &n) < 0 || !buffer)
            return;
        // Only whole frames are written. If less than one frame was granted, the write is
        // cancelled.
        n -= n % frameBytes_;
        if (n == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        // Example: with 1000 bytes of sound_ left and n = 4096, 1000 bytes are copied and 3096
        // bytes of silence follow. Once sound_ is used up, a streamed file fills the buffer
        // instead.
        qint64 fromSound = std::clamp<qint64>(sound_.size() - written_, 0, qint64(n));
        if (fromSound > 0) {
            std::memcpy(buffer, sound_.constData() + written_, std::size_t(fromSound));
            written_ += fromSound;
        } else if (!streamEnded_) {
            fromSound = streamed_.read(static_cast<char*>(buffer), qint64(n));
            // A read of zero or less counts as the end of the file.
            if (fromSound <= 0) {
                fromSound = 0;
                streamEnded_ = true;
                streamed_ = soundfile::Stream(); // the file is closed as soon as it is played
            }
        }
        std::memset(static_cast<char*>(buffer) + fromSound, 0, n - std::size_t(fromSound));
        if (pa_stream_write(stream_, buffer, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= n;
    }
}

void AudioOutPlayer::closeWhenIdle()
{
    if (!server_)
        return;
    SoundServerLock hold(*server_);
    // The stream stays open while decoded bytes remain or a file is still being read; the timer
    // then checks again every IdleCloseMs.
    if (written_ < sound_.size() || !streamEnded_) {
        idle_.start(IdleCloseMs); // held up: look again later
        return;
    }
    closeStream();
}

void AudioOutPlayer::stop()
{
    idle_.stop();
    if (!server_)
        return;
    SoundServerLock hold(*server_);
    closeStream();
}

// True from play() until every byte has been handed to the server, not until it has been heard.
bool AudioOutPlayer::isPlaying() const
{
    if (!server_)
        return false;
    SoundServerLock hold(*server_);
    return stream_ && (written_ < sound_.size() || !streamEnded_);
}

bool AudioOutPlayer::isStreaming() const
{
    if (!server_)
        return false;
    SoundServerLock hold(*server_);
    return stream_ && !streamEnded_;
}

bool AudioOutPlayer::hasStream() const
{
    if (!server_)
        return false;
    SoundServerLock hold(*server_);
    return stream_ != nullptr;
}
