#pragma once
// Picture labels that appear when the pointer rests on a control (the Polish
// captions that the interface fonts cannot show). A window arms a label when
// the pointer moves over its control; the delay's end places the armed label
// by the window's own rule and shows it; hiding puts every label away. Which
// control arms which label, and when, stays with each window.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <map>

class PictureBox;
class Timer;

class HoverLabels : public QObject {
    Q_OBJECT
public:
    static constexpr int DelayMs = 700;

    explicit HoverLabels(QObject* owner, int delayMs = DelayMs);

    Timer* TimerLabel; // the delay before the armed label shows

    // The window-level state of the labels: the one armed last, and where the
    // pointer was inside its control then (twips).
    std::int16_t HoverLabelIndex = 0;
    std::int16_t HoverX = 0, HoverY = 0;

    void add(int index, PictureBox* label);
    // A label whose picture is drawn when it first shows: most runs never
    // show a window's labels, and drawing them made the window slow to open.
    void add(int index, PictureBox* label, std::function<QImage()> draw);
    PictureBox* label(int index) const; // null for an index without a label
    bool isShowing(int index) const;

    // Arms a label: remembers it and the pointer's place, and (re)starts the delay.
    void arm(int index, QPoint twipsInControl = {});
    // Hides every label; the delay stops too unless keepDelay.
    void hideAll(bool keepDelay = false);

    // Where the armed label goes when the delay ends: twips in its parent.
    // Without a rule it shows where it stands.
    std::function<QPoint(int index)> place;

private:
    void TimerLabel_Timer();
    std::map<int, PictureBox*> labels_;
    std::map<int, std::function<QImage()>> undrawn_;
};
