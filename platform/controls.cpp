/*
 * Painted controls that draw their own backgrounds, edges and focus frames instead of using the
 * style. Pictures are trimmed on the way in to what the box can show, then drawn stretched or at
 * their own size, centred in the parent. Boxes and word labels with takesKeys set accept focus and
 * emit keyClicked() on Return, Enter or Space. Mouse presses emit clicked(). Every focus frame
 * comes from drawFocusFrame, which is built from drawEdge, the same one-pixel bevel used for the
 * buttons' raised and sunk edges.
 */
#include "platform/controls.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

PictureBox::PictureBox(QWidget* parent, const QColor& back) : QWidget(parent), back_(back)
{
    // paintEvent fills every exposed pixel with back_ first, so Qt need not clear the area
    // underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PictureBox::keptPart(const QImage& image) const
{
    // A photo from a camera is over 100 MB decoded, and a box holds its
    // picture for as long as the window lives. Only what the box can show is
    // kept: the visible corner of a picture shown at its own size, or twice
    // the box's pixels of a stretched one (sharp still on a screen of twice
    // the density). A picture up to twice that is kept as it is, untouched.
    const QWidget* within = fit_ == Fit::Centred ? parentWidget() : this;
    // Nothing is cut while the image is null or while the box (or the parent, when centred) has no
    // size yet.
    if (image.isNull() || !within || within->size().isEmpty())
        return image;
    const qreal ratio = fit_ == Fit::Stretched ? 2 * devicePixelRatioF() : image.devicePixelRatio();
    // Example: a stretched 300×200 box at ratio 1 gives a room of 600×400. An image up to 1200×800
    // is kept as it is; a 4000×3000 one is scaled to 600×400.
    const QSize room = (QSizeF(within->size()) * ratio).toSize();
    if (image.width() <= 2 * room.width() && image.height() <= 2 * room.height())
        return image;
    const QSize kept = image.size().boundedTo(room);
    if (fit_ == Fit::Stretched)
        return image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // For a centred picture, the top-left corner is cut, which matches drawing it at (0,0).
    return image.copy(QRect(QPoint(0, 0), kept));
}

void PictureBox::setPicture(const QImage& image)
{
    picture_ = keptPart(image);
    if (fit_ == Fit::Centred) {
        // The size it shows at: a picture drawn for a high-density screen
        // has more pixels than that.
        const QSize shown = picture_.deviceIndependentSize().toSize();
        const int w = tw::fromPx(shown.width()), h = tw::fromPx(shown.height());
        const int roomW = parentWidget() ? tw::width(parentWidget()) : w;
        const int roomH = parentWidget() ? tw::height(parentWidget()) : h;
        // The box is centred in the parent on each axis where the picture is smaller, and placed
        // at 0 where it is as large or larger.
        tw::place(this, w < roomW ? (roomW - w) / 2 : 0, h < roomH ? (roomH - h) / 2 : 0, w, h);
    }
    update();
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    update();
}

bool PictureBox::loadPicture(const QString& path)
{
    setPicture(picture::load(path));
    // False when the loaded picture is null; the box then shows only its background.
    return !picture_.isNull();
}

void PictureBox::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Only the exposed rectangle is filled, then the picture is drawn over it.
    p.fillRect(e->rect(), back_);
    if (!picture_.isNull()) {
        // Smooth wherever the picture is scaled: stretched, or a picture
        // file of ordinary density shown on a high-density screen.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (fit_ == Fit::Stretched) {
            p.drawImage(rect(), picture_);
        } else {
            p.drawImage(QPoint(0, 0), picture_);
        }
    }
    if (border_)
        drawEdge(p, rect(), Qt::black, Qt::black);
    // The focus frame is drawn one pixel inside the edge, so a border stays visible.
    if (takesKeys_ && hasFocus())
        drawFocusFrame(p, rect().adjusted(1, 1, -1, -1));
}

void PictureBox::setTakesKeys(bool on)
{
    takesKeys_ = on;
    // The focus policy follows takesKeys, so a box that does not take keys is skipped by Tab and
    // never shows the frame.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    // Any other key goes to QWidget's default handling, which passes it on to the parent.
    if (takesKeys_ && isPressKey(*e)) {
        e->accept();
        emit keyClicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureBox::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Repaints to show or clear the focus frame.
    if (takesKeys_)
        update();
}

void PictureBox::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    if (takesKeys_)
        update();
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    // clicked() fires on the press, not on the release.
    if (e->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(e);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt would pass it on as a second press; the first press has acted.
    if (e->button() == Qt::LeftButton)
        e->accept();
    else
        QWidget::mouseDoubleClickEvent(e);
}

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind)
{
    // Transparent to the mouse, so clicks reach the controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderWidth(int px)
{
    // Negative widths become 0, which draws no outline.
    borderWidth_ = std::max(0, px);
    update();
}

void Shape::setBorderColor(const QColor& c)
{
    border_ = c;
    update();
}

void Shape::setFillColor(const QColor& c)
{
    fill_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (kind_ == Kind::Circle) {
        // The outline inside the circle's edge, like the rectangle's.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
        p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
        const qreal diameter = std::min(width(), height());
        QRectF circle(0, 0, diameter, diameter);
        circle.moveCenter(QRectF(rect()).center());
        // A pen straddles its path, so the ellipse is shrunk by half the pen width. For example,
        // width 4 shrinks the circle by 2 px on each side.
        const qreal inset = borderWidth_ / 2.0;
        p.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
        return;
    }
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    // The outline as bands inside the edge, so a wide one stays within the shape.
    const int w = std::min(borderWidth_, std::min(width(), height()) / 2);
    if (w > 0) {
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), border_);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border_);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), border_);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), border_);
    }
}

WordLabel::WordLabel(QWidget* parent, const QFont& font) : QLabel(parent)
{
    // Plain text, so any markup in a word is shown as it is written.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setFont(font);
}

void WordLabel::setTakesKeys(bool on)
{
    takesKeys_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void WordLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (takesKeys_ && hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, rect().adjusted(1, 1, -1, -1));
    }
}

void WordLabel::keyPressEvent(QKeyEvent* e)
{
    if (takesKeys_ && isPressKey(*e)) {
        e->accept();
        emit keyClicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void WordLabel::mousePressEvent(QMouseEvent* e)
{
    // Taken here, so that the release comes back to this box.
    if (e->button() == Qt::LeftButton) {
        secondPress_ = false;
        e->accept();
    } else {
        QLabel::mousePressEvent(e);
    }
}

void WordLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Taken, not passed on as a second press; its release clicks nothing.
    if (e->button() == Qt::LeftButton) {
        secondPress_ = true;
        e->accept();
    } else {
        QLabel::mouseDoubleClickEvent(e);
    }
}

void WordLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // A click needs a release inside the label after a single press. A release after a
        // double-click, or outside the label, clicks nothing.
        const bool click = !secondPress_ && rect().contains(e->position().toPoint());
        secondPress_ = false;
        if (click)
            emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

ColourButton::ColourButton(QWidget* parent, const QColor& back) : QPushButton(parent), back_(back)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourButton::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void ColourButton::setForeColor(const QColor& c)
{
    fore_ = c;
    update();
}

QColor ColourButton::textColor() const { return isEnabled() ? fore_ : greyedText(back_); }

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    // A checked button is drawn sunk like a pressed one, with its light and dark edges swapped.
    const bool sunk = isDown() || isChecked();
    const QColor light = sunk ? back_.darker(170) : back_.lighter(160);
    const QColor dark = sunk ? back_.lighter(160) : back_.darker(170);
    const QColor outer = sunk ? Qt::black : QColor(64, 64, 64);
    // Raised edge: two pixels, light above and to the left, dark below and to the right.
    drawEdge(p, r, light, outer);
    drawEdge(p, r.adjusted(1, 1, -1, -1), QColor(), dark);

    // When sunk, the icon and caption move one pixel down and to the right.
    const QPoint shift = sunk ? QPoint(1, 1) : QPoint(0, 0);
    const QRect face = r.adjusted(2, 2, -2, -2).translated(shift);
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // Centres the icon on the face at its device-independent size.
        p.drawPixmap(QRect(QPoint(0, 0), pm.deviceIndependentSize().toSize()).translated(face.center() - QRect(QPoint(0, 0), pm.deviceIndependentSize().toSize()).center()), pm);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        if (isEnabled()) {
            p.setPen(fore_);
        } else {
            // Greyed caption with a white shadow, as a disabled button shows it.
            p.setPen(Qt::white);
            p.drawText(face.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
            p.setPen(textColor());
        }
        p.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (hasFocus())
        drawFocusFrame(p, r.adjusted(2, 2, -2, -2));
}

void ColourButton::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter click the button here; Space is left to QPushButton's own handling.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isPressKey(*e)) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// One-pixel bevel: top and left in topLeft, bottom and right in bottomRight, which are drawn last
// over the corners. An invalid colour skips its two sides, and an empty rectangle draws nothing.
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.isEmpty())
        return;
    if (topLeft.isValid()) {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    }
    if (bottomRight.isValid()) {
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    }
}

void drawFocusFrame(QPainter& p, const QRect& r)
{
    // Four nested rings, white, black, black, white, so the frame stands out on both light and
    // dark backs.
    drawEdge(p, r, Qt::white, Qt::white);
    drawEdge(p, r.adjusted(1, 1, -1, -1), Qt::black, Qt::black);
    drawEdge(p, r.adjusted(2, 2, -2, -2), Qt::black, Qt::black);
    drawEdge(p, r.adjusted(3, 3, -3, -3), Qt::white, Qt::white);
}

bool isPressKey(const QKeyEvent& e)
{
    // Auto-repeat and any Ctrl, Alt or Meta combination are refused, so holding a key down presses
    // only once.
    if (e.isAutoRepeat() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Space;
}

QString elidedName(const QString& name, const QFont& font, int widthPx)
{
    // A negative width is treated as 0.
    return QFontMetrics(font).elidedText(name, Qt::ElideRight, std::max(0, widthPx));
}

QPushButton* makeButton(QWidget* parent, const QString& caption, std::uint32_t backBgr, double points, bool bold)
{
    auto* b = new ColourButton(parent, bgr(backBgr));
    b->setText(caption);
    b->setFont(fonts::comic(points, bold));
    return b;
}

void setButtonColour(QPushButton* button, std::uint32_t backBgr)
{
    // Only a ColourButton takes the colour; any other button is left unchanged.
    if (auto* b = qobject_cast<ColourButton*>(button))
        b->setBackColor(bgr(backBgr));
}

QPushButton* makePictureButton(QWidget* parent, const QImage& picture, const QString& accessibleName)
{
    auto* b = new ColourButton(parent, QColor(0xE0, 0xE0, 0xE0));
    b->setAccessibleName(accessibleName);
    b->setIcon(QIcon(QPixmap::fromImage(picture)));
    b->setIconSize(picture.deviceIndependentSize().toSize());
    return b;
}

Line::Line(QWidget* parent, QPoint from, QPoint to, int widthPx, const QColor& colour)
    : QWidget(parent), from_(from), to_(to), width_(std::max(1, widthPx)), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget is the line's bounding box with room for its width and ends.
    const int margin = width_ / 2 + 2;
    const QPoint a(tw::px(from.x()), tw::px(from.y())), b(tw::px(to.x()), tw::px(to.y()));
    setGeometry(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                    .adjusted(-margin, -margin, margin, margin));
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, width_ > 1);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF centre(0.5, 0.5); // on the pixels' centres, so a thin line stays crisp
    // The endpoints are made relative to the widget's own position in its parent.
    const QPoint origin = pos();
    p.drawLine(QPointF(tw::px(from_.x()), tw::px(from_.y())) - origin + centre,
               QPointF(tw::px(to_.x()), tw::px(to_.y())) - origin + centre);
}
