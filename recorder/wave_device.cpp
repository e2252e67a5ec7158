#include "recorder/wave_device.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <new>

namespace wave {

QEvent::Type Notice::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

Notice::Notice(int message, Header* header, Result result, bool* posted)
    : QEvent(eventType()), message_(message), header_(header), result_(result), posted_(posted)
{
}

Notice::~Notice() { *posted_ = false; }

Device::Device(Direction direction) : direction_(direction) {}

Device::~Device()
{
    // A backend has already closed its stream in its own destructor.
    dropPostedNotices();
}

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
    header->flags = Prepared;
    header->next = nullptr;
    return NoError;
}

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
        record->used = false;
        record->header = nullptr;
    }
    header->reserved = nullptr;
    header->flags &= ~Prepared;
    return NoError;
}

void Device::append(Header** head, Header** tail, Header* header)
{
    header->next = nullptr;
    if (*tail)
        (*tail)->next = header;
    else
        *head = header;
    *tail = header;
}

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
    if (streaming_)
        return NoError;
    // Marked first: a stream may call back as soon as it starts.
    streaming_ = true;
    const Result r = startStream();
    if (r != NoError)
        streaming_ = false;
    return r;
}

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
    if (!paused_) {
        paused_ = true;
        if (streaming_)
            pauseStream();
    }
    return NoError;
}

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
    while (Header* h = popFront(&playingHead_, &playingTail_))
        complete(h);
    while (Header* h = popFront(&head_, &tail_))
        complete(h);
}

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
    auto* notice = new (record.notice) Notice(message, header, result, &record.posted);
    QCoreApplication::postEvent(owner_, notice);
}

void Device::dropPostedNotices()
{
    bool any = failure_.posted;
    for (const Record& r : records_)
        any = any || r.posted;
    if (any && owner_)
        QCoreApplication::removePostedEvents(owner_, Notice::eventType());
}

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

void Device::played(std::int64_t bytes)
{
    while (playingHead_ && static_cast<Record*>(playingHead_->reserved)->endOffset <= bytes)
        complete(popFront(&playingHead_, &playingTail_));
}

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

std::int64_t Device::queuedBytes() const
{
    std::int64_t n = -pullOffset_;
    for (const Header* h = head_; h; h = h->next)
        n += h->bufferLength;
    return std::max<std::int64_t>(n, 0);
}


// ---------------------------------------------------------------------------
// Qt Multimedia backend

namespace {

QList<QAudioDevice> listed(Direction d)
{
    return d == Direction::In ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
}

std::optional<QAudioDevice> find(Direction d, const QByteArray& key)
{
    const QList<QAudioDevice> all = listed(d);
    for (const QAudioDevice& device : all)
        if (device.id() == key)
            return device;
    return std::nullopt;
}

std::optional<QAudioFormat> toQt(const Format& f)
{
    if (f.formatTag != FormatPcm || f.channels == 0 || f.samplesPerSec == 0 || f.blockAlign == 0
        || f.blockAlign != f.channels * f.bitsPerSample / 8
        || f.avgBytesPerSec != f.samplesPerSec * f.blockAlign)
        return std::nullopt;
    QAudioFormat q;
    switch (f.bitsPerSample) {
    case 8: q.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: q.setSampleFormat(QAudioFormat::Int16); break;
    case 32: q.setSampleFormat(QAudioFormat::Int32); break;
    default: return std::nullopt;
    }
    q.setChannelCount(f.channels);
    q.setSampleRate(static_cast<int>(std::min<std::uint32_t>(f.samplesPerSec, INT32_MAX)));
    return q;
}

class QtDevice;

// What Qt's stream reads from (playback) or writes to (capture): straight
// into and out of the ring's buffers. Unbuffered, so that Qt never reads
// ahead past what the output has taken.
class Pump final : public QIODevice {
public:
    explicit Pump(QtDevice& device) : device_(device) {}
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 max) override;
    qint64 writeData(const char* data, qint64 bytes) override;

private:
    QtDevice& device_;
};

class QtDevice final : public QObject, public Device {
public:
    explicit QtDevice(Direction d) : Device(d), pump_(*this)
    {
        pump_.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        connect(&watchdog_, &QTimer::timeout, this, &QtDevice::watch);
    }

    ~QtDevice() override
    {
        if (isOpen()) {
            reset();
            close();
        }
        releaseStreams();
    }

    qint64 available() const { return queuedBytes(); }

    qint64 readSound(char* data, qint64 max)
    {
        Q_ASSERT(QThread::currentThread() == thread());
        const qint64 n = pull(data, max);
        notePlayed();
        return n;
    }

    void writeSound(const char* data, qint64 bytes)
    {
        Q_ASSERT(QThread::currentThread() == thread());
        if (bytes > 0)
            lastProgress_ = clock_.elapsed();
        captured(data, bytes);
    }

protected:
    Result openStream(const DeviceInfo& device, const Format& format) override
    {
        const std::optional<QAudioFormat> qtFormat = toQt(format);
        if (!qtFormat)
            return BadFormat;
        const std::optional<QAudioDevice> qtDevice = find(direction(), device.key);
        if (!qtDevice)
            return NoDriver;
        if (!qtDevice->isFormatSupported(*qtFormat))
            return BadFormat;
        releaseStreams();
        rate_ = qtFormat->sampleRate();
        frameBytes_ = format.blockAlign;
        if (direction() == Direction::In) {
            source_ = new QAudioSource(*qtDevice, *qtFormat);
        } else {
            sink_ = new QAudioSink(*qtDevice, *qtFormat);
            // Lets the watchdog see an output that stopped on an error.
            connect(sink_, &QAudioSink::stateChanged, this, [this] { qtError_ = sinkError(); });
        }
        key_ = device.key;
        return NoError;
    }

    Result startStream() override
    {
        // Starting on a device that has gone can block inside Qt: look first.
        if (!find(direction(), key_))
            return NoDriver;
        qtError_ = false;
        // Reset before the stream starts: it may call back from inside start().
        clock_.start();
        lastProgress_ = 0;
        lastListCheck_ = 0;
        playedSoFar_ = 0;
        if (source_) {
            source_->start(&pump_);
            if (source_->error() != QAudio::NoError) {
                source_->stop();
                return Error;
            }
        } else if (sink_) {
            sink_->start(&pump_);
            if (sinkError()) {
                sink_->stop();
                return Error;
            }
        } else {
            return InvalidHandle;
        }
        watchdog_.start(source_ ? 100 : 20);
        return NoError;
    }

    Result stopStream() override
    {
        watchdog_.stop();
        if (source_)
            source_->stop();
        if (sink_)
            sink_->stop();
        return NoError;
    }

    void pauseStream() override
    {
        if (sink_)
            sink_->suspend();
    }

    void resumeStream() override
    {
        if (sink_)
            sink_->resume();
        lastProgress_ = clock_.elapsed();
    }

    void moreQueued() override
    {
        // An output that ran dry stops asking; new data wakes it.
        if (sink_ && sink_->state() == QAudio::IdleState)
            emit pump_.readyRead();
    }

    void closeStream() override { releaseStreams(); }

private:
    bool sinkError() const
    {
        return sink_ && sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError;
    }

    void releaseStreams()
    {
        watchdog_.stop();
        // Never deleted in place: the streams' destructors run the event loop,
        // and this may be reached from inside a notice's handler.
        if (source_) {
            source_->stop();
            source_->deleteLater();
            source_ = nullptr;
        }
        if (sink_) {
            disconnect(sink_, nullptr, this, nullptr);
            sink_->stop();
            sink_->deleteLater();
            sink_ = nullptr;
        }
    }

    void notePlayed()
    {
        if (!sink_ || !streaming())
            return;
        // The output's clock says how much has been heard.
        const qint64 frames = (sink_->processedUSecs() * rate_ + 500000) / 1000000;
        const std::int64_t bytes = std::min<std::int64_t>(frames * frameBytes_, pulledBytes());
        if (bytes > playedSoFar_)
            lastProgress_ = clock_.elapsed();
        playedSoFar_ = std::max(playedSoFar_, bytes);
        played(playedSoFar_ + frameBytes_ - 1); // rounding of the clock: within a frame is played
    }

    // Runs on a timer while streaming, outside Qt's audio callbacks.
    void watch()
    {
        if (!streaming())
            return;
        notePlayed();
        const qint64 now = clock_.elapsed();
        if (now - lastListCheck_ >= QtSystem::ListCheckMs) {
            lastListCheck_ = now;
            if (!find(direction(), key_)) {
                failed(NoDriver);
                return;
            }
        }
        const bool qtFailed = source_ ? source_->error() == QAudio::FatalError || source_->error() == QAudio::IOError
                                      : qtError_;
        // Capture always waits for sound; playback while something is unheard.
        const bool waiting = source_ || (!paused() && (pulledBytes() > playedSoFar_ || queuedBytes() > 0));
        if (!waiting)
            lastProgress_ = now;
        if (qtFailed || now - lastProgress_ > QtSystem::StallMs)
            failed(Error);
    }

    Pump pump_;
    QTimer watchdog_;
    QAudioSource* source_ = nullptr;
    QAudioSink* sink_ = nullptr;
    QByteArray key_;
    int rate_ = 0;
    int frameBytes_ = 1;
    QElapsedTimer clock_;
    qint64 lastProgress_ = 0;
    qint64 lastListCheck_ = 0;
    std::int64_t playedSoFar_ = 0;
    bool qtError_ = false;
};

qint64 Pump::bytesAvailable() const { return device_.available() + QIODevice::bytesAvailable(); }
qint64 Pump::readData(char* data, qint64 max) { return device_.readSound(data, max); }
qint64 Pump::writeData(const char* data, qint64 bytes)
{
    device_.writeSound(data, bytes);
    return bytes;
}

} // namespace

QList<DeviceInfo> QtSystem::devices(Direction direction)
{
    QList<DeviceInfo> out;
    const QList<QAudioDevice> all = listed(direction);
    for (const QAudioDevice& d : all)
        out.append({d.description(), d.id()});
    return out;
}

std::optional<DeviceInfo> QtSystem::defaultDevice(Direction direction)
{
    // Qt 6.4 marks no PulseAudio input as default and then offers the first listed.
    const QAudioDevice d =
        direction == Direction::In ? QMediaDevices::defaultAudioInput() : QMediaDevices::defaultAudioOutput();
    if (d.isNull())
        return std::nullopt;
    return DeviceInfo{d.description(), d.id()};
}

std::unique_ptr<Device> QtSystem::create(Direction direction)
{
    return std::make_unique<QtDevice>(direction);
}

} // namespace wave
