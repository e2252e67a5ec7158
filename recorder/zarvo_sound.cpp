/*
 * Streams PCM through one open device at a time, capture or playback, using a fixed ring of
 * buffers built by init and reused until closeDevice frees it. init builds the format and the ring
 * and prepares every header. For capture it also queues every buffer. StartProcess then starts
 * capture, or fills each playback buffer through NewData and writes it. The device's notices
 * arrive as events in customEvent, which routes them to onCaptured, onPlayed or onFailed; these
 * hand data to the client and queue the buffer again. session_ changes whenever streaming stops or
 * the device closes, so code that emits a signal or posts a call can tell afterwards whether the
 * client ended the stream. The destructor, Uninitialize and a failed init all tear down through
 * closeDevice.
 */
#include "recorder/zarvo_sound.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstring>

using wave::Direction;

ZarvoSoundError::ZarvoSoundError(std::int32_t number) : number_(number)
{
    // The text is built once here so that what() can return it without allocating; a full-width
    // negative number fits easily in the 40 characters.
    std::snprintf(text_, sizeof text_, "sound engine error %d", static_cast<int>(number));
}

// ownSystem_ is declared before system_, so it already exists when system_ takes its address.
clsZarvoSound2::clsZarvoSound2(QObject* parent)
    : QObject(parent), ownSystem_(std::make_unique<wave::PulseSystem>()), system_(ownSystem_.get())
{
    // Notices travel as posted events: without an application they never arrive.
    ready_ = QCoreApplication::instance() != nullptr;
}

// ownSystem_ stays null here: the system is borrowed, not owned.
clsZarvoSound2::clsZarvoSound2(wave::System& system, QObject* parent) : QObject(parent), system_(&system)
{
    ready_ = QCoreApplication::instance() != nullptr;
}

clsZarvoSound2::~clsZarvoSound2()
{
    // Closed without raising NewData: the client may be half destroyed.
    closing_ = true;
    // With isUnavailable_ false, customEvent ignores any notice delivered while the device closes.
    isUnavailable_ = false;
    closeDevice();
}

float clsZarvoSound2::BufferLengthSec() const
{
    // format_ is zeroed while closed, so this throws whenever no device is open; at 44100 Hz,
    // 13228 frames give about 0.2999 s.
    if (format_.samplesPerSec == 0)
        throw ZarvoSoundError(zarvo::ErrDivisionByZero);
    return static_cast<float>(bufferLengthSamples_) / static_cast<float>(format_.samplesPerSec);
}

std::int32_t clsZarvoSound2::CurrentCaptureDeviceID() const
{
    // openDeviceId_ is shared by both kinds; only the handle tells which kind is open.
    if (!captureHandle_)
        throw ZarvoSoundError(zarvo::ErrNoDevice);
    return openDeviceId_;
}

std::int32_t clsZarvoSound2::CurrentPlaybackDeviceID() const
{
    if (!playbackHandle_)
        throw ZarvoSoundError(zarvo::ErrNoDevice);
    return openDeviceId_;
}

QList<wave::DeviceInfo>& clsZarvoSound2::snapshot(Direction direction)
{
    // Each direction is listed once and cached until RefreshDevices resets it; the reference
    // points into the cached optional.
    std::optional<QList<wave::DeviceInfo>>& list = direction == Direction::In ? captureDevices_ : playbackDevices_;
    if (!list)
        list = system_->devices(direction);
    return *list;
}

bool clsZarvoSound2::RefreshDevices()
{
    // Refusing while open keeps openDeviceId_ an index into the list the device was opened from.
    if (isUnavailable_)
        return false;
    captureDevices_.reset();
    playbackDevices_.reset();
    return true;
}

QStringList clsZarvoSound2::CaptureDevices()
{
    QStringList names;
    for (const wave::DeviceInfo& d : snapshot(Direction::In))
        names << d.name;
    return names;
}

QStringList clsZarvoSound2::PlaybackDevices()
{
    QStringList names;
    for (const wave::DeviceInfo& d : snapshot(Direction::Out))
        names << d.name;
    return names;
}

wave::Device& clsZarvoSound2::deviceFor(Direction direction)
{
    // One device object per direction is created on first use and reused by every later open.
    std::unique_ptr<wave::Device>& d = direction == Direction::In ? captureDevice_ : playbackDevice_;
    if (!d)
        d = system_->create(direction);
    return *d;
}

// init refuses a second open, so at most one of the two handles is non-null.
wave::Device* clsZarvoSound2::openDevice() const { return captureHandle_ ? captureHandle_ : playbackHandle_; }

bool clsZarvoSound2::InitPlayback(std::int16_t NumOfChannels, std::int32_t SamplesPerSec, std::int16_t BitsPerSample,
                                  std::int32_t BufferSampleCount, std::int32_t DeviceID, std::uint8_t BuffersCount)
{
    return init(Direction::Out, NumOfChannels, SamplesPerSec, BitsPerSample, BufferSampleCount, DeviceID,
                BuffersCount);
}

bool clsZarvoSound2::InitCapture(std::int16_t NumOfChannels, std::int32_t SamplesPerSec, std::int16_t BitsPerSample,
                                 std::int32_t BufferSampleCount, std::int32_t DeviceID, std::uint8_t BuffersCount)
{
    return init(Direction::In, NumOfChannels, SamplesPerSec, BitsPerSample, BufferSampleCount, DeviceID,
                BuffersCount);
}

bool clsZarvoSound2::init(Direction direction, std::int16_t channels, std::int32_t rate, std::int16_t bits,
                          std::int32_t frames, std::int32_t deviceId, std::uint8_t count)
{
    // ready_ is false when there was no QCoreApplication at construction.
    if (!ready_)
        throw ZarvoSoundError(zarvo::ErrNotReady);
    if (isUnavailable_)
        throw ZarvoSoundError(zarvo::ErrAlreadyOpen);
    if (count == 0)
        throw ZarvoSoundError(zarvo::ErrBufferCountZero);

    wave::Format format;
    format.formatTag = wave::FormatPcm;
    format.channels = static_cast<std::uint16_t>(channels);
    format.samplesPerSec = static_cast<std::uint32_t>(rate);
    format.bitsPerSample = static_cast<std::uint16_t>(bits);
    // For 2 channels of 16 bits, blockAlign is 4 and avgBytesPerSec at 44100 Hz is 176400.
    format.blockAlign = static_cast<std::uint16_t>(format.channels * format.bitsPerSample / 8);
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    format.extraSize = 0;
    // The frame count itself is cut to a multiple of the frame size (13230 -> 13228
    // for 4-byte frames), as the recorder's figures expect.
    bufferLengthSamples_ = format.blockAlign ? frames - frames % format.blockAlign : frames;

    const QList<wave::DeviceInfo>& list = snapshot(direction);
    std::optional<wave::DeviceInfo> which;
    // -1 asks the system for its default; an id outside the snapshot leaves which empty and is
    // reported as BadDeviceId.
    if (deviceId == -1)
        which = system_->defaultDevice(direction);
    else if (deviceId >= 0 && deviceId < list.size())
        which = list[deviceId];
    if (!which)
        throw ZarvoSoundError(zarvo::withResult(zarvo::ErrOpen, wave::BadDeviceId));

    wave::Device& device = deviceFor(direction);
    // this is handed to the device as the receiver of the notices it posts.
    const wave::Result opened = device.open(*which, format, this);
    if (opened != wave::NoError)
        throw ZarvoSoundError(zarvo::withResult(zarvo::ErrOpen, opened)); // still closed

    // Nothing is recorded as open until the device has opened.
    isUnavailable_ = true;
    format_ = format;
    (direction == Direction::In ? captureHandle_ : playbackHandle_) = &device;
    // The index is found by key, so a default device absent from the snapshot leaves -1.
    openDeviceId_ = -1;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].key == which->key)
            openDeviceId_ = static_cast<std::int32_t>(i);
    // Bumped so that anything begun against a previous open sees a changed session.
    ++session_;

    // Tears down with isUnavailable_ already false and then throws, so each failure below leaves
    // the engine closed with its buffers freed.
    auto fail = [this](wave::Result r) {
        closing_ = true;
        isUnavailable_ = false;
        closeDevice();
        closing_ = false;
        throw ZarvoSoundError(zarvo::withResult(zarvo::ErrPrepare, r));
    };

    // The whole ring is made here and only reused while streaming.
    buffersCount_ = count;
    // The ring's byte size uses the cut frame count, e.g. 13228 frames times 4 bytes gives 52912
    // bytes per buffer.
    const std::int64_t bytes = static_cast<std::int64_t>(bufferLengthSamples_) * format.blockAlign;
    try {
        buffers_.reserve(count); // the headers must not move once prepared
        for (int i = 0; i < count; ++i) {
            // The earlier reserve means emplace_back never moves a header already filled in.
            Buffer& b = buffers_.emplace_back();
            // A zero-byte ring keeps a null data pointer, which findBuffer never matches.
            if (bytes > 0) {
                b.data.reset(static_cast<char*>(std::calloc(static_cast<std::size_t>(bytes), 1)));
                if (!b.data)
                    fail(wave::NoMemory);
            }
            b.header.data = b.data.get();
            b.header.bufferLength = bytes;
        }
    } catch (const std::bad_alloc&) {
        fail(wave::NoMemory);
    }
    wave::Result bad = wave::NoError;
    // Every header is tried and its success recorded, so closeDevice unprepares only those that
    // were prepared; the first failure is the one reported.
    for (Buffer& b : buffers_) {
        const wave::Result r = device.prepareHeader(&b.header);
        b.prepared = r == wave::NoError;
        if (r != wave::NoError && bad == wave::NoError)
            bad = r;
    }
    if (bad != wave::NoError)
        fail(bad);
    // Capture queues the whole ring at once; playback writes its buffers only in StartProcess.
    if (direction == Direction::In) {
        for (Buffer& b : buffers_) {
            const wave::Result r = device.addBuffer(&b.header);
            if (r != wave::NoError)
                fail(r);
        }
    }
    return true;
}

void clsZarvoSound2::refuseUnlessOpen() const
{
    if (!ready_)
        throw ZarvoSoundError(zarvo::ErrNotReady);
    if (!isUnavailable_)
        throw ZarvoSoundError(zarvo::ErrNotOpen);
}

bool clsZarvoSound2::fill(Buffer& buffer)
{
    // Whatever the client leaves unwritten plays as silence.
    std::memset(buffer.header.data, 0, static_cast<std::size_t>(buffer.header.bufferLength));
    // If the handler stops, closes or reopens, session_ changes and false tells the caller not to
    // touch the buffer again.
    const std::uint32_t session = session_;
    emit NewData(buffer.header.data, buffer.header.bufferLength);
    // The client may have stopped or closed the device in its handler.
    return session == session_ && isUnavailable_ && !closing_;
}

bool clsZarvoSound2::StartProcess()
{
    // A paused stream passes this check and is resumed below.
    if (isActive_ && !paused_)
        return false;
    refuseUnlessOpen();
    // Capture buffers were queued by init, so starting the device is all that remains.
    if (captureHandle_) {
        const wave::Result r = captureHandle_->start();
        if (r != wave::NoError)
            throw ZarvoSoundError(zarvo::withResult(zarvo::ErrStart, r));
        isActive_ = true;
        return true;
    }
    if (paused_) {
        const wave::Result r = playbackHandle_->restart();
        if (r != wave::NoError)
            throw ZarvoSoundError(zarvo::withResult(zarvo::ErrStart, r));
        paused_ = false;
        isActive_ = true;
        // While draining nothing is refilled; if nothing is queued, no OutDone will come, so the
        // end has to be scheduled here.
        if (draining_) {
            if (queuedOnDevice() == 0)
                scheduleDrainEnd();
            return true;
        }
    } else {
        isActive_ = true; // so that a client stopping inside NewData is heard
    }
    // Every buffer not with the device is filled and queued in ring order: all
    // of them on a fresh start, those played while paused on a resume.
    for (Buffer& b : buffers_) {
        if (b.header.flags & wave::InQueue)
            continue;
        // False means the handler ended the stream, which must not be written to.
        if (!fill(b))
            return false;
        if (draining_)
            break; // the client has no more sound
        const wave::Result r = playbackHandle_->write(&b.header);
        if (r != wave::NoError) {
            isActive_ = false;
            throw ZarvoSoundError(zarvo::withResult(zarvo::ErrStart, r));
        }
    }
    return true;
}

bool clsZarvoSound2::PauseProcess()
{
    refuseUnlessOpen();
    // Only playback can pause.
    if (!isActive_ || captureHandle_)
        return false;
    paused_ = true;
    playbackHandle_->pause();
    isActive_ = false;
    return true;
}

bool clsZarvoSound2::StopProcess()
{
    refuseUnlessOpen();
    if (!isActive_)
        return false;
    // A playback reset hands back every queued buffer; onPlayed ignores those notices because
    // isActive_ and paused_ are both false.
    const wave::Result r = captureHandle_ ? captureHandle_->stop() : playbackHandle_->reset();
    if (r != wave::NoError)
        throw ZarvoSoundError(zarvo::withResult(zarvo::ErrStop, r));
    isActive_ = false;
    paused_ = false;
    draining_ = false;
    ++session_;
    return true;
}

bool clsZarvoSound2::DrainProcess()
{
    refuseUnlessOpen();
    if (!playbackHandle_ || (!isActive_ && !paused_) || draining_)
        return false;
    draining_ = true;
    // While paused, the end waits for StartProcess to resume.
    if (queuedOnDevice() == 0 && !paused_)
        scheduleDrainEnd();
    return true;
}

void clsZarvoSound2::scheduleDrainEnd()
{
    // Nothing left to hear; Drained still arrives from the event loop, never
    // inside the caller's own handler.
    const std::uint32_t session = session_;
    QMetaObject::invokeMethod(
        this,
        [this, session] {
            // Checked again because the state may have changed before the queued call runs.
            if (session == session_ && draining_ && !paused_ && queuedOnDevice() == 0)
                finishDrain();
        },
        Qt::QueuedConnection);
}

int clsZarvoSound2::queuedOnDevice() const
{
    int n = 0;
    for (const Buffer& b : buffers_)
        n += (b.header.flags & wave::InQueue) ? 1 : 0;
    return n;
}

void clsZarvoSound2::finishDrain()
{
    draining_ = false;
    playbackHandle_->reset(); // nothing is queued: this only ends the stream
    isActive_ = false;
    paused_ = false;
    // The new session makes any drain end still scheduled do nothing.
    ++session_;
    emit Drained();
}

bool clsZarvoSound2::Uninitialize()
{
    if (closing_)
        return true; // called from NewData while the close below delivers the end
    closing_ = true;
    ++session_;
    if (captureHandle_ && isUnavailable_) {
        // The part-filled buffer and the notices still queued reach the client first.
        captureHandle_->stop();
        // isUnavailable_ is still true, so customEvent passes these notices to onCaptured, which
        // emits NewData but skips queueing again because closing_ is set.
        QCoreApplication::sendPostedEvents(this, wave::Notice::eventType());
    }
    isUnavailable_ = false;
    closeDevice();
    closing_ = false;
    return true;
}

void clsZarvoSound2::closeDevice()
{
    if (wave::Device* d = openDevice()) {
        // The reset comes first so that no header is still held by the device when it is
        // unprepared.
        d->reset();
        for (Buffer& b : buffers_)
            if (b.prepared)
                d->unprepareHeader(&b.header);
        d->close();
    }
    captureHandle_ = playbackHandle_ = nullptr;
    paused_ = false;
    isActive_ = false;
    draining_ = false;
    buffersCount_ = 0;
    buffers_.clear();
    // The ring's memory is released, and the next init reserves it afresh.
    buffers_.shrink_to_fit();
    format_ = {};
    openDeviceId_ = -1;
}

void clsZarvoSound2::CopyData(void* pDestination, const void* pSource, std::int64_t Length)
{
    // A length of zero or below copies nothing.
    if (Length > 0)
        std::memmove(pDestination, pSource, static_cast<std::size_t>(Length));
}

clsZarvoSound2::Buffer* clsZarvoSound2::findBuffer(const char* data)
{
    if (!data)
        return nullptr;
    // Buffers are matched by their data address, as notices carry the device's header.
    for (Buffer& b : buffers_)
        if (b.header.data == data)
            return &b;
    return nullptr;
}

void clsZarvoSound2::customEvent(QEvent* event)
{
    if (event->type() != wave::Notice::eventType()) {
        QObject::customEvent(event);
        return;
    }
    const auto& notice = static_cast<const wave::Notice&>(*event);
    if (!isUnavailable_)
        return; // closed: what the device hands back now is ignored
    // Message types other than these three are ignored.
    switch (notice.message()) {
    case wave::InData: onCaptured(notice); break;
    case wave::OutDone: onPlayed(notice); break;
    case wave::DeviceFailed: onFailed(notice); break;
    default: break;
    }
}

void clsZarvoSound2::onCaptured(const wave::Notice& notice)
{
    if (!captureHandle_ || !notice.header())
        return;
    const Buffer* b = findBuffer(notice.header()->data);
    // A buffer queued again since the notice left is not the client's yet.
    if (!b || (b->header.flags & wave::InQueue))
        return;
    char* const data = b->header.data;
    // At the end of a recording bytesRecorded can be less than the buffer's length.
    const std::int64_t recorded = b->header.bytesRecorded;
    emit NewData(data, recorded);
    if (closing_ || !captureHandle_)
        return; // closing: nothing goes back to the device
    // Found again by address: the client may have closed and reopened in NewData.
    Buffer* again = findBuffer(data);
    if (again && !(again->header.flags & wave::InQueue))
        captureHandle_->addBuffer(&again->header);
}

void clsZarvoSound2::onPlayed(const wave::Notice& notice)
{
    if (!playbackHandle_ || !notice.header() || closing_)
        return;
    if (!isActive_ && !paused_)
        return; // stopped: the buffers were handed back by a reset
    Buffer* b = findBuffer(notice.header()->data);
    if (!b || (b->header.flags & wave::InQueue))
        return;
    // No refill while draining; the notice that empties the queue ends the drain.
    if (draining_) {
        if (queuedOnDevice() == 0 && !paused_)
            finishDrain();
        return;
    }
    if (paused_)
        return; // refilled on resume
    char* const data = b->header.data;
    // No write if the handler stopped the stream, closed the device or began a drain.
    if (!fill(*b) || !isActive_ || draining_)
        return;
    Buffer* again = findBuffer(data);
    if (again && !(again->header.flags & wave::InQueue))
        playbackHandle_->write(&again->header);
}

void clsZarvoSound2::onFailed(const wave::Notice& notice)
{
    // Notices delivered during Uninitialize or destruction raise no error.
    if (closing_)
        return;
    isActive_ = false;
    paused_ = false;
    draining_ = false;
    // Only playback is reset; a capture device is left as it is and stays open.
    if (playbackHandle_)
        playbackHandle_->reset();
    ++session_;
    emit DeviceError(zarvo::withResult(zarvo::ErrStreaming, notice.result()));
}
