// Jigsaw's pieces as the window shows them: the twelve covers, each placed
// at its box, tile the puzzle exactly; every piece is one piece; each
// outline is its cover's edge; the whole outline shows every cut.
#include "resources/jigsaw_pieces.h"

#include <QTest>
#include <array>
#include <vector>

using namespace art::jigsaw;

namespace {
// Checks the jigsaw pieces against pieceAt's map of the 250 by 180 pixel puzzle. coverMap places
// each cover image at its box, converted from twips to pixels, and records which piece is opaque
// at each pixel; the first test requires every pixel to belong to exactly the piece pieceAt names.
// The other tests flood-fill each piece using pieceAt alone, compare each outline image pixel by
// pixel with its piece's edge, and check that the whole outline draws the frame and every boundary
// while leaving piece interiors transparent.
constexpr int W = 250, H = 180;

// Rounds twips to the nearest pixel at 15 to a pixel by adding 7 before dividing: 1500 gives 100,
// 22 gives 1. Width and height are rounded on their own, not derived from the rounded far edge.
QRect inPixels(const QRect& twips)
{
    const auto px = [](int t) { return (t + 7) / 15; };
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

// Which piece's cover is opaque at each pixel of the puzzle (-1 none, -2 more than one).
std::vector<int> coverMap()
{
    // Every pixel starts at -1; a second opaque cover on a pixel makes it -2, and it stays -2
    // because only -1 is ever replaced by a piece number.
    std::vector<int> map(W * H, -1);
    for (int i = 0; i < PieceCount; ++i) {
        const QRect box = inPixels(boxes(i).cover);
        const QImage image = cover(i);
        // An empty map stands for any mismatch, so the caller fails on its size comparison before
        // reading any entry.
        if (image.size() != box.size())
            return {};
        for (int v = 0; v < image.height(); ++v)
            for (int u = 0; u < image.width(); ++u) {
                const QColor c = image.pixelColor(u, v);
                if (c.alpha() == 0)
                    continue;
                const int x = box.x() + u, y = box.y() + v;
                // QColor equality also compares alpha, so a half-transparent green pixel fails
                // here just as another colour does.
                if (x < 0 || y < 0 || x >= W || y >= H || c != QColor(0, 0xC0, 0))
                    return {}; // outside the puzzle, or not the covers' green
                int& at = map[std::size_t(y * W + x)];
                at = at == -1 ? i : -2;
            }
    }
    return map;
}
} // namespace

class JigsawPiecesTest : public QObject {
    Q_OBJECT
private slots:
    void theCoversTileThePuzzleExactly()
    {
        const std::vector<int> map = coverMap();
        QCOMPARE(int(map.size()), W * H);
        // Pixel counts per piece; with 45000 pixels the later check wants each strictly between
        // 2812 and 4687, a quarter either side of 3750.
        std::array<int, PieceCount> sizes{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int piece = map[std::size_t(y * W + x)];
                QVERIFY2(piece >= 0, qPrintable(QStringLiteral("pixel %1, %2: %3").arg(x).arg(y).arg(piece)));
                QCOMPARE(piece, pieceAt(x, y));
                ++sizes[std::size_t(piece)];
            }
        // Pieces of about the same size: none swallowed by its neighbours' tabs.
        for (int size : sizes)
            QVERIFY2(size > W * H / 12 * 3 / 4 && size < W * H / 12 * 5 / 4, qPrintable(QString::number(size)));
    }

    // Each piece is in one part, inside its box, and no plain rectangle: its
    // tabs and its neighbours' interlock with it.
    void everyPieceIsOnePiece()
    {
        for (int piece = 0; piece < PieceCount; ++piece) {
            std::vector<QPoint> todo;
            std::vector<bool> seen(W * H, false);
            int total = 0;
            QRect extent;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (pieceAt(x, y) == piece) {
                        ++total;
                        extent |= QRect(x, y, 1, 1);
                        // Only the piece's first pixel seeds the fill, while the scan goes on to
                        // count total and grow extent over all its pixels.
                        if (todo.empty() && !seen[std::size_t(y * W + x)]) {
                            todo.push_back({x, y});
                            seen[std::size_t(y * W + x)] = true;
                        }
                    }
            int reached = 0;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++reached;
                // Steps go to four neighbours only, so two parts touching just at a corner would
                // leave reached below total.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (pieceAt(n.x(), n.y()) == piece && !seen[std::size_t(n.y() * W + n.x())]) {
                        seen[std::size_t(n.y() * W + n.x())] = true;
                        todo.push_back(n);
                    }
                }
            }
            // Reaching every pixel of the piece from one seed shows the piece is a single
            // connected part.
            QCOMPARE(reached, total);
            QVERIFY(inPixels(boxes(piece).cover).contains(extent));
            // A bounding box with more pixels than the piece means it is not a filled rectangle:
            // tabs or notches leave gaps.
            QVERIFY2(extent.width() * extent.height() > total, qPrintable(QString::number(piece)));
        }
    }

    void eachOutlineIsItsCoversEdge()
    {
        for (int piece = 0; piece < PieceCount; ++piece) {
            const QRect box = inPixels(boxes(piece).outline);
            const QImage image = outline(piece);
            QCOMPARE(image.size(), box.size());
            int drawn = 0, edge = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const bool mine = pieceAt(x, y) == piece;
                    // An edge pixel belongs to the piece and has at least one of its four
                    // neighbours reported by pieceAt as some other value.
                    const bool onEdge = mine
                        && (pieceAt(x - 1, y) != piece || pieceAt(x + 1, y) != piece || pieceAt(x, y - 1) != piece
                            || pieceAt(x, y + 1) != piece);
                    edge += onEdge;
                    // Puzzle coordinates shifted into the outline image, whose top-left lies at
                    // the outline box; points outside the image count as not black.
                    const QPoint at(x - box.x(), y - box.y());
                    const bool black = image.rect().contains(at) && image.pixelColor(at) == QColor(Qt::black);
                    drawn += black;
                    QVERIFY2(black == onEdge, qPrintable(QStringLiteral("piece %1 at %2, %3").arg(piece).arg(x).arg(y)));
                }
            QCOMPARE(drawn, edge);
        }
    }

    void theWholeOutlineShowsEveryCut()
    {
        const QImage image = wholeOutline();
        QCOMPARE(image.size(), QSize(W, H));
        const auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
        int cuts = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (x == 0 || y == 0 || x == W - 1 || y == H - 1)
                    QVERIFY(black(x, y)); // the frame
                // A cut may be inked on either side of the boundary; only vertical boundaries are
                // counted, one for each row a cut line crosses.
                if (x + 1 < W && pieceAt(x, y) != pieceAt(x + 1, y)) {
                    QVERIFY(black(x, y) || black(x + 1, y));
                    ++cuts;
                }
                if (y + 1 < H && pieceAt(x, y) != pieceAt(x, y + 1))
                    QVERIFY(black(x, y) || black(x, y + 1));
                // A pixel whose whole 3 by 3 neighbourhood lies in its own piece is away from
                // every cut and must be fully transparent.
                bool inside = x > 0 && y > 0 && x < W - 1 && y < H - 1;
                for (int dy = -1; dy <= 1 && inside; ++dy)
                    for (int dx = -1; dx <= 1 && inside; ++dx)
                        inside = pieceAt(x + dx, y + dy) == pieceAt(x, y);
                if (inside)
                    QCOMPARE(image.pixelColor(x, y).alpha(), 0); // the picture shows through
            }
        QVERIFY(cuts > 3 * H); // three column cuts at least, with their tabs
    }
};

QTEST_MAIN(JigsawPiecesTest)
#include "tst_jigsaw_pieces.moc"
