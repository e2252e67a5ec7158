// Three in a Row's computer player: chosen cells by level for set positions,
// and searches over every reachable position and every game against it.
#include "core/draws.h"
#include "games/topic/connections_computer.h"
#include "draws_script.h"

#include <QTest>
#include <set>

using namespace connections;

namespace {
using testdraws::pick;

// A board from "1" (player one), "2" (player two) and "." (free), row by row.
Board board(const char* cells)
{
    Board b{};
    for (int i = 0; i < Cells; ++i)
        b[i] = cells[i] == '.' ? Free : cells[i] - '0';
    return b;
}

int taken(const Board& b)
{
    int n = 0;
    for (int owner : b)
        n += owner != Free ? 1 : 0;
    return n;
}

// Every cell the computer may choose. A chance step takes the first value
// drawn that it accepts, so letting the first draw name each value in turn
// (and the later draws run through all nine) reaches each possible choice.
QList<int> choices(const Board& b, int level, int side)
{
    std::set<int> out;
    const ComputerPlayer computer(b, taken(b) + 1, level, side);
    for (int first = 0; first < Cells; ++first) {
        int draws = 0;
        out.insert(computer.chooseCell([&] { return pick(draws++ == 0 ? first : (draws - 2) % Cells, 9); }));
    }
    return QList<int>(out.begin(), out.end());
}

// The free cells that would complete a line of player's.
std::set<int> completing(const Board& b, int player)
{
    std::set<int> out;
    for (const Line& line : Lines) {
        const int cells[3] = {line.a, line.b, line.c};
        int own = 0, free = NoCell;
        for (int c : cells) {
            if (b[c] == player)
                ++own;
            else if (b[c] == Free)
                free = c;
        }
        if (own == 2 && free != NoCell)
            out.insert(free);
    }
    return out;
}

bool within(const QList<int>& cells, const std::set<int>& allowed)
{
    for (int c : cells)
        if (!allowed.count(c))
            return false;
    return true;
}

// Every game against Expert playing side: the human tries every free cell,
// the computer every choice it may make. Lists the games the computer loses
// as "h4 c2 h6 ..." (h the human's cell, c the computer's).
void searchGames(const Board& b, int toMove, int side, const QString& moves, QStringList& lost)
{
    const int result = outcome(b, taken(b) + 1);
    if (result != 0) {
        if (result == other(side))
            lost << moves.trimmed();
        return;
    }
    const QList<int> cells = toMove == side ? choices(b, Expert, side) : QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int c : cells) {
        if (b[c] != Free)
            continue;
        Board next = b;
        next[c] = toMove;
        searchGames(next, other(toMove), side, moves + (toMove == side ? " c" : " h") + QString::number(c), lost);
    }
}

// Expert's losses when the human starts: forks its openings leave open. The
// human's cells make two lines at once and the computer blocks one.
const QStringList ExpertLossesHumanStarting = {
    "h0 c4 h5 c1 h7 c2 h6 c8 h3", "h0 c4 h5 c1 h7 c3 h8 c6 h2", "h0 c4 h7 c1 h5 c2 h6 c8 h3",
    "h0 c4 h7 c1 h5 c3 h8 c6 h2", "h0 c4 h7 c1 h6 c8 h3",       "h1 c6 h0 c2 h4 c7 h8",
    "h1 c6 h5 c4 h2 c8 h0",       "h1 c6 h8 c4 h2 c5 h0",       "h2 c4 h3 c1 h7 c0 h8 c6 h5",
    "h2 c4 h3 c1 h7 c5 h6 c8 h0", "h2 c4 h7 c1 h3 c0 h8 c6 h5", "h2 c4 h7 c1 h3 c5 h6 c8 h0",
    "h2 c4 h7 c1 h8 c6 h5",       "h3 c2 h0 c6 h4 c5 h8",       "h3 c2 h7 c4 h6 c8 h0",
    "h3 c2 h8 c4 h6 c7 h0",       "h4 c2 h6 c1 h0 c8 h3",       "h5 c6 h0 c4 h2 c8 h1",
    "h5 c6 h1 c4 h2 c8 h0",       "h5 c6 h8 c2 h4 c0 h3",       "h6 c4 h1 c3 h5 c0 h8 c7 h2",
    "h6 c4 h1 c3 h5 c7 h2 c8 h0", "h7 c2 h0 c4 h6 c8 h3",       "h7 c2 h3 c4 h6 c8 h0",
    "h7 c2 h8 c6 h4 c0 h1",
};
} // namespace

Q_DECLARE_METATYPE(connections::Board)

class ConnectionsComputerTest : public QObject {
    Q_OBJECT
private slots:
    void choosingACell_data()
    {
        QTest::addColumn<Board>("cells");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("chosen");
        const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};

        QTest::newRow("win rather than block") << board("22.11....") << PlayerTwo << Beginner << QList<int>{2};
        QTest::newRow("win rather than block, Expert") << board("22.11....") << PlayerTwo << Expert << QList<int>{2};
        // 6 completes the bottom row (first in precedence), 4 the diagonal from 0.
        QTest::newRow("the first of two wins") << board("21.1.1.22") << PlayerTwo << Intermediate << QList<int>{6};
        QTest::newRow("Beginner never blocks") << board("11..2....") << PlayerTwo << Beginner << QList<int>{2, 3, 5, 6, 7, 8};
        QTest::newRow("Intermediate blocks") << board("11..2....") << PlayerTwo << Intermediate << QList<int>{2};
        QTest::newRow("the first of two blocks") << board("11.12...2") << PlayerTwo << Intermediate << QList<int>{6};
        QTest::newRow("playing player one: win") << board("11.22....") << PlayerOne << Beginner << QList<int>{2};
        QTest::newRow("playing player one: block") << board("1...22..1") << PlayerOne << Intermediate << QList<int>{3};
        QTest::newRow("Intermediate has no openings") << board(".........") << PlayerTwo << Intermediate << all;

        QTest::newRow("Expert 1: a corner") << board(".........") << PlayerTwo << Expert << QList<int>{0, 2, 6, 8};
        QTest::newRow("Expert 1: a corner as player one") << board(".........") << PlayerOne << Expert
                                                           << QList<int>{0, 2, 6, 8};
        QTest::newRow("Expert 2: human in a corner") << board("........1") << PlayerTwo << Expert << QList<int>{4};
        QTest::newRow("Expert 2: human in the centre") << board("....1....") << PlayerTwo << Expert << QList<int>{2};
        QTest::newRow("Expert 2: human on 1") << board(".1.......") << PlayerTwo << Expert << QList<int>{6};
        QTest::newRow("Expert 2: human on 5") << board(".....1...") << PlayerTwo << Expert << QList<int>{6};
        QTest::newRow("Expert 2: human on 3") << board("...1.....") << PlayerTwo << Expert << QList<int>{2};
        QTest::newRow("Expert 2: human on 7") << board(".......1.") << PlayerTwo << Expert << QList<int>{2};
        QTest::newRow("Expert 2: computer is player one") << board("..2......") << PlayerOne << Expert << QList<int>{4};
        QTest::newRow("Expert 3: human on an edge") << board("21.......") << PlayerTwo << Expert << QList<int>{4};
        QTest::newRow("Expert 3: human in the centre") << board("2...1....") << PlayerTwo << Expert << QList<int>{8};
        QTest::newRow("Expert 3: human in the opposite corner") << board("2.......1") << PlayerTwo << Expert
                                                                << QList<int>{6};
        QTest::newRow("Expert 3: from 8, human in 0") << board("1.......2") << PlayerTwo << Expert << QList<int>{2};
        QTest::newRow("Expert 3: from 6, human in 2") << board("..1...2..") << PlayerTwo << Expert << QList<int>{8};
        QTest::newRow("Expert 4: 4 first") << board("1.2..1...") << PlayerTwo << Expert << QList<int>{4};
        QTest::newRow("Expert 4: then 1") << board("1...2...1") << PlayerTwo << Expert << QList<int>{1};
        QTest::newRow("Expert 4: then 3") << board(".1..21...") << PlayerTwo << Expert << QList<int>{3};
        QTest::newRow("Expert 4: 4, 1 and 3 taken") << board(".1.12....") << PlayerTwo << Expert
                                                     << QList<int>{0, 2, 5, 6, 7, 8};
        QTest::newRow("Expert 5: centre fork") << board("21..2...1") << PlayerTwo << Expert << QList<int>{6};
        QTest::newRow("Expert 5: corner fork") << board("2..1..2.1") << PlayerTwo << Expert << QList<int>{2};
        QTest::newRow("Expert 6: the opposite corner") << board("2111..2..") << PlayerTwo << Expert << QList<int>{8};
        QTest::newRow("Expert 7: chance") << board("2111.22..") << PlayerTwo << Expert << QList<int>{4, 7, 8};
    }
    void choosingACell()
    {
        QFETCH(Board, cells);
        QFETCH(int, side);
        QFETCH(int, level);
        QFETCH(QList<int>, chosen);
        QCOMPARE(choices(cells, level, side), chosen);
    }

    // Where the rules decide, chance is not asked.
    void aDecidedMoveReadsNoRandomNumber()
    {
        int reads = 0;
        const Rnd counting = [&] { ++reads; return 0.0; };
        QCOMPARE(ComputerPlayer(board("11..2...."), 4, Intermediate, PlayerTwo).chooseCell(counting), 2);
        QCOMPARE(ComputerPlayer(board("2...1...."), 3, Expert, PlayerTwo).chooseCell(counting), 8);
        QCOMPARE(reads, 0);
    }

    // A source stuck on taken cells, or on the centre for the first corner,
    // still ends: with the lowest cell the step accepts.
    void aStuckRandomSourceStillEnds()
    {
        int reads = 0;
        const Rnd centre = [&] { ++reads; return pick(4, 9); };
        QCOMPARE(ComputerPlayer(Board{}, 1, Expert, PlayerTwo).chooseCell(centre), 0);
        QCOMPARE(reads, draws::MaxDraws);
        reads = 0;
        QCOMPARE(ComputerPlayer(board("12.21.1.."), 6, Beginner, PlayerTwo).chooseCell(centre), 2);
        QCOMPARE(reads, draws::MaxDraws);
        QCOMPARE(ComputerPlayer(board("121112212"), 10, Expert, PlayerTwo).chooseCell(centre), NoCell);
    }

    // Every position a game can reach, with either player to move as the
    // computer, at every level and for every choice chance may make: the
    // cell is free; an own line is completed when one can be; Intermediate
    // and Expert otherwise block the other player's line.
    void everyReachablePosition()
    {
        for (int starter : {PlayerOne, PlayerTwo}) {
            std::set<Board> seen;
            QList<Board> open{Board{}};
            while (!open.isEmpty()) {
                const Board b = open.takeLast();
                if (outcome(b, taken(b) + 1) != 0 || !seen.insert(b).second)
                    continue;
                const int side = taken(b) % 2 == 0 ? starter : other(starter);
                std::set<int> free;
                for (int c = 0; c < Cells; ++c)
                    if (b[c] == Free) {
                        free.insert(c);
                        Board next = b;
                        next[c] = side;
                        open << next;
                    }
                const std::set<int> wins = completing(b, side), blocks = completing(b, other(side));
                for (int level : {Beginner, Intermediate, Expert}) {
                    const QList<int> chosen = choices(b, level, side);
                    QVERIFY(!chosen.isEmpty());
                    QVERIFY(within(chosen, free));
                    if (!wins.empty())
                        QVERIFY(within(chosen, wins));
                    else if (level != Beginner && !blocks.empty())
                        QVERIFY(within(chosen, blocks));
                }
            }
            // The 4520 positions of noughts and crosses still in play (of 5478 legal ones).
            QCOMPARE(int(seen.size()), 4520);
        }
    }

    // Never a taken cell, even on boards no game reaches or with a move
    // number that does not fit the board: a taken cell would hand the
    // computer's move to the human.
    void neverATakenCellWhateverTheBoard()
    {
        int boards = 0;
        for (int code = 0; code < 19683; ++code) { // every board of 3^9
            Board b{};
            for (int c = 0, rest = code; c < Cells; ++c, rest /= 3)
                b[c] = rest % 3;
            if (taken(b) == Cells)
                continue;
            ++boards;
            for (int move = 1; move <= 9; ++move)
                for (int level : {Beginner, Intermediate, Expert})
                    for (int side : {PlayerOne, PlayerTwo}) {
                        int draws = 0;
                        const int cell = ComputerPlayer(b, move, level, side).chooseCell([&] {
                            return pick(draws++ % Cells, 9);
                        });
                        if (cell < 0 || cell >= Cells || b[cell] != Free)
                            QFAIL(qPrintable(QStringLiteral("board %1, move %2, level %3, side %4 gave %5")
                                                 .arg(code).arg(move).arg(level).arg(side).arg(cell)));
                    }
        }
        QCOMPARE(boards, 19683 - 512);
    }

    void expertNeverLosesAGameItStarts()
    {
        for (int side : {PlayerOne, PlayerTwo}) {
            QStringList lost;
            searchGames(Board{}, side, side, QString(), lost);
            QCOMPARE(lost, QStringList{});
        }
    }

    // The openings are kept as they are, with the games they lose.
    void expertsLossesWhenTheHumanStarts()
    {
        for (int side : {PlayerTwo, PlayerOne}) {
            QStringList lost;
            searchGames(Board{}, other(side), side, QString(), lost);
            lost.sort();
            QCOMPARE(lost, ExpertLossesHumanStarting);
        }
    }

    void aLossTheOpeningsDecide_data()
    {
        QTest::addColumn<QList<int>>("human");
        QTest::addColumn<QList<int>>("computer");
        // Centre, then the answer 2; the fourth move takes 1 and leaves 0 a fork.
        QTest::newRow("human in the centre") << QList<int>{4, 6, 0, 3} << QList<int>{2, 1, 8};
        QTest::newRow("human in a corner") << QList<int>{0, 7, 6, 3} << QList<int>{4, 1, 8};
        QTest::newRow("human on 1") << QList<int>{1, 5, 2, 0} << QList<int>{6, 4, 8};
        QTest::newRow("human on 7") << QList<int>{7, 8, 4, 1} << QList<int>{2, 6, 0};
    }
    void aLossTheOpeningsDecide()
    {
        QFETCH(QList<int>, human);
        QFETCH(QList<int>, computer);
        const Rnd noChance = [] {
            QTest::qFail("chance was asked", __FILE__, __LINE__);
            return 0.0;
        };
        Board b{};
        for (int move = 0; move < computer.size(); ++move) {
            b[human[move]] = PlayerOne;
            QCOMPARE(ComputerPlayer(b, taken(b) + 1, Expert, PlayerTwo).chooseCell(noChance), computer[move]);
            b[computer[move]] = PlayerTwo;
        }
        b[human.last()] = PlayerOne;
        QCOMPARE(lineOwner(b), PlayerOne);
    }
};

QTEST_APPLESS_MAIN(ConnectionsComputerTest)
#include "tst_connections_computer.moc"
