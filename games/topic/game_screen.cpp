/*
 * Builds and drives the window shared by the four topic games, each set up from its own
 * GameLayout. It adds the extra buttons, the word viewer, the voice-recorder button and drawn
 * Polish hover labels to what GameFrame makes, and leaves the board to startGame(),
 * setBoardVisible() and clearBoard(). After the opening, TimerStartup asks for any missing players
 * and a topic, then runStop() shows the ready buttons. Start swaps those for Stop and the game.
 * See the Words swaps the board for a viewer that steps through the words until Finish, and
 * eventFilter() arms or hides the hover labels on mouse moves.
 */
#include "games/topic/game_screen.h"

#include "core/preferences.h"
#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/translation.h"
#include "core/ui/word_media.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "recorder/voice_recorder.h"
#include "resources/art.h"
#include "resources/polish_labels.h"
#include "setup/player_setup.h"
#include "setup/topic_chooser.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {
constexpr double WordFont = 21.75;
// Sizes and places here are in the units tw:: works in. The panel's width also sets where
// placeRecorder() puts the recorder beside a maximised window.
constexpr int PanelWidth = 13935;
constexpr int WordBoxWidth = 5415, WordBoxHeight = 675;
constexpr int RecorderSize = 450;
constexpr int StartupMs = 500;
constexpr int PolishLabelLimit = 7965; // lowest top of "Zmień graczy" in a normal window
// The recorder's gap to the right of the game and its drop below the game's top.
constexpr int RecorderGap = 240, RecorderDrop = 4530;

// Base layout (Fastfinger and Guess what!).
constexpr std::array<QRect, 9> BaseButtons = {
    QRect(6150, 6960, 1515, 615), // Start
    QRect(6150, 7920, 1515, 615), // Stop
    QRect(2520, 7920, 2415, 615), // Change Players
    QRect(5700, 7920, 2415, 615), // Change Words
    QRect(8880, 7920, 2415, 615), // Options
    QRect(5700, 8880, 2415, 615), // See the Words
    QRect(2520, 8880, 2415, 615), // Notes
    QRect(8880, 8880, 2415, 615), // Menu
    QRect(6150, 6960, 1515, 615), // Next
};
// Matchmaker: Start higher up, two ready rows at 8400 and 9240, four narrower buttons.
constexpr std::array<QRect, 9> MemoryButtons = {
    QRect(6150, 7200, 1515, 615), QRect(6150, 8880, 1515, 615), QRect(2520, 8400, 2295, 615),
    QRect(5700, 8400, 2295, 615), QRect(8880, 8400, 2415, 615), QRect(5700, 9240, 2295, 615),
    QRect(2520, 9240, 2295, 615), QRect(8880, 9240, 2415, 615), QRect(6150, 6960, 1515, 615),
};

// Change Players, Change Words, See the Words, Again (the frame has the others').
const Translation ChangePlayersTooltip = {" Changer de joueurs ", " Neue Spieler ", nullptr};
// Change Players and Next, whose third entries are null, belong to Command3 and Command9, the only
// buttons given a drawn hover label in the constructor.
const Translation ChangeWordsTooltip = {" Changer de mots ", " Neue Wörter ", " Wybierz nowy temat "};
const Translation SeeTheWordsTooltip = {" Voir les mots ", " Wörter anzeigen ", " Zobacz wyrazy "};
const Translation AgainTooltip = {" Encore ", " Noch einmal ", " Jeszcze raz "};
const Translation NextTooltip = {" Suivant ", " Weiter ", nullptr};
const Translation FinishTooltip = {" Finir ", " Ende ", " Koniec "};

void placeRect(QWidget* w, const QRect& r) { tw::place(w, r.x(), r.y(), r.width(), r.height()); }
} // namespace

const GameLayout SnapLayout = {
    1, "Snap", "Fastfinger", 0x00C0C0FF, 9999, "Timer2", 50, 20, true,
    BaseButtons, BaseButtons[1], BaseButtons[1], "Command11", QRect(6150, 8880, 1515, 615),
    "PictureBox2", QPoint(5040, 1680), "WordBox2", QPoint(4320, 4800), false, QPoint(12360, 8940),
};
const GameLayout MemoryLayout = {
    2, "Memory", "Matchmaker", 0x00C0FFC0, 10305, "Timer1", 20, 20, false,
    MemoryButtons, MemoryButtons[1], MemoryButtons[1], "Command11", QRect(6150, 7920, 1515, 615),
    "PictureBox1", QPoint(5040, 2760), "WordBox1", QPoint(4320, 5715), false, QPoint(12480, 8970),
};
// Three in a Row alone gives Stop two positions of its own instead of BaseButtons[1], and names
// its Again button Command10.
const GameLayout ConnectionsLayout = {
    3, "Connections", "Three in a row", 0x00C0FFFF, 10305, "Timer1", 20, 300, false,
    BaseButtons, QRect(6150, 9420, 1515, 615), QRect(6150, 8880, 1515, 615), "Command10", QRect(6150, 7920, 1515, 615),
    "PictureBox1", QPoint(5040, 2760), "WordBox1", QPoint(4320, 5715), true, QPoint(12840, 9480),
};
const GameLayout GuessingLayout = {
    4, "Guessing", "Guess What!", 0x00C0E0FF, 10305, "Timer1", 20, 20, false,
    BaseButtons, BaseButtons[1], BaseButtons[1], "Command11", QRect(6150, 8880, 1515, 615),
    "PictureBox", QPoint(5070, 1560), "WordBox", QPoint(4260, 4920), false, QPoint(12480, 8960),
};

// GameFrame gets the Start, Stop, Options, Notes and Menu rectangles (indices 0, 1, 4, 6, 7).
// Change Players, Change Words, See the Words and Next are made below from the rest.
GameScreen::GameScreen(const GameLayout& layout, QWidget* parent)
    : GameFrame({layout.windowName, layout.caption, bgr(layout.colour), PanelWidth, layout.backgroundHeight},
                {layout.buttons[0], layout.buttons[1], layout.buttons[4], layout.buttons[6], layout.buttons[7],
                 layout.openingTimerName, layout.openingMs},
                parent),
      layout_(layout)
{
    // Mouse tracking delivers moves without a pressed button, which eventFilter() needs to arm and
    // hide the hover labels.
    setMouseTracking(true);
    installEventFilter(this);

    Command3 = makeCommand("Command3", QStringLiteral("Change Players"), layout.buttons[2]);
    Command4 = makeCommand("Command4", QStringLiteral("Change Words"), layout.buttons[3]);
    Command6 = makeCommand("Command6", QStringLiteral("See the Words"), layout.buttons[5]);
    Command9 = makeCommand("Command9", QStringLiteral("Next"), layout.buttons[8]);
    // Hidden until the opening shows what the state needs; Tab follows the
    // layout (MainWindow), not these numbers.
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9})
        b->hide();
    Again = makeCommand(layout.againName, QStringLiteral("Again"), layout.again);
    Again->setToolTip(QStringLiteral("Again"));
    Again->hide();

    // The picture is drawn 90 units smaller than the 450 square button, leaving a margin round it.
    RecorderButton = makePictureButton(Background, art::recorderButton(tw::size(RecorderSize - 90, RecorderSize - 90)),
                                       QStringLiteral("Voice recorder"));
    RecorderButton->setObjectName(QStringLiteral("RecorderButton"));
    RecorderButton->setCursor(Qt::PointingHandCursor);
    RecorderButton->setToolTip(QStringLiteral(" Voice recorder "));
    tw::place(RecorderButton, layout.recorder.x(), layout.recorder.y(), RecorderSize, RecorderSize);
    RecorderButton->hide();

    ViewerFrame = new PictureBox(Background, Qt::white);
    ViewerFrame->setObjectName(QString::fromLatin1(layout.frameName));
    tw::place(ViewerFrame, layout.frame.x(), layout.frame.y(), FrameWidth, FrameHeight);
    ViewerFrame->hide();
    ViewerPicture = new PictureBox(ViewerFrame, Qt::white);
    ViewerPicture->setObjectName(QStringLiteral("Picture"));
    ViewerPicture->setFit(PictureBox::Fit::Centred);
    tw::place(ViewerPicture, 0, 0, 0, 0);

    auto* viewerWord = new WordLabel(Background, fonts::comic(WordFont));
    ViewerWord = viewerWord;
    ViewerWord->setObjectName(QString::fromLatin1(layout.wordBoxName));
    tw::place(ViewerWord, layout.wordBox.x(), layout.wordBox.y(), WordBoxWidth, WordBoxHeight);
    ViewerWord->hide();
    // Clicking the viewer's word replays its sound, as Again does.
    connect(viewerWord, &WordLabel::clicked, this, &GameScreen::Again_Click);

    const struct {
        int index;
        const char* text;
        int width, height;
    } labels[] = {{1, "Zmień graczy", 1110, 270}, {3, "Następny", 810, 255}};
    for (const auto& l : labels) {
        auto* box = new PictureBox(Background, QColor(0xFF, 0xFF, 0xE1));
        box->setObjectName(QStringLiteral("PolishLabel%1").arg(l.index));
        box->setAccessibleName(QString::fromUtf8(l.text)); // a caption drawn as a picture
        tw::place(box, 0, 0, l.width, l.height);
        box->hide();
        // Watching the label itself lets a move onto it hide it again, so it never stays under the
        // pointer.
        box->setMouseTracking(true);
        box->installEventFilter(this);
        PolishLabel[l.index] = box;
        // Hover gets a drawing function instead of a picture, with the text and size captured by
        // value.
        Hover->add(l.index, box, [text = QString::fromUtf8(l.text), size = tw::size(l.width, l.height)] {
            return art::polishLabel(text, size);
        });
    }
    Hover->place = [this](int index) { return polishLabelPlace(index); };
    // Command3 and Command9 arm their labels, while moves on Start, Stop and the bare background
    // hide them.
    for (QWidget* w : {static_cast<QWidget*>(Background), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3),
                       static_cast<QWidget*>(Command9)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    TimerStartup = new Timer(this, StartupMs);
    TimerLabel = Hover->TimerLabel;
    // Timer3 makes the return to the menu wait backToMenuMs, after the player setup ends
    // incomplete.
    Timer3 = new Timer(this, layout.backToMenuMs);
    connect(OpeningTimer, &Timer::tick, this, &GameScreen::OpeningTimer_Timer);
    connect(TimerStartup, &Timer::tick, this, &GameScreen::TimerStartup_Timer);
    connect(Timer3, &Timer::tick, this, &GameScreen::Timer3_Timer);

    connect(Command1, &QPushButton::clicked, this, &GameScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GameScreen::runStop);
    connect(Command3, &QPushButton::clicked, this, &GameScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &GameScreen::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &GameScreen::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &GameScreen::returnToMenu);
    connect(Command9, &QPushButton::clicked, this, &GameScreen::Command9_Click);
    connect(Again, &QPushButton::clicked, this, &GameScreen::Again_Click);
    connect(RecorderButton, &QPushButton::clicked, this, &GameScreen::RecorderButton_Click);
}

bool GameScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The position is in the watched widget's own pixels, and armPolishLabel() converts it with
    // tw::fromPx.
    if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == Command3)
            armPolishLabel(1, at);
        else if (watched == Command9)
            armPolishLabel(3, at);
        else if (watched == Command1 || watched == Command2 || watched == PolishLabel[1] || watched == PolishLabel[3]
                 || playButtons_.contains(static_cast<QWidget*>(watched)))
            hidePolishLabels();
        else if ((watched == this || watched == Background) && !static_cast<QWidget*>(watched)->childAt(at))
            hidePolishLabels(); // the pointer is on the bare panel, not on a control whose move bubbled up
    }
    // The event is never consumed, so every control still gets its own mouse moves.
    return QWidget::eventFilter(watched, event);
}

void GameScreen::addPlayButton(QWidget* button)
{
    // Each control a game adds this way hides the labels when the pointer moves onto it.
    playButtons_.append(button);
    button->setMouseTracking(true);
    button->installEventFilter(this);
}

QImage GameScreen::boardPicture(int k, QSize size, const QStringList& endings) const
{
    // Endings are tried in order and the first picture that loads wins. Example: {".bmp", ".jpg"}
    // prefers a .bmp over a .jpg. With none, the word is drawn in the comic font, in capitals when
    // CapitalLetters is set.
    for (const QString& ending : endings) {
        const QImage image = picture::load(media::picturePath(k, ending));
        if (!image.isNull())
            return image;
    }
    const Shared& s = shared();
    const QString word = s.CapitalLetters ? s.TopicWordsUpper[k] : s.TopicWords[k];
    return art::wordFace(word, tw::size(size.width(), size.height()), fonts::comic(WordFont));
}

bool GameScreen::topicLoaded() const { return !shared().TopicWords[0].isEmpty(); }

bool GameScreen::askForPlayers(bool opening)
{
    // Any outcome other than CancelledIncomplete lets the caller go on.
    if (GetNames::ask(layout_.needsKeys, opening) != GetNames::Outcome::CancelledIncomplete)
        return true;
    // The menu comes back on Timer3's tick, not at once.
    Timer3->start(); // back to the menu: the players are not complete
    return false;
}

// ---- opening ------------------------------------------------------------

void GameScreen::OpeningTimer_Timer()
{
    // Stopped at once so it does not tick again. The language timer and the startup check then
    // start together.
    OpeningTimer->stop();
    LanguageTimer->start();
    TimerStartup->start();
}

void GameScreen::TimerStartup_Timer()
{
    Shared& s = shared();
    TimerStartup->stop();
    unsetCursor();
    s.SetupCancelled = false;

    // Players are asked for only when a name is missing or, in a game played with keys, a key code
    // is still 0.
    const bool namesMissing = s.PlayerOneName.isEmpty() || s.PlayerTwoName.isEmpty();
    const bool keysMissing = layout_.needsKeys && (s.PlayerOneKey == 0 || s.PlayerTwoKey == 0);
    if ((namesMissing || keysMissing) && !askForPlayers(true))
        return;
    afterChangePlayers();

    // Cleared first, so only a cancel in this dialog sends the window back to the menu.
    s.TopicChoiceCancelled = false;
    if (!topicLoaded())
        GetWords::ask();
    if (s.TopicChoiceCancelled) {
        // Back to the menu. The menu's usual return also marks the game as
        // the one played last and the menu as on screen again.
        returnToMenu();
        return;
    }
    runStop();
}

// ---- ready state, start, return -------------------------------------------

void GameScreen::showReadyButtons(bool show)
{
    // Stop (Command2) and Next (Command9) are shown and hidden on their own, since they belong to
    // a game or the viewer.
    for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8})
        b->setVisible(show);
}

void GameScreen::runStop()
{
    hidePolishLabels();
    // The timers stop before the board is cleared and shown, so no tick of the old game acts on
    // it.
    stopGameTimers();
    if (VoiceRecorder* recorder = Windows::existing<VoiceRecorder>())
        recorder->hide(); // which also stops its recording or playback
    recorderOffered_ = false;
    RecorderButton->hide();
    showReadyButtons(true);
    Command2->hide();
    Command9->hide();
    Again->hide();
    ViewerFrame->hide();
    ViewerWord->hide();
    setBoardVisible(true);
    clearBoard();
    // Stop had the focus and is gone: Start takes it, not whichever button
    // follows, so that Space or Enter starts the next game.
    Command1->setFocus();
}

void GameScreen::Command1_Click()
{
    hidePolishLabels();
    if (!topicLoaded()) {
        // This click only opens the topic dialog. A topic chosen there takes another click on
        // Start to play.
        GetWords::ask();
        return;
    }
    showReadyButtons(false);
    Command9->hide();
    Again->hide();
    // Stop is placed on each start because the viewer moves it to stopInViewer.
    placeRect(Command2, layout_.stopPlaying);
    Command2->show();
    startGame();
    // A game that gives the focus to none of its own keeps it on Stop, not
    // on a button hidden a moment ago, so Tab goes on from there.
    if (QWidget* f = focusWidget(); !f || !f->isVisible())
        Command2->setFocus();
}

void GameScreen::Timer3_Timer()
{
    Timer3->stop();
    returnToMenu();
}

// ---- dialogs ------------------------------------------------------------------

void GameScreen::Command3_Click()
{
    hidePolishLabels();
    if (askForPlayers(false))
        afterChangePlayers();
}

void GameScreen::Command4_Click()
{
    hidePolishLabels();
    GetWords::ask();
    // With still no topic after the dialog, the window returns to the menu instead of keeping an
    // empty ready state.
    if (!topicLoaded()) {
        returnToMenu();
        return;
    }
    afterChangeWords();
}

// ---- word viewer --------------------------------------------------------------

void GameScreen::Command6_Click()
{
    const Shared& s = shared();
    hidePolishLabels();
    // No words to show (none chosen yet, or an own file was refused): ask
    // for a topic, as Start does.
    if (!topicLoaded()) {
        GetWords::ask();
        return;
    }
    showReadyButtons(false);
    placeRect(Command2, layout_.stopInViewer);
    Command2->show();
    Command9->show();
    setBoardVisible(false);
    ViewerFrame->show();
    ViewerWord->show();
    // Starts at -1 because showNextWord() steps the index before showing, so the first word shown
    // is word 0.
    ViewerIndex = -1;

    VoiceRecorder& recorder = recorderWindow();
    KeepOnTop(&recorder, true);
    recorder.refreshDevices(); // a microphone plugged in or taken away since
    recorderOffered_ = true;
    // An open recorder reopens with the viewer. Otherwise the button offers it, shown only while a
    // microphone is available.
    if (s.RecorderOpen && s.RecorderAvailable) {
        placeRecorder(&recorder);
        recorder.show();
        RecorderButton->hide();
    } else {
        RecorderButton->setVisible(s.RecorderAvailable);
    }
    Command9->setFocus();
    showNextWord();
}

double GameScreen::viewerFontPoints(const QString& word, bool capitals)
{
    const int n = int(word.size());
    // Example: a 16-letter word gets 20 points in capitals but 22 in small letters, since capitals
    // step down sooner (15 and 19 against 17 and 21).
    if (capitals)
        return n >= 19 ? 18 : n >= 15 ? 20 : 22;
    return n >= 21 ? 18 : n >= 17 ? 20 : 22;
}

void GameScreen::showNextWord()
{
    Shared& s = shared();
    ++ViewerIndex;
    // Command6_Click() starts at -1, and Command9_Click() calls this only while ViewerIndex + 1
    // differs from WordCount, so k runs from 0 to WordCount - 1.
    const int k = ViewerIndex;
    const QString word = s.CapitalLetters ? s.TopicWordsUpper[k] : s.TopicWords[k];
    ViewerWord->setFont(fonts::comic(viewerFontPoints(word, s.CapitalLetters)));
    ViewerWord->setText(word);

    const QStringList endings = layout_.viewerTriesBmp ? QStringList{QStringLiteral(".bmp"), QStringLiteral(".jpg")}
                                                       : QStringList{QStringLiteral(".jpg")};
    // Layouts with viewerTriesBmp try a .bmp first. The picture is made 30 units narrower and
    // lower than the frame.
    const QImage image = boardPicture(k, QSize(FrameWidth - 30, FrameHeight - 30), endings);
    ViewerPicture->setPicture(image);
    ViewerPicture->setAccessibleName(word);

    media::playWord(k);
    Again->show();
    // On the last word Next becomes Finish, which closes the viewer on its next click.
    Command9->setText(viewerOnLastWord() ? QStringLiteral("Finish") : QStringLiteral("Next"));
    setNextTooltip();
    Command9->setFocus();
}

bool GameScreen::viewerOnLastWord() const
{
    // This is false whenever the viewer is hidden, so the Next tooltip and hover label change only
    // while words are shown.
    return !ViewerFrame->isHidden() && ViewerIndex >= 0 && ViewerIndex + 1 == shared().WordCount;
}

void GameScreen::setNextTooltip()
{
    const int language = shared().InterfaceLanguage;
    if (language == 0)
        return;
    Command9->setToolTip(inLanguage(viewerOnLastWord() ? FinishTooltip : NextTooltip, language));
}

void GameScreen::Command9_Click()
{
    hidePolishLabels();
    // Before the last word the button advances, and on the last word it acts as Finish.
    if (ViewerIndex + 1 != shared().WordCount) {
        showNextWord();
        return;
    }
    Command9->hide();
    // The caption goes back to Next for the next time the viewer opens.
    Command9->setText(QStringLiteral("Next"));
    runStop();
    // Called after runStop() has hidden the viewer, so the tooltip returns to Next's.
    setNextTooltip();
}

void GameScreen::Again_Click()
{
    hidePolishLabels();
    media::replayWord();
}

// ---- voice recorder -------------------------------------------------------------

void GameScreen::placeRecorder(QWidget* recorder)
{
    // In a maximised window the recorder goes beside the background panel's right edge, otherwise
    // beside the window itself.
    QPoint at = windowState() & Qt::WindowMaximized
                    ? QPoint(tw::px(tw::left(Background) + PanelWidth + RecorderGap),
                             tw::px(tw::top(Background) + RecorderDrop))
                    : QPoint(x() + width() + tw::px(RecorderGap), y() + tw::px(RecorderDrop));
    // Where the screen has no room beside the game, the recorder stays whole
    // on it, over the game's edge, so that both its buttons can be reached.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // Its frame as the game's own, which the same window manager draws.
        const QSize size = recorder->size() + frameGeometry().size() - geometry().size();
        // QRect's right() and bottom() are inclusive, hence the + 1. Example: with room.right()
        // 1919 and a framed recorder 300 wide, x is at most 1620.
        at.setX(std::min(at.x(), room.right() + 1 - size.width()));
        at.setY(std::min(at.y(), room.bottom() + 1 - size.height()));
    }
    recorder->move(at);
}

VoiceRecorder& GameScreen::recorderWindow()
{
    // Loaded on first touch, which finds the capture devices. A window the
    // user closed has unloaded itself, so each new one is connected again.
    VoiceRecorder& recorder = Windows::get<VoiceRecorder>();
    // Qt::UniqueConnection keeps repeated calls from connecting one window twice, while a window
    // loaded anew after a close is still connected.
    connect(&recorder, &VoiceRecorder::closedByUser, this, &GameScreen::recorderClosed, Qt::UniqueConnection);
    connect(&recorder, &VoiceRecorder::availabilityChanged, this, &GameScreen::recorderAvailabilityChanged,
            Qt::UniqueConnection);
    return recorder;
}

void GameScreen::recorderClosed()
{
    // Signals that arrive while another game is current are ignored.
    if (shared().CurrentGame != layout_.game)
        return;
    // A fresh window, unseen, follows the microphone for the button.
    recorderWindow();
    RecorderButton->setVisible(shared().RecorderAvailable);
}

void GameScreen::recorderAvailabilityChanged(bool available)
{
    // While the words are shown, the button follows the microphone.
    if (!recorderOffered_ || shared().CurrentGame != layout_.game)
        return;
    if (const VoiceRecorder* recorder = Windows::existing<VoiceRecorder>(); recorder && recorder->isVisible())
        return; // the open recorder says so itself when used
    RecorderButton->setVisible(available);
}

void GameScreen::RecorderButton_Click()
{
    VoiceRecorder& recorder = recorderWindow();
    placeRecorder(&recorder);
    KeepOnTop(&recorder, true);
    // RecorderOpen is saved at once, so the next opening of the viewer shows the recorder
    // directly.
    shared().RecorderOpen = true;
    recorder.show();
    RecorderButton->hide();
    preferences::write();
}

// ---- tooltips and Polish labels ---------------------------------------------------

void GameScreen::applyGameLanguage(int language)
{
    Command3->setToolTip(inLanguage(ChangePlayersTooltip, language));
    Command4->setToolTip(inLanguage(ChangeWordsTooltip, language));
    Command6->setToolTip(inLanguage(SeeTheWordsTooltip, language));
    Again->setToolTip(inLanguage(AgainTooltip, language));
    setNextTooltip();
    applyBoardLanguage(language);
}

void GameScreen::armPolishLabel(int index, QPoint at)
{
    // The index is recorded in any language, but only language 4 arms a label, and not one already
    // showing.
    Hover->HoverLabelIndex = std::int16_t(index);
    if (shared().InterfaceLanguage != 4 || Hover->isShowing(index))
        return;
    // On the last word Command9 reads Finish, so its label is not armed.
    if (index == 3 && viewerOnLastWord())
        return;
    Hover->arm(index, QPoint(tw::fromPx(at.x()), tw::fromPx(at.y())));
}

QPoint GameScreen::polishLabelPlace(int index) const
{
    const QWidget* button = index == 1 ? Command3 : Command9;
    // The label sits 300 below and 240 left of the hover position Hover holds, measured from the
    // button's corner.
    int top = tw::top(button) + Hover->HoverY + 300;
    const int left = tw::left(button) + Hover->HoverX - 240;
    // Only Change Players' label is capped, and only in a normal window. Example: Command3's top
    // 7920 with HoverY 100 gives 8320, held at 7965.
    if (index == 1 && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) && top > PolishLabelLimit)
        top = PolishLabelLimit;
    return {left, top};
}
