#pragma once
// A small wave-device layer with the classic wave-in / wave-out semantics:
// open a device with a format, prepare buffer headers, add (capture) or write
// (playback) buffers, start, stop, pause, restart, reset, close, and a result
// code from each call. A buffer that the device has finished with comes back
// as a Notice event posted to the owner given at open, so the owner handles it
// on its own thread, from its event loop, never inside an audio callback.
//
// The queueing, the notices and the bookkeeping live in Device; a backend
// only moves sound: PulseSystem on the sound server, and the simulated system
// of the tests.
#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace wave {

// Result codes; the values are the classic ones, so error numbers built on
// them read the same as on the platform the program was designed on.
using Result = std::uint32_t;
inline constexpr Result NoError = 0;
inline constexpr Result Error = 1;         // unspecified failure
inline constexpr Result BadDeviceId = 2;   // no such device
inline constexpr Result Allocated = 4;     // the device is taken
inline constexpr Result InvalidHandle = 5; // the device is not open, or not of this kind
inline constexpr Result NoDriver = 6;      // the device has gone
inline constexpr Result NoMemory = 7;
inline constexpr Result InvalidParam = 11;
inline constexpr Result BadFormat = 32;    // the device refuses the format
inline constexpr Result StillPlaying = 33; // buffers are still queued
inline constexpr Result Unprepared = 34;   // the header was not prepared

enum class Direction { In, Out };

inline constexpr std::uint16_t FormatPcm = 1;

// The wave format handed to a device (field for field the classic format record).
struct Format {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0; // bytes per frame
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};

// Header flags.
inline constexpr std::uint32_t Done = 0x01;
inline constexpr std::uint32_t Prepared = 0x02;
inline constexpr std::uint32_t InQueue = 0x10;

// One buffer as the device sees it. The header must not move while prepared.
// Lengths are 64-bit.
struct Header {
    char* data = nullptr;
    std::int64_t bufferLength = 0;  // bytes
    std::int64_t bytesRecorded = 0; // capture: bytes filled so far
    std::uintptr_t user = 0;
    std::uint32_t flags = 0;
    std::uint32_t loops = 0;
    Header* next = nullptr;  // the device's own queue link
    void* reserved = nullptr; // the device's own record of the buffer
};

// A device as listed: the name shown to the user and the backend's key.
struct DeviceInfo {
    QString name;
    QByteArray key;
};

// Notice messages (the first two keep their classic numbers).
inline constexpr int InData = 0x3C0;       // a capture buffer is full, or stopped part-filled
inline constexpr int OutDone = 0x3BD;      // a playback buffer has been played, or reset
inline constexpr int DeviceFailed = 0x3FF; // the device vanished or stalled while streaming

class Device;

// Posted to the owner. The device keeps the notice's memory (one per prepared
// buffer), so a notice costs no allocation; Qt's delete only runs the destructor.
class Notice final : public QEvent {
public:
    static QEvent::Type eventType();
    int message() const { return message_; }
    Header* header() const { return header_; } // null for DeviceFailed, or once unprepared
    Result result() const { return result_; }

    static void operator delete(void*) noexcept {}
    ~Notice() override;

private:
    friend class Device;
    Notice(int message, Header* header, Result result, bool* posted);
    int message_;
    Header* header_;
    Result result_;
    bool* posted_;
};

// One wave-in or wave-out device. The calls mirror the classic functions;
// a call that does not apply to the direction returns InvalidHandle.
// Thread: the owner's. The backends call captured(), pull() and played() from
// Qt's audio callbacks on that thread; those only copy and post.
class Device {
public:
    explicit Device(Direction direction);
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Direction direction() const { return direction_; }
    bool isOpen() const { return open_; }
    const DeviceInfo& device() const { return device_; }
    const Format& format() const { return format_; }

    Result open(const DeviceInfo& device, const Format& format, QObject* owner);
    Result prepareHeader(Header* header);
    Result unprepareHeader(Header* header);
    Result addBuffer(Header* header); // capture
    Result start();                   // capture
    Result stop();                    // capture: a part-filled buffer comes back
    Result write(Header* header);     // playback: plays at once unless paused
    Result pause();                   // playback
    Result restart();                 // playback
    Result reset();                   // both: stop and return every buffer
    Result close();                   // StillPlaying while buffers are queued

protected:
    // Backend: set up a stream for the device and format (no sound yet).
    virtual Result openStream(const DeviceInfo& device, const Format& format) = 0;
    // Backend: a buffer is being prepared.
    virtual Result prepareBuffer(Header*) { return NoError; }
    // Backend: begin moving sound (capture: into captured(); playback: pull()).
    virtual Result startStream() = 0;
    virtual Result stopStream() = 0;
    virtual void pauseStream() {}
    virtual void resumeStream() {}
    // Backend, playback: buffers were queued while the stream ran dry.
    virtual void moreQueued() {}
    virtual void closeStream() = 0;

    // Capture: sound arrived; fills the queued buffers in order, and drops
    // what finds no buffer (as a device with no buffer queued does).
    void captured(const char* data, std::int64_t bytes);
    // Playback: the next bytes to play; fewer than asked when the queue runs dry.
    std::int64_t pull(char* to, std::int64_t max);
    // Playback: the output has played this many bytes since it started.
    void played(std::int64_t bytes);
    // The device vanished or stalled: stop, hand back a part-filled capture
    // buffer, and post one DeviceFailed notice.
    void failed(Result result);

    bool streaming() const { return streaming_; }
    bool paused() const { return paused_; }
    std::int64_t queuedBytes() const;          // playback: written, not yet pulled
    std::int64_t pulledBytes() const { return pulled_; }

private:
    struct Record {
        alignas(Notice) unsigned char notice[sizeof(Notice)];
        bool posted = false;
        bool used = false;
        Header* header = nullptr;
        std::int64_t endOffset = 0; // playback: pulled total once fully pulled
    };
    void append(Header** head, Header** tail, Header* header);
    Header* popFront(Header** head, Header** tail);
    void complete(Header* header);
    void post(Record& record, int message, Header* header, Result result);
    void returnAll();
    void dropPostedNotices();

    Direction direction_;
    bool open_ = false;
    bool streaming_ = false;
    bool paused_ = false;
    DeviceInfo device_;
    Format format_;
    QPointer<QObject> owner_;
    std::deque<Record> records_; // addresses stay put as it grows
    Record failure_;
    Header* head_ = nullptr;     // queued (capture: to fill; playback: to pull)
    Header* tail_ = nullptr;
    Header* playingHead_ = nullptr; // playback: fully pulled, not yet played
    Header* playingTail_ = nullptr;
    std::int64_t pullOffset_ = 0;   // playback: bytes of head_ already pulled
    std::int64_t pulled_ = 0;       // playback: bytes pulled since the stream started
};

// The devices of a system and a way to open them.
class System {
public:
    virtual ~System() = default;
    // The devices listed now, in the system's order.
    virtual QList<DeviceInfo> devices(Direction direction) = 0;
    // The system's default device now, if there is any.
    virtual std::optional<DeviceInfo> defaultDevice(Direction direction) = 0;
    virtual std::unique_ptr<Device> create(Direction direction) = 0;
};

// The sound server (platform/sound_server.h), which comes back after the
// server was away. A device must be listed when it is opened and when it
// starts. While streaming, a device that has left the list, a stream the
// server dropped, or one that has delivered (capture) or played (playback)
// nothing for StallMs is stopped, and DeviceFailed is posted.
class PulseSystem final : public System {
public:
    static constexpr int StallMs = 2000;
    static constexpr int ListCheckMs = 1000;

    QList<DeviceInfo> devices(Direction direction) override;
    std::optional<DeviceInfo> defaultDevice(Direction direction) override;
    std::unique_ptr<Device> create(Direction direction) override;
};

} // namespace wave
