#pragma once
// Controls the layouts are built from, beyond what Qt offers as it is.
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

// A borderless picture box: a back colour with a picture drawn unscaled from
// its top-left corner (as much as fits).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QColor& back = Qt::white);
    void setPicture(const QImage& image);
    // Loads a picture file; false (and no picture) when it cannot be read.
    bool loadPicture(const QString& path);
    const QImage& picture() const { return picture_; }
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QImage picture_;
    QColor back_;
};

// A command button that shows its back colour with a raised edge (sunk while
// pressed), its caption or picture centred, and a dotted focus mark. Painted
// by hand: style sheets cost start-up time on every window.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent, const QColor& back);
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }

protected:
    void paintEvent(QPaintEvent*) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent*) override;

private:
    QColor back_;
};

// A name (or any text from a user) shortened with an ellipsis, whole glyphs
// only, so that it takes at most widthPx in the font: the text around it stays
// readable and on its box. Labels that show such text use Qt::PlainText.
QString elidedName(const QString& name, const QFont& font, int widthPx);

// A command button in the interface font on its back colour.
QPushButton* makeButton(QWidget* parent, const QString& caption, std::uint32_t backBgr, double points,
                        bool bold = false);
// Sets the back colour of a button made above.
void setButtonColour(QPushButton* button, std::uint32_t backBgr);
// A button that shows a picture (flags and the like) centred on its face.
QPushButton* makePictureButton(QWidget* parent, const QImage& picture);
