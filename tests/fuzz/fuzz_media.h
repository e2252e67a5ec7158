#pragma once
// The pictures and recordings a fuzz input lays beside a word file: each one
// of a few kinds, some that load and some that must not, so a loader's
// verdict on every file can be foretold.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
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

// An own word file laid out from a fuzz input, as the open-file dialog would
// hand it to the loader or a teacher to the checker.
//
// Input: a byte of flags (the file's name, and whether the file, nothing or
// a folder stands at its path); a count and that many control bytes, one an
// entry, for what lies beside the file (entries past them get a JPEG and a
// 16-bit recording; entries past the 101st, which no game can draw, get
// nothing); a count and that many bytes for the random draws; then the word
// file's bytes.
struct OwnFileCase {
    QString folder;   // ends in "/"
    QString name;     // "words.txt"
    QString stem;     // "words"
    QString wordFile; // folder + name
    bool readable = false; // a regular file stands at wordFile
    bool tooLarge = false; // past the bound of a word file's bytes
    QStringList entries;   // the file's entries as the field reader gives them, up to the 102nd
    QByteArray controls;

    int count() const { return int(entries.size()); }
    // The file is refused before any picture: unreadable, too large, more
    // than 101 entries or fewer than 9 that are not blank.
    bool invalid() const;
    Picture picture(int n) const;
    Recording recording(int n) const;
    QString picturePath(int n) const;
    QString recordingPath(int n) const;
};

// Lays the word file and what stands beside it, and queues the input's
// random draws (then every number once in turn, so that nine different
// entries are always found).
OwnFileCase layOwnFile(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
