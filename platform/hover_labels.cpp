/*
 * Shows one hover picture after a delay. arm records the label's index and the pointer's place,
 * then starts the timer; on its tick the label is drawn if still undrawn, placed, raised and
 * shown. hideAll hides every label. Adding an index again replaces its label.
 */
#include "platform/hover_labels.h"

#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/twips.h"

HoverLabels::HoverLabels(QObject* owner, int delayMs) : QObject(owner)
{
    TimerLabel = new Timer(this, delayMs);
    TimerLabel->setObjectName(QStringLiteral("TimerLabel"));
    connect(TimerLabel, &Timer::tick, this, &HoverLabels::TimerLabel_Timer);
}

void HoverLabels::add(int index, PictureBox* label) { labels_[index] = label; }

void HoverLabels::add(int index, PictureBox* label, std::function<QImage()> draw)
{
    labels_[index] = label;
    undrawn_[index] = std::move(draw);
}

PictureBox* HoverLabels::label(int index) const
{
    const auto it = labels_.find(index);
    return it == labels_.end() ? nullptr : it->second;
}

bool HoverLabels::isShowing(int index) const
{
    const PictureBox* l = label(index);
    return l && l->isVisible();
}

void HoverLabels::arm(int index, QPoint twipsInControl)
{
    HoverLabelIndex = std::int16_t(index);
    HoverX = std::int16_t(twipsInControl.x());
    HoverY = std::int16_t(twipsInControl.y());
    TimerLabel->start();
}

void HoverLabels::hideAll(bool keepDelay)
{
    // With keepDelay an armed timer keeps running, so the label still appears once the delay ends.
    if (!keepDelay)
        TimerLabel->stop();
    for (const auto& [index, label] : labels_)
        if (label)
            label->hide();
}

void HoverLabels::TimerLabel_Timer()
{
    TimerLabel->stop();
    // Only the last armed index shows; an index with no label, or a null one, ends here.
    PictureBox* l = label(HoverLabelIndex);
    if (!l)
        return;
    // The drawing function runs once, on the first showing, and is then dropped; later showings
    // keep its picture.
    if (const auto it = undrawn_.find(HoverLabelIndex); it != undrawn_.end()) {
        l->setPicture(it->second());
        undrawn_.erase(it);
    }
    // Without place, the label keeps the position it already has.
    if (place) {
        const QPoint at = place(HoverLabelIndex);
        tw::move(l, at.x(), at.y());
    }
    l->raise();
    l->show();
}
