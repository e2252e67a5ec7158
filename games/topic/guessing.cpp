#include "games/topic/guessing.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/sounds.h"
#include "core/ui/windows.h"
#include "core/ui/word_media.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/art.h"
#include "setup/on_screen_keyboard.h"
#include "setup/result_boxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using guessing::State;

namespace {
// The board, in twips on the Background panel.
constexpr QRect AnswerPlace = {4380, 4935, 5235, 630}; // TextBox and AnswerBox
constexpr int WordBoxHeight = 675;
constexpr QPoint PlayerNamePlace = {5280, 6000};
constexpr QPoint PlayPlace[2] = {{10560, 1560}, {10560, 3240}};
constexpr QRect ScorePlace[2] = {{10800, 2160, 735, 495}, {10800, 3840, 735, 495}};
constexpr QRect WordListPanel = {240, 1560, 3735, 4080};
constexpr QPoint WordListPlace = {120, 60};
constexpr int WordListMargin = 300; // the panel is this much wider than its list
constexpr QRect KeyboardPanel = {1900, 6600, 10245, 1080};
constexpr QRect NextButton = {6150, 6960, 1515, 615};
constexpr int PanelWidth = 13935;
constexpr int EdgeRoom = 120; // what a label that sizes itself leaves free at the panel's right edge
// The word list may grow to the picture frame, never over it.
constexpr int WordListRoom = 5070 - WordListPanel.x() - 60;

constexpr std::uint32_t ButtonColour = 0x00C0C000;
constexpr double AnswerFont = 21.75, NameFont = 14.25, ScoreFont = 18, WordListFont = 15.75, ButtonFont = 14.25;
constexpr int SmallestFontPx = 8;
constexpr int LineEditMarginPx = 2; // a text box keeps this much between its edge and its text

// WinGame's top, from the window's top plus the panel's; its left stays.
constexpr QPoint WinGameAt = {0, 4900};

// This game's on-screen keyboard, inside Picture2. The lefts are its own: g
// and h sit a little left of the other games' keys, and the arrows and
// delete lie over the edge of space and the hyphen.
constexpr int SecondRow = 525;
constexpr OnScreenKey Keys[] = {
    {'a', 0, 0}, {'b', 600, 0}, {'c', 1170, 0}, {'d', 1755, 0}, {'e', 2340, 0}, {'f', 2925, 0}, {'g', 3480, 0},
    {'h', 4080, 0}, {'i', 4680, 0}, {'j', 5265, 0}, {'k', 5850, 0}, {'l', 6435, 0}, {'m', 7020, 0},
    {'n', 0, SecondRow}, {'o', 585, SecondRow}, {'p', 1170, SecondRow}, {'q', 1755, SecondRow},
    {'r', 2340, SecondRow}, {'s', 2925, SecondRow}, {'t', 3510, SecondRow}, {'u', 4095, SecondRow},
    {'v', 4680, SecondRow}, {'w', 5265, SecondRow}, {'x', 5850, SecondRow}, {'y', 6435, SecondRow},
    {'z', 7020, SecondRow},
    {keys::Apostrophe, 7605, 0}, {keys::Hyphen, 7605, SecondRow}, {keys::Space, 8190, 0},
    {keys::Delete, 8760, 0}, {keys::CaretLeft, 8160, SecondRow}, {keys::CaretRight, 8760, SecondRow},
    {keys::Enter, 9360, 0, keys::EnterWidth, keys::EnterHeight},
};

void placeRect(QWidget* w, const QRect& r) { tw::place(w, r.x(), r.y(), r.width(), r.height()); }

void setColours(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Window, back);
        pal.setColor(g, QPalette::Base, back);
        pal.setColor(g, QPalette::WindowText, text);
        pal.setColor(g, QPalette::Text, text);
    }
    w->setPalette(pal);
}

// A label on the panel that shows a name or a word as it is.
QLabel* plainLabel(QWidget* parent, const char* name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText); // names and own words come from users
    label->setFont(font);
    return label;
}

// The font shrunk a pixel at a time until the text fits the width on one
// line. A word of the built-in topics fits at the laid-out size; only a long
// word of an own file comes out smaller.
QFont fitting(QFont font, const QString& text, int widthPx)
{
    while (font.pixelSize() > SmallestFontPx && QFontMetrics(font).horizontalAdvance(text) > widthPx)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A label that sizes itself to its text, kept inside `roomTwips` by
// shortening the text with an ellipsis.
void setSizedText(QLabel* label, const QString& lead, const QString& name, int roomTwips)
{
    const QFontMetrics fm(label->font());
    const int room = tw::px(roomTwips) - fm.horizontalAdvance(lead);
    label->setText(lead + elidedName(name, label->font(), room));
    tw::resize(label, tw::fromPx(fm.horizontalAdvance(label->text()) + 2), tw::fromPx(fm.height()));
}

const QString& shownForm(int w)
{
    const Shared& s = shared();
    return s.CapitalLetters ? s.TopicWordsUpper[std::size_t(w)] : s.TopicWords[std::size_t(w)];
}
} // namespace

Guessing::Guessing(QWidget* parent) : GameScreen(GuessingLayout, parent), game_(shared(), &Random::Rnd)
{
    const QColor windowColour = bgr(GuessingLayout.colour);
    PictureBox = ViewerFrame;
    Image1 = ViewerPicture;
    WordBox = ViewerWord;

    TextBox = new QLineEdit(Background);
    TextBox->setObjectName(QStringLiteral("TextBox"));
    TextBox->setAccessibleName(QStringLiteral("Your answer"));
    TextBox->setFrame(false);
    TextBox->setFont(fonts::comic(AnswerFont));
    // An entered answer stays readable in black while the box is disabled.
    setColours(TextBox, Qt::white, Qt::black);
    placeRect(TextBox, AnswerPlace);
    TextBox->setEnabled(false);
    TextBox->installEventFilter(this);

    AnswerBox = plainLabel(Background, "AnswerBox", fonts::comic(AnswerFont));
    AnswerBox->setAutoFillBackground(true);
    setColours(AnswerBox, Qt::white, Qt::black);
    AnswerBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AnswerBox->setIndent(LineEditMarginPx); // its letters stand where a typed answer's would
    placeRect(AnswerBox, AnswerPlace);
    AnswerBox->hide();

    PlayerName = plainLabel(Background, "PlayerName", fonts::comic(NameFont));
    tw::place(PlayerName, PlayerNamePlace.x(), PlayerNamePlace.y(), 0, 0);
    PlayerName->hide();

    QLabel** players[2] = {&PlayA, &PlayB};
    QLabel** scores[2] = {&ScoreA, &ScoreB};
    const QFont number = fonts::font(QStringLiteral("MS Sans Serif"), ScoreFont);
    for (int i = 0; i < 2; ++i) {
        QLabel* name = plainLabel(Background, i ? "PlayB" : "PlayA", fonts::comic(NameFont));
        name->setAlignment(Qt::AlignCenter);
        tw::place(name, PlayPlace[i].x(), PlayPlace[i].y(), 0, 0);
        *players[i] = name;

        QLabel* score = plainLabel(Background, i ? "ScoreB" : "ScoreA", number);
        score->setAutoFillBackground(true);
        setColours(score, Qt::white, Qt::black);
        score->setFrameShape(QFrame::Box);
        score->setAlignment(Qt::AlignCenter);
        score->setText(QStringLiteral("0"));
        placeRect(score, ScorePlace[i]);
        *scores[i] = score;
    }

    Picture1 = new ::PictureBox(Background, Qt::white);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeRect(Picture1, WordListPanel);
    Picture1->hide();
    Picture1->installEventFilter(this);
    WordList = plainLabel(Picture1, "WordList", fonts::comic(WordListFont));
    setColours(WordList, Qt::white, Qt::black);
    tw::place(WordList, WordListPlace.x(), WordListPlace.y(), 0, 0);
    WordList->installEventFilter(this);

    Picture2 = new ::PictureBox(Background, windowColour);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    placeRect(Picture2, KeyboardPanel);
    Picture2->hide();
    Keyboard = new OnScreenKeyboard(Picture2, Keys);
    connect(Keyboard, &OnScreenKeyboard::pressed, this, &Guessing::Letter_Click);

    Command10 = makeButton(Background, QStringLiteral("Next"), ButtonColour, ButtonFont);
    Command10->setObjectName(QStringLiteral("Command10"));
    placeRect(Command10, NextButton);
    Command10->hide();
    Command10->setMouseTracking(true);
    Command10->installEventFilter(this);
    connect(Command10, &QPushButton::clicked, this, &Guessing::Command10_Click);

    Background->installEventFilter(this);

    Timer2 = new Timer(this, guessing::EndMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer4 = new Timer(this, guessing::FirstLetterMs);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer5 = new Timer(this, guessing::JudgeMs);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    connect(Timer2, &Timer::tick, this, &Guessing::Timer2_Timer);
    connect(Timer4, &Timer::tick, this, &Guessing::Timer4_Timer);
    connect(Timer5, &Timer::tick, this, &Guessing::Timer5_Timer);
}

QPushButton* Guessing::Letter(int code) const { return Keyboard->key(code); }

// ---- frame hooks -------------------------------------------------------------

void Guessing::stopGameTimers()
{
    // Only the game's own timers: the frame's opening and back-to-menu
    // timers may be on their way while Stop runs.
    for (Timer* t : {Timer2, Timer4, Timer5})
        t->stop();
    Timer4->setInterval(guessing::FirstLetterMs);
    // Left shown, "Next" would stand over "Start" and begin a turn of no game.
    Command10->hide();
}

void Guessing::clearBoard()
{
    game_.stop();
    stopGameTimers();
    Picture2->hide();
    Picture1->hide();
    WordBox->clear();
    WordBox->setFont(fonts::comic(AnswerFont));
    tw::setHeight(WordBox, WordBoxHeight);
    TextBox->clear();
    TextBox->setFont(fonts::comic(AnswerFont));
    tw::setHeight(TextBox, AnswerPlace.height());
    Image1->setPicture(QImage());
    TextBox->show();
    TextBox->setEnabled(false);
    AnswerBox->clear();
    AnswerBox->hide();
    PlayerName->clear();
    PlayerName->hide();
    captionLetters();
}

void Guessing::setBoardVisible(bool visible)
{
    // The picture frame and the word label are the viewer's too: the viewer
    // shows them itself, the board takes them back here.
    PictureBox->setVisible(visible);
    WordBox->setVisible(visible);
    TextBox->setVisible(visible);
    if (!visible) {
        for (QWidget* w : {static_cast<QWidget*>(AnswerBox), static_cast<QWidget*>(PlayerName),
                           static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture2),
                           static_cast<QWidget*>(Command10)})
            w->hide();
    }
}

void Guessing::afterChangePlayers() { refreshPlayers(); }

void Guessing::afterOptions() { captionLetters(); }

void Guessing::applyBoardLanguage(int language)
{
    Command10->setToolTip(inLanguage({" Suivant ", " Weiter ", nullptr}, language));
}

void Guessing::captionLetters() { Keyboard->setCapitals(shared().CapitalLetters); }

void Guessing::refreshPlayers()
{
    const Shared& s = shared();
    setSizedText(PlayA, QString(), s.PlayerOneName, PanelWidth - PlayPlace[0].x() - EdgeRoom);
    setSizedText(PlayB, QString(), s.PlayerTwoName, PanelWidth - PlayPlace[1].x() - EdgeRoom);
}

void Guessing::refreshScores()
{
    const Shared& s = shared();
    ScoreA->setText(QString::number(s.PlayerOneScore));
    ScoreB->setText(QString::number(s.PlayerTwoScore));
}

bool Guessing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == TextBox && TextBox_KeyPress(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (watched == Background)
            passFocusToAnswer();
        break;
    case QEvent::MouseButtonPress:
        if (watched == Picture1 || watched == WordList)
            passFocusToAnswer();
        break;
    case QEvent::MouseMove:
        if (watched == Command10) {
            // "Następny", placed by the viewer's Next, which lies at the same place.
            Hover->HoverLabelIndex = 3;
            if (shared().InterfaceLanguage == 4 && !Hover->isShowing(3)) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                Hover->arm(3, QPoint(tw::fromPx(at.x()), tw::fromPx(at.y())));
            }
        }
        break;
    default: break;
    }
    return GameScreen::eventFilter(watched, event);
}

bool Guessing::passFocusToAnswer()
{
    if (!TextBox->isVisible() || !TextBox->isEnabled())
        return false;
    TextBox->setFocus();
    return true;
}

// ---- playing ------------------------------------------------------------------

void Guessing::startGame()
{
    Random::Randomize();
    game_.start();
    refreshScores();
    if (shared().HideUsedWords)
        showWordList();
    else
        Picture1->hide();
    beginTurn();
}

void Guessing::showWordList()
{
    const QString list = guessing::wordList(shared());
    const QStringList lines = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The widest word decides the font: the list never grows over the picture.
    const int room = tw::px(WordListRoom - WordListMargin) - 2;
    QFont font = fonts::comic(WordListFont);
    for (const QString& line : lines)
        font = fitting(font, line, room);
    WordList->setFont(font);
    WordList->setText(list);
    const QSize size = WordList->sizeHint();
    tw::resize(WordList, tw::fromPx(size.width()), tw::fromPx(size.height()));
    tw::setWidth(Picture1, tw::width(WordList) + WordListMargin);
    Picture1->show();
}

void Guessing::beginTurn()
{
    const Shared& s = shared();
    Command10->hide();
    AnswerBox->clear();
    AnswerBox->hide();
    TextBox->clear();
    TextBox->hide();

    QPalette pal = PlayerName->palette();
    // Blue, or a dark red that can be read where light red cannot.
    pal.setColor(QPalette::WindowText, bgr(Verdict::playerColour(s.CurrentPlayer)));
    PlayerName->setPalette(pal);
    setSizedText(PlayerName, QStringLiteral("Player: "), game_.board().MessageName,
                 PanelWidth - PlayerNamePlace.x() - EdgeRoom);
    PlayerName->show();

    showPicture(guessing::Picture::QuestionMark);
    WordBox->clear();

    const int w = game_.word();
    if (game_.state() == State::Typing) {
        TextBox->setFont(fitting(fonts::comic(AnswerFont), shownForm(w), TextBox->width() - 3 * LineEditMarginPx));
        TextBox->setText(game_.answer());
        TextBox->setCursorPosition(int(TextBox->text().size()));
        TextBox->show();
        TextBox->setEnabled(true);
        Picture2->setVisible(s.ShowKeyboard);
        TextBox->setFocus();
        return;
    }
    // The computer: its answer is chosen, and typed from the article on.
    const QString guess = shownForm(game_.board().ComputerGuess);
    AnswerBox->setFont(fitting(fonts::comic(AnswerFont), guess, AnswerBox->width() - 3 * LineEditMarginPx));
    AnswerBox->setText(game_.answer());
    AnswerBox->show();
    Background->setFocus();
    Timer4->start();
}

void Guessing::showPicture(guessing::Picture picture)
{
    const Shared& s = shared();
    const QSize face = tw::size(FrameWidth - 30, FrameHeight - 30);
    QImage image;
    QString name; // for a screen reader: the word only once it is shown
    switch (picture) {
    case guessing::Picture::None: break;
    case guessing::Picture::QuestionMark:
        image = picture::load(s.PicturesFolder + QStringLiteral("question_mark.jpg"));
        if (image.isNull())
            image = art::wordFace(QStringLiteral("?"), face, fonts::comic(72, true));
        name = QStringLiteral("Question mark");
        break;
    case guessing::Picture::Word:
        image = boardPicture(game_.word(), QSize(FrameWidth - 30, FrameHeight - 30), {QStringLiteral(".jpg")});
        name = s.TopicWords[std::size_t(game_.word())];
        break;
    }
    Image1->setPicture(image);
    Image1->setAccessibleName(name);
}

bool Guessing::TextBox_KeyPress(QKeyEvent* key)
{
    if (!game_.acceptsKeys())
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        enterAnswer();
        return true; // swallowed
    }
    const QString text = key->text();
    if (text.size() != 1 || !keys::isLetter(text[0].unicode())
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The letter takes the case of the word at the cursor before it reaches the box.
    const int at = TextBox->hasSelectedText() ? TextBox->selectionStart() : TextBox->cursorPosition();
    const QChar typed = game_.typedKey(at, text[0]);
    if (typed == text[0])
        return false;
    TextBox->insert(QString(typed));
    return true;
}

void Guessing::Letter_Click(int code)
{
    if (!TextBox->isVisible() || !TextBox->isEnabled())
        return;
    guessing::Edit edit{TextBox->text(), TextBox->cursorPosition()};
    switch (game_.onScreenKey(edit, code)) {
    case guessing::KeyResult::Enter: enterAnswer(); return;
    case guessing::KeyResult::Edited:
        TextBox->setText(edit.text);
        TextBox->setCursorPosition(edit.cursor);
        break;
    case guessing::KeyResult::Ignored: break;
    }
    TextBox->setFocus();
}

void Guessing::enterAnswer()
{
    Picture2->hide();
    // The box goes first: with it still enabled, the focus would come back
    // to it from the panel and move on from it to Stop when it is disabled,
    // where a second Enter or Space would stop the game.
    TextBox->setEnabled(false);
    Background->setFocus();
    if (!game_.enter(TextBox->text()))
        return;
    showPicture(guessing::Picture::Word);
    media::playWord(game_.word());
    Timer5->start();
}

void Guessing::Timer4_Timer()
{
    const guessing::TypingStep step = game_.typeTick();
    if (game_.state() != State::ComputerTyping) {
        // The whole answer is shown: it is entered.
        Timer4->stop();
        Timer4->setInterval(guessing::FirstLetterMs);
        if (game_.state() != State::Judging)
            return;
        showPicture(guessing::Picture::Word);
        media::playWord(game_.word());
        Timer5->start();
        return;
    }
    Timer4->setInterval(step.intervalMs);
    AnswerBox->setText(step.text);
    if (step.click)
        playEffect(Effect::Click);
}

void Guessing::Timer5_Timer()
{
    Timer5->stop();
    game_.judge();
    refreshScores();
    playEffect(game_.verdictEffect());
    if (game_.state() == State::Ending) {
        Timer2->start();
        return;
    }
    Command10->show();
    Command10->setFocus();
}

void Guessing::Command10_Click()
{
    hidePolishLabels();
    if (game_.state() != State::Judged)
        return;
    Random::Randomize();
    game_.next();
    beginTurn();
}

void Guessing::Timer2_Timer()
{
    Timer2->stop();
    game_.end();
    showVerdict(Windows::get<WinGame>(), game_.ending(), WinGameAt, ResultBox::Place::TopOnly);
    runStop();
}
