/*
 * Builds the shared frame of a game window and routes its common actions. The constructor makes
 * the five command buttons in tab order and wires Options and Notes. It also creates the opening
 * timer, installs an application-wide key filter, and adds the one-shot language timer and the
 * hover labels. Keys aimed at this window reach previewKey first, and applyLanguageTable ends in
 * the game's applyGameLanguage hook.
 */
#include "games/game_frame.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/sounds.h"
#include "core/ui/windows.h"
#include "menus/help.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/hover_labels.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {
constexpr int LanguageMs = 20;
constexpr std::uint32_t ButtonColour = 0x00C0C000;
constexpr double ButtonFont = 14.25;

const Translation StartTip = {" Commencer ", " Beginnen ", " Zacznij "};
const Translation StopTip = {" Arrêter ", " Stopp ", " Zatrzymaj "};
const Translation OptionsTip = {" Options ", " Optionen ", " Opcje "};
const Translation NotesTip = {" Aide ", " Anleitung ", " Instrukcja "};
const Translation MenuTip = {" Menu ", " Menü ", " Menu "};
} // namespace

class GameFrame::KeyPreview : public QObject {
public:
    explicit KeyPreview(GameFrame* frame) : QObject(frame), frame_(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        // Keys aimed at another window, or at this one while it is hidden or disabled, pass on
        // untouched. This lets the filters of several frames sit on the application side by side,
        // each answering only for its own window.
        if (static_cast<QWidget*>(watched)->window() != frame_ || !frame_->isVisible() || !frame_->isEnabled())
            return false;
        return frame_->previewKey(*static_cast<QKeyEvent*>(event));
    }

private:
    GameFrame* frame_;
};

GameFrame::GameFrame(const Look& look, const FramePlaces& places, QWidget* parent) : MainWindow(look, parent)
{
    // Made in the order they stand, left to right, so that Tab follows it.
    Command1 = makeCommand("Command1", QStringLiteral("Start"), places.start);
    Command2 = makeCommand("Command2", QStringLiteral("Stop"), places.stop);
    Command7 = makeCommand("Command7", QStringLiteral("Notes"), places.notes);
    Command5 = makeCommand("Command5", QStringLiteral("Options"), places.options);
    Command8 = makeCommand("Command8", QStringLiteral("Menu"), places.menu);
    connect(Command5, &QPushButton::clicked, this, &GameFrame::openOptions);
    connect(Command7, &QPushButton::clicked, this, &GameFrame::openNotes);
    OpeningTimer = new Timer(this, places.openingTimerName, places.openingMs);

    // On the application rather than the frame, so presses aimed at any child control are seen
    // before that control handles them. The filter is parented to this frame and is deleted with
    // it.
    qApp->installEventFilter(new KeyPreview(this));
    LanguageTimer = new Timer(this, LanguageMs);
    LanguageTimer->setObjectName(QStringLiteral("LanguageTimer"));
    connect(LanguageTimer, &Timer::tick, this, &GameFrame::LanguageTimer_Timer);
    Hover = new HoverLabels(this);
}

// Stopping first makes the tick one-shot, so the tooltips are set once per start rather than every
// 20 ms.
void GameFrame::LanguageTimer_Timer()
{
    LanguageTimer->stop();
    applyLanguageTable();
}

void GameFrame::applyLanguageTable()
{
    const int language = shared().InterfaceLanguage;
    if (language == 0)
        return; // no language chosen yet: the first tooltips stay
    Command1->setToolTip(inLanguage(StartTip, language));
    Command2->setToolTip(inLanguage(StopTip, language));
    Command5->setToolTip(inLanguage(OptionsTip, language));
    Command7->setToolTip(inLanguage(NotesTip, language));
    Command8->setToolTip(inLanguage(MenuTip, language));
    // The game's own tooltips come last, with the same language number, which is known to be
    // nonzero here.
    applyGameLanguage(language);
}

QPushButton* GameFrame::makeCommand(const char* name, const QString& caption, const QRect& at)
{
    QPushButton* b = makeButton(Background, caption, ButtonColour, ButtonFont);
    b->setObjectName(QString::fromLatin1(name));
    tw::place(b, at.x(), at.y(), at.width(), at.height());
    return b;
}

void GameFrame::hidePolishLabels() { Hover->hideAll(); }

void GameFrame::returnToMenu()
{
    hidePolishLabels();
    // The hover labels are hidden before the menu takes over, so none is left standing over this
    // window.
    Windows::get<Menu>().returnFrom(this);
}

void GameFrame::playEffect(Effect effect)
{
    // Each case returns at once, so a call plays at most one named sound, and None plays nothing
    // even with effects on.
    if (!shared().SoundEffectsOn)
        return;
    switch (effect) {
    case Effect::None: return;
    case Effect::DingDong: PlayNamedSound(sounds::DingDong); return;
    case Effect::Error: PlayNamedSound(sounds::Error); return;
    case Effect::Success: PlayNamedSound(sounds::Success); return;
    case Effect::Laugh: PlayNamedSound(sounds::Laugh); return;
    case Effect::Uhu: PlayNamedSound(sounds::Uhu); return;
    case Effect::Complete: PlayNamedSound(sounds::Complete); return;
    case Effect::Click: PlayNamedSound(sounds::Click); return;
    }
}

void GameFrame::showVerdict(ResultBox& box, const Verdict& verdict, QPoint at, ResultBox::Place place)
{
    // The effect is started before the box is filled and shown, so the sound is already under way
    // when the verdict appears.
    playEffect(verdict.effect);
    box.setVerdict(verdict);
    box.showOver(this, Background, at, place);
}

void GameFrame::openOptions()
{
    hidePolishLabels();
    Options::open();
    // The game's step comes after the dialog call, so a game can reapply settings the options may
    // have changed, as Hangman does with its letter captions.
    afterOptions();
}

void GameFrame::openNotes()
{
    hidePolishLabels();
    Help::open();
    // The notes may have changed the language: the tooltips follow.
    LanguageTimer->start();
    afterNotes();
}
