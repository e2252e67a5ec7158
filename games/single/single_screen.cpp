#include "games/single/single_screen.h"

#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/ui/topic_loader.h"
#include "core/translation.h"
#include "core/variant.h"
#include "games/single/single_rules.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {
constexpr std::uint32_t ButtonColour = 0x00C0C000;
constexpr double ButtonFont = 14.25;
constexpr int OpeningMs = 20;

// The buttons that stand alike in all three windows.
constexpr QRect StopButton = {6150, 8040, 1515, 615};
constexpr QRect NotesButton = {2520, 8040, 2415, 615};
constexpr QRect OptionsButton = {5700, 8040, 2415, 615};
constexpr QRect MenuButton = {8880, 8040, 2415, 615};
constexpr int StartWidth = 1515, StartHeight = 615;

const Translation StartTip = {" Commencer ", " Beginnen ", " Zacznij "};
const Translation StopTip = {" Arrêter ", " Stopp ", " Zatrzymaj "};
const Translation OptionsTip = {" Options ", " Optionen ", " Opcje "};
const Translation NotesTip = {" Aide ", " Anleitung ", " Instrukcja "};
const Translation MenuTip = {" Menu ", " Menü ", " Menu "};

QPushButton* button(QWidget* panel, const char* name, const char* caption, const QRect& at)
{
    QPushButton* b = makeButton(panel, QString::fromLatin1(caption), ButtonColour, ButtonFont);
    b->setObjectName(QString::fromLatin1(name));
    tw::place(b, at.x(), at.y(), at.width(), at.height());
    return b;
}
} // namespace


SingleScreen::SingleScreen(const SingleLayout& layout, QWidget* parent)
    : GameFrame({layout.windowName, layout.caption, bgr(layout.colour), PanelWidth, layout.backgroundHeight}, parent),
      layout_(layout)
{
    Command1 = button(Background, "Command1", "Start", QRect(layout.start.x(), layout.start.y(), StartWidth, StartHeight));
    Command2 = button(Background, "Command2", "Stop", StopButton);
    Command7 = button(Background, "Command7", "Notes", NotesButton);
    Command5 = button(Background, "Command5", "Options", OptionsButton);
    Command8 = button(Background, "Command8", "Menu", MenuButton);
    Command2->hide(); // the opening tick brings the ready state

    OpeningTimer = new Timer(this, OpeningMs);
    OpeningTimer->setObjectName(QStringLiteral("Timer1"));
    connect(OpeningTimer, &Timer::tick, this, &SingleScreen::OpeningTimer_Timer);

    connect(Command1, &QPushButton::clicked, this, &SingleScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SingleScreen::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &SingleScreen::openOptions);
    connect(Command7, &QPushButton::clicked, this, &SingleScreen::openNotes);
    connect(Command8, &QPushButton::clicked, this, &SingleScreen::leave);

}

void SingleScreen::OpeningTimer_Timer() { runReset(); }

void SingleScreen::showReadyButtons(bool show)
{
    for (QPushButton* b : {Command1, Command5, Command7, Command8})
        b->setVisible(show);
}

void SingleScreen::runReset()
{
    OpeningTimer->stop();
    stopGameTimers();
    hidePolishLabels();
    LanguageTimer->start();
    resetBoard();
    shared().AcceptingInput = false;
    showReadyButtons(true);
    Command2->hide();
    Command1->setFocus();
}

void SingleScreen::Command1_Click()
{
    hidePolishLabels();
    showReadyButtons(false);
    Command2->show();
    // Nothing that a key could press keeps the focus: Enter and Space on a
    // focused button must not act for the learner.
    Background->setFocus();
    startGame();
}

void SingleScreen::Command2_Click()
{
    stopGameTimers();
    runReset();
}

void SingleScreen::leave()
{
    hidePolishLabels();
    clearForLeaving();
    OpeningTimer->stop();
    LanguageTimer->stop();
    stopGameTimers();
    forgetDrawnTopic();
    returnToMenu();
}

void SingleScreen::forgetDrawnTopic()
{
    // The topic in play was drawn at random: it is no topic game's. With
    // TopicWords[0] empty a topic game asks for its own; with CurrentTopic
    // empty the menu's variant switch has nothing to reload, even after a
    // topic game was left without a choice; TopicIndex -1 preselects nothing
    // in the chooser.
    Shared& s = shared();
    s.TopicWords[0].clear();
    s.TopicIndex = -1;
    s.CurrentTopic.clear();
    variant::applyFolders();
}

bool SingleScreen::loadRandomTopic(const std::function<QString(const single::Rnd&)>& draw)
{
    Shared& s = shared();
    s.OwnFileInUse = false;
    Random::Randomize();
    const QString key = draw(&Random::Rnd);
    if (key.isEmpty())
        return false;
    s.CurrentTopic = key;
    return topics::loadTopic();
}

void SingleScreen::playEffect(single::Effect effect)
{
    if (!shared().SoundEffectsOn)
        return;
    switch (effect) {
    case single::Effect::None: return;
    case single::Effect::DingDong: PlayNamedSound(sounds::DingDong); return;
    case single::Effect::Error: PlayNamedSound(sounds::Error); return;
    case single::Effect::Success: PlayNamedSound(sounds::Success); return;
    case single::Effect::Laugh: PlayNamedSound(sounds::Laugh); return;
    case single::Effect::Uhu: PlayNamedSound(sounds::Uhu); return;
    }
}

QString SingleScreen::topicDisplayName()
{
    const Shared& s = shared();
    return single::topicName(s.CurrentTopic, s.UsEnglish);
}

void SingleScreen::applyGameLanguage(int language)
{
    Command1->setToolTip(inLanguage(StartTip, language));
    Command2->setToolTip(inLanguage(StopTip, language));
    Command5->setToolTip(inLanguage(OptionsTip, language));
    Command7->setToolTip(inLanguage(NotesTip, language));
    Command8->setToolTip(inLanguage(MenuTip, language));
    applyBoardLanguage(language);
}

void SingleScreen::afterNotes() { Command1->setFocus(); }
