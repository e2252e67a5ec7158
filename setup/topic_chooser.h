#pragma once
// The topic chooser: a modal window listing the 78 built-in topics and
// "Other" (an own word file) on a five-column grid. Choosing loads the topic
// at once and hides the window; "Cancel" hides it and tells the caller so.
// Callers use ask(), which prepares and shows it and returns once it is hidden.
#include <QWidget>
#include <array>
#include <cstdint>

class HoverLabels;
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

    // Asks for a topic: the chooser is prepared on its opening timer, shown
    // modally, and this returns once it is hidden. A choice has loaded the
    // topic; TopicChoiceCancelled tells a cancel.
    static void ask();

    std::array<QLabel*, Entries> FileTitle;
    std::array<PictureBox*, Entries> Picture1;    // invisible focus holders, one per entry
    std::array<PictureBox*, Entries> PolishLabel; // null where a topic has no picture label
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Cancel"
    QPushButton* Command3; // "Make a list": the word-list maker, whose saved list is then played
    Timer* Timer1;         // the opening step, once per showing
    // The Polish labels' delay (TimerLabel) and window-level state
    // (HoverLabelIndex, HoverX and HoverY: twips inside the entry).
    HoverLabels* Hover;
    Timer* TimerLabel;

    std::int16_t SelectedIndex = -1;
    // The own word file chosen last in this run: the file dialog opens in
    // its folder (else in the user's documents).
    QString LastOwnFile;

    // The entries' and Cancel's tooltips for an interface language (1
    // English ... 4 Polish); Polish shows some names as picture labels instead.
    void applyLanguageTable(int language);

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
    QPoint labelPlace(int index) const;
    void Command2_Click();
    void Command3_Click();
    void loadOwnFileAt(const QString& path);
    void select(int index);
    void choose(int index);
    void moveSelection(int key);
    void hover(int index, QPoint pixelPos);
    void hideLabels();
    QString ownFileFolder() const;
    int entryOf(QObject* o) const;
    int holderOf(QObject* o) const;
};
