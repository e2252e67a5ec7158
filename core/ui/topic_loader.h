#pragma once
// Loads the built-in topic named by CurrentTopic from the word list of the
// English variant in use: fills the topic part of the shared state and
// test-loads every picture into Dummy.Picture1.
//
// A missing word list, a key that is not in it and a picture that is missing
// or cannot be decoded each stop the load with a message box and leave
// TopicWords[0] empty, the sign that no topic is loaded (a game's "Start"
// then asks for a topic again).
#include <QString>

namespace topics {

// The messages of the three faults.
inline const QString WordListNotFound = QStringLiteral("  Word list not found ! ");
inline const QString TopicNotFound = QStringLiteral("  Topic not found ! ");
inline const QString PicturesNotFound = QStringLiteral("  Picture(s) not found ! ");

// True when the topic is loaded; false after a fault (its message shown).
bool loadTopic();

} // namespace topics
