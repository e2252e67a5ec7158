#include "platform/twips.h"

#include <QScreen>
#include <QVariant>
#include <cmath>

namespace tw {
namespace {
const char* const kLeft = "pwTwLeft";
const char* const kTop = "pwTwTop";
const char* const kWidth = "pwTwWidth";
const char* const kHeight = "pwTwHeight";

int prop(const QWidget* w, const char* name, int fallbackPx)
{
    const QVariant v = w->property(name);
    return v.isValid() ? v.toInt() : fromPx(fallbackPx);
}

bool hasTwips(const QWidget* w) { return w && w->property(kLeft).isValid(); }

// Position of a control's origin in twips from the nearest ancestor that was
// not placed in twips (usually the window's client area).
QPoint absolute(const QWidget* w)
{
    QPoint p(0, 0);
    for (; hasTwips(w) && !w->isWindow(); w = w->parentWidget())
        p += QPoint(w->property(kLeft).toInt(), w->property(kTop).toInt());
    return p;
}

void apply(QWidget* w)
{
    // Edges are rounded in window coordinates, not relative to the parent:
    // a picture moved against its moving panel (to stay still on screen) then
    // stays on the same pixels, and adjacent controls meet without gaps.
    const QPoint origin = w->isWindow() ? QPoint() : absolute(w->parentWidget());
    const int l = origin.x() + left(w), t = origin.y() + top(w);
    const int x = px(l), y = px(t);
    w->setGeometry(x - px(origin.x()), y - px(origin.y()),
                   std::max(0, px(l + width(w)) - x), std::max(0, px(t + height(w)) - y));
    for (QObject* child : w->children()) {
        auto* cw = qobject_cast<QWidget*>(child);
        if (cw && !cw->isWindow() && hasTwips(cw))
            apply(cw);
    }
}
} // namespace

int px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / PerPixel));
}

QRect rect(int left, int top, int width, int height)
{
    const int x = px(left), y = px(top);
    return QRect(x, y, px(left + width) - x, px(top + height) - y);
}

QSize size(int width, int height) { return QSize(px(width), px(height)); }

void place(QWidget* w, int l, int t, int wd, int ht)
{
    w->setProperty(kLeft, l);
    w->setProperty(kTop, t);
    w->setProperty(kWidth, wd);
    w->setProperty(kHeight, ht);
    apply(w);
}

void move(QWidget* w, int l, int t) { place(w, l, t, width(w), height(w)); }
void resize(QWidget* w, int wd, int ht) { place(w, left(w), top(w), wd, ht); }
void setLeft(QWidget* w, int v) { place(w, v, top(w), width(w), height(w)); }
void setTop(QWidget* w, int v) { place(w, left(w), v, width(w), height(w)); }
void setWidth(QWidget* w, int v) { place(w, left(w), top(w), v, height(w)); }
void setHeight(QWidget* w, int v) { place(w, left(w), top(w), width(w), v); }

int left(const QWidget* w) { return prop(w, kLeft, w->x()); }
int top(const QWidget* w) { return prop(w, kTop, w->y()); }
int width(const QWidget* w) { return prop(w, kWidth, w->width()); }
int height(const QWidget* w) { return prop(w, kHeight, w->height()); }
QRect geometry(const QWidget* w) { return QRect(left(w), top(w), width(w), height(w)); }

void setClientSize(QWidget* window, int wd, int ht) { window->resize(size(wd, ht)); }

void centreOnScreen(QWidget* window, int wd, int ht)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect avail = screen->geometry();
    const int sw = fromPx(avail.width()), sh = fromPx(avail.height());
    window->move(avail.x() + px((sw - wd) / 2), avail.y() + px((sh - ht) / 2));
}

int halfToEven(int twips)
{
    // twips / 2 with an exact half going to the even neighbour.
    const int q = twips / 2;
    if (twips % 2 == 0)
        return q;
    const int lower = twips > 0 ? q : q - 1; // floor
    const int upper = lower + 1;
    return (lower % 2 == 0) ? lower : upper;
}

} // namespace tw
