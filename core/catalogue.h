#pragma once
// The built-in topics: their keys in the word lists, their captions in the
// topic chooser, their word counts, and what differs between the variants.
#include <QString>

namespace catalogue {

// Entries 0 to 77 are the built-in topics, in the order of their keys'
// character codes; entry 78 is "Other" (an own word file).
constexpr int TopicCount = 78;
constexpr int OtherEntry = 78;

// The key of entry 0..77 in both word lists (always the British key).
QString key(int index);

// The chooser's caption of entry 0..78. Under American English entries 12, 25
// and 57 read "Colors", "Garden / Yard" and "Stores".
QString caption(int index, bool american);

// The key for a chooser entry, from its index and its current caption: the
// caption itself, except "Colours" (12), "Garden" (25), "Shops" (57), and
// "Leisure" / "Occupations" with the caption's last four characters for the
// "Hobbies" (35, 36) and "Jobs" (44 to 48) entries.
QString keyFor(int index, const QString& caption);

// Words in a topic: 12 for "Months", 10 for "Numbers 10-19", 9 otherwise.
int wordCount(const QString& key);

// The five topics whose pictures are drawn for America ("Pictures_US/").
bool usesAmericanPictures(const QString& key);

} // namespace catalogue
