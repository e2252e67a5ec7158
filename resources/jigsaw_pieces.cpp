#include "resources/jigsaw_pieces.h"

#include "resources/paintkit.h"

#include <QColor>
#include <array>
#include <cmath>

namespace art::jigsaw {
namespace {
constexpr int TwipsPerPixel = 15;
constexpr int W = Width / TwipsPerPixel, H = Height / TwipsPerPixel; // 250 x 180

// Cover place and size, then the outline's where it differs (twips).
constexpr int CoverBox[PieceCount][4] = {
    {0, 0, 1020, 885},       {720, 0, 1410, 885},    {1848, 0, 960, 1140},   {2490, 0, 1260, 900},
    {0, 675, 1020, 1305},    {645, 645, 1200, 1155}, {1545, 900, 1260, 1125}, {2595, 675, 1155, 1125},
    {0, 1800, 1170, 900},    {930, 1590, 930, 1110}, {1620, 1680, 1290, 1020}, {2505, 1515, 1245, 1185},
};
QRect outlineBoxOf(int piece)
{
    const int* c = CoverBox[piece];
    if (piece == 2)
        return {1845, 0, 960, 1140};
    if (piece == 10)
        return {c[0], c[1], 1305, c[3]};
    return {c[0], c[1], c[2], c[3]};
}

int px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
QRect pixels(const QRect& twips) { return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())}; }

// The straight cuts the tabs sit on (pixels): the columns' edges run the
// whole height; each column has its own row edges, so the rows step a
// pixel where the columns meet.
constexpr int ColumnEdge[Columns + 1] = {0, 62, 123, 173, W};
constexpr int RowEdge[Columns][Rows + 1] = {{0, 59, 120, H}, {0, 59, 120, H}, {0, 60, 120, H}, {0, 60, 120, H}};

// A tab: a round head on a narrower neck, standing on a straight cut and
// reaching `depth` pixels into the neighbour. The piece that owns it
// reaches that far; the neighbour gives up the room.
struct Tab {
    int owner;
    bool vertical; // on a column edge (reaching left or right); else on a row edge
    int base;      // the cut's x (column edge) or y (row edge)
    double along;  // the middle of the tab along the cut
    int depth;     // signed: + right or down, - left or up
};
// Each inner edge has one tab. Depths are chosen so that every piece keeps
// inside its boxes.
constexpr Tab Tabs[] = {
    // Column edges, top row to bottom row.
    {1, true, 62, 29.5, -14},
    {1, true, 123, 29.5, 19},
    {2, true, 173, 30, 14},
    {5, true, 62, 89.5, -19},
    {6, true, 123, 90, -20},
    {6, true, 173, 90, 14},
    {8, true, 62, 150, 16},
    {10, true, 123, 150, -15},
    {10, true, 173, 150, 20},
    // Row edges, left column to right.
    {4, false, 59, 31, -14},
    {4, false, 120, 31, 12},
    {5, false, 59, 92.5, -16},
    {9, false, 120, 92.5, -14},
    {2, false, 60, 148, 16},
    {6, false, 120, 148, 15},
    {7, false, 60, 211.5, -15},
    {11, false, 120, 211.5, -19},
};

bool inTab(const Tab& t, double x, double y)
{
    // Distances across the cut (into the neighbour) and along it.
    const double sign = t.depth < 0 ? -1 : 1;
    const double depth = std::abs(t.depth);
    const double across = ((t.vertical ? x : y) - t.base) * sign;
    const double along = (t.vertical ? y : x) - t.along;
    if (across < 0 || across > depth)
        return false;
    const double radius = depth * 0.42;
    const double centre = depth - radius;
    if (across <= centre && std::abs(along) <= radius * 0.6)
        return true; // the neck
    return (across - centre) * (across - centre) + along * along <= radius * radius;
}

int cellAt(int x, int y)
{
    int c = 0;
    while (c < Columns - 1 && x >= ColumnEdge[c + 1])
        ++c;
    int r = 0;
    while (r < Rows - 1 && y >= RowEdge[c][r + 1])
        ++r;
    return r * Columns + c;
}

using PieceMap = std::array<std::array<signed char, W>, H>;

const PieceMap& pieceMap()
{
    static const PieceMap map = [] {
        PieceMap m{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int piece = cellAt(x, y);
                // A pixel belongs where its centre lies.
                for (const Tab& t : Tabs)
                    if (inTab(t, x + 0.5, y + 0.5))
                        piece = t.owner;
                m[std::size_t(y)][std::size_t(x)] = static_cast<signed char>(piece);
            }
        return m;
    }();
    return map;
}

// The piece at a point of the puzzle (pixels, any fraction): the straight
// cuts lie on whole pixels, the tabs are round.
int pieceAtPoint(double x, double y)
{
    if (x < 0 || y < 0 || x >= W || y >= H)
        return -1;
    int piece = cellAt(int(x), int(y));
    for (const Tab& t : Tabs)
        if (inTab(t, x, y))
            piece = t.owner;
    return piece;
}

// Drawing a picture of `box` (puzzle pixels) at `ratio`: `inked(x, y, one)`
// is asked at the centre of every device pixel, in puzzle pixels, with
// `one` the size of a puzzle pixel's step. At ratio 1 the centres are the
// puzzle's own pixels, looked up in the map.
template <typename Inked>
QImage traced(const QRect& box, qreal ratio, QRgb colour, Inked inked)
{
    QImage image(kit::deviceSize(box.size(), ratio), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto at = [ratio](double x, double y) {
        return ratio == 1 ? pieceAt(int(std::floor(x)), int(std::floor(y))) : pieceAtPoint(x, y);
    };
    for (int v = 0; v < image.height(); ++v)
        for (int u = 0; u < image.width(); ++u)
            if (inked(box.x() + (u + 0.5) / ratio, box.y() + (v + 0.5) / ratio, at))
                image.setPixel(u, v, colour);
    image.setDevicePixelRatio(ratio);
    return image;
}
} // namespace

PieceBoxes boxes(int piece)
{
    if (piece < 0 || piece >= PieceCount)
        return {};
    const int* c = CoverBox[piece];
    return {QRect(c[0], c[1], c[2], c[3]), outlineBoxOf(piece)};
}

int pieceAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= W || y >= H)
        return -1;
    return pieceMap()[std::size_t(y)][std::size_t(x)];
}

QImage cover(int piece, qreal ratio)
{
    return traced(pixels(boxes(piece).cover), ratio, QColor(0, 0xC0, 0).rgba(), // &H0000C000&
                  [piece](double x, double y, auto at) { return at(x, y) == piece; });
}

QImage outline(int piece, qreal ratio)
{
    // Its own edge: inside the piece, with another piece (or the outside)
    // one puzzle pixel away.
    return traced(pixels(boxes(piece).outline), ratio, QColor(Qt::black).rgba(), [piece](double x, double y, auto at) {
        return at(x, y) == piece
               && (at(x - 1, y) != piece || at(x + 1, y) != piece || at(x, y - 1) != piece || at(x, y + 1) != piece);
    });
}

QImage wholeOutline(qreal ratio)
{
    return traced(QRect(0, 0, W, H), ratio, QColor(Qt::black).rgba(), [](double x, double y, auto at) {
        const int piece = at(x, y);
        const bool frame = x < 1 || y < 1 || x > W - 1 || y > H - 1;
        // Each cut once: on the pixel left of it or above it.
        const bool cut = (x + 1 < W && at(x + 1, y) != piece) || (y + 1 < H && at(x, y + 1) != piece);
        return frame || cut;
    });
}

} // namespace art::jigsaw
