#pragma once
// Every box in which a game shows a word of the topic in play, with its
// width and the font it shows a word in: one table, so that the games and the
// checker of word files measure a word the same way. A word fits a box when
// the box shows it whole; a longer one is cut off at both ends.
//
// The topic games pick their sizes by the rules of their own models; the
// single-player games' rows follow their windows (Hangman's word line and
// Jigsaw's answer field), so those windows can take their sizes from here.
#include <QFont>
#include <QString>
#include <span>
#include <vector>

namespace wordboxes {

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

// Fastfinger's cards, Three in a Row's word boxes, the word viewer of the four
// topic games (Matchmaker's only word box), Guess what!'s answer field,
// Hangman's word line and Jigsaw's answer field.
const std::vector<Box>& all();

// The boxes of the four topic games: the only games an own word file reaches.
std::span<const Box> topicGames();

// The single-player windows' own rows, which size their words from here.
const Box& hangmanWordLine();
const Box& jigsawAnswerField();

} // namespace wordboxes
