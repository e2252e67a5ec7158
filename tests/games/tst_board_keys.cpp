// The arrow keys on the boards, without a window: Three in a Row's 3 x 3 word
// boxes and Matchmaker's four rows of five with the gap in the middle.
#include "games/board_keys.h"

#include <QTest>

using boardkeys::Arrow;

namespace {
// Box i sits at column i % 3 and row i / 3, so box 4 is the centre (1, 1) and box 5 is (2, 1).
std::vector<QPoint> threeByThree()
{
    std::vector<QPoint> p;
    for (int i = 0; i < 9; ++i)
        p.emplace_back(i % 3, i / 3);
    return p;
}

// Matchmaker's boxes: rows of 5, 4, 4, 5, nothing in the middle of rows 1 and 2.
std::vector<QPoint> matchmaker()
{
    // Boxes are numbered in row order, skipping column 2 of rows 1 and 2: row 0 holds 0 to 4, row
    // 1 holds 5, 6, 7, 8 (7 at column 3), row 2 holds 9 to 12, and row 3 holds 13 to 17.
    std::vector<QPoint> p;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            if (!(col == 2 && (row == 1 || row == 2)))
                p.emplace_back(col, row);
    return p;
}
} // namespace

// Needed so that addColumn<Arrow> and QFETCH can carry the enum.
Q_DECLARE_METATYPE(Arrow)

class BoardKeysTest : public QObject {
    Q_OBJECT
private slots:
    void step_data()
    {
        QTest::addColumn<bool>("memoryBoard");
        QTest::addColumn<int>("from");
        QTest::addColumn<Arrow>("arrow");
        QTest::addColumn<QList<int>>("closed"); // hidden or taken boxes
        QTest::addColumn<int>("to");
        // A "to" of -1 means the arrow reaches no box.
        QTest::newRow("right along the row") << false << 0 << Arrow::Right << QList<int>{} << 1;
        QTest::newRow("down the column") << false << 1 << Arrow::Down << QList<int>{} << 4;
        QTest::newRow("left at the edge: nowhere") << false << 3 << Arrow::Left << QList<int>{} << -1;
        QTest::newRow("up at the top: nowhere") << false << 2 << Arrow::Up << QList<int>{} << -1;
        QTest::newRow("over a hidden box") << false << 0 << Arrow::Right << QList<int>{1} << 2;
        QTest::newRow("row used up: the nearest row beyond") << false << 0 << Arrow::Right << QList<int>{1, 2} << 4;
        QTest::newRow("all ahead hidden: nowhere") << false << 0 << Arrow::Down << QList<int>{3, 4, 5, 6, 7, 8} << -1;
        // A "from" of -1 is no current box; with boxes 0 and 1 closed, box 2 is the first open
        // one.
        QTest::newRow("from no box: the first open") << false << -1 << Arrow::Up << QList<int>{0, 1} << 2;
        QTest::newRow("over the gap, same row") << true << 6 << Arrow::Right << QList<int>{} << 7;
        QTest::newRow("up across the gap") << true << 15 << Arrow::Up << QList<int>{} << 2;
        QTest::newRow("down into the shorter row") << true << 1 << Arrow::Down << QList<int>{} << 6;
        // Box 0 is at column 0. Going down, box 5 in row 1 and box 9 in row 2 are closed, so the
        // step lands on box 13 in row 3.
        QTest::newRow("taken boxes stepped over") << true << 0 << Arrow::Down << QList<int>{5, 9} << 13;
    }
    void step()
    {
        QFETCH(bool, memoryBoard);
        QFETCH(int, from);
        QFETCH(Arrow, arrow);
        QFETCH(QList<int>, closed);
        QFETCH(int, to);
        const auto places = memoryBoard ? matchmaker() : threeByThree();
        // The predicate answers whether a box is open, the opposite of the closed list.
        QCOMPARE(boardkeys::step(places, from, arrow, [&](int i) { return !closed.contains(i); }), to);
    }
};

QTEST_GUILESS_MAIN(BoardKeysTest)
#include "tst_board_keys.moc"
