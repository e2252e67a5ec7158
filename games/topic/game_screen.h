#pragma once
// The frame the four topic games share: window, background panel, command
// buttons, the opening sequence (players, then topic, then the ready state),
// the word viewer, the voice recorder button, tooltips in the interface
// language, the Polish hover labels and the return to the menu. Each game is
// a subclass that adds its board and rules through the hooks below; the rest
// differs only by the game's layout table.
#include "games/game_frame.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>

class PictureBox;
class QLabel;
class QPushButton;
class Timer;
class VoiceRecorder;

// What differs between the four windows' frames (twips).
struct GameLayout {
    int game;                 // CurrentGame: 1 Fastfinger, 2 Matchmaker, 3 Three in a Row, 4 Guess what!
    const char* windowName;   // "Snap", "Memory", "Connections", "Guessing"
    const char* caption;
    std::uint32_t colour;     // &H00BBGGRR&
    int backgroundHeight;
    const char* openingTimerName;
    int openingMs;
    int backToMenuMs;
    bool needsKeys;           // Fastfinger: players need keys too
    // Command1 .. Command9 (index 0 is Command1), in the ready state / viewer.
    std::array<QRect, 9> buttons;
    QRect stopPlaying;        // where Stop stands while a game is played
    QRect stopInViewer;       // where Stop stands while the viewer is open
    const char* againName;    // "Command11", or "Command10" on Connections
    QRect again;
    const char* frameName;    // viewer picture frame
    QPoint frame;
    const char* wordBoxName;  // viewer word label
    QPoint wordBox;
    bool viewerTriesBmp;      // Three in a Row: the ".bmp" picture first
    QPoint recorder;          // RecorderButton
};

class GameScreen : public GameFrame {
    Q_OBJECT
public:
    static constexpr int FrameWidth = 3780, FrameHeight = 2730;

    explicit GameScreen(const GameLayout& layout, QWidget* parent = nullptr);

    const GameLayout& layout() const { return layout_; }

    // Start, Stop, Options, Notes and Menu are the frame's.
    QPushButton* Command3; // "Change Players"
    QPushButton* Command4; // "Change Words"
    QPushButton* Command6; // "See the Words"
    QPushButton* Command9; // "Next" / "Finish"
    QPushButton* Again;    // Command11, or Command10 on Connections
    QPushButton* RecorderButton;
    PictureBox* ViewerFrame;   // the word viewer's picture frame
    PictureBox* ViewerPicture; // auto-sizing picture inside it
    QLabel* ViewerWord;        // the word label
    std::array<PictureBox*, 4> PolishLabel{}; // [1] "Zmień graczy", [3] "Następny"

    Timer* TimerStartup;
    Timer* TimerLabel;     // the Polish labels' delay
    Timer* Timer3;         // back to the menu

    // Window-level state.
    std::int16_t ViewerIndex = -1;

    // Ready state (Stop), the focus on Start: also run when the viewer passes
    // its last word and when a game ends.
    void runStop();
    // The viewer's font size in points for a word as shown.
    static double viewerFontPoints(const QString& word, bool capitals);

protected:
    // The game's hooks.
    virtual void startGame() {}
    virtual void clearBoard() {}
    virtual void stopGameTimers() {}
    virtual void setBoardVisible(bool) {}
    // Per-game steps after the frame's dialogs.
    virtual void afterChangePlayers() {}
    virtual void afterChangeWords() {}
    // The game's own tooltips for the interface language (1 to 4), after the frame's.
    virtual void applyBoardLanguage(int) {}
    // An in-play button of the game (Fastfinger's Pause): like Start and Stop,
    // the pointer moving over it hides the Polish labels.
    void addPlayButton(QWidget* button);
    // Word k's picture for a board square of `size` twips: the first of the
    // picture files with these endings that loads ("a.jpg", then ".jpg"),
    // else the word itself in black on white, so that the board stays
    // playable and nothing stale shows instead.
    QImage boardPicture(int k, QSize size, const QStringList& endings) const;

    void applyGameLanguage(int language) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpeningTimer_Timer();
    void TimerStartup_Timer();
    void Timer3_Timer();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command9_Click();
    void Again_Click();
    void RecorderButton_Click();

    void showReadyButtons(bool show);
    void showNextWord();
    void setNextTooltip();
    // The viewer shows the last word: its "Next" reads "Finish".
    bool viewerOnLastWord() const;
    void armPolishLabel(int index, QPoint at);
    QPoint polishLabelPlace(int index) const;
    void placeRecorder(QWidget* recorder);
    VoiceRecorder& recorderWindow();
    void recorderClosed(); // by the user: the button comes back in the game on screen
    void recorderAvailabilityChanged(bool available);
    bool topicLoaded() const;
    // Asks for players; false when the set-up was cancelled while incomplete
    // (the back-to-menu timer has been started).
    bool askForPlayers(bool opening);

    GameLayout layout_;
    QList<QWidget*> playButtons_;
    bool recorderOffered_ = false; // the words are shown: the recorder button is offered
};

// The four topic-game windows' layout tables.
extern const GameLayout SnapLayout;
extern const GameLayout MemoryLayout;
extern const GameLayout ConnectionsLayout;
extern const GameLayout GuessingLayout;
