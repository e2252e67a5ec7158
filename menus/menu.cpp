#include "menus/menu.h"

#include "core/catalogue.h"
#include "core/preferences.h"
#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/ui/topic_loader.h"
#include "core/translation.h"
#include "core/variant.h"
#include "core/ui/windows.h"
#include "menus/help.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "recorder/voice_recorder.h"
#include "resources/art.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>

namespace {
// Background panel and where it is kept centred.
constexpr int BackgroundWidth = 13935, BackgroundHeight = 10305;

constexpr int ButtonWidth = 2535, GameButtonHeight = 735, OtherButtonHeight = 615;
constexpr int LeftColumn = 1080, RightColumn = 10440;
constexpr std::uint32_t Teal = 0x00C0C000;

constexpr std::uint32_t Black = 0x00000000, White = 0x00FFFFFF;

struct GameButton {
    int left, top;
    const char* caption;
    std::uint32_t colour;
    std::uint32_t text; // black, or white where black on the button's colour is hard to read
};
// Indexed like SelectGame: index + 1 is the game's number.
constexpr GameButton GameButtons[7] = {
    {LeftColumn, 360, "Fastfinger", 0x000000FF, Black},
    {LeftColumn, 2760, "Matchmaker", 0x0000C000, Black},
    {LeftColumn, 1560, "Three in a Row", 0x0000FFFF, Black},
    {LeftColumn, 4080, "Guess What!", 0x000080FF, Black},
    {RightColumn, 360, "Millionaire", 0x00FF0000, White},
    {RightColumn, 1560, "Hangman", 0x00808080, Black},
    {RightColumn, 2760, "Jigsaw", 0x00008000, White},
};

constexpr double GameFont = 15.75, OtherFont = 14.25;

// The title panels: where each starts, and the corner it shrinks into.
struct QuarterPlace {
    int left, top;
    bool right, bottom;
};
constexpr QuarterPlace Quarters[4] = {
    {0, 0, false, false},
    {6960, 0, true, false},
    {0, 5145, false, true},
    {6945, 5130, true, true},
};
constexpr int ShrinkX = 60, ShrinkY = 40;

// A part of a picture (logical rectangle) that shares its pixels instead of
// copying them; it must not outlive the picture.
QImage partOf(const QImage& picture, const QRect& logical)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect device = QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                               qRound(logical.height() * ratio))
                             .intersected(picture.rect());
    if (device.isEmpty())
        return QImage();
    const uchar* first = picture.constScanLine(device.y()) + qsizetype(device.x()) * picture.depth() / 8;
    QImage part(first, device.width(), device.height(), picture.bytesPerLine(), picture.format());
    part.setDevicePixelRatio(ratio);
    return part;
}

constexpr int OpeningMs = 1000, AnimationMs = 20, MusicStartMs = 20, MusicRepeatMs = 46100,
              MusicDesignMs = 65500;
} // namespace

Menu::Menu(QWidget* parent)
    : MainWindow({"Menu", "Pindlewick", Qt::white, BackgroundWidth, BackgroundHeight}, parent)
{
    for (int i = 0; i < 7; ++i) {
        const GameButton& g = GameButtons[i];
        SelectGame[i] = makeButton(Background, QString::fromLatin1(g.caption), g.colour, GameFont);
        static_cast<ColourButton*>(SelectGame[i])->setForeColor(bgr(g.text));
        SelectGame[i]->setObjectName(QStringLiteral("SelectGame%1").arg(i));
        tw::place(SelectGame[i], g.left, g.top, ButtonWidth, GameButtonHeight);
        connect(SelectGame[i], &QPushButton::clicked, this, [this, i] { SelectGame_Click(i); });
    }
    Command4 = makeButton(Background, QStringLiteral("Notes"), Teal, OtherFont);
    tw::place(Command4, LeftColumn, 7800, ButtonWidth, OtherButtonHeight);
    Command1 = makeButton(Background, QStringLiteral("End"), Teal, OtherFont);
    tw::place(Command1, LeftColumn, 8760, ButtonWidth, OtherButtonHeight);
    Command9 = makeButton(Background, QStringLiteral("Music on / off"), Teal, OtherFont);
    tw::place(Command9, RightColumn, 8760, ButtonWidth, OtherButtonHeight);

    const QSize flagSize = tw::size(900 - 120, 600 - 120);
    Command2 = makePictureButton(Background, art::britishFlag(flagSize), QStringLiteral("British English"));
    Command3 = makePictureButton(Background, art::americanFlag(flagSize), QStringLiteral("American English"));
    tw::place(Command2, 6510, 8760, 900, 600);
    tw::place(Command3, 6510, 8760, 900, 600);
    Command2->hide();
    Command3->hide();
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command9->setObjectName(QStringLiteral("Command9"));
    connect(Command1, &QPushButton::clicked, this, &Menu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Menu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Menu::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Menu::Command4_Click);
    connect(Command9, &QPushButton::clicked, this, &Menu::Command9_Click);

    // The title picture, cut in four over the front picture. The quarters
    // show parts of the one picture rather than copies of their own,
    // and all of it goes when the opening is over.
    title_ = art::builtTitlePicture(tw::size(2 * QuarterWidth, 2 * QuarterHeight));
    for (int i = 0; i < 4; ++i) {
        const QuarterPlace& q = Quarters[i];
        Quarter[i] = new PictureBox(Background, QColor(0xC0, 0xC0, 0xC0));
        Quarter[i]->setObjectName(QStringLiteral("Quarter%1").arg(i));
        tw::place(Quarter[i], q.left, q.top, QuarterWidth, QuarterHeight);
        const QImage part = partOf(title_, QRect(QPoint(tw::px(q.left), tw::px(q.top)), tw::size(QuarterWidth, QuarterHeight)));
        // Each part of the title is the title to a screen reader.
        if (i == 0) {
            Picture1[0] = nullptr;
            Quarter[0]->setPicture(part);
            Quarter[0]->setAccessibleName(QStringLiteral("Pindlewick"));
        } else {
            Picture1[i] = new PictureBox(Quarter[i], QColor(0xC0, 0xC0, 0xC0));
            Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
            tw::place(Picture1[i], 0, 0, QuarterWidth, QuarterHeight);
            Picture1[i]->setPicture(part);
            Picture1[i]->setAccessibleName(QStringLiteral("Pindlewick"));
        }
    }

    for (QWidget* control : Background->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);

    Timer1 = new Timer(this, OpeningMs);
    Timer2 = new Timer(this, AnimationMs);
    MusicTimer = new Timer(this, MusicDesignMs);
    connect(Timer1, &Timer::tick, this, &Menu::Timer1_Timer);
    connect(Timer2, &Timer::tick, this, &Menu::Timer2_Timer);
    connect(MusicTimer, &Timer::tick, this, &Menu::MusicTimer_Timer);
}

void Menu::closing() { Command1_Click(); }

void Menu::showAtStart()
{
    for (PictureBox* q : Quarter)
        tw::resize(q, QuarterWidth, QuarterHeight);
    Timer1->start();
    show();
}

void Menu::showFlagOfVariant()
{
    if (shared().UsEnglish)
        Command3->show();
    else
        Command2->show();
}

void Menu::showFront(const QString& path)
{
    // Held while the menu lives, and beside the title picture during the opening.
    Background->setPicture(picture::compact(picture::load(path)));
}

void Menu::loadFrontPicture()
{
    const Shared& s = shared();
    showFront(s.PicturesFolder + (s.UsEnglish ? QStringLiteral("Front_US.bmp") : QStringLiteral("Front_UK.bmp")));
}

void Menu::Timer1_Timer()
{
    Timer1->stop();
    showFlagOfVariant();
    loadFrontPicture();
    tw::setHeight(Quarter[2], QuarterHeight);
    tw::setHeight(Quarter[3], QuarterHeight);
    // Whether there is a capture device; the recorder's window waits for a game that shows it.
    VoiceRecorder::findAvailability();
    shared().MusicOn = true;
    MusicTimer->setInterval(MusicStartMs);
    // The music and the animation belong to the menu on screen.
    if (!isVisible()) {
        endOpening();
        return;
    }
    MusicTimer->start();
    Timer2->start();
}

void Menu::Timer2_Timer()
{
    Timer2->setInterval(AnimationMs);
    for (int i = 0; i < 4; ++i) {
        PictureBox* q = Quarter[i];
        tw::resize(q, tw::width(q) - ShrinkX, tw::height(q) - ShrinkY);
        if (Quarters[i].bottom) {
            tw::setTop(q, tw::top(q) + ShrinkY);
            tw::setTop(Picture1[i], tw::top(Picture1[i]) - ShrinkY);
        }
        if (Quarters[i].right) {
            tw::setLeft(q, tw::left(q) + ShrinkX);
            tw::setLeft(Picture1[i], tw::left(Picture1[i]) - ShrinkX);
        }
    }
    // At a fractional scale (large windows) the toolkit rounds the areas
    // the moved panels leave inwards, and slivers of the title would stay on
    // the front picture: the whole panel is drawn again instead.
    const double ratio = devicePixelRatioF();
    if (ratio != std::round(ratio))
        Background->update();
    if (tw::width(Quarter[0]) < ShrinkX || tw::height(Quarter[0]) < 60)
        endOpening();
}

void Menu::endOpening()
{
    for (PictureBox* q : Quarter) {
        q->hide();
        q->setPicture(QImage());
    }
    for (PictureBox* p : Picture1)
        if (p)
            p->setPicture(QImage());
    title_ = QImage();
    Background->update();
    Timer2->stop();
    showFlagOfVariant();
}

bool Menu::coveredByTitle(const QWidget* control) const
{
    const QRect r = control->geometry();
    for (const PictureBox* q : Quarter)
        if (q->isVisible() && q->geometry().intersects(r))
            return true;
    return false;
}

void Menu::setLargeWindows(bool on)
{
    if (preferences::largeWindows() == on)
        return;
    preferences::setLargeWindows(on);
    preferences::write();
}

void Menu::contextMenuEvent(QContextMenuEvent* event)
{
    // The scale is the toolkit's, chosen before any window exists: the
    // choice is kept now and taken at the next start.
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    QAction* large = menu.addAction(LargeWindowsCaption);
    large->setCheckable(true);
    large->setChecked(preferences::largeWindows());
    large->setToolTip(QStringLiteral("From the next start, every window as large as the screen allows"));
    if (event->reason() == QContextMenuEvent::Keyboard)
        menu.setActiveAction(large); // the Menu key, then Enter, chooses it
    if (menu.exec(event->globalPos()) == large)
        setLargeWindows(large->isChecked());
    event->accept();
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    // A key must not press a button the title picture still covers: the
    // focus starts on "Fastfinger", under the picture.
    // Tab still moves the focus; any other key is refused aloud, not lost.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* control = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return QWidget::eventFilter(watched, event);
        if (control && control->parentWidget() == Background && coveredByTitle(control)) {
            if (event->type() == QEvent::KeyPress)
                ui::beep();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Menu::hideEvent(QHideEvent* e)
{
    // Nothing of the menu goes on behind a game: no music, no animation.
    MusicTimer->stop();
    if (Timer2->isEnabled())
        endOpening();
    QWidget::hideEvent(e);
}

void Menu::MusicTimer_Timer()
{
    if (!isVisible()) {
        MusicTimer->stop();
        return;
    }
    MusicTimer->setInterval(MusicRepeatMs);
    PlayNamedSound(sounds::Music);
}

void Menu::SelectGame_Click(int index)
{
    const Windows::GameWindow game = Windows::game(index + 1);
    if (!game.window) {
        ui::beep(); // this game cannot be opened yet
        return;
    }
    PlayNamedSound(sounds::Blank);
    MusicTimer->stop();
    shared().CurrentGame = std::int16_t(index + 1);
    {
        BusyCursor hourglass;
        passWindowState(this, game.window);
        game.startTimer->start();
        game.window->show();
    }
    hide();
}

void Menu::returnFrom(QWidget* game)
{
    Shared& s = shared();
    passWindowState(game, this);
    s.PreviousGame = s.CurrentGame;
    s.CurrentGame = 0;
    MusicTimer->setInterval(MusicStartMs);
    if (s.MusicOn)
        MusicTimer->start();
    show();
    game->hide();
}

void Menu::Command1_Click()
{
    PlayNamedSound(sounds::Blank);
    Program::end();
}

void Menu::Command4_Click() { Help::open(); }

void Menu::applyLanguageTable(int language)
{
    Command1->setToolTip(inLanguage({" Quitter ", " Beenden ", " Koniec "}, language));
    Command4->setToolTip(inLanguage({" Aide ", " Anleitung ", " Instrukcja "}, language));
    Command9->setToolTip(inLanguage({" Musique activée/désactivée ", " Musik an/aus ", " Muzyka tak/nie? "}, language));
}

void Menu::Command9_Click()
{
    Shared& s = shared();
    if (s.MusicOn) {
        PlayNamedSound(sounds::Blank);
        s.MusicOn = false;
        MusicTimer->stop();
    } else {
        MusicTimer->setInterval(MusicStartMs);
        MusicTimer->start();
        s.MusicOn = true;
    }
}

// After a topic game the kept topic is loaded again, so that its words are
// those of the variant just chosen.
static void reloadKeptTopic()
{
    const Shared& s = shared();
    // Own words are the same in both variants; reloading would replace them
    // with the built-in topic that was chosen before them.
    if (!s.CurrentTopic.isEmpty() && s.PreviousGame >= 1 && s.PreviousGame <= 4 && !s.OwnFileInUse)
        topics::loadTopic();
}

void Menu::Command2_Click()
{
    Shared& s = shared();
    s.UsEnglish = true;
    Command2->hide();
    Command3->show();
    showFront(s.PicturesFolder + QStringLiteral("Front_US.bmp"));
    s.WordFilePath = variant::wordListPath();
    reloadKeptTopic();
    variant::applyFolders(); // American pictures only for the topics drawn for America
    preferences::write();
    Background->setFocus();
}

void Menu::Command3_Click()
{
    Shared& s = shared();
    s.UsEnglish = false;
    Command3->hide();
    Command2->show();
    variant::applyFolders();
    showFront(s.PicturesFolder + QStringLiteral("Front_UK.bmp"));
    s.WordFilePath = variant::wordListPath();
    reloadKeptTopic();
    preferences::write();
    Background->setFocus();
}
