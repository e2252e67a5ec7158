/*
 * Builds the Millionaire board in twips on the Background panel: a picture, four answer boxes, a
 * money ladder, a Next button and a Polish hover caption for it. Play runs through
 * millionaire::Game and a chain of timers. askQuestion loads a topic and starts TimerDisplay,
 * which fills one box per tick. Choosing a box by click or by key starts TimerCheck, which reveals
 * the right answer. TimerCheck2 then scores and redraws the ladder, and either shows Next, which
 * calls askQuestion again, or starts TimerEnd for the final verdict and a reset. Box and rung
 * colours are always redrawn from the model's boxColour and litRung.
 */
#include "games/single/millionaire.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/windows.h"
#include "core/ui/word_media.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/polish_labels.h"
#include "setup/result_boxes.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using millionaire::BoxColour;
using millionaire::BoxCount;
using millionaire::QuestionCount;

namespace {
constexpr std::uint32_t Navy = 0x00800000;
constexpr std::uint32_t LightOrange = 0x0080C0FF; // the chosen box; the ladder's text and lit rung
constexpr std::uint32_t Green = 0x0000FF00;       // the right box
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Black = 0x00000000;

// The board, in twips on the Background panel.
constexpr QRect PictureArea = {4950, 1320, 3780, 2730};
// The four boxes form two columns and two rows: index 0 is top left, 1 top right, 2 bottom left
// and 3 bottom right.
constexpr QPoint AnswerPlace[BoxCount] = {{1500, 4920}, {7440, 4920}, {1500, 5880}, {7440, 5880}};
constexpr int AnswerWidth = 4815, AnswerHeight = 630;
constexpr double AnswerFont = 21.75;
constexpr QRect Ladder = {10680, 480, 2055, 3615};
// Rungs stack upward from LowestRungTop: rung k's top is 3360 - 240k, so rung 1 sits at 3120.
constexpr int RungWidth = 1815, RungHeight = 240, LowestRungTop = 3360;
constexpr double RungFont = 9.75;
constexpr QRect NextButton = {6150, 7080, 1515, 615};
constexpr int PolishNextWidth = 810, PolishNextHeight = 255;
// These offsets are added to the pointer's place in twips over the Next button to place the Polish
// caption.
constexpr int PolishLabelDrop = 300, PolishLabelBack = 240; // from the pointer's place on "Next"

// The result box: its centre 6960 to the right of the panel's left, its top 4980 below the panel's top.
constexpr int ResultCentre = 6960, ResultTop = 4980;

// Timers (milliseconds).
constexpr int DisplayMs = 1300, CheckMs = 1500, Check2Ms = 2500, EndMs = 2000;

const Translation NextTip = {" Suivant ", " Weiter ", nullptr};

void setColours(QWidget* w, std::uint32_t back, std::uint32_t text)
{
    // Window and WindowText colours show only on widgets that fill their background, which every
    // label here is set to do.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, bgr(back));
    pal.setColor(QPalette::WindowText, bgr(text));
    w->setPalette(pal);
}

// The ladder's font: "MS Sans Serif" 9.75 bold, a little smaller where the
// stand-in font is too wide for "15      £1 MILLION" to stay on its rung.
QFont ladderFont()
{
    const int room = tw::px(RungWidth);
    // The size steps down by 0.25 points from 9.75 until every rung caption fits RungWidth in
    // pixels; at 6 points the font is used whether it fits or not.
    for (double points = RungFont;; points -= 0.25) {
        QFont font = fonts::font(QStringLiteral("MS Sans Serif"), points, true);
        const QFontMetrics fm(font);
        bool fits = true;
        for (int rung = 1; rung <= QuestionCount && fits; ++rung)
            fits = fm.horizontalAdvance(millionaire::rungCaption(rung)) <= room;
        if (fits || points <= 6)
            return font;
    }
}
} // namespace

const SingleLayout MillionaireLayout = {5, "Millionaire", "Millionaire", Navy, 10300, QPoint(6120, 7080)};

Millionaire::Millionaire(QWidget* parent) : SingleScreen(MillionaireLayout, parent)
{
    PictureBox = new ::PictureBox(Background, Qt::white);
    PictureBox->setObjectName(QStringLiteral("PictureBox"));
    PictureBox->setFocusPolicy(Qt::ClickFocus); // holds the focus while an answer is revealed
    tw::place(PictureBox, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());

    for (int i = 0; i < BoxCount; ++i) {
        auto* box = new QLabel(Background);
        box->setObjectName(QStringLiteral("AnswerBox%1").arg(i));
        box->setTextFormat(Qt::PlainText);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(fonts::comic(AnswerFont));
        box->setAutoFillBackground(true);
        setColours(box, White, Black);
        tw::place(box, AnswerPlace[i].x(), AnswerPlace[i].y(), AnswerWidth, AnswerHeight);
        // The filter turns a left-button release inside a box into AnswerBox_Click, since a QLabel
        // has no clicked signal.
        box->installEventFilter(this);
        AnswerBox[i] = box;
    }

    Picture1 = new ::PictureBox(Background, bgr(Navy));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    tw::place(Picture1, Ladder.x(), Ladder.y(), Ladder.width(), Ladder.height());
    const QFont rungFont = ladderFont();
    for (int k = 0; k < QuestionCount; ++k) {
        auto* rung = new QLabel(millionaire::rungCaption(k + 1), Picture1);
        rung->setObjectName(QStringLiteral("Money%1").arg(k));
        rung->setTextFormat(Qt::PlainText);
        rung->setFont(rungFont);
        rung->setAutoFillBackground(true);
        tw::place(rung, 0, LowestRungTop - RungHeight * k, RungWidth, RungHeight);
        Money[k] = rung;
    }

    Command9 = makeCommand("Command9", QStringLiteral("Next"), NextButton);
    // Next stays hidden until a scored answer leaves the game running.
    Command9->hide();

    auto* label = new ::PictureBox(Background, QColor(0xFF, 0xFF, 0xE1));
    label->setObjectName(QStringLiteral("PolishLabel3"));
    label->setAccessibleName(QStringLiteral("Następny")); // a caption drawn as a picture
    tw::place(label, 0, 0, PolishNextWidth, PolishNextHeight);
    label->hide();
    PolishLabel[3] = label;
    // The caption picture is drawn from a callback whenever the hover shows it.
    Hover->add(3, label, [] { return art::polishLabel(QStringLiteral("Następny"), tw::size(PolishNextWidth, PolishNextHeight)); });
    Hover->place = [this](int) { return polishLabelPlace(); };
    TimerLabel = Hover->TimerLabel;

    setMouseTracking(true);
    installEventFilter(this);
    // Mouse tracking lets MouseMove reach the filter with no button down, which the Polish caption
    // needs in order to appear and hide.
    for (QWidget* w : {static_cast<QWidget*>(Background), static_cast<QWidget*>(Command9),
                       static_cast<QWidget*>(label)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    TimerDisplay = new Timer(this, "TimerDisplay", DisplayMs);
    TimerCheck = new Timer(this, "TimerCheck", CheckMs);
    TimerCheck2 = new Timer(this, "TimerCheck2", Check2Ms);
    TimerEnd = new Timer(this, "TimerEnd", EndMs);
    connect(TimerDisplay, &Timer::tick, this, &Millionaire::TimerDisplay_Timer);
    connect(TimerCheck, &Timer::tick, this, &Millionaire::TimerCheck_Timer);
    connect(TimerCheck2, &Timer::tick, this, &Millionaire::TimerCheck2_Timer);
    connect(TimerEnd, &Timer::tick, this, &Millionaire::TimerEnd_Timer);
    connect(Command9, &QPushButton::clicked, this, &Millionaire::Command9_Click);

    showLadder();
}

// ---- frame hooks ----------------------------------------------------------------

void Millionaire::stopGameTimers()
{
    for (Timer* t : {TimerDisplay, TimerCheck, TimerCheck2, TimerEnd})
        t->stop();
}

void Millionaire::resetBoard()
{
    // The model is reset first so that showLadder lights the rung of the reset game.
    game_.reset();
    clearQuestion();
    showLadder();
    Command9->hide();
}

void Millionaire::clearForLeaving() { clearQuestion(); }

bool Millionaire::previewKey(const QKeyEvent& key)
{
    // Keys 1 to 4 choose the boxes; Enter and Space choose nothing (they
    // press the focused button, which is never an answer).
    const QString text = key.text();
    // Only keys that produce exactly one character can choose a box.
    if (text.size() != 1)
        return false;
    const int box = millionaire::boxForKey(text.at(0).unicode());
    // boxForKey gives a negative box for any key other than 1 to 4; such keys, and keys pressed
    // while no answer is taken, pass on.
    if (box < 0 || !game_.acceptingInput())
        return false;
    AnswerBox_Click(box);
    return true;
}

void Millionaire::applyGameLanguage(int language) { Command9->setToolTip(inLanguage(NextTip, language)); }

bool Millionaire::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < BoxCount; ++i)
            if (watched == AnswerBox[i] && mouse->button() == Qt::LeftButton
                && AnswerBox[i]->rect().contains(mouse->position().toPoint()))
                AnswerBox_Click(i);
    } else if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == Command9) {
            Hover->HoverLabelIndex = 3;
            // The caption is armed only for interface language 4, and only once while it is
            // showing. The pointer's pixels are turned into twips for polishLabelPlace.
            if (shared().InterfaceLanguage == 4 && !Hover->isShowing(3))
                Hover->arm(3, QPoint(tw::fromPx(at.x()), tw::fromPx(at.y())));
        } else if (watched == PolishLabel[3]) {
            hidePolishLabels();
        } else if ((watched == this || watched == Background) && !static_cast<QWidget*>(watched)->childAt(at)) {
            hidePolishLabels(); // the bare panel, not a control whose move bubbled up
        }
    }
    return SingleScreen::eventFilter(watched, event);
}

QPoint Millionaire::polishLabelPlace() const
{
    return {tw::left(Command9) + Hover->HoverX - PolishLabelBack, tw::top(Command9) + Hover->HoverY + PolishLabelDrop};
}

// ---- a game ---------------------------------------------------------------------

void Millionaire::startGame()
{
    game_.start();
    showLadder();
    askQuestion();
}

void Millionaire::askQuestion()
{
    clearQuestion();
    const bool loaded = loadRandomTopic([this](const single::Rnd& rnd) { return game_.nextTopic(rnd); });
    // A topic that could not be loaded ends the game here, after the
    // loader's one message: nothing is drawn from the words it left behind.
    if (!loaded || !game_.newQuestion(shared().WordCount, &Random::Rnd)) {
        game_.topicFailed();
        runReset();
        return;
    }
    PictureBox->loadPicture(media::picturePath(game_.pictureWord()));
    // Its word is the question: a screen reader learns it with the answer.
    PictureBox->setAccessibleName(QStringLiteral("Picture to name"));
    TimerDisplay->start();
}

QString Millionaire::shownWord(int word) const
{
    const Shared& s = shared();
    // The CapitalLetters option picks which of the two word lists is shown.
    return s.CapitalLetters ? s.TopicWordsUpper[std::size_t(word)] : s.TopicWords[std::size_t(word)];
}

void Millionaire::TimerDisplay_Timer()
{
    const int box = game_.showNextAnswer();
    // A negative box means nothing is left to show, so the timer stops.
    if (box < 0) {
        TimerDisplay->stop();
        return;
    }
    const int word = game_.wordInBox(box);
    AnswerBox[box]->setText(shownWord(word));
    media::playWord(word);
    // Once the model takes answers, the last box has been filled and the timer stops.
    if (game_.acceptingInput())
        TimerDisplay->stop();
}

void Millionaire::AnswerBox_Click(int box)
{
    if (!game_.choose(box))
        return; // the answers are still appearing, or one was chosen already
    showBoxColours();
    TimerCheck->start();
}

void Millionaire::TimerCheck_Timer()
{
    TimerCheck->stop();
    // When revealRight refuses, for example after Stop, the chain ends here and TimerCheck2 never
    // starts.
    if (!game_.revealRight())
        return;
    media::playWord(game_.pictureWord());
    showBoxColours();
    PictureBox->setAccessibleName(shownWord(game_.pictureWord()));
    PictureBox->setFocus();
    TimerCheck2->start();
}

void Millionaire::TimerCheck2_Timer()
{
    TimerCheck2->stop();
    // The phase check keeps a late tick from scoring twice or scoring after a reset.
    if (game_.phase() != millionaire::Game::Phase::RightRevealed)
        return;
    const millionaire::Game::Scored scored = game_.score();
    showLadder();
    playEffect(scored.effect);
    if (!scored.gameOver) {
        // Next gets the focus, so Enter or Space press it, as previewKey leaves those keys alone.
        Command9->show();
        Command9->setFocus();
        return;
    }
    TimerEnd->start();
}

void Millionaire::TimerEnd_Timer()
{
    TimerEnd->stop();
    const int count = game_.correctCount();
    // findWinnings is given the previous text along with the count of right answers.
    WinningsText = millionaire::findWinnings(count, WinningsText);
    Verdict ending = millionaire::ending(count);
    ending.effect = Effect::None; // heard already, as the last answer was scored
    showVerdict(Windows::get<WinGame>(), ending, QPoint(ResultCentre - WinGame::Width / 2, ResultTop));
    runReset(); // the coloured boxes go back to white with the rest of the question
}

void Millionaire::Command9_Click()
{
    hidePolishLabels();
    Command9->hide();
    // The focus moves to the panel so that it does not stay on the hidden button.
    Background->setFocus();
    // When next reports the game over, no new question is asked.
    if (game_.next())
        askQuestion();
}

// ---- drawing ----------------------------------------------------------------------

void Millionaire::clearQuestion()
{
    for (QLabel* box : AnswerBox) {
        setColours(box, White, Black);
        box->clear();
    }
    // An empty image clears the picture until the next one loads.
    PictureBox->setPicture(QImage());
}

void Millionaire::showBoxColours()
{
    for (int i = 0; i < BoxCount; ++i) {
        const BoxColour c = game_.boxColour(i);
        setColours(AnswerBox[i], c == BoxColour::Right ? Green : c == BoxColour::Chosen ? LightOrange : White, Black);
    }
}

void Millionaire::showLadder()
{
    // Exactly one rung is lit: the amount won so far.
    const int lit = game_.litRung();
    for (int k = 0; k < QuestionCount; ++k) {
        // litRung counts from 1, so Money[k] is lit when it equals k + 1; a value of 3 lights
        // Money[2].
        if (k == lit - 1)
            setColours(Money[k], LightOrange, Navy); // white on light orange cannot be read
        else
            setColours(Money[k], Navy, LightOrange);
    }
}
