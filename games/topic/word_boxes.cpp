#include "games/topic/word_boxes.h"

#include "games/topic/connections_rules.h"
#include "games/topic/fastfinger_rules.h"
#include "games/topic/game_screen.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QFontMetrics>

namespace wordboxes {
namespace {

// A white word box with a one-pixel frame.
constexpr int FramedSidePx = 2;

// Guess what!'s answer: a text box keeps 2 pixels beside its text, and the
// game leaves room for three of them; the font shrinks a pixel at a time.
constexpr double GuessFont = 21.75;
constexpr int GuessSmallestPx = 8, GuessSidePx = 3 * 2;

// Hangman's word line: "Courier New" 20.25 bold, made a little smaller where
// the stand-in is too wide for the longest word a topic may hold.
constexpr double HangmanFont = 20.25, HangmanStep = 0.25, HangmanSmallest = 8;
constexpr int HangmanLongest = 16;

// Jigsaw's answer field: "Courier New" 27.75 bold, shrunk to fit the word.
constexpr double JigsawFont = 27.75, JigsawStep = 0.75, JigsawSmallest = 8;
constexpr int JigsawSidePx = 8;

QString itself(const QString& word) { return word; }

// Hangman shows every character followed by one space.
QString spaced(const QString& word)
{
    QString out;
    for (QChar c : word)
        out += c + QLatin1Char(' ');
    return out;
}

QFont cards(const Box&, const QString& word, bool capitals)
{
    return fonts::comic(fastfinger::cardFontPoints(int(word.size()), capitals));
}

QFont threeInARow(const Box&, const QString& word, bool capitals)
{
    return fonts::comic(connections::wordFontPoints(int(word.size()), capitals));
}

QFont viewer(const Box&, const QString& word, bool capitals)
{
    return fonts::comic(GameScreen::viewerFontPoints(word, capitals));
}

QFont guessAnswer(const Box& box, const QString& word, bool)
{
    QFont font = fonts::comic(GuessFont);
    while (font.pixelSize() > GuessSmallestPx && QFontMetrics(font).horizontalAdvance(word) > box.roomPx())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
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

int Box::roomPx() const { return tw::px(width) - sidePx; }

int Box::textPx(const QString& word, bool capitals) const
{
    return QFontMetrics(font(*this, word, capitals)).horizontalAdvance(shows(word));
}

const std::vector<Box>& all()
{
    static const std::vector<Box> boxes = {
        {"Fastfinger's cards", "WordBox", 5415, FramedSidePx, cards, itself},
        {"Three in a Row's word boxes", "WordBox", 3690, FramedSidePx, threeInARow, itself},
        {"the word viewer of the topic games", "WordBox", 5415, FramedSidePx, viewer, itself},
        {"Guess what!'s answer field", "TextBox", 5235, GuessSidePx, guessAnswer, itself},
        {"Hangman's word line", "Label1", 7620, 0, hangmanWord, spaced},
        {"Jigsaw's answer field", "TextBox", 5145, JigsawSidePx, jigsawAnswer, itself},
    };
    return boxes;
}

std::span<const Box> topicGames() { return std::span(all()).first(4); }

const Box& hangmanWordLine() { return all()[4]; }
const Box& jigsawAnswerField() { return all()[5]; }

} // namespace wordboxes
