#pragma once
// The pictures and recordings a fuzz input lays beside a word file: each one
// of a few kinds, some that load and some that must not, so a loader's
// verdict on every file can be foretold.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>

namespace fuzz {

// What stands at a picture's path. The first four load (the picture loader
// goes by the content, whatever the name says); the rest must not.
enum class Picture : std::uint8_t { Jpeg, Bmp, Gif, Png, Missing, NotAPicture, Folder, Empty };
constexpr int PictureKinds = 8;
bool loads(Picture kind);

// What stands at a recording's path. The first three play; the rest are
// silent.
enum class Recording : std::uint8_t { Pcm16, Pcm8, Float, Missing, NotASound, HeaderOnly, Folder, Empty };
constexpr int RecordingKinds = 8;
bool plays(Recording kind);

// A control byte of the input: its low three bits the picture, the next
// three the recording.
inline Picture pictureOf(std::uint8_t control) { return Picture(control % PictureKinds); }
inline Recording recordingOf(std::uint8_t control) { return Recording((control >> 3) % RecordingKinds); }

// Puts the files in place, rewriting only what differs from the last call
// for the same path, so a run of inputs costs little disk work.
class Beside {
public:
    void picture(const QString& path, Picture kind);
    void recording(const QString& path, Recording kind);
    // Forgets what was written (after the folder was removed).
    void forget() { placed_.clear(); }

private:
    void place(const QString& path, int tag, const QByteArray* contents);
    QHash<QString, int> placed_;
};

} // namespace fuzz
