#include "games/topic/topic_word_boxes.h"

#include "games/topic/connections_rules.h"
#include "games/topic/fastfinger_rules.h"
#include "games/topic/game_screen.h"
#include "platform/fonts.h"

#include <QFontMetrics>

namespace wordboxes {
namespace {

// Guess what!'s answer: a text box keeps 2 pixels beside its text, and the
// game leaves room for three of them; the font shrinks a pixel at a time.
constexpr double GuessFont = 21.75;
constexpr int GuessSmallestPx = 8, GuessSidePx = 3 * 2;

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

} // namespace

const std::vector<Box>& topicGameBoxes()
{
    static const std::vector<Box> boxes = {
        {"Fastfinger's cards", "WordBox", 5415, FramedSidePx, cards, itself},
        {"Three in a Row's word boxes", "WordBox", 3690, FramedSidePx, threeInARow, itself},
        {"the word viewer of the topic games", "WordBox", 5415, FramedSidePx, viewer, itself},
        {"Guess what!'s answer field", "TextBox", 5235, GuessSidePx, guessAnswer, itself},
    };
    return boxes;
}

} // namespace wordboxes
