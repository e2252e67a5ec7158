#include "platform/controls.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const QColor& back) : QWidget(parent), back_(back)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& image)
{
    picture_ = image;
    update();
}

bool PictureBox::loadPicture(const QString& path)
{
    setPicture(picture::load(path));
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
    p.fillRect(e->rect(), back_);
    if (!picture_.isNull())
        p.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(e);
}

namespace {
QString buttonStyle(const QColor& back)
{
    const QColor light = back.lighter(150), dark = back.darker(170);
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black; border: 2px solid; border-color: %2 %3 %3 %2; }"
               "QPushButton:pressed { border-color: %3 %2 %2 %3; }"
               "QPushButton:focus { outline: none; }"
               "QPushButton:disabled { color: #808080; }")
        .arg(back.name(), light.name(), dark.name());
}
} // namespace

QPushButton* makeButton(QWidget* parent, const QString& caption, std::uint32_t backBgr, double points, bool bold)
{
    auto* b = new QPushButton(caption, parent);
    b->setFont(fonts::comic(points, bold));
    setButtonColour(b, backBgr);
    return b;
}

void setButtonColour(QPushButton* button, std::uint32_t backBgr) { button->setStyleSheet(buttonStyle(bgr(backBgr))); }

QPushButton* makePictureButton(QWidget* parent, const QImage& picture)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon(QPixmap::fromImage(picture)));
    b->setIconSize(picture.size());
    b->setStyleSheet(buttonStyle(QColor(0xE0, 0xE0, 0xE0)));
    return b;
}
