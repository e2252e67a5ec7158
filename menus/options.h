#pragma once
// The options dialog: the computer's level, Fastfinger's speed, whether used
// words leave the word list, capitals or small letters, and the on-screen
// keyboard. Every game window opens it with its "Options" button; what is
// shown depends on the game on screen and the number of players. OK stores
// the choices in the shared state, Cancel stores nothing.
//
// Created once and afterwards only shown and hidden, so its controls keep
// their state between openings; each opening prepares them again from the
// stored settings (Timer1).
#include <QWidget>
#include <array>
#include <cstdint>

class HoverLabels;
class PictureBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Timer;

class Options : public QWidget {
    Q_OBJECT
public:
    // Client size, in twips.
    static constexpr int Width = 6840, Height = 3315;
    static constexpr int Labels = 12; // PolishLabel(0) .. PolishLabel(11)

    explicit Options(QWidget* parent = nullptr);

    // What every game window's "Options" button does: starts the preparation
    // and shows the dialog modally; returns once OK or Cancel has hidden it.
    // The caller then does its own step: Fastfinger takes the new pace (its
    // afterOptions), and the typing games (Guess what!, Hangman, Jigsaw)
    // relabel their letter keys for CapitalLetters.
    static void open();

signals:
    // OK has stored the settings (Fastfinger connects to this when it exists).
    void settingsStored();

public:
    QGroupBox* Frame1;     // "Level of difficulty"
    QRadioButton* Option1; // " Beginner"
    QRadioButton* Option2; // " Intermediate"
    QRadioButton* Option3; // " Expert"
    QGroupBox* Frame2;     // "Speed"
    QLabel* Label1;        // "Slow"
    QLabel* Label2;        // "Fast"
    QScrollBar* HScroll1;
    QCheckBox* Check3;     // " Show keyboard"
    PictureBox* Picture2;  // the hide/keep panel
    QRadioButton* Option4; // " Hide used words" / " Show words"
    QRadioButton* Option5; // " Keep used words" / " Hide words"
    QGroupBox* Frame3;     // the letter buttons
    QRadioButton* Option6; // " Capital letters"
    QRadioButton* Option7; // " Small letters"
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Cancel"
    Timer* Timer1;         // prepares the dialog once per opening
    // Null where an index has no label (6, 7, 11).
    std::array<PictureBox*, Labels> PolishLabel{};
    // The labels' delay (TimerLabel) and window-level state (HoverLabelIndex,
    // and HoverY: twips inside the level frame).
    HoverLabels* Hover;
    Timer* TimerLabel;

    // The window's tooltips for an interface language (1 English ... 4 Polish).
    void applyLanguageTable(int language);

    // Hides every Polish label and stops their timer.
    void hidePolishLabels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();

    void pointerOver(QObject* control, QPoint pixelPos);
    void armLabel(int index);
    QObject* bareTarget(QObject* watched, QPoint pixelPos) const;
    bool isPolishLabel(const QWidget* w) const;
};
