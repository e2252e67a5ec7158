#include "games/single/single_word_boxes.h"

#include "platform/fonts.h"

#include <QFontMetrics>

namespace wordboxes {
namespace {

// Hangman's word line: "Courier New" 20.25 bold, made a little smaller where
// the stand-in is too wide for the longest word a topic may hold.
constexpr double HangmanFont = 20.25, HangmanStep = 0.25, HangmanSmallest = 8;
constexpr int HangmanLongest = 16;

// Jigsaw's answer field: "Courier New" 27.75 bold, shrunk to fit the word.
constexpr double JigsawFont = 27.75, JigsawStep = 0.75, JigsawSmallest = 8;
constexpr int JigsawSidePx = 8;

// Hangman shows every character followed by one space.
QString spaced(const QString& word)
{
    QString out;
    for (QChar c : word)
        out += c + QLatin1Char(' ');
    return out;
}

QFont hangmanWord(const Box& box, const QString&, bool)
{
    const QString longest = spaced(QString(HangmanLongest, QLatin1Char('-')));
    for (double points = HangmanFont;; points -= HangmanStep) {
        QFont font = fonts::font(QStringLiteral("Courier New"), points, true);
        if (QFontMetrics(font).horizontalAdvance(longest) <= box.roomPx() || points <= HangmanSmallest)
            return font;
    }
}

QFont jigsawAnswer(const Box& box, const QString& word, bool)
{
    double points = JigsawFont;
    QFont font = fonts::font(QStringLiteral("Courier New"), points, true);
    while (points > JigsawSmallest && QFontMetrics(font).horizontalAdvance(word) > box.roomPx()) {
        points -= JigsawStep;
        font = fonts::font(QStringLiteral("Courier New"), points, true);
    }
    return font;
}

} // namespace

const Box& hangmanWordLine()
{
    static const Box box{"Hangman's word line", "Label1", 7620, 0, hangmanWord, spaced};
    return box;
}

const Box& jigsawAnswerField()
{
    static const Box box{"Jigsaw's answer field", "TextBox", 5145, JigsawSidePx, jigsawAnswer, itself};
    return box;
}

} // namespace wordboxes
