#pragma once
// The topic chooser: a modal window listing the 78 built-in topics and
// "Other" (an own word file) on a five-column grid. Choosing loads the topic
// at once and hides the window; "Cancel" hides it and tells the caller so.
// Callers start Timer1 and show it through the ModalHost.
#include <QWidget>
#include <array>
#include <cstdint>

class PictureBox;
class QLabel;
class QPushButton;
class Timer;

class GetWords : public QWidget {
    Q_OBJECT
public:
    // Layout, in twips.
    static constexpr int Width = 10200, Height = 6675;
    static constexpr int Entries = 79; // 78 topics and "Other"

    explicit GetWords(QWidget* parent = nullptr);

    std::array<QLabel*, Entries> FileTitle;
    std::array<PictureBox*, Entries> Picture1;    // invisible focus holders, one per entry
    std::array<PictureBox*, Entries> PolishLabel; // null where a topic has no picture label
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Cancel"
    Timer* Timer1;         // the opening step, once per showing
    Timer* TimerLabel;     // delay of the Polish picture labels

    std::int16_t SelectedIndex = -1;
    std::int16_t HoverLabelIndex = 0;
    std::int16_t HoverX = 0, HoverY = 0; // twips inside the entry

    // Where entry i stands on screen (row 0..15, column 0..4).
    static int rowOf(int index);
    static int columnOf(int index);
    // The arrow keys' walk over the index grid (entry i in column i div 16,
    // row i mod 16); -1 when the key does nothing.
    static int arrowTarget(int key, int selected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void Timer1_Timer();
    void TimerLabel_Timer();
    void Command2_Click();
    void select(int index);
    void choose(int index);
    void moveSelection(int key);
    void hover(int index, QPoint pixelPos);
    void hideLabels();
    int entryOf(QObject* o) const;
    int holderOf(QObject* o) const;
};
