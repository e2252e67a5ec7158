#pragma once
// The player set-up: one player against the computer or two players, a name
// for each and, in Fastfinger, a key for each. Shown modally by the topic
// games; stores what is confirmed in the shared state and, when cancelled
// while incomplete, sends the game back to the menu. An on-screen keyboard
// lets names be entered with the mouse.
#include <QWidget>
#include <array>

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
    // On-screen keys by the character code they type; 0 Enter, 1 caret left,
    // 2 caret right, 3 delete. Unused codes are null.
    std::array<QPushButton*, 123> Letter{};
    std::array<PictureBox*, 2> PolishLabel; // 0 keyboard hidden, 1 shown
    Timer* Timer2;     // opening, started by whoever shows the window
    Timer* TimerLabel; // shows a Polish hover label

    // Window-level state.
    int ActiveBox = -1;
    QString FirstName, SecondName;
    int FirstKey = 0, SecondKey = 0;
    int KeyboardLabelIndex = 0;
    int HoverX = 0, HoverY = 0; // twips inside the Keyboard button

    // Client height in twips.
    int windowHeight() const { return height_; }

    // The window's tooltips for an interface language (1 English ... 4 Polish).
    void applyLanguageTable(int language);

    // The on-screen keys, in the order they are shown and hidden.
    static const std::array<int, 33>& keyCodes();

signals:
    // OK was pressed and the players stored (Fastfinger refreshes its labels).
    void playersConfirmed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer2_Timer();
    void TimerLabel_Timer();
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
    void showKeys(bool on);
    void setKeyboardTooltip(bool shown);
    void hidePolishLabels();
    void armPolishLabel(QPoint pixelsInButton);

    int height_ = FirstHeight;
};
