#include "games/topic/snap.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/windows.h"
#include "core/ui/word_media.h"
#include "menus/options.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/result_boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using fastfinger::Player;
using fastfinger::Side;

namespace {
// The board, in twips on the Background panel.
constexpr QPoint CardFrame[2] = {{2010, 1680}, {8130, 1680}};
constexpr QPoint CardWord[2] = {{1200, 4800}, {7320, 4800}};
constexpr int WordWidth = 5415, WordHeight = 675;
constexpr QPoint PointsLabel = {5400, 840};
constexpr QRect Pot = {6570, 840, 735, 495};
constexpr QPoint PlayerLabel[2] = {{2085, 5880}, {8205, 5880}};
constexpr int ScoreTop = 5880, ScoreWidth = 735, ScoreHeight = 495;
constexpr int ScoreGap = 120; // between a player label and its score box
// The widest a player label may grow: player one's score box must end before
// player two's label, player two's inside the panel (120 to spare each).
constexpr int PlayerLabelRoom[2] = {PlayerLabel[1].x() - PlayerLabel[0].x() - ScoreGap - ScoreWidth - 120,
                                    13935 - PlayerLabel[1].x() - ScoreGap - ScoreWidth - 120};
constexpr QRect PauseButton = {6150, 8880, 1515, 615};
constexpr std::uint32_t ButtonColour = 0x00C0C000;
constexpr double ButtonFont = 14.25, LabelFont = 14.25, NumberFont = 18, FirstWordFont = 21.75;

// Result boxes, from the window's position plus the panel's.
constexpr QPoint WinPointsAt = {5160, 6840};
constexpr QPoint WinGameAt = {5160, 6060};

// Timers (milliseconds).
constexpr int LaidOutDealMs = 1500, LaidOutComputerMs = 750, SoundMs = 20;
constexpr int DealAfterPointMs = 100;

int index(Side s) { return s == Side::Left ? 0 : 1; }

// The board's text stays black while the window is disabled under a result box.
void keepBlack(QLabel* label)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

QLabel* whiteBox(QWidget* parent, const QFont& font) { return new WordLabel(parent, font); }
} // namespace


Snap::Snap(QWidget* parent) : GameScreen(SnapLayout, parent), game_(shared(), &Random::Rnd)
{
    const QColor windowColour = bgr(SnapLayout.colour);
    for (int i = 0; i < 2; ++i) {
        auto* frame = new ::PictureBox(Background, Qt::white);
        frame->setObjectName(QStringLiteral("PictureBox%1").arg(i));
        frame->setFocusPolicy(Qt::ClickFocus); // the left frame holds the focus during play
        tw::place(frame, CardFrame[i].x(), CardFrame[i].y(), FrameWidth, FrameHeight);
        PictureBox[i] = frame;

        // Drawn as it is even while the window is disabled under a result box.
        Image1[i] = new ::PictureBox(frame, Qt::white);
        Image1[i]->setObjectName(QStringLiteral("Image1%1").arg(i));
        Image1[i]->setFit(::PictureBox::Fit::Centred);
        tw::place(Image1[i], 0, 0, 0, 0);

        WordBox[i] = whiteBox(Background, fonts::comic(FirstWordFont));
        WordBox[i]->setObjectName(QStringLiteral("WordBox%1").arg(i));
        tw::place(WordBox[i], CardWord[i].x(), CardWord[i].y(), WordWidth, WordHeight);
    }

    Label1 = new QLabel(QStringLiteral("Points:"), Background);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonts::comic(LabelFont));
    keepBlack(Label1);
    Label1->setToolTip(QStringLiteral(" To be won: "));
    {
        const QFontMetrics fm(Label1->font());
        tw::place(Label1, PointsLabel.x(), PointsLabel.y(), tw::fromPx(fm.horizontalAdvance(Label1->text()) + 2),
                  tw::fromPx(fm.height()));
    }

    const QFont numbers = fonts::font(QStringLiteral("MS Sans Serif"), NumberFont);
    Played = whiteBox(Background, numbers);
    Played->setObjectName(QStringLiteral("Played"));
    tw::place(Played, Pot.x(), Pot.y(), Pot.width(), Pot.height());

    QLabel** players[2] = {&PlayA, &PlayB};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(Background);
        label->setObjectName(i == 0 ? QStringLiteral("PlayA") : QStringLiteral("PlayB"));
        label->setTextFormat(Qt::PlainText);
        label->setFont(fonts::comic(LabelFont));
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, windowColour);
        label->setPalette(pal);
        keepBlack(label);
        tw::place(label, PlayerLabel[i].x(), PlayerLabel[i].y(), 0, 0);
        *players[i] = label;

        ScoreBox[i] = whiteBox(Background, numbers);
        ScoreBox[i]->setObjectName(QStringLiteral("ScoreBox%1").arg(i));
        tw::place(ScoreBox[i], PlayerLabel[i].x() + ScoreGap, ScoreTop, ScoreWidth, ScoreHeight);
    }

    Command10 = makeButton(Background, QStringLiteral("Pause"), ButtonColour, ButtonFont);
    Command10->setObjectName(QStringLiteral("Command10"));
    tw::place(Command10, PauseButton.x(), PauseButton.y(), PauseButton.width(), PauseButton.height());
    Command10->hide();
    addPlayButton(Command10);

    Timer1 = new Timer(this, LaidOutDealMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer4 = new Timer(this, LaidOutComputerMs);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    SoundTimer1 = new Timer(this, SoundMs);
    SoundTimer1->setObjectName(QStringLiteral("SoundTimer1"));
    SoundTimer2 = new Timer(this, SoundMs);
    SoundTimer2->setObjectName(QStringLiteral("SoundTimer2"));
    connect(Timer1, &Timer::tick, this, &Snap::Timer1_Timer);
    connect(Timer4, &Timer::tick, this, &Snap::Timer4_Timer);
    connect(SoundTimer1, &Timer::tick, this, [this] { SoundTimer_Timer(Side::Left); });
    connect(SoundTimer2, &Timer::tick, this, [this] { SoundTimer_Timer(Side::Right); });
    connect(Command10, &QPushButton::clicked, this, &Snap::Command10_Click);

    // A level or pace changed in any game's Options reaches the deal and the computer at once.
    connect(&Windows::get<Options>(), &Options::settingsStored, this, &Snap::applySpeed);


    // A pace or level chosen in another game's Options before this window
    // existed holds here too.
    applySpeed();
}

void Snap::applySpeed()
{
    const Shared& s = shared();
    Timer1->setInterval(s.GameSpeed);
    Timer4->setInterval(fastfinger::computerReactionMs(s.GameSpeed, s.Difficulty));
}

void Snap::refreshScores()
{
    const Shared& s = shared();
    Played->setText(QString::number(s.PlayedCount));
    ScoreBox[0]->setText(QString::number(s.PlayerOneScore));
    ScoreBox[1]->setText(QString::number(s.PlayerTwoScore));
}

void Snap::refreshPlayers()
{
    const Shared& s = shared();
    QLabel* labels[2] = {PlayA, PlayB};
    const QString names[2] = {s.PlayerOneName, s.PlayerTwoName};
    const int keys[2] = {s.PlayerOneKey, s.PlayerTwoKey};
    for (int i = 0; i < 2; ++i) {
        // A long name is shortened so that its key and score box stay on the board.
        const QString key = QStringLiteral(" (") + (keys[i] ? QString(QChar(keys[i])) : QString()) + QLatin1Char(')');
        const QFontMetrics fm(labels[i]->font());
        const int room = tw::px(PlayerLabelRoom[i]) - fm.horizontalAdvance(key);
        labels[i]->setText(elidedName(names[i], labels[i]->font(), room) + key);
        tw::resize(labels[i], tw::fromPx(fm.horizontalAdvance(labels[i]->text())), tw::fromPx(fm.height()));
        tw::setLeft(ScoreBox[i], tw::left(labels[i]) + tw::width(labels[i]) + ScoreGap);
    }
}

// ---- frame hooks -------------------------------------------------------------

void Snap::stopGameTimers()
{
    for (Timer* t : {Timer1, OpeningTimer, Timer3, Timer4, SoundTimer1, SoundTimer2})
        t->stop();
}

void Snap::clearBoard()
{
    Shared& s = shared();
    Command10->hide();
    game_.stop();
    stopGameTimers();
    emptyCards();
    setBoardVisible(true);
    ViewerWord->clear();
    ViewerPicture->setPicture(QImage());
    ViewerWord->hide();
    ViewerFrame->hide();

    s.PlayerOneScore = s.PlayerTwoScore = fastfinger::StartingScore;
    s.PlayedCount = 0;
    refreshScores();
    Timer1->setInterval(s.GameSpeed);
    refreshPlayers();
    s.FlashPhase = false;
    setEnabled(true);
}

void Snap::setBoardVisible(bool visible)
{
    for (int i = 0; i < 2; ++i) {
        PictureBox[i]->setVisible(visible);
        WordBox[i]->setVisible(visible);
    }
}

void Snap::afterChangePlayers()
{
    refreshPlayers();
    Command1->setFocus();
}
void Snap::afterChangeWords() { Command1->setFocus(); }
void Snap::afterNotes() { Command1->setFocus(); }

void Snap::afterOptions()
{
    applySpeed();
    Command1->setFocus();
}

void Snap::applyBoardLanguage(int language)
{
    Label1->setToolTip(inLanguage({" À gagner ", " Zu gewinnen ", " Do wygrania "}, language));
}

void Snap::setPauseCaption(bool pause)
{
    const int language = shared().InterfaceLanguage;
    Command10->setText(pause ? QStringLiteral("Pause") : QStringLiteral("Continue"));
    Command10->setToolTip(pause ? inLanguage({" Pause ", " Pause ", " Pauza "}, language)
                                : inLanguage({" Continuer ", " Weiter ", " Kontynuuj "}, language));
}

// ---- playing ------------------------------------------------------------------

void Snap::startGame()
{
    setPauseCaption(true);
    Command10->show();
    PictureBox[0]->setFocus();
    Random::Randomize();
    Timer1->setInterval(shared().GameSpeed);
    // A first deal that ends the game has already brought back the ready state.
    if (showDeal(game_.start()))
        Timer1->start();
}

void Snap::Timer1_Timer()
{
    Random::Randomize();
    Timer1->setInterval(shared().GameSpeed);
    showDeal(game_.deal());
}

bool Snap::showDeal(const fastfinger::Deal& deal)
{
    if (!deal.dealt) {
        // Every point is in the pot and nobody pressed: no-one wins.
        Timer1->stop();
        Command2->hide();
        setEnabled(false);
        emptyCards();
        showVerdict(Windows::get<WinGame>(), deal.ending, WinGameAt);
        runStop();
        return false;
    }
    showCard(deal.side, deal.word);
    (deal.side == Side::Left ? SoundTimer1 : SoundTimer2)->start();
    if (deal.computerPresses)
        Timer4->start();
    refreshScores();
    return true;
}

void Snap::showCard(Side side, int word)
{
    Shared& s = shared();
    const int i = index(side);
    const QString text = s.CapitalLetters ? s.TopicWordsUpper[word] : s.TopicWords[word];
    WordBox[i]->setFont(fonts::comic(fastfinger::cardFontPoints(int(text.size()), s.CapitalLetters)));
    WordBox[i]->setText(text);

    Image1[i]->setPicture(picture::load(media::picturePath(word)));
    Image1[i]->setAccessibleName(s.TopicWords[std::size_t(word)]);
}

void Snap::emptyCards()
{
    for (int i = 0; i < 2; ++i) {
        WordBox[i]->clear();
        Image1[i]->setPicture(QImage());
        Image1[i]->setAccessibleName(QStringLiteral("No card"));
    }
}

void Snap::SoundTimer_Timer(Side side)
{
    (side == Side::Left ? SoundTimer1 : SoundTimer2)->stop();
    if (game_.shown(side))
        media::playWord(game_.word(side));
}

void Snap::Timer4_Timer()
{
    Timer4->stop();
    keyPress(fastfinger::ComputerKey);
}

bool Snap::previewKey(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const int code = text.at(0).unicode();
    // Control characters never reach the game: Ctrl+A would otherwise pass
    // for the computer's own press.
    if (code < 32)
        return false;
    const Shared& s = shared();
    const int key = fastfinger::normaliseKey(code);
    if (key != s.PlayerOneKey && key != s.PlayerTwoKey)
        return false; // not a player's key: the focused control may use it
    keyPress(code);
    return true;
}

void Snap::keyPress(int code)
{
    const std::optional<fastfinger::Press> press = game_.press(code);
    if (!press)
        return;
    // No timer of the game runs while a result box is up.
    for (Timer* t : {Timer1, Timer4, SoundTimer1, SoundTimer2})
        t->stop();
    showPoint(*press);
}

void Snap::showPoint(const fastfinger::Press& press)
{
    refreshScores();
    setEnabled(false);

    if (press.gameWon) {
        Command2->hide();
        showVerdict(Windows::get<WinGame>(), press.verdict, WinGameAt);
        runStop();
        return;
    }
    showVerdict(Windows::get<WinPoints>(), press.verdict, WinPointsAt);
    // "Continue": the next card comes on the left, shortly.
    game_.continueAfterPoint();
    Timer1->setInterval(DealAfterPointMs);
    Timer1->start();
    setEnabled(true);
    emptyCards();
    // The panel holds the focus while cards are dealt, once the window is
    // enabled again (a disabled window takes none): a key must not press Stop.
    Background->setFocus();
}

void Snap::Command10_Click()
{
    hidePolishLabels();
    if (game_.state() == fastfinger::State::Dealing) {
        setPauseCaption(false);
        Timer1->stop();
        Timer4->stop();
        game_.pause();
        return;
    }
    setPauseCaption(true);
    Timer1->setInterval(shared().GameSpeed);
    if (!showDeal(game_.resume()))
        return; // that deal ended the game
    Timer1->start();
    PictureBox[0]->setFocus();
}
