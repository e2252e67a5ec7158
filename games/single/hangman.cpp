#include "games/single/hangman.h"

#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/ui/windows.h"
#include "core/ui/word_media.h"
#include "games/single/single_word_boxes.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/on_screen_keyboard.h"
#include "setup/result_boxes.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <span>

using hangman::Game;

namespace {
constexpr std::uint32_t Black = 0x00000000;
constexpr std::uint32_t Blue = 0x00FF0000;     // the man
constexpr std::uint32_t DarkBlue = 0x00C00000; // one eye of the first swinging figure

// The board, in twips on the Background panel.
constexpr QRect FrameArea = {3075, 1320, 3735, 2730};
constexpr QRect PictureArea = {6870, 1320, 3780, 2730};
constexpr QRect TopicCaption = {240, 840, 3255, 615}; // Label2, in PictureBox
constexpr QRect TopicName = {0, 1440, 3735, 615};     // Label3, in PictureBox
constexpr double TopicFont = 18;
constexpr QRect WordArea = {3075, 4440, 7620, 495};   // Label1
constexpr QRect KeysArea = {3075, 5400, 7605, 1080};  // Picture1

// The result box: its centre 6960 to the right of the panel's left, its top 5640 below the panel's top.
constexpr int ResultCentre = 6960, ResultTop = 5640;

// Timers (milliseconds).
constexpr int VoiceMs = 200, CheckMs = 900, EndGameMs = 1200, FinalMs = 1200, SwingMs = 200;

// A line of the drawing, from one point to another (twips in its frame).
struct Stroke {
    QPoint from, to;
};

// The gallows in HangmanFrame: base, post, beam, brace and rope.
struct GallowsLine {
    Stroke stroke;
    int width;
};
constexpr GallowsLine GallowsLines[] = {
    {{{240, 2520}, {3360, 2520}}, 8},
    {{{600, 240}, {600, 2520}}, 8},
    {{{600, 240}, {2160, 240}}, 8},
    {{{1200, 240}, {600, 840}}, 8},
    {{{2040, 240}, {2040, 600}}, 5},
};

// One figure of the man in its frame: Man(0) shows its parts stage by stage,
// Man(1) to Man(4) whole, leaning for the swing. The body's strokes are in
// the order of the stages (HangHim(0..6)).
struct Figure {
    QRect frame;    // in HangmanFrame
    QPoint head;    // the head's box, 495 x 375, in the frame
    Stroke face[3]; // left eye, right eye, nose
    Stroke body[7]; // body, left leg, right leg, left arm, right arm, left foot, right foot
    bool darkLeftEye;
};
constexpr int HeadWidth = 495, HeadHeight = 375;
constexpr int HeadLine = 3, FaceLine = 1, BodyLine = 3;

constexpr Figure Figures[Hangman::FigureCount] = {
    {{1440, 630, 1335, 1605},
     {360, 0},
     {{{510, 180}, {570, 180}}, {{645, 180}, {705, 180}}, {{600, 210}, {600, 270}}},
     {{{600, 360}, {600, 960}},
      {{600, 960}, {240, 1560}},
      {{960, 1560}, {600, 960}},
      {{600, 600}, {0, 720}},
      {{1200, 720}, {600, 600}},
      {{240, 1560}, {0, 1440}},
      {{1200, 1440}, {960, 1560}}},
     false},
    {{1200, 630, 1575, 1725},
     {600, 0},
     {{{735, 180}, {815, 180}}, {{870, 180}, {945, 195}}, {{840, 210}, {840, 270}}},
     {{{840, 360}, {780, 960}},
      {{780, 960}, {420, 1530}},
      {{1140, 1560}, {780, 960}},
      {{810, 600}, {210, 690}},
      {{1410, 750}, {810, 600}},
      {{420, 1530}, {180, 1410}},
      {{1380, 1440}, {1140, 1560}}},
     true},
    {{1200, 630, 1575, 1725},
     {600, 0},
     {{{735, 165}, {815, 180}}, {{870, 180}, {945, 195}}, {{840, 210}, {825, 270}}},
     {{{810, 360}, {720, 960}},
      {{720, 960}, {320, 1500}},
      {{1080, 1560}, {720, 960}},
      {{780, 600}, {180, 660}},
      {{1410, 780}, {810, 600}},
      {{320, 1500}, {60, 1380}},
      {{1320, 1500}, {1080, 1560}}},
     false},
    {{1440, 630, 1575, 1725},
     {360, 0},
     {{{510, 195}, {570, 180}}, {{645, 180}, {705, 180}}, {{600, 210}, {600, 270}}},
     {{{600, 360}, {660, 960}},
      {{660, 960}, {330, 1560}},
      {{1080, 1500}, {660, 960}},
      {{630, 600}, {30, 750}},
      {{1230, 690}, {630, 600}},
      {{330, 1560}, {60, 1440}},
      {{1380, 1380}, {1080, 1500}}},
     false},
    {{1440, 630, 1575, 1725},
     {360, 0},
     {{{510, 195}, {570, 180}}, {{645, 180}, {705, 165}}, {{600, 210}, {615, 270}}},
     {{{630, 360}, {720, 960}},
      {{720, 960}, {450, 1560}},
      {{1170, 1470}, {720, 960}},
      {{660, 600}, {60, 780}},
      {{1290, 660}, {660, 600}},
      {{450, 1560}, {150, 1470}},
      {{1430, 1350}, {1170, 1470}}},
     false},
};

QLabel* label(QWidget* parent, const char* name, const QRect& at, const QFont& font, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
    tw::place(l, at.x(), at.y(), at.width(), at.height());
    return l;
}

// The masked word's font: "Courier New" 20.25 bold, a little smaller where the
// stand-in is too wide for the longest word a topic may hold to stay on the
// label (the word-box table's rule, which the word-file checker uses too).
QFont wordFont()
{
    const wordboxes::Box& line = wordboxes::hangmanWordLine();
    return line.font(line, QString(), false);
}
} // namespace

const SingleLayout HangmanLayout = {6, "Hangman", "Hangman", Black, 10305, QPoint(6150, 7080)};

Hangman::Hangman(QWidget* parent) : SingleScreen(HangmanLayout, parent)
{
    HangmanFrame = new ::PictureBox(Background, Qt::white);
    HangmanFrame->setObjectName(QStringLiteral("HangmanFrame"));
    HangmanFrame->setFocusPolicy(Qt::ClickFocus); // takes the focus from the keys pressed
    tw::place(HangmanFrame, FrameArea.x(), FrameArea.y(), FrameArea.width(), FrameArea.height());
    buildDrawing();

    PictureBox = new ::PictureBox(Background, Qt::white);
    PictureBox->setObjectName(QStringLiteral("PictureBox"));
    tw::place(PictureBox, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
    Label2 = label(PictureBox, "Label2", TopicCaption, fonts::comic(TopicFont, true), Qt::AlignLeft);
    Label2->setText(QStringLiteral("Topic:"));
    Label3 = label(PictureBox, "Label3", TopicName, fonts::comic(TopicFont, true), Qt::AlignHCenter);

    Label1 = label(Background, "Label1", WordArea, wordFont(), Qt::AlignHCenter);
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pal);

    Picture1 = new ::PictureBox(Background, Qt::white);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    tw::place(Picture1, KeysArea.x(), KeysArea.y(), KeysArea.width(), KeysArea.height());
    const std::vector<OnScreenKey> keyList = OnScreenKeyboard::capitalRows();
    Keyboard = new OnScreenKeyboard(Picture1, keyList);
    connect(Keyboard, &OnScreenKeyboard::pressed, this, &Hangman::Letter_Click);

    TimerVoice = new Timer(this, "TimerVoice", VoiceMs);
    TimerCheck = new Timer(this, "TimerCheck", CheckMs);
    TimerEndGame = new Timer(this, "TimerEndGame", EndGameMs);
    TimerFinal = new Timer(this, "TimerFinal", FinalMs);
    TimerSwing = new Timer(this, "TimerSwing", SwingMs);
    connect(TimerVoice, &Timer::tick, this, &Hangman::TimerVoice_Timer);
    connect(TimerCheck, &Timer::tick, this, &Hangman::TimerCheck_Timer);
    connect(TimerEndGame, &Timer::tick, this, &Hangman::TimerEndGame_Timer);
    connect(TimerFinal, &Timer::tick, this, &Hangman::TimerFinal_Timer);
    connect(TimerSwing, &Timer::tick, this, &Hangman::TimerSwing_Timer);

    resetBoard();
}

void Hangman::buildDrawing()
{
    const QColor black = bgr(Black), blue = bgr(Blue);
    for (std::size_t i = 0; i < Gallows.size(); ++i) {
        const GallowsLine& g = GallowsLines[i];
        Gallows[i] = new Line(HangmanFrame, g.stroke.from, g.stroke.to, g.width, black);
    }
    for (int m = 0; m < FigureCount; ++m) {
        const Figure& f = Figures[m];
        auto* frame = new ::PictureBox(HangmanFrame, Qt::white);
        frame->setObjectName(QStringLiteral("Man%1").arg(m));
        tw::place(frame, f.frame.x(), f.frame.y(), f.frame.width(), f.frame.height());
        frame->hide();
        Man[std::size_t(m)] = frame;

        auto* head = new Shape(frame, Shape::Kind::Circle);
        head->setBorderWidth(HeadLine);
        head->setBorderColor(blue);
        tw::place(head, f.head.x(), f.head.y(), HeadWidth, HeadHeight);
        for (int i = 0; i < 3; ++i) {
            const QColor colour = i == 0 && f.darkLeftEye ? bgr(DarkBlue) : blue;
            auto* part = new Line(frame, f.face[i].from, f.face[i].to, FaceLine, colour);
            if (m == 0)
                Face[std::size_t(i)] = part;
        }
        for (int i = 0; i < 7; ++i) {
            auto* part = new Line(frame, f.body[i].from, f.body[i].to, BodyLine, blue);
            if (m == 0)
                HangHim[std::size_t(i)] = part;
        }
        if (m == 0)
            Head = head;
    }
}

QPushButton* Hangman::Letter(int code) const { return Keyboard->key(code); }

// ---- frame hooks ----------------------------------------------------------------

void Hangman::stopGameTimers()
{
    // TimerVoice too: a letter pressed just before "Menu" must not cut the
    // menu's music.
    for (Timer* t : {TimerVoice, TimerCheck, TimerEndGame, TimerFinal, TimerSwing})
        t->stop();
}

void Hangman::resetBoard()
{
    game_.reset();
    setLetterCaptions();
    for (::PictureBox* frame : Man)
        frame->hide();
    showStage();
    Keyboard->setAllEnabled(true);
    PictureBox->setPicture(QImage());
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
}

bool Hangman::previewKey(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.size() != 1)
        return false;
    const int code = hangman::letterForKey(text.at(0).unicode());
    if (code < 0)
        return false;
    Letter_Click(code); // a used letter's key does nothing, as its button cannot be pressed
    return true;
}

void Hangman::afterOptions() { setLetterCaptions(); }

void Hangman::setLetterCaptions() { Keyboard->setCapitals(shared().CapitalLetters); }

// ---- a game ---------------------------------------------------------------------

void Hangman::startGame()
{
    TimerSwing->stop();
    Keyboard->setAllEnabled(true);
    const bool loaded = loadRandomTopic([this](const single::Rnd& rnd) { return game_.start(rnd); });
    const Shared& s = shared();
    const std::size_t count = std::min(std::size_t(std::max<int>(0, s.WordCount)), s.TopicWords.size());
    // A topic that could not be loaded ends the game here, after the
    // loader's one message: no word is drawn from what it left behind.
    if (!loaded
        || !game_.newWord(std::span(s.TopicWords).first(count), std::span(s.TopicWordsUpper).first(count),
                          s.CapitalLetters, &Random::Rnd)) {
        game_.topicFailed();
        runReset();
        return;
    }
    Man[0]->show();
    showStage();
    // The topic's name as the learner knows it; CurrentTopic keeps the key.
    Label3->setText(topicDisplayName());
    Label2->show();
    Label3->show();
    showMask();
    if (game_.phase() == Game::Phase::Won)
        TimerEndGame->start(); // nothing to guess: the word counts as found
}

void Hangman::Letter_Click(int code)
{
    const Game::Press press = game_.press(code);
    if (press == Game::Press::Ignored)
        return;
    HangmanFrame->setFocus();
    TimerVoice->start();
    if (press == Game::Press::SpokenAndChecked)
        TimerCheck->start();
    // A letter waiting behind another is checked when that one has been.
}

void Hangman::TimerVoice_Timer()
{
    TimerVoice->stop();
    PlayNamedSound(sounds::letter(game_.currentLetter()));
}

void Hangman::TimerCheck_Timer()
{
    TimerCheck->stop();
    const Game::Checked checked = game_.check();
    if (checked.effect == Effect::None)
        return;
    showMask();
    playEffect(checked.effect);
    showStage();
    Keyboard->setKeyEnabled(checked.letter, false);
    switch (game_.phase()) {
    case Game::Phase::Checking: TimerCheck->start(); break; // the next letter waiting, at the same pace
    case Game::Phase::Lost: TimerSwing->start(); [[fallthrough]];
    case Game::Phase::Won: TimerEndGame->start(); break;
    default: break;
    }
}

void Hangman::TimerSwing_Timer()
{
    const hangman::SwingStep step = game_.swing();
    Man[std::size_t(step.hide)]->hide();
    Man[std::size_t(step.show)]->show();
}

void Hangman::TimerEndGame_Timer()
{
    TimerEndGame->stop();
    if (!game_.reveal())
        return;
    showMask();
    Label2->hide();
    Label3->hide();
    const int word = game_.secretWordIndex();
    PictureBox->loadPicture(media::picturePath(word));
    PictureBox->setAccessibleName(game_.secretWord());
    media::playWord(word); // always, effects or not
    TimerFinal->start();
}

void Hangman::TimerFinal_Timer()
{
    TimerFinal->stop();
    if (game_.phase() != Game::Phase::Revealed)
        return;
    showVerdict(Windows::get<WinGame>(), game_.final(), QPoint(ResultCentre - WinGame::Width / 2, ResultTop));
    runReset(); // also ends the swing
}

// ---- drawing ----------------------------------------------------------------------

void Hangman::showMask() { Label1->setText(hangman::display(game_.maskedWord())); }

void Hangman::showStage()
{
    // Man(0)'s parts: the head and face from the first wrong letter, then one
    // stroke of the body for each further one.
    Head->setVisible(game_.headShown());
    for (Line* part : Face)
        part->setVisible(game_.headShown());
    for (int i = 0; i < int(HangHim.size()); ++i)
        HangHim[std::size_t(i)]->setVisible(i < game_.bodyPartsShown());
}
