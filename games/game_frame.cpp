#include "games/game_frame.h"

#include "core/shared.h"
#include "core/ui/windows.h"
#include "menus/help.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/hover_labels.h"
#include "platform/timer.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
constexpr int LanguageMs = 20;
}

class GameFrame::KeyPreview : public QObject {
public:
    explicit KeyPreview(GameFrame* frame) : QObject(frame), frame_(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->window() != frame_ || !frame_->isVisible() || !frame_->isEnabled())
            return false;
        return frame_->previewKey(*static_cast<QKeyEvent*>(event));
    }

private:
    GameFrame* frame_;
};

GameFrame::GameFrame(const Look& look, QWidget* parent) : MainWindow(look, parent)
{
    qApp->installEventFilter(new KeyPreview(this));
    LanguageTimer = new Timer(this, LanguageMs);
    LanguageTimer->setObjectName(QStringLiteral("LanguageTimer"));
    connect(LanguageTimer, &Timer::tick, this, &GameFrame::LanguageTimer_Timer);
    Hover = new HoverLabels(this);
}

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
    applyGameLanguage(language);
}

void GameFrame::hidePolishLabels() { Hover->hideAll(); }

void GameFrame::returnToMenu()
{
    hidePolishLabels();
    Windows::get<Menu>().returnFrom(this);
}

void GameFrame::showResult(ResultBox& box, QPoint at, ResultBox::Place place)
{
    box.showOver(this, Background, at, place);
}

void GameFrame::openOptions()
{
    hidePolishLabels();
    Options::open();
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
