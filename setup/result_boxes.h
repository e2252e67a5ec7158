#pragma once
// The three small modal boxes that announce results: WinPoints after each
// point in Fastfinger, WinGame at the end of any game, MemMatch after each
// turn in Matchmaker. A game's rules decide what a box says (a Verdict: two
// lines, their colours, the effect); the game's frame hands it to the box and
// shows the box modally over its own window. The box keeps colour and place
// for the next caller that sets neither.
//
// Placing: the box's left and top are the screen position of its client
// area in twips, set with tw::setLeft / tw::setTop / tw::move.
#include "core/verdict.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

class ResultBox : public QWidget {
    Q_OBJECT
public:
    QLabel* Label1;        // first line
    QLabel* Label2;        // second line
    QPushButton* Command1; // "Continue" or "OK"

    // Both lines as the verdict says, each in its colour when it names one
    // (the effect is the frame's to play).
    void setVerdict(const Verdict& verdict);

    // A line that carries a name, with text before and after it ("Well
    // Done, Ann!"): a long name is shortened, whole glyphs only, so that the
    // line stays on one line inside the box and the text around the name
    // stays whole.
    void setNameLine(QLabel* line, const QString& before, const QString& name, const QString& after);
    // The second line as a name and what follows it ("Ann wins!").
    void setWinner(const QString& name, const QString& rest) { setNameLine(Label2, QString(), name, rest); }

    // Where a box goes over the window that shows it.
    enum class Place {
        LeftAndTop, // at the offset, from the window's position plus its panel's
        TopOnly,    // the offset's top only; the box keeps its left
        Keep,       // where it stood last
    };
    // Shows the box modally over a window whose controls lie on `panel`, at
    // `offset` (twips), and returns once it is hidden. The lines are set
    // first.
    void showOver(const QWidget* window, const QWidget* panel, QPoint offset, Place place = Place::LeftAndTop);

    int boxWidth() const { return width_; }
    int boxHeight() const { return height_; }

    // Geometry of one box, in twips.
    struct Layout {
        const char* name;
        int width, height;
        int label1[4]; // left, top, width, height
        int label2[4];
        const char* caption;
        int button[4];
    };

protected:
    ResultBox(const Layout& layout, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;

private:
    int width_, height_;
};

// Fore colour of a line: what callers set and what stays for the next one.
void setForeColour(QLabel* line, const QColor& colour);
QColor foreColour(const QLabel* line);
// The system window-text colour (the lines' colour before any caller set one).
QColor windowTextColour();

class WinPoints : public ResultBox {
    Q_OBJECT
public:
    static constexpr int Width = 3615, Height = 2085;
    static constexpr int Label2Left = 1365, Label2Top = 600;

    explicit WinPoints(QWidget* parent = nullptr);
    // Tooltip of "Continue" for an interface language (1 English ... 4 Polish).
    void applyLanguageTable(int language);
    // The second line's width and height for its text (it grows to the right
    // from its left edge rather than re-centring).
    void fitLabel2();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();
};

class WinGame : public ResultBox {
    Q_OBJECT
public:
    static constexpr int Width = 3945, Height = 2340;
    explicit WinGame(QWidget* parent = nullptr);
};

class MemMatch : public ResultBox {
    Q_OBJECT
public:
    static constexpr int Width = 3555, Height = 1935;
    explicit MemMatch(QWidget* parent = nullptr);
    void applyLanguageTable(int language);
};
