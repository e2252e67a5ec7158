#include "games/topic/snap.h"

#include "core/shared.h"
#include "core/sounds.h"
#include "core/translation.h"
#include "core/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using fastfinger::Player;
using fastfinger::Points;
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

QLabel* whiteBox(QWidget* parent, const QFont& font)
{
    auto* box = new QLabel(parent);
    box->setTextFormat(Qt::PlainText); // own words come from users' files
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(pal);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(font);
    return box;
}
} // namespace

// The window's key preview: sees a key before the focused control does.
class Snap::KeyPreview : public QObject {
public:
    explicit KeyPreview(Snap* snap) : QObject(snap), snap_(snap) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->window() != snap_ || !snap_->isEnabled())
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.isEmpty())
            return false;
        const int code = text.at(0).unicode();
        // Control characters never reach the game: Ctrl+A would otherwise
        // pass for the computer's own press.
        if (code < 32)
            return false;
        const Shared& s = shared();
        const int key = fastfinger::normaliseKey(code);
        if (key != s.PlayerOneKey && key != s.PlayerTwoKey)
            return false; // not a player's key: the focused control may use it
        snap_->keyPress(code);
        return true;
    }

private:
    Snap* snap_;
};

Snap::Snap(QWidget* parent) : GameScreen(SnapLayout, parent)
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

    // The player set-up's OK refreshes the player labels and score boxes.
    connect(&Windows::getNames(), &GetNames::playersConfirmed, this, &Snap::refreshPlayers);

    keyPreview_ = new KeyPreview(this);
    qApp->installEventFilter(keyPreview_);

    // The deal keeps its laid-out interval until the first Stop; the
    // computer's reaction time is set now.
    const Shared& s = shared();
    Timer4->setInterval(fastfinger::computerReactionMs(s.GameSpeed, s.Difficulty));
    ViewerOpen = false;
    PressAllowed = false;
}

void Snap::applySpeed()
{
    const Shared& s = shared();
    Timer1->setInterval(s.GameSpeed);
    Timer4->setInterval(fastfinger::computerReactionMs(s.GameSpeed, s.Difficulty));
}

// ---- points --------------------------------------------------------------------

Points Snap::points() const
{
    const Shared& s = shared();
    return {s.PlayerOneScore, s.PlayerTwoScore, s.PlayedCount};
}

void Snap::store(const Points& p)
{
    Shared& s = shared();
    s.PlayerOneScore = std::int16_t(p.playerOne);
    s.PlayerTwoScore = std::int16_t(p.playerTwo);
    s.PlayedCount = std::int16_t(p.pot);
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
    ViewerOpen = false;
    PressAllowed = false;
    stopGameTimers();
    emptyCards();
    setBoardVisible(true);
    ViewerWord->clear();
    ViewerPicture->clear();
    ViewerWord->hide();
    ViewerFrame->hide();

    store(Points{});
    refreshScores();
    Timer1->setInterval(s.GameSpeed);
    refreshPlayers();
    s.FlashPhase = false;
    LeftWord = RightWord = -1;
    setEnabled(true);
    Command1->setFocus();
}

void Snap::setBoardVisible(bool visible)
{
    ViewerOpen = !visible;
    for (int i = 0; i < 2; ++i) {
        PictureBox[i]->setVisible(visible);
        WordBox[i]->setVisible(visible);
    }
}

void Snap::afterChangePlayers() { Command1->setFocus(); }
void Snap::afterChangeWords() { Command1->setFocus(); }
void Snap::afterNotes() { Command1->setFocus(); }

void Snap::afterOptions()
{
    applySpeed();
    Command1->setFocus();
}

void Snap::applyGameLanguage()
{
    const int language = shared().InterfaceLanguage;
    Label1->setToolTip(inLanguage({" A gagner ", " zu gewinnen ", " Do wygrania "}, language));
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
    dealAndRun();
}

void Snap::dealAndRun()
{
    // A deal that ends the game has already returned the window to its
    // ready state: the deal timer must not start again then.
    if (deal())
        Timer1->start();
}

void Snap::Timer1_Timer() { deal(); }

bool Snap::deal()
{
    Shared& s = shared();
    Timer1->setInterval(s.GameSpeed);

    Points p = points();
    if (p.nobodyHasPoints()) {
        Timer1->stop();
        Command2->hide();
        WinGame& box = Windows::winGame();
        box.Label1->setText(QStringLiteral("No-one"));
        box.Label2->setText(QStringLiteral("wins that game!"));
        setEnabled(false);
        emptyCards();
        if (s.SoundEffectsOn)
            PlayNamedSound(sounds::Complete);
        showResultBox(&box, WinGameAt.x(), WinGameAt.y());
        runStop();
        return false;
    }

    const Side side = s.FlashPhase ? Side::Right : Side::Left;
    p.deal(side);
    store(p);

    PressAllowed = true;
    Random::Randomize();
    std::int16_t& word = side == Side::Left ? LeftWord : RightWord;
    word = std::int16_t(fastfinger::drawWord(word, &Random::Rnd));
    showCard(side, word);
    (side == Side::Left ? SoundTimer1 : SoundTimer2)->start();

    const bool bothShown = !WordBox[0]->text().isEmpty() && !WordBox[1]->text().isEmpty();
    if (fastfinger::cardsMatch(LeftWord, RightWord, bothShown) && !s.TwoPlayers)
        Timer4->start(); // the computer will press

    refreshScores();
    s.FlashPhase = !s.FlashPhase;
    return true;
}

void Snap::showCard(Side side, int word)
{
    Shared& s = shared();
    const int i = index(side);
    const QString text = s.CapitalLetters ? s.TopicWordsUpper[word] : s.TopicWords[word];
    WordBox[i]->setFont(fonts::comic(fastfinger::cardFontPoints(int(text.size()), s.CapitalLetters)));
    WordBox[i]->setText(text);

    const QString path = s.OwnFileInUse
        ? s.OwnFileFolder + s.TopicFolder + QString::number(s.PictureNumbers[word]) + QStringLiteral(".jpg")
        : s.PicturesFolder + s.TopicFolder + QLatin1Char('/') + s.TopicFolder + QString::number(word)
            + QStringLiteral(".jpg");
    const QImage image = picture::load(path);
    Image1[i]->setPicture(image);
    // Auto-sized, and centred in the frame when smaller than it.
    const int w = tw::fromPx(image.width()), h = tw::fromPx(image.height());
    tw::place(Image1[i], w < FrameWidth ? (FrameWidth - w) / 2 : 0, h < FrameHeight ? (FrameHeight - h) / 2 : 0, w, h);
}

void Snap::emptyCards()
{
    for (int i = 0; i < 2; ++i) {
        WordBox[i]->clear();
        Image1[i]->setPicture(QImage());
    }
}

void Snap::SoundTimer_Timer(Side side)
{
    (side == Side::Left ? SoundTimer1 : SoundTimer2)->stop();
    Shared& s = shared();
    const int word = side == Side::Left ? LeftWord : RightWord;
    if (word < 0)
        return;
    if (s.OwnFileInUse) {
        s.ScratchPath = sounds::ownWord(s.OwnFileFolder, s.TopicFolder, s.SoundNumbers[word]);
        PlaySoundFile(s.ScratchPath);
    } else {
        s.ScratchPath = sounds::topicWord(s.TopicFolder, word);
        PlayNamedSound(s.ScratchPath);
    }
}

void Snap::Timer4_Timer()
{
    Timer4->stop();
    keyPress(fastfinger::ComputerKey);
}

void Snap::keyPress(int code)
{
    Shared& s = shared();
    code = fastfinger::normaliseKey(code);
    if (!fastfinger::pressCounts(code, PressAllowed, s.PlayerOneKey, s.PlayerTwoKey))
        return;

    // No timer of the game runs while a result box is up.
    PressAllowed = false;
    for (Timer* t : {Timer1, Timer4, SoundTimer1, SoundTimer2})
        t->stop();

    PressedKey = std::int16_t(code);
    judgePress();
    refreshScores();
    setEnabled(false);

    const Points p = points();
    if (p.hasWinner()) {
        Command2->hide();
        if (s.SoundEffectsOn) {
            const bool computerWon = p.winner() == Player::Two && !s.TwoPlayers;
            PlayNamedSound(computerWon ? sounds::Laugh : sounds::Success);
        }
        showResultBox(&Windows::winGame(), WinGameAt.x(), WinGameAt.y());
        runStop();
        return;
    }
    WinPoints& box = Windows::winPoints();
    connect(&box, &WinPoints::continued, this, &Snap::continueAfterPoint, Qt::UniqueConnection);
    showResultBox(&box, WinPointsAt.x(), WinPointsAt.y());
    Background->setFocus();
}

void Snap::judgePress()
{
    const Shared& s = shared();
    const bool bothShown = !WordBox[0]->text().isEmpty() && !WordBox[1]->text().isEmpty();
    const fastfinger::Judgement j = fastfinger::judge(fastfinger::cardsMatch(LeftWord, RightWord, bothShown),
                                                      fastfinger::presser(PressedKey, s.PlayerOneKey));
    Points p = points();
    p.award(j.winner);
    store(p);
    PointWinner = j.winner == Player::One ? s.PlayerOneName : s.PlayerTwoName;

    WinPoints& pointBox = Windows::winPoints();
    WinGame& gameBox = Windows::winGame();
    const QString verdict = j.correct ? QStringLiteral("Correct!") : QStringLiteral("Wrong!");
    pointBox.Label1->setText(verdict);
    gameBox.Label1->setText(verdict);
    if (!p.hasWinner() && s.SoundEffectsOn)
        PlayNamedSound(j.correct ? sounds::DingDong : sounds::Error);
    pointBox.setWinner(PointWinner, QStringLiteral(" wins!"));
    if (p.hasWinner())
        gameBox.setWinner(p.winner() == Player::One ? s.PlayerOneName : s.PlayerTwoName,
                          QStringLiteral(" wins that game!"));
}

void Snap::showResultBox(QWidget* box, int left, int top)
{
    // From the window's position plus the panel's.
    tw::move(box, tw::fromPx(x()) + tw::left(Background) + left, tw::fromPx(y()) + tw::top(Background) + top);
    ModalHost::exec(box);
}

void Snap::continueAfterPoint()
{
    // The next card comes on the left, shortly (the box sets FlashPhase).
    Timer1->setInterval(DealAfterPointMs);
    Timer1->start();
    setEnabled(true);
    emptyCards();
}

void Snap::Command10_Click()
{
    hidePolishLabels();
    if (Command10->text() == QLatin1String("Pause")) {
        setPauseCaption(false);
        Timer1->stop();
        Timer4->stop();
        PressAllowed = false;
        return;
    }
    setPauseCaption(true);
    if (!deal())
        return; // that deal ended the game
    Timer1->start();
    PressAllowed = true;
    PictureBox[0]->setFocus();
}
