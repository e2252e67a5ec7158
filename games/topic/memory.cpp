#include "games/topic/memory.h"

#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/ui/windows.h"
#include "core/ui/word_media.h"
#include "games/board_focus.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/result_boxes.h"

#include <QLabel>

using memory::State;

namespace {
// The board, in twips: the panel on Background, the boxes on the panel.
constexpr QRect Board = {90, 0, 13815, 8445};
constexpr int BoxWidth = 2775, BoxHeight = 2085;
constexpr int Columns[5] = {0, 2760, 5520, 8280, 11040};
constexpr int Rows[4] = {0, 2070, 4140, 6180};
// Row and column of each box: four rows of five, the middle column left
// empty in the two middle rows for the word viewer.
constexpr QPoint Grid[memory::BoxCount] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, //
    {0, 1}, {1, 1}, {3, 1}, {4, 1},         //
    {0, 2}, {1, 2}, {3, 2}, {4, 2},         //
    {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3},
};
constexpr QPoint PlayerNameAt = {120, 8400};
constexpr int PanelWidth = 13935;
constexpr double LabelFont = 14.25;

// WinGame's top, from the window's top plus the panel's: the third row.
constexpr int WinGameTop = 4140;

// Tiles in the picture folder, and the plain colour a box shows when one
// cannot be loaded, so that face-down and claimed boxes still read as such.
const QString BackTile = QStringLiteral("santa fe stucco.bmp");
const QString BlueTile = QStringLiteral("blue.jpg");
const QString RedTile = QStringLiteral("red.jpg");
constexpr std::uint32_t Terracotta = 0x004A78C8;

// Result texts: blue for player one, red for player two.
constexpr std::uint32_t PlayerColour[2] = {0x00FF0000, 0x000000FF};

} // namespace

Memory::Memory(QWidget* parent) : GameScreen(MemoryLayout, parent), game_(shared(), &Random::Rnd)
{
    Picture1 = new ::PictureBox(Background, bgr(MemoryLayout.colour));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    tw::place(Picture1, Board.x(), Board.y(), Board.width(), Board.height());
    Picture1->lower(); // under the frame's buttons

    for (int n = 0; n < memory::BoxCount; ++n) {
        auto* box = new ::PictureBox(Picture1, bgr(Terracotta));
        box->setObjectName(QStringLiteral("PictureBox%1").arg(n));
        box->setFit(::PictureBox::Fit::Stretched);
        box->setBorder(true);
        tw::place(box, Columns[Grid[n].x()], Rows[Grid[n].y()], BoxWidth, BoxHeight);
        connect(box, &::PictureBox::clicked, this, [this, n] { PictureBox_Click(n); });
        connect(box, &::PictureBox::keyClicked, this, [this, n] { PictureBox_Click(n); });
        box->setTakesKeys(true);
        PictureBox[n] = box;
        showBack(n);
    }
    {
        QList<QWidget*> boxes(PictureBox.begin(), PictureBox.end());
        // A pair already found is left out of the arrows' way.
        new BoardFocus(this, boxes, std::vector<QPoint>(std::begin(Grid), std::end(Grid)),
                       [this](int n) { return game_.board().BoxState[std::size_t(n)] != memory::Matched; });
    }

    PlayerName = new QLabel(Background);
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    PlayerName->setTextFormat(Qt::PlainText); // names come from the players
    PlayerName->setFont(fonts::comic(LabelFont));
    tw::place(PlayerName, PlayerNameAt.x(), PlayerNameAt.y(), 0, 0);

    const auto timer = [this](const char* name, int ms, void (Memory::*tick)()) {
        auto* t = new Timer(this, ms);
        t->setObjectName(QString::fromLatin1(name));
        connect(t, &Timer::tick, this, tick);
        return t;
    };
    Timer2 = timer("Timer2", memory::JudgeMs, &Memory::Timer2_Timer);
    Timer4 = timer("Timer4", memory::ComputerFirstMs, &Memory::Timer4_Timer);
    Timer5 = timer("Timer5", memory::ComputerSecondMs, &Memory::Timer5_Timer);
    Timer6 = timer("Timer6", memory::ScoreMs, &Memory::Timer6_Timer);
}

// ---- frame hooks ---------------------------------------------------------------

void Memory::stopGameTimers()
{
    for (Timer* t : {Timer2, Timer3, Timer4, Timer5, Timer6})
        t->stop();
}

void Memory::clearBoard()
{
    for (int n : game_.stop())
        showBack(n);
    showPlayerName();
}

void Memory::setBoardVisible(bool visible)
{
    Picture1->setVisible(visible);
    PlayerName->setVisible(visible);
}

void Memory::startGame()
{
    Random::Randomize();
    game_.deal();
    showPlayerName();
    runStateTimer();
}

// ---- the board -------------------------------------------------------------------

void Memory::showTile(int n, const QString& file, std::uint32_t fallbackBgr)
{
    // Named for a screen reader by what it shows: never the hidden picture.
    if (file == BackTile)
        PictureBox[n]->setAccessibleName(QStringLiteral("Face-down box"));
    else
        PictureBox[n]->setAccessibleName(QStringLiteral("Pair found by ")
                                         + (game_.currentPlayer() == 1 ? shared().PlayerOneName : shared().PlayerTwoName));
    PictureBox[n]->setBackColor(bgr(fallbackBgr));
    PictureBox[n]->setPicture(tile(shared().PicturesFolder + file));
}

QImage Memory::tile(const QString& path)
{
    // Eighteen boxes show three tiles: each is decoded once and shared.
    if (const auto it = tiles_.constFind(path); it != tiles_.constEnd())
        return *it;
    const QImage image = picture::load(path);
    if (!image.isNull())
        tiles_.insert(path, image);
    return image;
}

void Memory::showBack(int n) { showTile(n, BackTile, Terracotta); }

void Memory::showFace(int n)
{
    const int word = game_.wordAt(n);
    // The recording starts first: it plays while the picture is decoded, and
    // both are there before the box is painted again.
    media::playWord(word);
    // Built-in topics have a picture cut to the box's shape; own word files do not.
    const QStringList endings = shared().OwnFileInUse ? QStringList{QStringLiteral(".jpg")}
                                                      : QStringList{QStringLiteral("a.jpg"), QStringLiteral(".jpg")};
    PictureBox[n]->setPicture(boardPicture(word, QSize(BoxWidth, BoxHeight), endings));
    PictureBox[n]->setAccessibleName(shared().TopicWords[std::size_t(word)]);
}

void Memory::showPlayerName()
{
    const QString label = game_.playerLabel();
    // A long name is shortened so that the label stays on the panel.
    const QString shown = elidedName(label, PlayerName->font(), tw::px(PanelWidth - 2 * PlayerNameAt.x()));
    PlayerName->setText(shown);
    // Blue, or a dark red that can be read where light red cannot.
    setForeColour(PlayerName, bgr(Verdict::playerColour(game_.currentPlayer())));
    const QFontMetrics fm(PlayerName->font());
    tw::resize(PlayerName, shown.isEmpty() ? 0 : tw::fromPx(fm.horizontalAdvance(shown)), tw::fromPx(fm.height()));
}

// ---- a turn ----------------------------------------------------------------------

void Memory::runStateTimer()
{
    switch (game_.state()) {
    case State::ComputerTurn: Timer4->start(); break;
    case State::ComputerSecondBox: Timer5->start(); break;
    case State::Judging: Timer2->start(); break;
    case State::Scoring: Timer6->start(); break;
    default: break; // a person's turn, a message, or no game
    }
}

void Memory::PictureBox_Click(int n)
{
    if (!game_.click(n)) {
        ui::beep();
        return;
    }
    showFace(n);
    runStateTimer();
}

void Memory::Timer4_Timer()
{
    Timer4->stop();
    Random::Randomize();
    const int n = game_.computerFirst();
    if (n < 0)
        return; // no longer the computer's turn
    showFace(n);
    runStateTimer();
}

void Memory::Timer5_Timer()
{
    Timer5->stop();
    const int n = game_.computerSecond();
    if (n < 0)
        return;
    showFace(n);
    runStateTimer();
}

void Memory::Timer2_Timer()
{
    Timer2->stop();
    game_.judge();
    if (game_.state() == State::BadLuck) {
        showMessage(game_.message());
        afterMessage();
        return;
    }
    runStateTimer();
}

void Memory::Timer6_Timer()
{
    Timer6->stop();
    game_.score();
    const memory::Board& board = game_.board();
    const bool one = game_.currentPlayer() == 1;
    for (int n : {int(board.FirstBox), int(board.SecondBox)})
        if (n >= 0)
            showTile(n, one ? BlueTile : RedTile, PlayerColour[one ? 0 : 1]);
    if (game_.state() == State::GameOver) {
        endGame();
        return;
    }
    if (game_.state() == State::WellDone) {
        showMessage(game_.message());
        afterMessage();
    }
}

void Memory::showMessage(const Verdict& message)
{
    // Where it stood: centred on the screen.
    showVerdict(Windows::get<MemMatch>(), message, QPoint(), ResultBox::Place::Keep);
    Background->setFocus();
}

void Memory::afterMessage()
{
    // Only now, after "Continue", do a missed pair's boxes turn back.
    for (int n : game_.continueTurn())
        if (n >= 0)
            showBack(n);
    showPlayerName();
    runStateTimer();
}

void Memory::endGame()
{
    showPlayerName(); // empty: nobody's turn
    showVerdict(Windows::get<WinGame>(), game_.message(), QPoint(0, WinGameTop), ResultBox::Place::TopOnly);
    runStop();
}
