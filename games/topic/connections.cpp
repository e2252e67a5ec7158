#include "games/topic/connections.h"

#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/ui/word_media.h"
#include "core/ui/windows.h"
#include "games/board_focus.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/art.h"
#include "setup/result_boxes.h"

#include <QLabel>

using namespace connections;

namespace {
// The board, in twips: the grid on the Background panel, the cells inside it.
constexpr QRect Grid = {2790, 240, 8430, 6450};
// PictureBox(i): by column and by row.
constexpr int CellLeft[3] = {0, 2775, 5550}, CellTop[3] = {0, 2085, 4140};
constexpr int CellWidth = 2790, CellHeight = 2100;
// Shape1(i), inside PictureBox(i).
constexpr QRect CellFrame = {30, 30, 2700, 2010};
// Image2(i) and Shape2(i), inside the grid.
constexpr int StretchedLeft[3] = {0, 2790, 5580}, StretchedTop[3] = {0, 2085, 4170};
constexpr int StretchedWidth = 2790, StretchedHeight = 2085;
constexpr int StretchedFrameLeft[3] = {30, 2820, 5580}, StretchedFrameTop[3] = {30, 2105, 4170};
constexpr int StretchedFrameWidth = 2760, StretchedFrameHeight = 2040;
constexpr int FrameBorderPx = 5;
constexpr std::uint32_t FrameColour = 0x00400000;
// WordBox(i) and the band HighLight(i) behind it, on the panel.
constexpr int WordLeft[3] = {720, 5130, 9540}, WordTop[3] = {7260, 7980, 8700};
constexpr int WordWidth = 3690, WordHeight = 495;
constexpr int BandLeft[3] = {645, 5055, 9465}, BandTop[3] = {7185, 7905, 8625};
constexpr int BandWidth = 3840, BandHeight = 645;
constexpr QPoint PlayerNameAt = {840, 6660};
constexpr int PanelWidth = 13935, PanelMargin = 120;
constexpr double PlayerNameFont = 14.25, FirstWordFont = 16;

// WinGame, from the window's position plus the panel's.
constexpr QPoint WinGameAt = {4920, 7260};

// Timers (milliseconds).
constexpr int FlashMs = 200, ComputerMs = 1600, ResultMs = 1000;

const QString Tile = QStringLiteral("santa fe stucco.bmp");
const QString PlayerOneSquare = QStringLiteral("blue.jpg");
const QString PlayerTwoSquare = QStringLiteral("red.jpg");

int column(int i) { return i % 3; }
int row(int i) { return i / 3; }

// A player's colour on the board: palette colour 9 (light blue) or 12 (light red).
QColor playerColour(int player) { return qbColor(player * 3 + 6); }
// A player's name on the panel: blue, or a dark red that can be read where
// light red cannot.
QColor nameColour(int player) { return bgr(Verdict::playerColour(player)); }

QString shownWord(int k)
{
    const Shared& s = shared();
    return s.CapitalLetters ? s.TopicWordsUpper[std::size_t(k)] : s.TopicWords[std::size_t(k)];
}

Shape* frame(QWidget* parent, const char* name, int i)
{
    auto* shape = new Shape(parent);
    shape->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
    shape->setBorderWidth(FrameBorderPx);
    shape->setBorderColor(bgr(FrameColour));
    shape->hide();
    return shape;
}
} // namespace

Connections::Connections(QWidget* parent) : GameScreen(ConnectionsLayout, parent), game_(shared())
{
    const QColor windowColour = bgr(ConnectionsLayout.colour);
    Picture1 = new ::PictureBox(Background, windowColour);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    tw::place(Picture1, Grid.x(), Grid.y(), Grid.width(), Grid.height());

    for (int i = 0; i < Cells; ++i) {
        auto* cell = new ::PictureBox(Picture1, Qt::white);
        cell->setObjectName(QStringLiteral("PictureBox%1").arg(i));
        tw::place(cell, CellLeft[column(i)], CellTop[row(i)], CellWidth, CellHeight);
        PictureBox[i] = cell;
        Shape1[i] = frame(cell, "Shape1", i);
        tw::place(Shape1[i], CellFrame.x(), CellFrame.y(), CellFrame.width(), CellFrame.height());

        auto* stretched = new ::PictureBox(Picture1, Qt::white);
        stretched->setObjectName(QStringLiteral("Image2%1").arg(i));
        stretched->setFit(::PictureBox::Fit::Stretched);
        stretched->setBorder(true);
        tw::place(stretched, StretchedLeft[column(i)], StretchedTop[row(i)], StretchedWidth, StretchedHeight);
        stretched->hide();
        Image2[i] = stretched;
    }
    // Over every stretched picture, whichever cell it belongs to.
    for (int i = 0; i < Cells; ++i) {
        Shape2[i] = frame(Picture1, "Shape2", i);
        tw::place(Shape2[i], StretchedFrameLeft[column(i)], StretchedFrameTop[row(i)], StretchedFrameWidth,
                  StretchedFrameHeight);
    }

    for (int i = 0; i < Cells; ++i) {
        auto* band = new Shape(Background);
        band->setObjectName(QStringLiteral("HighLight%1").arg(i));
        band->setBorderWidth(0);
        tw::place(band, BandLeft[column(i)], BandTop[row(i)], BandWidth, BandHeight);
        band->hide();
        HighLight[i] = band;
    }
    for (int i = 0; i < Cells; ++i) {
        auto* word = new WordLabel(Background, fonts::comic(FirstWordFont));
        word->setObjectName(QStringLiteral("WordBox%1").arg(i));
        tw::place(word, WordLeft[column(i)], WordTop[row(i)], WordWidth, WordHeight);
        word->hide();
        connect(word, &WordLabel::clicked, this, [this, i] { WordBox_Click(i); });
        // A key the game cannot take now is heard; a click passes in silence.
        connect(word, &WordLabel::keyClicked, this, [this, i] {
            if (!WordBox_Click(i))
                ui::beep();
        });
        word->setTakesKeys(true);
        WordBox[i] = word;
    }
    {
        QList<QWidget*> boxes;
        std::vector<QPoint> places;
        for (int i = 0; i < Cells; ++i) {
            boxes << WordBox[i];
            places.emplace_back(column(i), row(i));
        }
        new BoardFocus(this, boxes, places);
    }

    PlayerName = new QLabel(Background);
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    PlayerName->setTextFormat(Qt::PlainText); // a player's name is never markup
    PlayerName->setFont(fonts::comic(PlayerNameFont));
    tw::place(PlayerName, PlayerNameAt.x(), PlayerNameAt.y(), 0, 0);
    PlayerName->hide();

    // The frame's Polish labels show over the board.
    for (::PictureBox* label : PolishLabel)
        if (label)
            label->raise();

    TimerFlash = new Timer(this, FlashMs);
    TimerFlash->setObjectName(QStringLiteral("TimerFlash"));
    TimerFlash2 = new Timer(this, FlashMs);
    TimerFlash2->setObjectName(QStringLiteral("TimerFlash2"));
    Timer4 = new Timer(this, ComputerMs);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer2 = new Timer(this, ResultMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(TimerFlash, &Timer::tick, this, [this] { TimerFlash_Timer(TimerFlash); });
    connect(TimerFlash2, &Timer::tick, this, [this] { TimerFlash_Timer(TimerFlash2); });
    connect(Timer4, &Timer::tick, this, &Connections::Timer4_Timer);
    connect(Timer2, &Timer::tick, this, &Connections::Timer2_Timer);

    // The grid shows its tiles from the start, under the opening's dialogs.
    showTiles();
}

// ---- frame hooks -------------------------------------------------------------

void Connections::stopGameTimers()
{
    for (Timer* t : {OpeningTimer, Timer2, TimerFlash, TimerFlash2, Timer3, Timer4})
        t->stop();
}

void Connections::clearBoard()
{
    game_.stop();
    stopGameTimers();
    flashingFrame_ = nullptr;
    showTiles();
    for (int i = 0; i < Cells; ++i) {
        WordBox[i]->hide();
        Shape1[i]->hide();
        Shape2[i]->hide();
        HighLight[i]->hide();
    }
    Picture1->show();
    ComputerClicking = false;
    PlayerName->clear();
    PlayerName->hide();
}

// The tile in every cell: the grid while no game runs.
void Connections::showTiles()
{
    const QImage tile = picture::load(shared().PicturesFolder + Tile);
    for (int i = 0; i < Cells; ++i) {
        Image2[i]->hide();
        PictureBox[i]->setBackColor(Qt::white);
        PictureBox[i]->setPicture(tile);
        PictureBox[i]->setAccessibleName(QStringLiteral("Empty square"));
        PictureBox[i]->show();
    }
}

void Connections::setBoardVisible(bool visible)
{
    Picture1->setVisible(visible);
    if (!visible) {
        stopFlashing();
        for (int i = 0; i < Cells; ++i) {
            WordBox[i]->hide();
            HighLight[i]->hide();
        }
        PlayerName->hide();
    }
}

void Connections::afterChangeWords() { stopFlashing(); }

void Connections::stopFlashing()
{
    TimerFlash->stop();
    TimerFlash2->stop();
}

// ---- playing ------------------------------------------------------------------

void Connections::startGame()
{
    Shared& s = shared();
    // One seed for the whole deal: pictures, then words, from one source.
    Random::Randomize();
    game_.start(s.PlayerOneName, s.PlayerTwoName, s.LastWinner, &Random::Rnd);
    for (int i = 0; i < Cells; ++i) {
        showCellPicture(i);
        Shape1[i]->hide();
        Shape2[i]->hide();
    }
    for (int k = 0; k < Cells; ++k) {
        const QString word = shownWord(game_.wordOrder()[k]);
        WordBox[k]->setFont(fonts::comic(wordFontPoints(int(word.size()), s.CapitalLetters)));
        WordBox[k]->setText(word);
        HighLight[k]->hide();
        WordBox[k]->show();
    }
    showTurn();
}

// A built-in topic shows the picture made for the cell as it is, else its
// normal picture stretched to the cell; an own word file its numbered
// picture, stretched. A picture that cannot be loaded leaves the word on a
// white face, never a blank cell or the last game's picture.
void Connections::showCellPicture(int cell)
{
    const int word = game_.playOrder()[cell];
    // Every player sees the picture: a screen reader says what it shows.
    PictureBox[cell]->setAccessibleName(shared().TopicWords[std::size_t(word)]);
    Image2[cell]->setAccessibleName(shared().TopicWords[std::size_t(word)]);
    if (!shared().OwnFileInUse) {
        const QImage grid = picture::load(media::picturePath(word, QStringLiteral("a.jpg")));
        if (!grid.isNull()) {
            PictureBox[cell]->setBackColor(Qt::white);
            PictureBox[cell]->setPicture(grid);
            PictureBox[cell]->show();
            Image2[cell]->hide();
            return;
        }
    }
    Image2[cell]->setPicture(boardPicture(word, QSize(StretchedWidth, StretchedHeight), {QStringLiteral(".jpg")}));
    Image2[cell]->show();
    PictureBox[cell]->hide();
}

// "Player: " and the name whose turn it is, in that player's colour; a long
// name is shortened so that the line stays whole on the panel. The
// computer's turn starts its delay.
void Connections::showTurn()
{
    const int player = game_.currentPlayer();
    const QString lead = QStringLiteral("Player: ");
    const QFontMetrics fm(PlayerName->font());
    const int room = tw::px(PanelWidth - PanelMargin - PlayerNameAt.x()) - fm.horizontalAdvance(lead);
    PlayerName->setText(lead + elidedName(game_.nameOf(player), PlayerName->font(), room));
    QPalette pal = PlayerName->palette();
    pal.setColor(QPalette::WindowText, nameColour(player));
    PlayerName->setPalette(pal);
    tw::resize(PlayerName, tw::fromPx(fm.horizontalAdvance(PlayerName->text()) + 2), tw::fromPx(fm.height()));
    PlayerName->show();
    if (game_.state() == State::ComputerThinking)
        Timer4->start();
}

bool Connections::WordBox_Click(int k)
{
    if (!game_.clickWord(k, ComputerClicking))
        return false; // not a human's turn (nor the computer's own click): nothing happens
    const QColor colour = playerColour(game_.currentPlayer());
    HighLight[k]->setFillColor(colour);
    HighLight[k]->show();

    const int cell = game_.chosenCell();
    const bool unstretched = !PictureBox[cell]->isHidden();
    flashingFrame_ = unstretched ? Shape1[cell] : Shape2[cell];
    flashingFrame_->setBorderColor(colour);
    flashingFrame_->show();
    (unstretched ? TimerFlash : TimerFlash2)->start();

    media::playWord(game_.wordOrder()[k]);
    return true;
}

void Connections::TimerFlash_Timer(Timer* timer)
{
    if (game_.state() != State::Flashing) {
        timer->stop();
        return;
    }
    const FlashResult result = game_.flashTick(shared().HideUsedWords);
    const bool lit = game_.moveLit();
    HighLight[game_.chosenBox()]->setVisible(lit);
    if (flashingFrame_)
        flashingFrame_->setVisible(lit);
    if (result == FlashResult::Running)
        return;

    timer->stop();
    flashingFrame_ = nullptr;
    if (result == FlashResult::Taken) {
        // That picture was taken before: the same player chooses again.
        ui::beep();
        showTurn();
        return;
    }
    claimCell();
}

void Connections::claimCell()
{
    Shared& s = shared();
    const int cell = game_.chosenCell();
    const int owner = game_.cellOwner()[cell];
    Image2[cell]->hide();
    // The player's colour stays even when the square's picture cannot be loaded.
    PictureBox[cell]->setBackColor(playerColour(owner));
    PictureBox[cell]->setAccessibleName(QStringLiteral("Square of ") + game_.nameOf(owner));
    PictureBox[cell]->loadPicture(s.PicturesFolder + (owner == PlayerOne ? PlayerOneSquare : PlayerTwoSquare));
    PictureBox[cell]->show();
    if (!game_.wordShown(game_.chosenBox()))
        WordBox[game_.chosenBox()]->hide();

    if (game_.state() == State::GameOver) {
        Timer2->start();
        return;
    }
    showTurn();
}

// The computer's delay is over: it chooses a cell for its own side and clicks
// the word of that cell's picture, as a player would.
void Connections::Timer4_Timer()
{
    Timer4->stop();
    Random::Randomize();
    const int box = game_.computerChoice(shared().Difficulty, &Random::Rnd);
    if (box == NoCell)
        return;
    ComputerClicking = true;
    WordBox_Click(box);
    ComputerClicking = false;
}

void Connections::Timer2_Timer()
{
    Timer2->stop();
    showVerdict(Windows::get<WinGame>(), game_.ending(), WinGameAt);
    runStop();
}

