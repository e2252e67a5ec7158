#pragma once
// Millionaire: fifteen four-choice picture questions on a money ladder, each
// from a topic drawn at random. The window is the single-player frame; it
// renders its model (millionaire::Game) and feeds it clicks, keys and timer
// ticks.
#include "games/single/millionaire_rules.h"
#include "games/single/single_screen.h"

#include <QString>
#include <array>

class PictureBox;
class QLabel;

class Millionaire : public SingleScreen {
    Q_OBJECT
public:
    explicit Millionaire(QWidget* parent = nullptr);

    ::PictureBox* PictureBox;                              // the question picture
    std::array<QLabel*, millionaire::BoxCount> AnswerBox{}; // top left, top right, bottom left, bottom right
    ::PictureBox* Picture1;                                // the ladder panel
    std::array<QLabel*, millionaire::QuestionCount> Money{}; // rung k is Money(k - 1)
    QPushButton* Command9;                                 // "Next"
    std::array< ::PictureBox*, 4> PolishLabel{};           // [3] "Następny" over "Next"

    Timer* TimerDisplay; // the next answer, every 1300 ms until the fourth
    Timer* TimerCheck;   // the right answer revealed, 1500 ms after the choice
    Timer* TimerCheck2;  // the answer scored, 2500 ms after the reveal
    Timer* TimerEnd;     // the result box, 2000 ms after the end of the game
    Timer* TimerLabel;   // the Polish label's delay

    QString WinningsText; // FindWinnings

    const millionaire::Game& game() const { return game_; }

    // A box clicked (or chosen with keys 1 to 4): ignored unless answers are
    // accepted now.
    void AnswerBox_Click(int box);

protected:
    void startGame() override;
    void stopGameTimers() override;
    void resetBoard() override;
    void clearForLeaving() override;
    bool previewKey(const QKeyEvent& key) override;
    void applyGameLanguage(int language) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TimerDisplay_Timer();
    void TimerCheck_Timer();
    void TimerCheck2_Timer();
    void TimerEnd_Timer();
    void Command9_Click();

    void askQuestion();
    void clearQuestion();
    void showBoxColours();
    void showLadder();
    QString shownWord(int word) const;
    QPoint polishLabelPlace() const;

    millionaire::Game game_{shared()};
};

extern const SingleLayout MillionaireLayout;
