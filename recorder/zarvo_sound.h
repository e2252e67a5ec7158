#pragma once
// clsZarvoSound2 streams uncompressed PCM sound in from a capture device or
// out to a playback device through a fixed ring of buffers, one device at a
// time. NewData is raised each time a buffer has been filled by the device
// (capture) or must be filled by the client (playback). The devices' notices
// are events posted to this object, so everything, NewData included, runs on
// the thread that created it, from its event loop, never inside an audio
// callback. Connect to NewData directly: its data pointer is valid only while
// the handler runs.
//
// Errors are thrown as ZarvoSoundError with the numbers in namespace zarvo.
//
// Device ids: CaptureDevices and PlaybackDevices are snapshots taken on first
// use (or on the first open) and kept until RefreshDevices; an id is an index
// into that snapshot, and -1 is the system's default device.
//
// Where this engine holds over the classic behaviour:
// - Uninitialize during capture first hands back the part-filled buffer and
//   every notice still queued, each with only the bytes recorded, so the end
//   of a recording is not lost. NewData's count is the bytes recorded.
// - A playback buffer is zero-filled before the client is asked to fill it,
//   so a last buffer filled only in part ends in silence.
// - DrainProcess ends playback without cutting it off: no more buffers are
//   asked for, the queued ones are heard, then the stream stops and Drained
//   is raised (the device stays open until Uninitialize).
// - A device that fails to open leaves the engine closed.
// - A device that vanishes or stalls while streaming stops the stream and
//   raises DeviceError(ErrStreaming | result); the device stays open.
// - A buffer played while paused is refilled on resume instead of dropping
//   out of the ring.
#include "recorder/wave_device.h"

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace zarvo {
// Object-defined error numbers start at 0x80040000.
inline constexpr std::int32_t ErrBase = -2147221504;
inline constexpr std::int32_t ErrBufferCountZero = ErrBase + 0x24; // -2147221468
inline constexpr std::int32_t ErrNotOpen = ErrBase + 0x25;         // -2147221467
inline constexpr std::int32_t ErrAlreadyOpen = ErrBase + 0x26;     // -2147221466
inline constexpr std::int32_t ErrNotReady = ErrBase + 0x27;        // -2147221465
// Combined with the device's result code (a wave::Result, below 0x100).
inline constexpr std::int32_t ErrOpen = ErrBase + 0x200;      // the device refused to open
inline constexpr std::int32_t ErrPrepare = ErrBase + 0x300;   // preparing or queueing a capture buffer
inline constexpr std::int32_t ErrStart = ErrBase + 0x500;     // starting or resuming
inline constexpr std::int32_t ErrStop = ErrBase + 0x600;      // stopping
inline constexpr std::int32_t ErrStreaming = ErrBase + 0x700; // the device failed while streaming
inline constexpr std::int32_t ErrNoDevice = 5;        // a current device id of a kind not open
inline constexpr std::int32_t ErrDivisionByZero = 11; // BufferLengthSec with no device open

constexpr std::int32_t withResult(std::int32_t base, wave::Result r)
{
    return base | static_cast<std::int32_t>(r & 0xFF);
}
} // namespace zarvo

class ZarvoSoundError : public std::exception {
public:
    explicit ZarvoSoundError(std::int32_t number);
    std::int32_t number() const { return number_; }
    const char* what() const noexcept override { return text_; }

private:
    std::int32_t number_;
    char text_[40];
};

class clsZarvoSound2 : public QObject {
    Q_OBJECT
public:
    // On the system's devices (the sound server).
    explicit clsZarvoSound2(QObject* parent = nullptr);
    // On the given devices; the system must outlive the instance.
    explicit clsZarvoSound2(wave::System& system, QObject* parent = nullptr);
    ~clsZarvoSound2() override;

    bool IsActive() const { return isActive_; }
    bool IsUnavailable() const { return isUnavailable_; }
    bool IsFailed() const { return !ready_; }
    float BufferLengthSec() const;
    std::int32_t BufferLengthSamples() const { return bufferLengthSamples_; }
    std::int32_t SampleRate() const { return static_cast<std::int32_t>(format_.samplesPerSec); }
    std::int16_t BitsPerSample() const { return static_cast<std::int16_t>(format_.bitsPerSample); }
    std::int16_t Channels() const { return static_cast<std::int16_t>(format_.channels); }
    std::uint8_t BuffersCount() const { return buffersCount_; }
    std::int32_t CurrentCaptureDeviceID() const;
    std::int32_t CurrentPlaybackDeviceID() const;
    QStringList CaptureDevices();
    QStringList PlaybackDevices();

    bool StartProcess();
    bool PauseProcess();
    bool StopProcess();
    bool InitPlayback(std::int16_t NumOfChannels, std::int32_t SamplesPerSec, std::int16_t BitsPerSample,
                      std::int32_t BufferSampleCount, std::int32_t DeviceID, std::uint8_t BuffersCount);
    bool InitCapture(std::int16_t NumOfChannels, std::int32_t SamplesPerSec, std::int16_t BitsPerSample,
                     std::int32_t BufferSampleCount, std::int32_t DeviceID, std::uint8_t BuffersCount);
    bool Uninitialize();
    // Copies Length bytes; the blocks may overlap.
    static void CopyData(void* pDestination, const void* pSource, std::int64_t Length);

    // Playback: ask for no more sound, let the queued buffers be heard, then
    // stop and raise Drained. False when not playing or paused.
    bool DrainProcess();
    // Drops the device lists so that the next use lists the devices there
    // are now (a microphone plugged in or taken away since). Only while no
    // device is open, as an id names an entry of the list it was taken from;
    // false otherwise.
    bool RefreshDevices();
    // The format handed to the device (all zero while none is open).
    const wave::Format& Format() const { return format_; }

signals:
    void NewData(char* DataPtr, qint64 CountBytes);
    void Drained();
    void DeviceError(qint32 Number);

protected:
    // The devices' notices.
    void customEvent(QEvent* event) override;

private:
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    struct Buffer {
        std::unique_ptr<char, Free> data;
        wave::Header header;
        bool prepared = false;
    };

    bool init(wave::Direction direction, std::int16_t channels, std::int32_t rate, std::int16_t bits,
              std::int32_t frames, std::int32_t deviceId, std::uint8_t count);
    void refuseUnlessOpen() const;
    QList<wave::DeviceInfo>& snapshot(wave::Direction direction);
    wave::Device& deviceFor(wave::Direction direction);
    wave::Device* openDevice() const;
    Buffer* findBuffer(const char* data);
    bool fill(Buffer& buffer);
    void closeDevice();
    void finishDrain();
    void scheduleDrainEnd();
    int queuedOnDevice() const;
    void onCaptured(const wave::Notice& notice);
    void onPlayed(const wave::Notice& notice);
    void onFailed(const wave::Notice& notice);

    std::unique_ptr<wave::System> ownSystem_;
    wave::System* system_;
    bool ready_ = false;
    // One device object per direction, kept and reused: a notice on its way
    // lives in the device's memory.
    std::unique_ptr<wave::Device> captureDevice_;
    std::unique_ptr<wave::Device> playbackDevice_;
    wave::Device* captureHandle_ = nullptr;  // open capture device, or null
    wave::Device* playbackHandle_ = nullptr; // open playback device, or null
    bool isUnavailable_ = false;
    bool isActive_ = false;
    bool paused_ = false;
    std::int32_t bufferLengthSamples_ = 0;
    std::uint8_t buffersCount_ = 0;
    std::vector<Buffer> buffers_;
    wave::Format format_;
    std::optional<QList<wave::DeviceInfo>> captureDevices_;
    std::optional<QList<wave::DeviceInfo>> playbackDevices_;
    std::int32_t openDeviceId_ = -1;
    bool closing_ = false;   // Uninitialize is delivering the last capture notices
    bool draining_ = false;
    std::uint32_t session_ = 0; // changes whenever streaming stops or the device closes
};
