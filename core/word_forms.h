#pragma once
// The two forms every word of a topic is kept in. The built-in word lists are
// Windows-1252; own word files may also be UTF-8, so a word may hold any
// letter, and both forms are built on Unicode characters.
#include <QString>

namespace wordforms {

// As shown and compared: the right single quotation mark (code 146 of the
// word lists) becomes a plain apostrophe; nothing else changes.
QString shown(const QString& word);

// Capitals, built from the shown form: each letter becomes its own Unicode
// capital (à becomes À, ż becomes Ż, ÿ becomes Ÿ). A letter whose capital is
// not one letter stays as it is (ß, ŉ), and so does everything that is no
// small letter ("÷", digits, signs). The capital form is as long as the shown
// form, character for character, so a position in one is the same place in
// the other.
QString capital(const QString& shownForm);

// The small letters of the word that stay small in its capital form, each
// once, in the order they first come.
QString withoutCapital(const QString& shownForm);

} // namespace wordforms
