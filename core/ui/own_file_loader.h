#pragma once
// Loads the user's own word file named by WordFilePath: every entry of the
// file, nine of them drawn at random without repeating an entry number, and
// a test-load of those nine pictures (name + entry number + ".jpg" beside the
// file). A file that cannot be used is reported in a message box and leaves
// TopicWords[0] empty. What it refuses is judged by the rules it shares with
// the checker of word files (own_file_rules.h).
#include "core/own_file_rules.h"

#include <QString>

namespace ownfile {

inline const QString InvalidFile = QStringLiteral("  Invalid file ! ");
inline const QString PicturesNotFound = QStringLiteral("  Picture(s) not found ! ");

// True when the nine words are loaded; false after a message.
bool loadOwnFile();

} // namespace ownfile
