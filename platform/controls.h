#pragma once
// Controls the layouts are built from, beyond what Qt offers as it is.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

class QKeyEvent;
class QPainter;

// A picture box: a back colour and a picture, fitted one of three ways.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        AsIs,      // unscaled from the top-left corner, as much as fits
        Centred,   // the box takes the picture's size and is centred in its
                   // parent where it is smaller than that (an auto-sizing
                   // picture in a frame); at the parent's edge where larger
        Stretched, // scaled to the box
    };
    explicit PictureBox(QWidget* parent = nullptr, const QColor& back = Qt::white);
    void setFit(Fit fit) { fit_ = fit; }
    // A single black border line round the box.
    void setBorder(bool on);
    // A picture with a device pixel ratio (art.h) shows at its logical size.
    void setPicture(const QImage& image);
    // Loads a picture file; false (and no picture) when it cannot be read.
    bool loadPicture(const QString& path);
    const QImage& picture() const { return picture_; }
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    // A box of a board: Tab and the arrows reach it, Enter and Space press it
    // (keyClicked), and it shows the focus frame while it has the focus.
    void setTakesKeys(bool on);
    bool takesKeys() const { return takesKeys_; }

signals:
    // A left press; a double click is one click, so its second press is not.
    void clicked();
    // Enter or Space on a box that takes keys. Apart from clicked(): a click
    // a game refuses may pass in silence, a key it refuses is answered.
    void keyClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QImage keptPart(const QImage& image) const;

    QImage picture_;
    QColor back_;
    Fit fit_ = Fit::AsIs;
    bool border_ = false;
    bool takesKeys_ = false;
};

// An outline drawn over other controls (a frame flashing round a picture, a
// hanged man's head), or a band filled with a colour (behind a word). It
// takes no clicks: they reach whatever lies beneath it.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Rectangle, // the box itself
        Circle,    // the largest circle centred in the box
    };
    explicit Shape(QWidget* parent = nullptr, Kind kind = Kind::Rectangle);
    // The outline's width in pixels (0: none), drawn inside the shape's edge.
    void setBorderWidth(int px);
    void setBorderColor(const QColor& c);
    QColor borderColor() const { return border_; }
    // The colour inside the outline; an invalid colour leaves it hollow.
    void setFillColor(const QColor& c);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    QColor border_ = Qt::black;
    QColor fill_;
    int borderWidth_ = 1;
};

// A white box with a single border and its text centred: a word, a number.
// The text is always plain, never markup: it comes from users' word files
// and names. A left click inside it emits clicked(); a double click is one
// click.
class WordLabel : public QLabel {
    Q_OBJECT
public:
    WordLabel(QWidget* parent, const QFont& font);
    // A word to choose on a board: as PictureBox::setTakesKeys.
    void setTakesKeys(bool on);
    bool takesKeys() const { return takesKeys_; }

signals:
    void clicked();
    void keyClicked(); // as PictureBox::keyClicked

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    bool secondPress_ = false; // the press of a double click: its release is no click
    bool takesKeys_ = false;
};

// A command button that shows its back colour with a raised edge (sunk while
// pressed), its caption or picture centred, and the focus frame. Painted
// by hand: style sheets cost start-up time on every window.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent, const QColor& back);
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    // The caption's colour while the button is enabled (black unless set).
    void setForeColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    // The caption's colour as it is drawn now: the fore colour, or while
    // disabled a grey that stays readable on the back colour.
    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent*) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent*) override;

private:
    QColor back_;
    QColor fore_ = Qt::black;
};

// A frame one logical pixel wide on the outermost pixels of `r`: the top and
// left edges in `topLeft`, the bottom and right edges (corners included) in
// `bottomRight`; an invalid colour leaves those edges out. Filled, not
// stroked: a one-pixel pen line falls half outside its pixels on a screen of
// twice the density, and the edge would show the colour beyond it.
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

// The frame round the control that has the keyboard's focus, inside `r`: a
// black band with a white line on either side, so that it shows on every
// back colour and picture of the games.
void drawFocusFrame(QPainter& p, const QRect& r);
// True for Enter and Space, pressed once (not held): the keys that click.
bool isPressKey(const QKeyEvent& e);

// A name (or any text from a user) shortened with an ellipsis, whole glyphs
// only, so that it takes at most widthPx in the font: the text around it stays
// readable and on its box. Labels that show such text use Qt::PlainText.
QString elidedName(const QString& name, const QFont& font, int widthPx);

// A command button in the interface font on its back colour.
QPushButton* makeButton(QWidget* parent, const QString& caption, std::uint32_t backBgr, double points,
                        bool bold = false);
// Sets the back colour of a button made above.
void setButtonColour(QPushButton* button, std::uint32_t backBgr);
// A button that shows a picture (flags and the like) centred on its face, at
// the picture's logical size (drawn for the screen's pixel ratio, it stays sharp).
// Having no caption, it is named for a screen reader by what it shows.
QPushButton* makePictureButton(QWidget* parent, const QImage& picture, const QString& accessibleName);

// A straight line between two points of its parent (twips), as the gallows
// and the hanged man are drawn: `widthPx` pixels wide with round ends, in one
// colour. It takes no clicks: they reach whatever lies beneath it.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, QPoint from, QPoint to, int widthPx = 1, const QColor& colour = Qt::black);
    QPoint from() const { return from_; } // twips
    QPoint to() const { return to_; }
    int lineWidth() const { return width_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    int width_;
    QColor colour_;
};
