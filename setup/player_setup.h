#pragma once
// The player set-up: one player against the computer or two players, a name
// for each and, in Fastfinger, a key for each. The topic games ask for it
// through ask(), which shows it modally; it stores what is confirmed in the
// shared state and tells the caller whether the game can go on. An on-screen
// keyboard lets names be entered with the mouse.
#include <QWidget>
#include <array>

class OnScreenKeyboard;
class HoverLabels;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Timer;

class GetNames : public QWidget {
    Q_OBJECT
public:
    // Layout, in twips (client area).
    static constexpr int Width = 10305;
    static constexpr int FirstHeight = 2595;     // when first shown
    static constexpr int KeyboardHeight = 3885;  // while the keyboard is shown
    static constexpr int HiddenKeysHeight = 2700; // after the keyboard was hidden again

    explicit GetNames(QWidget* parent = nullptr);

    // How a showing ended.
    enum class Outcome {
        Confirmed,           // OK: the players are stored
        Cancelled,           // Cancel, and the players the game needs are still there
        CancelledIncomplete, // Cancel without them: SetupCancelled is set, and
                             // the caller takes its game back to the menu
    };
    Q_ENUM(Outcome)
    // Asks for the players: prepares the one set-up window, shows it modally
    // and returns once it is hidden. withKeys shows the two key captions and
    // key boxes (Fastfinger). opening: a game's opening asks because players
    // are missing, so OK starts disabled and, while no first player is
    // stored, the first name box starts empty; otherwise it is Change Players.
    // Touches no other window.
    static Outcome ask(bool withKeys, bool opening);

    QGroupBox* Frame1;
    QRadioButton* Option1; // " 1 player"
    QRadioButton* Option2; // " 2 players"
    QLabel* Label1;        // "Name of first player?"
    QLabel* Label2;        // "Name of second player?"
    QLabel* Label3;        // "Key?" (first player, Fastfinger only)
    QLabel* Label4;        // "Key?" (second player, Fastfinger only)
    // 0 first name, 1 second name, 2 first key, 3 second key.
    std::array<QLineEdit*, 4> TextBox;
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Cancel"
    QPushButton* Command3; // "Keyboard"
    PictureBox* Picture2;  // holds the on-screen keyboard
    OnScreenKeyboard* Keyboard;
    // On-screen key by the character code it types; 0 Enter, 1 caret left,
    // 2 caret right, 3 delete. Null for a code with no key.
    QPushButton* Letter(int code) const;
    std::array<PictureBox*, 2> PolishLabel; // 0 keyboard hidden, 1 shown
    Timer* Timer2;     // opening, started by ask() as it shows the window
    HoverLabels* Hover; // the Polish labels' delay (TimerLabel), HoverX and HoverY (twips inside Keyboard)
    Timer* TimerLabel;

    // Window-level state.
    int ActiveBox = -1;
    QString FirstName, SecondName;
    int FirstKey = 0, SecondKey = 0;
    int KeyboardLabelIndex = 0;

    // Client height in twips.
    int windowHeight() const { return height_; }

    // The window's tooltips for an interface language (1 English ... 4 Polish).
    void applyLanguageTable(int language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer2_Timer();
    QPoint labelPlace() const;
    void Option1_Click();
    void Option2_Click();
    void TextBox_Change(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Letter_Click(int code);

    bool fastfinger() const;
    void updateOk();
    void moveOn(int move);
    bool typedIntoBox(int index, QKeyEvent* key);
    void setWindowHeight(int twips);
    void setKeyboardTooltip(bool shown);
    void hidePolishLabels();
    void armPolishLabel(QPoint pixelsInButton);

    int height_ = FirstHeight;
    Outcome outcome_ = Outcome::Cancelled; // of the present showing
};
