#pragma once
// The two forms every word of a topic is kept in. The rules are written on
// the word lists' Windows-1252 codes; after decoding, code 146 is U+2019 and
// codes 224 to 255 are the Latin-1 code points of the same number.
#include <QString>

namespace wordforms {

// As shown and compared: the right single quotation mark (code 146) becomes
// a plain apostrophe; nothing else changes.
QString shown(const QString& word);

// Capitals, built from the shown form: a to z and codes 224 to 255 are
// lowered by 32 (à becomes À); everything else stays.
QString capital(const QString& shownForm);

} // namespace wordforms
