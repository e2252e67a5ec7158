#include "games/single/jigsaw.h"

#include "core/shared.h"
#include "core/ui/windows.h"
#include "core/ui/word_media.h"
#include "games/single/single_word_boxes.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/jigsaw_pieces.h"
#include "setup/on_screen_keyboard.h"
#include "setup/result_boxes.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <functional>
#include <memory>
#include <span>

using jigsaw::Edit;
using jigsaw::Key;
using Phase = jigsaw::Game::Phase;

namespace {
constexpr std::uint32_t DarkGreen = 0x00004000; // the window and its panel
constexpr std::uint32_t White = 0x00FFFFFF;

// The board, in twips on the Background panel.
constexpr QRect Banner = {4395, 840, 4575, 750};         // Picture1
constexpr QRect BannerText = {30, 30, 4575, 615};        // Label3, in Picture1
constexpr QRect Puzzle = {4860, 1800, 3780, 2730};       // PictureBox
constexpr QRect Sheet = {0, 0, 3780, 2730};              // Picture2, in PictureBox
constexpr QRect Answer = {4140, 4920, 5145, 660};        // TextBox
constexpr QRect KeyboardPanel = {2955, 5760, 7605, 1080}; // Picture3
constexpr QRect ScoreCaption = {10320, 2340, 915, 375};  // Label1
constexpr QRect ScoreBox = {11520, 2280, 735, 495};      // MyScore
constexpr double BannerPoints = 18, AnswerPoints = 27.75, ScoreCaptionPoints = 14.25, ScorePoints = 18;
constexpr double SmallestPoints = 8, PointStep = 0.75;

// The sheet slides 30 twips a tick until its top is below 3000 (101 ticks).
constexpr int SlideStep = 30, SlideEnd = 3000;

// The result box: its centre 6960 to the right of the panel's left, its top 6720 below the panel's top.
constexpr int ResultCentre = 6960, ResultTop = 6720;

// Timers (milliseconds).
constexpr int SlideMs = 20, NextPieceMs = 800, EndGameMs = 1200;

// Room a line edit leaves beside its text (its margins and the cursor), pixels.

// A picture of the puzzle (a cover, an outline, the whole outline) over the
// word's picture: transparent round its piece, and clicks go through it.
QLabel* piecePicture(QWidget* parent, const QString& name, const QImage& picture, const QRect& at)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    if (!picture.isNull())
        label->setPixmap(QPixmap::fromImage(picture));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    tw::place(label, at.x(), at.y(), at.width(), at.height());
    return label;
}

// The outlines show only once pieces are uncovered, seconds after the window
// opened: each is drawn the first time it shows.
void showOutline(QLabel* label, bool visible, const std::function<QImage()>& draw)
{
    if (visible && label->pixmap().isNull())
        label->setPixmap(QPixmap::fromImage(draw()));
    label->setVisible(visible);
}

void setTextColour(QWidget* w, std::uint32_t colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, bgr(colour));
    w->setPalette(pal);
}

// The largest size of a font, up to `points`, at which `text` takes at most `room` pixels.
QFont fitting(const QString& family, double points, bool bold, const QString& text, int room)
{
    QFont font = fonts::font(family, points, bold);
    while (points > SmallestPoints && QFontMetrics(font).horizontalAdvance(text) > room) {
        points -= PointStep;
        font = fonts::font(family, points, bold);
    }
    return font;
}
} // namespace

// ---- the answer field ---------------------------------------------------------------

AnswerBox::AnswerBox(QWidget* parent, jigsaw::Game& game) : QLineEdit(parent), game_(game)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(fonts::font(QStringLiteral("Courier New"), AnswerPoints, true));
    // Disabled (while an answer is checked, and with the word shown at the
    // end) it stays white and its text greys but stays readable.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    setPalette(pal);
    setDragEnabled(false); // a drag out would take its text away
    setAcceptDrops(true);
    // The cursor follows clicks and selections in the field (not a change
    // of text the model has not made: that is put right below).
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!showing_ && text() == game_.field().text())
            syncCursor();
    });
    // Whatever changed the text without the model (the line edit's own
    // slots, called by anything at all) is undone at once.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!showing_ && text() != game_.field().text())
            showField();
    });
}

void AnswerBox::showField()
{
    const jigsaw::AnswerField& field = game_.field();
    showing_ = true;
    if (text() != field.text()) {
        setMaxLength(32767);
        setText(field.text()); // also forgets the line edit's undo steps
    }
    setMaxLength(field.length() > 0 ? field.length() : 32767);
    setCursorPosition(field.cursor());
    showing_ = false;
}

void AnswerBox::fitFont()
{
    // The word-box table's rule, which the word-file checker uses too.
    const wordboxes::Box& field = wordboxes::jigsawAnswerField();
    setFont(field.font(field, game_.puzzleWord(), false));
}

void AnswerBox::syncCursor() { game_.setCursor(cursorPosition()); }

void AnswerBox::act(Edit edit)
{
    if (edit == Edit::Refused)
        ui::beep();
    showField();
}

void AnswerBox::putText(const QString& text)
{
    if (hasSelectedText())
        act(game_.replace(selectionStart(), selectionEnd(), text));
    else
        act(game_.replace(cursorPosition(), cursorPosition(), text));
}

void AnswerBox::paste(QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.isEmpty())
        putText(text);
}

void AnswerBox::cutSelection(bool toClipboard)
{
    if (!hasSelectedText() || !game_.acceptingInput())
        return;
    if (toClipboard)
        copy();
    act(game_.replace(selectionStart(), selectionEnd(), QString()));
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    // Every key ends here: the line edit's own editing never acts.
    event->accept();
    if (event->matches(QKeySequence::Paste))
        return paste(QClipboard::Clipboard);
    if (event->matches(QKeySequence::Cut))
        return cutSelection(true);
    if (event->matches(QKeySequence::Copy))
        return copy();
    if (event->matches(QKeySequence::SelectAll))
        return selectAll();
    switch (event->key()) {
    case Qt::Key_End: return act(game_.keyDown(Key::End));
    case Qt::Key_Home: return act(game_.keyDown(Key::Home));
    case Qt::Key_Left: return act(game_.keyDown(Key::Left));
    case Qt::Key_Up: return act(game_.keyDown(Key::Up));
    case Qt::Key_Right: return act(game_.keyDown(Key::Right));
    case Qt::Key_Down: return act(game_.keyDown(Key::Down));
    case Qt::Key_Delete:
        if (hasSelectedText())
            return cutSelection(false);
        return act(game_.keyDown(Key::Delete));
    case Qt::Key_Backspace:
        if (hasSelectedText())
            return cutSelection(false);
        return act(game_.keyPress(QChar(u'\b')));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return; // the window's: one Enter, one answer
    default: break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() == 127
        || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return; // no character: a shift, a function key, a shortcut
    if (hasSelectedText())
        return putText(typed);
    act(game_.keyPress(typed[0]));
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only what an input method commits counts, as if typed; what it is
    // still composing is not shown.
    if (!event->commitString().isEmpty())
        putText(event->commitString());
    event->accept();
}

QMenu* AnswerBox::createContextMenu()
{
    auto* menu = new QMenu(this);
    const bool open = isEnabled() && game_.acceptingInput();
    const bool selected = hasSelectedText();
    const auto add = [menu](const QString& caption, const char* name, bool enabled, auto&& slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, menu, slot);
    };
    add(QStringLiteral("Cu&t"), "edit-cut", open && selected, [this] { cutSelection(true); });
    add(QStringLiteral("&Copy"), "edit-copy", selected, [this] { copy(); });
    add(QStringLiteral("&Paste"), "edit-paste", open && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(QClipboard::Clipboard); });
    add(QStringLiteral("Delete"), "edit-delete", open && selected, [this] { cutSelection(false); });
    menu->addSeparator();
    add(QStringLiteral("Select All"), "select-all", !text().isEmpty(), [this] { selectAll(); });
    return menu;
}

void AnswerBox::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}

void AnswerBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept(); // its paste comes on release, through the model
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void AnswerBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton)
        return QLineEdit::mouseReleaseEvent(event);
    // The X11 selection pasted where the button was let go.
    event->accept();
    if (!game_.acceptingInput())
        return;
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    paste(QClipboard::Selection);
}

void AnswerBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText() && game_.acceptingInput()) {
        event->setDropAction(Qt::CopyAction); // the source keeps its text
        event->accept();
    } else {
        event->ignore();
    }
}

void AnswerBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText() && game_.acceptingInput()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void AnswerBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const int at = cursorPositionAt(event->position().toPoint());
    act(game_.replace(at, at, event->mimeData()->text()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// ---- the window ---------------------------------------------------------------------

const SingleLayout JigsawLayout = {7, "Jigsaw", "Jigsaw", DarkGreen, 10305, QPoint(6150, 7080)};

Jigsaw::Jigsaw(QWidget* parent) : SingleScreen(JigsawLayout, parent)
{
    Picture1 = new ::PictureBox(Background, Qt::white);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    tw::place(Picture1, Banner.x(), Banner.y(), Banner.width(), Banner.height());
    Picture1->hide();
    Label3 = new QLabel(Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(fonts::comic(BannerPoints, true));
    tw::place(Label3, BannerText.x(), BannerText.y(), BannerText.width(), BannerText.height());

    // The puzzle: the picture, then from back to front the covers, the
    // outlines, the whole outline and the sheet. Round the 250 x 180 picture
    // the box shows the panel's green.
    PictureBox = new ::PictureBox(Background, bgr(DarkGreen));
    PictureBox->setObjectName(QStringLiteral("PictureBox"));
    tw::place(PictureBox, Puzzle.x(), Puzzle.y(), Puzzle.width(), Puzzle.height());
    // A screen reader learns what a sighted player sees: covered pieces,
    // never the word of the picture beneath.
    PictureBox->setAccessibleName(QStringLiteral("Puzzle"));
    for (int i = 0; i < jigsaw::PieceCount; ++i) {
        Cover[std::size_t(i)] = piecePicture(PictureBox, QStringLiteral("Cover%1").arg(i), art::jigsaw::cover(i),
                                             art::jigsaw::boxes(i).cover);
        Cover[std::size_t(i)]->setAccessibleName(QStringLiteral("Covered piece"));
    }
    for (int i = 0; i < jigsaw::PieceCount; ++i) {
        Piece[std::size_t(i)] = piecePicture(PictureBox, QStringLiteral("Piece%1").arg(i), QImage(),
                                             art::jigsaw::boxes(i).outline);
        Piece[std::size_t(i)]->setAccessibleName(QStringLiteral("Uncovered piece"));
        Piece[std::size_t(i)]->hide();
    }
    JigsawOutline = piecePicture(PictureBox, QStringLiteral("Jigsaw"), QImage(),
                                 QRect(0, 0, art::jigsaw::Width, art::jigsaw::Height));
    JigsawOutline->setAccessibleName(QStringLiteral("Whole picture"));
    JigsawOutline->hide();
    Picture2 = new ::PictureBox(PictureBox, Qt::white);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    tw::place(Picture2, Sheet.x(), Sheet.y(), Sheet.width(), Sheet.height());

    TextBox = new AnswerBox(Background, game_);
    TextBox->setObjectName(QStringLiteral("TextBox"));
    TextBox->setAccessibleName(QStringLiteral("Your answer"));
    tw::place(TextBox, Answer.x(), Answer.y(), Answer.width(), Answer.height());
    TextBox->setEnabled(false);

    Picture3 = new ::PictureBox(Background, Qt::white);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    tw::place(Picture3, KeyboardPanel.x(), KeyboardPanel.y(), KeyboardPanel.width(), KeyboardPanel.height());
    Picture3->hide();
    const std::vector<OnScreenKey> keys = OnScreenKeyboard::capitalRows();
    Keyboard = new OnScreenKeyboard(Picture3, keys);
    connect(Keyboard, &OnScreenKeyboard::pressed, this, &Jigsaw::Letter_Click);

    Label1 = new QLabel(QStringLiteral("Score:"), Background);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonts::comic(ScoreCaptionPoints));
    setTextColour(Label1, White);
    tw::place(Label1, ScoreCaption.x(), ScoreCaption.y(), ScoreCaption.width(), ScoreCaption.height());
    Label1->hide();
    // A score box like the other games': black digits in a white box.
    MyScore = new WordLabel(Background, fonts::font(QStringLiteral("MS Sans Serif"), ScorePoints));
    MyScore->setObjectName(QStringLiteral("MyScore"));
    tw::place(MyScore, ScoreBox.x(), ScoreBox.y(), ScoreBox.width(), ScoreBox.height());
    MyScore->hide();

    TimerShowPicture = new Timer(this, "TimerShowPicture", SlideMs);
    Timer2 = new Timer(this, "Timer2", NextPieceMs);
    TimerEndGame = new Timer(this, "TimerEndGame", EndGameMs);
    connect(TimerShowPicture, &Timer::tick, this, &Jigsaw::TimerShowPicture_Timer);
    connect(Timer2, &Timer::tick, this, &Jigsaw::Timer2_Timer);
    connect(TimerEndGame, &Timer::tick, this, &Jigsaw::TimerEndGame_Timer);

    // A click on the board takes the focus to the panel; while answers are
    // taken it goes back to the answer, so typing goes on.
    Background->installEventFilter(this);

    setLetterCaptions();
}

// ---- frame hooks ----------------------------------------------------------------------

void Jigsaw::stopGameTimers()
{
    for (Timer* t : {TimerShowPicture, Timer2, TimerEndGame})
        t->stop();
}

void Jigsaw::resetBoard()
{
    game_.reset();
    MyScore->clear();
    MyScore->hide();
    Label1->hide();
    Picture1->hide();
    PictureBox->setPicture(QImage());
    Label3->clear();
    tw::setTop(Picture2, 0);
    showPieces();
    TextBox->setEnabled(false);
    TextBox->showField();
    Picture3->hide();
    setLetterCaptions();
}

bool Jigsaw::previewKey(const QKeyEvent& key)
{
    if (!game_.acceptingInput() || !TextBox->isEnabled())
        return false;
    // Enter is the window's alone: one Enter is one answer, whichever
    // control has the focus.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        submitAnswer();
        return true;
    }
    // While answers are taken the answer keeps the keyboard: Tab moves the
    // focus nowhere, and a key that finds the focus elsewhere (on Stop, say,
    // after a press dragged off it) is typed into the answer all the same.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        TextBox->setFocus();
        return true;
    }
    if (redirecting_ || focusWidget() == TextBox)
        return false;
    TextBox->setFocus();
    QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                    key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    redirecting_ = true;
    QCoreApplication::sendEvent(TextBox, &typed);
    redirecting_ = false;
    return true;
}

void Jigsaw::afterOptions() { setLetterCaptions(); }

bool Jigsaw::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Background && event->type() == QEvent::MouseButtonPress && game_.acceptingInput()
        && TextBox->isEnabled())
        TextBox->setFocus();
    return SingleScreen::eventFilter(watched, event);
}

// ---- a game ---------------------------------------------------------------------------

void Jigsaw::startGame()
{
    game_.start();
    MyScore->setText(QStringLiteral("0"));
    MyScore->show();
    Label1->show();
    newPuzzle();
}

void Jigsaw::newPuzzle()
{
    tw::setTop(Picture2, 0);
    showPieces();
    const bool loaded = loadRandomTopic([this](const single::Rnd& rnd) { return game_.nextTopic(rnd); });
    const Shared& s = shared();
    const auto count = std::size_t(std::clamp<int>(s.WordCount, 0, int(s.TopicWords.size())));
    // A topic that could not be loaded ends the game here, after the
    // loader's one message: nothing is drawn from the words it left behind.
    if (!loaded
        || !game_.newPuzzle(std::span<const QString>(s.TopicWords.data(), count),
                            std::span<const QString>(s.TopicWordsUpper.data(), count), s.CapitalLetters,
                            &Random::Rnd)) {
        game_.topicFailed();
        runReset();
        return;
    }
    PictureBox->loadPicture(media::picturePath(game_.puzzleWordIndex()));
    showBanner(jigsaw::banner(s.CurrentTopic, s.UsEnglish)); // CurrentTopic keeps the key
    TextBox->fitFont();
    TextBox->showField();
    Picture3->setVisible(s.ShowKeyboard);
    showPieces();
    TimerShowPicture->start();
}

void Jigsaw::TimerShowPicture_Timer()
{
    tw::setTop(Picture2, tw::top(Picture2) + SlideStep);
    if (tw::top(Picture2) <= SlideEnd)
        return;
    TimerShowPicture->stop();
    if (!game_.opened())
        return;
    TextBox->setEnabled(true);
    TextBox->showField();
    TextBox->setFocus();
}

void Jigsaw::Letter_Click(int code)
{
    if (!TextBox->isVisible() || !TextBox->isEnabled() || !game_.acceptingInput())
        return;
    const Edit edit = TextBox->hasSelectedText()
        ? game_.replace(TextBox->selectionStart(), TextBox->selectionEnd(), QString(QChar(char16_t(code))))
        : game_.typeLetter(code);
    if (edit == Edit::Refused)
        ui::beep();
    TextBox->showField();
    TextBox->setFocus();
}

void Jigsaw::submitAnswer()
{
    // Nothing that a key could press takes the focus from the disabled field.
    Background->setFocus();
    TextBox->setEnabled(false);
    const jigsaw::Game::Checked checked = game_.submit();
    TextBox->showField();
    switch (checked.answer) {
    case jigsaw::Game::Answer::Wrong:
        playEffect(checked.effect);
        Timer2->start();
        return;
    case jigsaw::Game::Answer::Right:
    case jigsaw::Game::Answer::Lost:
        endPuzzle();
        return;
    case jigsaw::Game::Answer::NotTaken:
        return;
    }
}

void Jigsaw::Timer2_Timer()
{
    Timer2->stop();
    Random::Randomize();
    game_.reopen(&Random::Rnd);
    if (!game_.acceptingInput())
        return;
    showPieces();
    TextBox->setEnabled(true);
    TextBox->showField(); // the cursor before the first "?"
    TextBox->setFocus();
}

void Jigsaw::endPuzzle()
{
    showPieces(); // the whole picture and every cut
    Picture3->hide();
    media::playWord(game_.puzzleWordIndex()); // always, sound effects or not
    TimerEndGame->start();
}

void Jigsaw::TimerEndGame_Timer()
{
    TimerEndGame->stop();
    const Verdict result = game_.result();
    if (game_.phase() != Phase::Result)
        return;
    MyScore->setText(QString::number(game_.score()));
    Command2->hide(); // no Stop while the box is up
    showVerdict(Windows::get<WinGame>(), result, QPoint(ResultCentre - WinGame::Width / 2, ResultTop));
    Command2->show();
    if (game_.finish()) {
        runReset();
        return;
    }
    if (game_.phase() != Phase::Loading)
        return;
    Background->setFocus();
    newPuzzle();
}

// ---- drawing ----------------------------------------------------------------------------

void Jigsaw::showPieces()
{
    // Covered pieces green; uncovered ones framed by their outline; at the
    // end of a puzzle the whole picture under every cut.
    const bool whole = game_.wholePictureShown();
    showOutline(JigsawOutline, whole, [] { return art::jigsaw::wholeOutline(); });
    for (int i = 0; i < jigsaw::PieceCount; ++i) {
        const bool covered = game_.pieceCovered(i);
        Cover[std::size_t(i)]->setVisible(!whole && covered);
        showOutline(Piece[std::size_t(i)], !whole && !covered, [i] { return art::jigsaw::outline(i); });
    }
}

void Jigsaw::setLetterCaptions() { Keyboard->setCapitals(shared().CapitalLetters); }

void Jigsaw::showBanner(const QString& text)
{
    const int room = tw::px(BannerText.width() - 2 * BannerText.x());
    Label3->setFont(fitting(QStringLiteral("Comic Sans MS"), BannerPoints, true, text, room));
    Label3->setText(text);
    Picture1->show();
}
