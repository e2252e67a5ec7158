#pragma once
// Every box in which a game shows a word of the topic in play, with its
// width and the font it shows a word in: one table, so that the games and the
// checker of word files measure a word the same way. A word fits a box when
// the box shows it whole; a longer one is cut off at both ends.
//
// Each family of games lists its own boxes (games/topic, games/single): the
// topic games pick their sizes by the rules of their own models, and the
// single-player windows take their sizes from their rows. The checker of
// own word files measures against the topic games' boxes, the only ones an
// own word file reaches.
#include <QFont>
#include <QString>

namespace wordboxes {

// A white word box with a one-pixel frame keeps this many pixels beside its text.
constexpr int FramedSidePx = 2;

struct Box {
    const char* name;    // as a player knows it: "Three in a Row's word boxes"
    const char* control; // the control's name in its window
    int width;           // twips
    int sidePx;          // pixels the box keeps free beside its text: frame, margins
    // The font the box shows the word (its shown or its capital form) in.
    QFont (*font)(const Box& box, const QString& word, bool capitals);
    // What the box shows for the word.
    QString (*shows)(const QString& word);

    // Pixels the text may take.
    int roomPx() const;
    // The width in pixels of what the box shows for the word.
    int textPx(const QString& word, bool capitals) const;
    bool fits(const QString& word, bool capitals) const { return textPx(word, capitals) <= roomPx(); }
};

// What a box shows of a word when it shows the word as it is.
inline QString itself(const QString& word) { return word; }

} // namespace wordboxes
