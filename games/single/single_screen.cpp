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
constexpr int OpeningMs = 20;

// The buttons that stand alike in all three windows.
constexpr QRect StopButton = {6150, 8040, 1515, 615};
constexpr QRect NotesButton = {2520, 8040, 2415, 615};
constexpr QRect OptionsButton = {5700, 8040, 2415, 615};
constexpr QRect MenuButton = {8880, 8040, 2415, 615};
constexpr int StartWidth = 1515, StartHeight = 615;
} // namespace


SingleScreen::SingleScreen(const SingleLayout& layout, QWidget* parent)
    : GameFrame({layout.windowName, layout.caption, bgr(layout.colour), PanelWidth, layout.backgroundHeight},
                {QRect(layout.start.x(), layout.start.y(), StartWidth, StartHeight), StopButton, OptionsButton,
                 NotesButton, MenuButton, "Timer1", OpeningMs},
                parent),
      layout_(layout)
{
    Command2->hide(); // the opening tick brings the ready state
    connect(OpeningTimer, &Timer::tick, this, &SingleScreen::OpeningTimer_Timer);
    connect(Command1, &QPushButton::clicked, this, &SingleScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SingleScreen::Command2_Click);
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

QString SingleScreen::topicDisplayName()
{
    const Shared& s = shared();
    return single::topicName(s.CurrentTopic, s.UsEnglish);
}


void SingleScreen::afterNotes() { Command1->setFocus(); }
