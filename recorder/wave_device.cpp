/*
 * Implements the queueing and notices shared by every wave device, and the sound-server backend.
 * Device keeps two singly linked header queues. head_/tail_ holds buffers waiting to be filled by
 * captured() or read by pull(). playingHead_/playingTail_ holds playback buffers that are fully
 * pulled but not yet heard, which played() retires. A finished buffer goes through complete(),
 * which marks it Done and posts a Notice built inside the buffer's Record, so each buffer has at
 * most one notice in flight. PulseDevice moves the sound from a QTimer on the owner's thread: each
 * tick checks the listing, the stream state and progress, and calls failed() when something is
 * wrong.
 */
#include "recorder/wave_device.h"

#include "platform/pulse_functions.h"
#include "platform/sound_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <new>

namespace wave {

// The type is registered on the first call and kept in a function-local static, so every Notice
// and removePostedEvents() use the same type.
QEvent::Type Notice::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

Notice::Notice(int message, Header* header, Result result, bool* posted)
    : QEvent(eventType()), message_(message), header_(header), result_(result), posted_(posted)
{
}

// Runs when Qt deletes a delivered or removed notice. Clearing the Record's posted flag lets that
// buffer's storage carry a later notice; the memory stays in the Record because Notice's operator
// delete does nothing.
Notice::~Notice() { *posted_ = false; }

Device::Device(Direction direction) : direction_(direction) {}

Device::~Device()
{
    // A backend has already closed its stream in its own destructor.
    dropPostedNotices();
}

// A second open gets Allocated, and a missing owner gets InvalidParam because notices need
// somewhere to go. The backend is asked first, so a refused format or device leaves every field
// unchanged and the device closed.
Result Device::open(const DeviceInfo& device, const Format& format, QObject* owner)
{
    if (open_)
        return Allocated;
    if (!owner)
        return InvalidParam;
    const Result r = openStream(device, format);
    if (r != NoError)
        return r;
    open_ = true;
    streaming_ = paused_ = false;
    device_ = device;
    format_ = format;
    owner_ = owner;
    pullOffset_ = pulled_ = 0;
    return NoError;
}

// Preparing an already prepared header is a no-op. A Record that is neither used nor has a notice
// pending is reused; otherwise one is appended. The deque keeps older Records at their addresses,
// which header->reserved and pending notices rely on.
Result Device::prepareHeader(Header* header)
{
    if (!open_)
        return InvalidHandle;
    if (!header || !header->data || header->bufferLength <= 0)
        return InvalidParam;
    if (header->flags & Prepared)
        return NoError;
    if (const Result r = prepareBuffer(header); r != NoError)
        return r;
    auto free = std::find_if(records_.begin(), records_.end(),
                             [](const Record& r) { return !r.used && !r.posted; });
    Record* record = nullptr;
    if (free != records_.end()) {
        record = &*free;
    } else {
        try {
            record = &records_.emplace_back();
        } catch (const std::bad_alloc&) {
            return NoMemory;
        }
    }
    record->used = true;
    record->header = header;
    header->reserved = record;
    // Assigned rather than OR-ed, so Done left over from an earlier preparation is cleared.
    header->flags = Prepared;
    header->next = nullptr;
    return NoError;
}

// A null or unprepared header returns NoError unchanged. A queued one is refused, so the device
// never holds a header it has stopped tracking.
Result Device::unprepareHeader(Header* header)
{
    if (!header || !(header->flags & Prepared))
        return NoError;
    if (header->flags & InQueue)
        return StillPlaying;
    auto* record = static_cast<Record*>(header->reserved);
    if (record) {
        // A notice still on its way no longer names this header.
        if (record->posted)
            reinterpret_cast<Notice*>(record->notice)->header_ = nullptr;
        // A Record whose notice is still posted stays out of reuse even once unused, because
        // prepareHeader() only takes records with both flags clear.
        record->used = false;
        record->header = nullptr;
    }
    header->reserved = nullptr;
    header->flags &= ~Prepared;
    return NoError;
}

// O(1) tail append; an empty queue is one whose tail is null, and then head is set too.
void Device::append(Header** head, Header** tail, Header* header)
{
    header->next = nullptr;
    if (*tail)
        (*tail)->next = header;
    else
        *head = header;
    *tail = header;
}

// Returns null on an empty queue; taking the last header also clears the tail, keeping head and
// tail null together.
Header* Device::popFront(Header** head, Header** tail)
{
    Header* h = *head;
    if (h) {
        *head = h->next;
        if (!*head)
            *tail = nullptr;
        h->next = nullptr;
    }
    return h;
}

// Clearing Done and zeroing bytesRecorded lets a returned buffer be queued again; captured() fills
// from bytesRecorded onward.
Result Device::addBuffer(Header* header)
{
    if (!open_ || direction_ != Direction::In)
        return InvalidHandle;
    if (!header || !(header->flags & Prepared))
        return Unprepared;
    if (header->flags & InQueue)
        return StillPlaying;
    header->flags = (header->flags & ~Done) | InQueue;
    header->bytesRecorded = 0;
    append(&head_, &tail_, header);
    return NoError;
}

Result Device::start()
{
    if (!open_ || direction_ != Direction::In)
        return InvalidHandle;
    // Starting an already streaming capture changes nothing.
    if (streaming_)
        return NoError;
    // Marked first: a stream may call back as soon as it starts.
    streaming_ = true;
    const Result r = startStream();
    if (r != NoError)
        streaming_ = false;
    return r;
}

// Only the front buffer comes back, and only if it holds sound, as InData with bytesRecorded short
// of bufferLength. Empty buffers stay queued for the next start. If the backend fails to stop, no
// state changes.
Result Device::stop()
{
    if (!open_ || direction_ != Direction::In)
        return InvalidHandle;
    if (streaming_) {
        if (const Result r = stopStream(); r != NoError)
            return r;
        streaming_ = false;
    }
    if (head_ && head_->bytesRecorded > 0)
        complete(popFront(&head_, &tail_));
    return NoError;
}

// The header is queued before anything else, so a paused device simply holds it. A write to an
// idle stream starts it, and a write to a running one tells the backend that more is queued.
Result Device::write(Header* header)
{
    if (!open_ || direction_ != Direction::Out)
        return InvalidHandle;
    if (!header || !(header->flags & Prepared))
        return Unprepared;
    if (header->flags & InQueue)
        return StillPlaying;
    header->flags = (header->flags & ~Done) | InQueue;
    append(&head_, &tail_, header);
    if (paused_)
        return NoError;
    if (!streaming_) {
        streaming_ = true;
        const Result r = startStream();
        if (r != NoError) {
            streaming_ = false;
            // Not queued after all: take it out again.
            Header** link = &head_;
            Header* previous = nullptr;
            while (*link && *link != header) {
                previous = *link;
                link = &(*link)->next;
            }
            *link = header->next;
            if (tail_ == header)
                tail_ = previous;
            header->next = nullptr;
            header->flags &= ~InQueue;
            return r;
        }
    } else {
        moreQueued();
    }
    return NoError;
}

Result Device::pause()
{
    if (!open_ || direction_ != Direction::Out)
        return InvalidHandle;
    // The pause is recorded even with no stream running, so a later write only queues until
    // restart().
    if (!paused_) {
        paused_ = true;
        if (streaming_)
            pauseStream();
    }
    return NoError;
}

// A running stream is resumed. With none running, a stream starts only if buffers are queued;
// otherwise the next write() starts it.
Result Device::restart()
{
    if (!open_ || direction_ != Direction::Out)
        return InvalidHandle;
    if (!paused_)
        return NoError;
    paused_ = false;
    if (streaming_) {
        resumeStream();
    } else if (head_) {
        streaming_ = true;
        const Result r = startStream();
        if (r != NoError) {
            streaming_ = false;
            return r;
        }
    }
    return NoError;
}

// Both offsets go back to zero, so a new stream's played() counts from its own start.
Result Device::reset()
{
    if (!open_)
        return InvalidHandle;
    if (streaming_) {
        if (const Result r = stopStream(); r != NoError)
            return r;
        streaming_ = false;
    }
    paused_ = false;
    returnAll();
    pullOffset_ = pulled_ = 0;
    return NoError;
}

// Refused while any header is queued or unheard, so the owner resets first. Posted notices are
// removed from the owner's queue before the device counts as closed.
Result Device::close()
{
    if (!open_)
        return InvalidHandle;
    if (head_ || playingHead_)
        return StillPlaying;
    if (streaming_) {
        stopStream();
        streaming_ = false;
    }
    closeStream();
    dropPostedNotices();
    open_ = false;
    paused_ = false;
    format_ = {};
    device_ = {};
    return NoError;
}

void Device::returnAll()
{
    // Fully pulled buffers come back before waiting ones, keeping OutDone notices in queue order.
    while (Header* h = popFront(&playingHead_, &playingTail_))
        complete(h);
    while (Header* h = popFront(&head_, &tail_))
        complete(h);
}

// The result is NoError even when the buffer returns early through stop(), reset() or failed().
void Device::complete(Header* header)
{
    header->flags = (header->flags & ~InQueue) | Done;
    auto* record = static_cast<Record*>(header->reserved);
    post(*record, direction_ == Direction::In ? InData : OutDone, header, NoError);
}

void Device::post(Record& record, int message, Header* header, Result result)
{
    // One notice per buffer is enough: the buffer is looked at when it arrives.
    if (record.posted || !owner_)
        return;
    record.posted = true;
    // Built in place in the Record's storage. The pointer to posted lets the Notice clear the flag
    // when Qt destroys it.
    auto* notice = new (record.notice) Notice(message, header, result, &record.posted);
    QCoreApplication::postEvent(owner_, notice);
}

// Removes every posted Notice-type event of the owner, but only when one of this device's records
// shows a notice posted.
void Device::dropPostedNotices()
{
    bool any = failure_.posted;
    for (const Record& r : records_)
        any = any || r.posted;
    if (any && owner_)
        QCoreApplication::removePostedEvents(owner_, Notice::eventType());
}

// Fills buffers in queue order, completing each as it fills. Example: two queued 52920-byte
// buffers and 60000 bytes arriving: the first is filled and completed, and the second holds 7080
// bytes. Bytes left over once the queue is empty are dropped.
void Device::captured(const char* data, std::int64_t bytes)
{
    if (!streaming_)
        return;
    while (bytes > 0 && head_) {
        Header* h = head_;
        const std::int64_t n = std::min(bytes, h->bufferLength - h->bytesRecorded);
        std::memcpy(h->data + h->bytesRecorded, data, static_cast<std::size_t>(n));
        h->bytesRecorded += n;
        data += n;
        bytes -= n;
        if (h->bytesRecorded == h->bufferLength)
            complete(popFront(&head_, &tail_));
    }
}

// Copies across buffer boundaries, with pullOffset_ as the position inside head_. A buffer fully
// pulled records pulled_ as its endOffset, the running total at which it will have been heard, and
// moves to the playing queue.
std::int64_t Device::pull(char* to, std::int64_t max)
{
    std::int64_t given = 0;
    while (given < max && head_ && streaming_ && !paused_) {
        Header* h = head_;
        const std::int64_t n = std::min(max - given, h->bufferLength - pullOffset_);
        std::memcpy(to + given, h->data + pullOffset_, static_cast<std::size_t>(n));
        given += n;
        pullOffset_ += n;
        pulled_ += n;
        if (pullOffset_ == h->bufferLength) {
            pullOffset_ = 0;
            static_cast<Record*>(h->reserved)->endOffset = pulled_;
            append(&playingHead_, &playingTail_, popFront(&head_, &tail_));
        }
    }
    return given;
}

// Retires unheard buffers in order. Example: buffers ending at 100 and 200 with played(150): only
// the first completes.
void Device::played(std::int64_t bytes)
{
    while (playingHead_ && static_cast<Record*>(playingHead_->reserved)->endOffset <= bytes)
        complete(popFront(&playingHead_, &playingTail_));
}

// Posts at most once until that notice is delivered, and later failures are ignored meanwhile.
// Queued buffers other than a part-filled capture front stay queued until reset().
void Device::failed(Result result)
{
    if (!open_ || failure_.posted)
        return;
    if (streaming_) {
        stopStream();
        streaming_ = false;
    }
    if (direction_ == Direction::In && head_ && head_->bytesRecorded > 0)
        complete(popFront(&head_, &tail_));
    post(failure_, DeviceFailed, nullptr, result);
}

// The lengths of the waiting buffers, less what is already pulled from head_. Example: two
// 100-byte buffers with pullOffset_ 30 give 170.
std::int64_t Device::queuedBytes() const
{
    std::int64_t n = -pullOffset_;
    for (const Header* h = head_; h; h = h->next)
        n += h->bufferLength;
    return std::max<std::int64_t>(n, 0);
}


// ---------------------------------------------------------------------------
// The sound server's backend

namespace {

// Sources for capture, sinks for playback, returned by reference to the server's own list.
const QList<SoundServer::Source>& listed(Direction d)
{
    const SoundServer& server = SoundServer::instance();
    return d == Direction::In ? server.sources() : server.sinks();
}

// A device is present when its key equals a listed name exactly.
bool isListed(Direction d, const QByteArray& key)
{
    const QList<SoundServer::Source>& all = listed(d);
    return std::any_of(all.begin(), all.end(), [&](const SoundServer::Source& s) { return s.name == key; });
}

// Only PCM whose blockAlign and avgBytesPerSec agree with channels, bits and rate passes. Example:
// 2 channels at 16 bits and 44100 Hz need blockAlign 4 and avgBytesPerSec 176400. 8-bit maps to
// unsigned samples, 16 and 32 to signed little-endian.
std::optional<pa_sample_spec> toPulse(const Format& f)
{
    if (f.formatTag != FormatPcm || f.channels == 0 || f.samplesPerSec == 0 || f.blockAlign == 0
        || f.blockAlign != f.channels * f.bitsPerSample / 8
        || f.avgBytesPerSec != f.samplesPerSec * f.blockAlign)
        return std::nullopt;
    pa_sample_spec ss;
    switch (f.bitsPerSample) {
    case 8: ss.format = PA_SAMPLE_U8; break;
    case 16: ss.format = PA_SAMPLE_S16LE; break;
    case 32: ss.format = PA_SAMPLE_S32LE; break;
    default: return std::nullopt;
    }
    // Clamping before narrowing, then comparing back with the format, rejects channel counts the
    // spec cannot hold instead of letting them wrap.
    ss.channels = std::uint8_t(std::min<std::uint16_t>(f.channels, 255));
    ss.rate = f.samplesPerSec;
    if (!pa_sample_spec_valid(&ss) || ss.channels != f.channels)
        return std::nullopt;
    return ss;
}

// A stream on the sound server. The sound is moved on the owner's thread by
// a timer while streaming: capture takes what the server has recorded,
// playback writes what the server asks for and learns from the stream's
// clock what has been heard. The same tick notices a device that has left
// the list, a stream the server has dropped, or one that has stalled.
class PulseDevice final : public QObject, public Device {
public:
    // When the server connection is lost the stream is released at once, and the next tick finds
    // stream_ null and reports NoDriver.
    explicit PulseDevice(Direction d) : Device(d)
    {
        connect(&tick_, &QTimer::timeout, this, &PulseDevice::tick);
        server_ = &SoundServer::instance();
        connect(server_, &SoundServer::readyChanged, this, [this](bool ready) {
            if (!ready)
                dropStream(); // dead with its connection; the tick reports it
        });
    }

    ~PulseDevice() override
    {
        // reset() first returns every buffer, so close() is not refused with StillPlaying.
        if (isOpen()) {
            reset();
            close();
        }
        dropStream();
    }

protected:
    // Only checks the format and device and remembers the spec, frame size and key. The server
    // stream itself is created in startStream().
    Result openStream(const DeviceInfo& device, const Format& format) override
    {
        const std::optional<pa_sample_spec> spec = toPulse(format);
        if (!spec)
            return BadFormat;
        if (!server_ || !server_->isReady() || !isListed(direction(), device.key))
            return NoDriver;
        dropStream();
        spec_ = *spec;
        frameBytes_ = format.blockAlign;
        key_ = device.key;
        return NoError;
    }

    // Each start creates and connects a new stream. The -1 fields leave the server's defaults.
    // Example at 44100 Hz stereo 16-bit: the 200 ms playback target is 35280 bytes, and the 50 ms
    // capture fragment is 8820.
    Result startStream() override
    {
        // A device gone since it was opened is not waited for.
        if (!server_ || !server_->isReady() || !isListed(direction(), key_))
            return NoDriver;
        SoundServerLock hold(*server_);
        pa_context* context = server_->context();
        if (!context)
            return NoDriver;
        stream_ = pa_stream_new(context, "Pindlewick voice recorder", &spec_, nullptr);
        if (!stream_)
            return Error;
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        attr.tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(OutBufferMs) * 1000, &spec_));
        attr.fragsize = std::uint32_t(pa_usec_to_bytes(pa_usec_t(InFragmentMs) * 1000, &spec_));
        const auto flags =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        const int r = direction() == Direction::In
                          ? pa_stream_connect_record(stream_, key_.constData(), &attr, flags)
                          : pa_stream_connect_playback(stream_, key_.constData(), &attr, flags, nullptr, nullptr);
        if (r < 0) {
            pa_stream_unref(stream_);
            stream_ = nullptr;
            return Error;
        }
        underflow_ = false;
        // The server calls this when playback runs out of data; give() then counts everything
        // pulled as heard.
        if (direction() == Direction::Out)
            pa_stream_set_underflow_callback(
                stream_, [](pa_stream*, void* self) { static_cast<PulseDevice*>(self)->underflow_ = true; }, this);
        // Progress and listing checks count from this start.
        clock_.start();
        lastProgress_ = lastListCheck_ = 0;
        playedSoFar_ = 0;
        tick_.start(direction() == Direction::In ? InTickMs : OutTickMs);
        if (direction() == Direction::Out)
            QTimer::singleShot(0, this, &PulseDevice::tick); // the first sound without waiting a tick
        return NoError;
    }

    Result stopStream() override
    {
        // The tick stops before the stream is released, so no tick runs against it.
        tick_.stop();
        dropStream();
        return NoError;
    }

    void pauseStream() override { cork(true); }

    void resumeStream() override
    {
        cork(false);
        lastProgress_ = clock_.elapsed();
    }

    void closeStream() override { stopStream(); }

private:
    static constexpr int OutBufferMs = 200, InFragmentMs = 50;
    static constexpr int InTickMs = 50, OutTickMs = 20;

    // Cork requests go only to a ready stream; the operation's result is not waited for.
    void cork(bool on)
    {
        if (!server_ || !stream_)
            return;
        SoundServerLock hold(*server_);
        if (pa_stream_get_state(stream_) == PA_STREAM_READY)
            if (pa_operation* o = pa_stream_cork(stream_, on ? 1 : 0, nullptr, nullptr))
                pa_operation_unref(o);
    }

    // When the server object is gone, the pointer is only cleared.
    void dropStream()
    {
        if (!stream_)
            return;
        if (server_) {
            SoundServerLock hold(*server_);
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        stream_ = nullptr;
    }

    // Capture: everything the server holds goes into the queued buffers.
    void take()
    {
        // Each peek yields one fragment, and the loop ends when nothing is readable or a peek
        // fails. Only real data counts as progress, so a run of holes ends in a stall failure.
        for (;;) {
            const void* data = nullptr;
            std::size_t n = 0;
            if (pa_stream_readable_size(stream_) == 0 || pa_stream_peek(stream_, &data, &n) < 0 || n == 0)
                return;
            if (data) {
                captured(static_cast<const char*>(data), std::int64_t(n));
                lastProgress_ = clock_.elapsed();
            }
            pa_stream_drop(stream_); // a hole (no data) is dropped too
        }
    }

    // Playback: what the server wants, from the queued buffers.
    void give()
    {
        // A size of -1 means the query failed. Room and each write are cut to whole frames; with
        // 4-byte frames, 8822 becomes 8820.
        std::size_t room = pa_stream_writable_size(stream_);
        if (room == std::size_t(-1))
            return;
        room -= room % frameBytes_;
        while (room > 0 && queuedBytes() > 0 && !paused()) {
            void* buffer = nullptr;
            std::size_t n = room;
            if (pa_stream_begin_write(stream_, &buffer, &n) < 0 || !buffer)
                return;
            n -= n % frameBytes_;
            const std::int64_t got = n ? pull(static_cast<char*>(buffer), std::int64_t(n)) : 0;
            // An empty pull cancels the started write, so nothing is sent.
            if (got <= 0) {
                pa_stream_cancel_write(stream_);
                return;
            }
            pa_stream_write(stream_, buffer, std::size_t(got), nullptr, 0, PA_SEEK_RELATIVE);
            room -= std::min(room, std::size_t(got));
            underflow_ = false;
        }
        pa_usec_t usec = 0;
        if (pa_stream_get_time(stream_, &usec) == 0) {
            // Run dry, the stream has played all it was given; its clock
            // stops a few milliseconds short of that.
            const std::int64_t bytes =
                underflow_ ? pulledBytes()
                           : std::min<std::int64_t>(std::int64_t(pa_usec_to_bytes(usec, &spec_)), pulledBytes());
            if (bytes > playedSoFar_)
                lastProgress_ = clock_.elapsed();
            // playedSoFar_ only grows, and it never exceeds what was pulled.
            playedSoFar_ = std::max(playedSoFar_, bytes);
        }
    }

    // Order per tick: a listing check at most once per ListCheckMs, then stream presence and
    // state, then moving sound, then the stall check. A stream still connecting in a good state
    // counts as progressing.
    void tick()
    {
        if (!streaming())
            return;
        const qint64 now = clock_.elapsed();
        if (now - lastListCheck_ >= PulseSystem::ListCheckMs) {
            lastListCheck_ = now;
            if (!isListed(direction(), key_)) {
                failed(NoDriver);
                return;
            }
        }
        if (!server_ || !stream_) {
            failed(NoDriver); // the server went away
            return;
        }
        bool dropped = false;
        {
            SoundServerLock hold(*server_);
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            if (state == PA_STREAM_READY) {
                if (direction() == Direction::In)
                    take();
                else
                    give();
            } else {
                dropped = !PA_STREAM_IS_GOOD(state);
                if (!dropped)
                    lastProgress_ = now; // still connecting
            }
        }
        if (dropped) {
            failed(NoDriver);
            return;
        }
        if (direction() == Direction::Out) {
            // Adding frameBytes_ - 1 retires a buffer whose end is less than one frame beyond the
            // clock: with 4-byte frames and 197 bytes heard, played(200) completes a buffer ending
            // at 200.
            played(playedSoFar_ + frameBytes_ - 1); // within a frame is played
            // Playback waits for sound only while something is unheard.
            if (paused() || (pulledBytes() <= playedSoFar_ && queuedBytes() == 0))
                lastProgress_ = clock_.elapsed();
        }
        // Reported as Error rather than NoDriver, marking no progress for more than StallMs.
        if (streaming() && clock_.elapsed() - lastProgress_ > PulseSystem::StallMs)
            failed(Error);
    }

    // Becomes null if the server object is destroyed, which tick() and dropStream() check.
    QPointer<SoundServer> server_;
    pa_stream* stream_ = nullptr;
    pa_sample_spec spec_{};
    QByteArray key_;
    // Starts at 1 so the modulo in give() is defined.
    int frameBytes_ = 1;
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 lastProgress_ = 0;
    qint64 lastListCheck_ = 0;
    // Bytes heard since the stream started.
    std::int64_t playedSoFar_ = 0;
    bool underflow_ = false; // guarded by the server's lock
};

} // namespace

// Shown names are the server's descriptions and keys are its names, in the server's order.
QList<DeviceInfo> PulseSystem::devices(Direction direction)
{
    QList<DeviceInfo> out;
    for (const SoundServer::Source& d : listed(direction))
        out.append({d.description, d.name});
    return out;
}

std::optional<DeviceInfo> PulseSystem::defaultDevice(Direction direction)
{
    // The server's default comes first in its list.
    const QList<SoundServer::Source>& all = listed(direction);
    // An empty list means there is no default.
    if (all.isEmpty())
        return std::nullopt;
    return DeviceInfo{all.front().description, all.front().name};
}

// Each call makes a new, unopened device for the direction.
std::unique_ptr<Device> PulseSystem::create(Direction direction)
{
    return std::make_unique<PulseDevice>(direction);
}

} // namespace wave
