#pragma once
// The rules of the on-screen keyboards' keys, without a widget: the control
// keys' codes and sizes, a letter key's caption, and the caret and delete
// actions on a text. The keyboards (setup/on_screen_keyboard.h) and the
// plain rules of the typing games use them alike.
#include <QChar>
#include <QString>
#include <algorithm>

namespace keys {

// The control keys, and the signs, by their index.
constexpr int Enter = 0;
constexpr int CaretLeft = 1;
constexpr int CaretRight = 2;
constexpr int Delete = 3;
constexpr int Space = 32;
constexpr int Apostrophe = 39;
constexpr int Hyphen = 45;

// Key sizes in twips; Enter stands two rows high.
constexpr int KeyWidth = 585, KeyHeight = 525;
constexpr int EnterWidth = 705, EnterHeight = 1050;

inline bool isLetter(int code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'); }

// The caption of a letter key: its capital while capitals are chosen, else
// its small letter, whichever of the two the key's code is. Other keys keep
// the character of their code.
inline QChar letterCaption(int code, bool capitals)
{
    if (code >= 'a' && code <= 'z' && capitals)
        return QChar(char16_t(code - 32));
    if (code >= 'A' && code <= 'Z' && !capitals)
        return QChar(char16_t(code + 32));
    return QChar(char16_t(code));
}

// A text and its caret (the number of characters before it).
struct TextCaret {
    QString text;
    int caret = 0;
};

namespace detail {
inline void clampCaret(TextCaret& t) { t.caret = std::clamp(t.caret, 0, int(t.text.size())); }
} // namespace detail

// One character left; false (and no move) at the start.
inline bool caretLeft(TextCaret& t)
{
    detail::clampCaret(t);
    if (t.caret == 0)
        return false;
    --t.caret;
    return true;
}

// One character right; false (and no move) at the end.
inline bool caretRight(TextCaret& t)
{
    detail::clampCaret(t);
    if (t.caret == t.text.size())
        return false;
    ++t.caret;
    return true;
}

// Removes the character before the caret, which moves one left; false (and
// nothing removed) at the start.
inline bool deleteBack(TextCaret& t)
{
    detail::clampCaret(t);
    if (t.caret == 0)
        return false;
    t.text.remove(t.caret - 1, 1);
    --t.caret;
    return true;
}

// Puts c at the caret, which moves on past it.
inline void insert(TextCaret& t, QChar c)
{
    detail::clampCaret(t);
    t.text.insert(t.caret, c);
    ++t.caret;
}

// A key other than Enter acting on a text: the caret keys and delete move and
// delete, every other key types `typed` at the caret (the window chooses its
// case). False when nothing changed: Enter, which each window handles itself,
// or a caret key or delete that had no room.
inline bool edit(TextCaret& t, int code, QChar typed)
{
    switch (code) {
    case Enter: return false;
    case CaretLeft: return caretLeft(t);
    case CaretRight: return caretRight(t);
    case Delete: return deleteBack(t);
    default: insert(t, typed); return true;
    }
}

} // namespace keys
