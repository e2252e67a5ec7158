#pragma once
// Jigsaw: ten puzzles, each a picture of a word under twelve green pieces,
// two of them open; every wrong answer opens one more. The window is the
// single-player frame; it renders its model (jigsaw::Game) and feeds it
// keys, clicks and timer ticks. Every change to the answer field, whatever
// its route, goes through the model's answer field, so the answer always
// has the word's length and fixed characters.
#include "games/single/jigsaw_rules.h"
#include "games/single/single_screen.h"

#include <QClipboard>
#include <QLineEdit>
#include <array>

class OnScreenKeyboard;
class PictureBox;
class QLabel;
class QMenu;

// The answer field `TextBox`: shows the model's answer and cursor, and hands
// the model every edit: keys, the context menu's cut, paste and delete, the
// X11 middle-button paste, text dropped on it, input-method text, and typing
// over a selection. A refused edit beeps; the field's own editing never acts
// (so its undo has nothing to undo), and a change made to it behind the
// model's back is put right at once.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    AnswerBox(QWidget* parent, jigsaw::Game& game);

    // The model's answer and cursor, now.
    void showField();
    // The largest size of its font, up to the layout's, at which the answer
    // fits the field whole.
    void fitFont();
    // The context menu: Cut, Copy, Paste, Delete, Select All, each routed
    // through the model. The caller owns it.
    QMenu* createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void act(jigsaw::Edit edit);
    // Text in place of the selection, or at the cursor.
    void putText(const QString& text);
    void paste(QClipboard::Mode mode);
    void cutSelection(bool toClipboard);
    void syncCursor();

    jigsaw::Game& game_;
    bool showing_ = false; // the field is being set from the model
};

class Jigsaw : public SingleScreen {
    Q_OBJECT
public:
    explicit Jigsaw(QWidget* parent = nullptr);

    ::PictureBox* Picture1;                                 // the topic banner
    QLabel* Label3;                                         // "Topic: " and the topic's name
    ::PictureBox* PictureBox;                               // the puzzle: the word's picture
    std::array<QLabel*, jigsaw::PieceCount> Cover{};        // green pieces over the picture
    std::array<QLabel*, jigsaw::PieceCount> Piece{};        // their outlines, up once uncovered
    QLabel* JigsawOutline;                                  // `Jigsaw`: every cut, at the end of a puzzle
    ::PictureBox* Picture2;                                 // the white sheet that slides away
    AnswerBox* TextBox;                                     // the answer
    ::PictureBox* Picture3;                                 // holds the on-screen keyboard
    OnScreenKeyboard* Keyboard;                             // Letter(65)..Letter(90)
    QLabel* Label1;                                         // "Score:"
    QLabel* MyScore;

    Timer* TimerShowPicture; // the sheet slides down, every 20 ms
    Timer* Timer2;           // one more piece, 800 ms after a wrong answer
    Timer* TimerEndGame;     // the result box, 1200 ms after the end of a puzzle

    const jigsaw::Game& game() const { return game_; }

    // An on-screen letter key clicked.
    void Letter_Click(int code);

protected:
    void startGame() override;
    void stopGameTimers() override;
    void resetBoard() override;
    bool previewKey(const QKeyEvent& key) override;
    void afterOptions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TimerShowPicture_Timer();
    void Timer2_Timer();
    void TimerEndGame_Timer();

    void newPuzzle();
    void submitAnswer();
    void endPuzzle();
    void showPieces();
    void setLetterCaptions();
    void showBanner(const QString& text);

    jigsaw::Game game_{shared()};
    bool redirecting_ = false; // a key on its way to the answer from elsewhere
};

extern const SingleLayout JigsawLayout;
