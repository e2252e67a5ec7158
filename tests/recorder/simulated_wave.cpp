/*
 * Gives tests a sound system whose devices sit in plain lists and whose opens, starts and stops
 * succeed or fail as the test arranges. SimulatedSystem holds the device lists, the format check,
 * the set of taken keys and the one-shot failures. Each SimulatedDevice made by create() keeps a
 * reference to it, is added to made there and removes itself in its destructor, so made never
 * holds a destroyed device. Opening claims a device key and closeStream gives it back.
 */
#include "simulated_wave.h"

using wave::Direction;

SimulatedSystem::SimulatedSystem()
{
    inputs = {{QStringLiteral("Sim Microphone"), "sim-mic"}, {QStringLiteral("Sim Line In"), "sim-line"}};
    outputs = {{QStringLiteral("Sim Speakers"), "sim-spk"}};
    accepts = [](const wave::Format& f) {
        return f.formatTag == wave::FormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16)
            && (f.channels == 1 || f.channels == 2) && f.samplesPerSec >= 8000 && f.samplesPerSec <= 48000;
    };
}

SimulatedDevice* SimulatedSystem::last(Direction direction) const
{
    // Walks from the newest, so the device most recently made for that direction wins; nullptr
    // when none of that direction is alive.
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        if ((*it)->direction() == direction)
            return *it;
    return nullptr;
}

QList<wave::DeviceInfo> SimulatedSystem::devices(Direction direction)
{
    return direction == Direction::In ? inputs : outputs;
}

std::optional<wave::DeviceInfo> SimulatedSystem::defaultDevice(Direction direction)
{
    const QList<wave::DeviceInfo>& list = direction == Direction::In ? inputs : outputs;
    const int i = direction == Direction::In ? defaultInput : defaultOutput;
    // An index of -1, or one left past the end after a test shrinks the list, gives no default
    // instead of reading out of range.
    if (i < 0 || i >= list.size())
        return std::nullopt;
    return list[i];
}

std::unique_ptr<wave::Device> SimulatedSystem::create(Direction direction)
{
    auto d = std::make_unique<SimulatedDevice>(*this, direction);
    // Registered before ownership passes to the caller; the destructor takes it out again.
    made << d.get();
    return d;
}

SimulatedDevice::SimulatedDevice(SimulatedSystem& system, Direction direction)
    : wave::Device(direction), system_(system)
{
}

SimulatedDevice::~SimulatedDevice()
{
    if (isOpen()) {
        reset();
        close();
    }
    system_.made.removeAll(this);
}

wave::Result SimulatedDevice::injected(const char* operation)
{
    // take() removes the entry, so an injected failure fires once; with no entry, QMap::take gives
    // a default-constructed wave::Result.
    return system_.failNext.take(QString::fromLatin1(operation));
}

QByteArray SimulatedDevice::take(qint64 n)
{
    QByteArray b(n, Qt::Uninitialized);
    // Shrunk to what pull() actually gave, which can be less than n.
    b.resize(pull(b.data(), n));
    return b;
}

wave::Result SimulatedDevice::openStream(const wave::DeviceInfo& device, const wave::Format& format)
{
    const QList<wave::DeviceInfo>& list = direction() == Direction::In ? system_.inputs : system_.outputs;
    // The order of checks decides the error: an unlisted device gives NoDriver even with a bad
    // format, and a bad format gives BadFormat even when the key is taken.
    if (std::none_of(list.begin(), list.end(), [&](const wave::DeviceInfo& d) { return d.key == device.key; }))
        return wave::NoDriver;
    if (!system_.accepts(format))
        return wave::BadFormat;
    if (system_.taken.count(device.key))
        return wave::Allocated;
    // Only a successful open claims the key; a second open of it gets Allocated until closeStream
    // erases it.
    system_.taken.insert(device.key);
    key_ = device.key;
    return wave::NoError;
}

wave::Result SimulatedDevice::prepareBuffer(wave::Header*) { return injected("prepare"); }

wave::Result SimulatedDevice::startStream()
{
    const QList<wave::DeviceInfo>& list = direction() == Direction::In ? system_.inputs : system_.outputs;
    // Checked again at start, so a device dropped from the list after opening fails with NoDriver
    // before any injected "start" failure is consulted.
    if (std::none_of(list.begin(), list.end(), [&](const wave::DeviceInfo& d) { return d.key == key_; }))
        return wave::NoDriver;
    return injected("start");
}

wave::Result SimulatedDevice::stopStream() { return injected("stop"); }

void SimulatedDevice::closeStream()
{
    system_.taken.erase(key_);
    key_.clear();
}
