#pragma once
// The two values kept between runs: UsEnglish, then RecorderOpen, in a small
// file in the user's configuration folder, written whole and atomically
// whenever either changes.
#include <QString>

namespace preferences {

enum class ReadResult {
    Read,            // both values read
    ValueUnreadable, // the store was opened, but a value could not be read and kept its own
    CannotOpen,      // no store: the first run
};

// The store's file.
QString path();

// Fills UsEnglish and RecorderOpen of the shared state from the store.
ReadResult read();

// Stores both current values. False when the store cannot be written; the
// program goes on with its values for this run.
bool write();

} // namespace preferences
