#pragma once
// Layouts are written in twips (1/1440 inch). At 96 dpi one logical pixel is
// 15 twips; this is the one place that converts, so window code never carries
// pre-converted pixel numbers.
#include <QRect>
#include <QWidget>

namespace tw {

constexpr int PerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
int px(int twips);
// Pixels to twips.
constexpr int fromPx(int pixels) { return pixels * PerPixel; }

QRect rect(int left, int top, int width, int height);
QSize size(int width, int height);

// Places a control by its twips geometry and remembers those twips, so that
// reading them back (left(), top(), ...) gives the exact values written,
// not pixel-rounded ones. Controls placed this way may be moved by parts.
void place(QWidget* w, int left, int top, int width, int height);
void move(QWidget* w, int left, int top);
void resize(QWidget* w, int width, int height);
void setLeft(QWidget* w, int left);
void setTop(QWidget* w, int top);
void setWidth(QWidget* w, int width);
void setHeight(QWidget* w, int height);
int left(const QWidget* w);
int top(const QWidget* w);
int width(const QWidget* w);
int height(const QWidget* w);
// All four at once, as a QRect of twips.
QRect geometry(const QWidget* w);

// Client size of a top-level window, in twips.
void setClientSize(QWidget* window, int width, int height);

// Centres a top-level window of the given client size on its screen:
// left = (screen width - width) / 2, top = (screen height - height) / 2.
void centreOnScreen(QWidget* window, int width, int height);

// Rounds a half to the even neighbour, as the layouts' centring rules ask.
int halfToEven(int twips);

} // namespace tw
