#pragma once
// The values kept between runs: UsEnglish, then RecorderOpen, in a small
// file in the user's configuration folder, written whole and atomically
// whenever one changes; then, only while it is on, LargeWindows, so that a
// store without it (an earlier version's) reads as before and an earlier
// version reads ours.
#include <QString>
#include <functional>

namespace preferences {

enum class ReadResult {
    Read,            // both values read
    ValueUnreadable, // the store was opened, but a value could not be read and kept its own
    CannotOpen,      // no store: the first run
};

// The store holds two short lines; reading stops after this many bytes, so a
// huge file in its place cannot hold up the start.
constexpr qint64 MaxBytes = 4096;

// The store's file.
QString path();

// Fills UsEnglish and RecorderOpen of the shared state from the store, and
// largeWindows() (off unless the store says it is on; it does not count in
// the result).
ReadResult read();

// Every window drawn as large as the screen takes, from the next start.
bool largeWindows();
void setLargeWindows(bool on);

// Stores the current values. False when the store cannot be written: the
// old store stays as it was, and the program goes on with its values for
// this run.
bool write();

// Whether the store's folder takes a file at all (it may be read-only, or
// its place taken): asking the first-run question is of no use when the
// answer cannot be kept. The reason when it does not.
bool writable(QString* why = nullptr);

// Whoever tells the user that the settings cannot be saved: called with the
// reason on the first failure of a run only (a full disk would otherwise
// raise a message at every click of a flag). Installing it starts a new run.
void setFailureNotice(std::function<void(const QString& why)> tell);
// Tells it now, unless it was told before in this run.
void noticeFailure(const QString& why);

} // namespace preferences
