#pragma once
// A simulated sound system for tests: devices that take and give sound only
// when a test says so, can refuse formats, be taken, vanish, or fail on cue.
#include "recorder/wave_device.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <set>

class SimulatedDevice;

class SimulatedSystem : public wave::System {
public:
    SimulatedSystem();

    QList<wave::DeviceInfo> inputs;  // listed now
    QList<wave::DeviceInfo> outputs;
    int defaultInput = 0;  // index into inputs, or -1 for none
    int defaultOutput = 0;
    // Accepted formats; by default PCM of 8 or 16 bits, 1 or 2 channels, 8000..48000 frames a second.
    std::function<bool(const wave::Format&)> accepts;
    // Open devices (by key); a second open of one of these is refused.
    std::set<QByteArray> taken;
    // One-shot failures by operation: "prepare", "start" (also the first write
    // or a restart), "stop" (also reset).
    QMap<QString, wave::Result> failNext;

    // The device objects made so far, newest last.
    QList<SimulatedDevice*> made;
    SimulatedDevice* last(wave::Direction direction) const;

    QList<wave::DeviceInfo> devices(wave::Direction direction) override;
    std::optional<wave::DeviceInfo> defaultDevice(wave::Direction direction) override;
    std::unique_ptr<wave::Device> create(wave::Direction direction) override;
};

class SimulatedDevice : public wave::Device {
public:
    SimulatedDevice(SimulatedSystem& system, wave::Direction direction);
    ~SimulatedDevice() override;

    // Capture: the device hears these bytes (as Qt's stream would write them).
    void hear(const QByteArray& bytes) { captured(bytes.constData(), bytes.size()); }
    void hear(const char* data, qint64 n) { captured(data, n); }
    // Playback: the output takes up to n bytes (as Qt's stream would read them).
    QByteArray take(qint64 n);
    qint64 take(char* to, qint64 n) { return pull(to, n); }
    // Playback: everything taken so far has been heard.
    void heard() { played(pulledBytes()); }
    // take() and heard() at once.
    QByteArray play(qint64 n)
    {
        QByteArray b = take(n);
        heard();
        return b;
    }
    void breakDown(wave::Result r) { failed(r); }

    bool running() const { return streaming() && !paused(); }
    using wave::Device::queuedBytes;

protected:
    wave::Result openStream(const wave::DeviceInfo& device, const wave::Format& format) override;
    wave::Result prepareBuffer(wave::Header*) override;
    wave::Result startStream() override;
    wave::Result stopStream() override;
    void closeStream() override;

private:
    wave::Result injected(const char* operation);
    SimulatedSystem& system_;
    QByteArray key_;
};
