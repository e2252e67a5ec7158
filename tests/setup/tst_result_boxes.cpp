// The result boxes: their layouts, places and colours that stay for the next
// caller, WinPoints' growing second line, and their buttons.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/modal_host.h"
#include "platform/twips.h"
#include "setup/result_boxes.h"
#include "testkit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
ResultBox* box(const QString& name)
{
    if (name == QLatin1String("WinPoints"))
        return &Windows::get<WinPoints>();
    if (name == QLatin1String("WinGame"))
        return &Windows::get<WinGame>();
    return &Windows::get<MemMatch>();
}

// Shows a box modally and presses its button, as a player would.
void showAndPress(ResultBox* b)
{
    ModalHost::setResponder([](QWidget* w) {
        if (auto* r = qobject_cast<ResultBox*>(w))
            click(r->Command1);
    });
    ModalHost::exec(b);
}
} // namespace

class TestResultBoxes : public QObject {
    Q_OBJECT
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void layout_data();
    void layout();
    void placeStaysForTheNextCaller();
    void shownOverAWindow();
    void colourStaysForTheNextCaller();
    void winPointsLineGrowsToTheRight();
    void aLineWithANameStaysWholeInTheBox_data();
    void aLineWithANameStaysWholeInTheBox();
    void buttonsHideTheBox_data();
    void buttonsHideTheBox();
    void winPointsContinueDealsNextOnTheLeft();
    void continueTooltips_data();
    void continueTooltips();

private:
    std::unique_ptr<TestWorld> world;
};

void TestResultBoxes::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("label1");
    QTest::addColumn<QRect>("label2"); // WinPoints: left and top only
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("button");
    QTest::newRow("WinPoints") << "WinPoints" << QSize(3615, 2085) << QRect(0, 120, 3615, 375)
                               << QRect(1365, 600, 0, 0) << "Continue" << QRect(1080, 1200, 1455, 615);
    QTest::newRow("WinGame") << "WinGame" << QSize(3945, 2340) << QRect(0, 240, 3975, 375) << QRect(0, 840, 3975, 615)
                             << "OK" << QRect(1320, 1560, 1455, 615);
    QTest::newRow("MemMatch") << "MemMatch" << QSize(3555, 1935) << QRect(0, 120, 3615, 375)
                              << QRect(0, 600, 3615, 375) << "Continue" << QRect(1080, 1200, 1455, 615);
}

void TestResultBoxes::layout()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QRect, label1);
    QFETCH(QRect, label2);
    QFETCH(QString, caption);
    QFETCH(QRect, button);
    ResultBox* b = box(name);
    QCOMPARE(b->objectName(), name);
    QCOMPARE(QSize(b->boxWidth(), b->boxHeight()), size);
    QCOMPARE(b->size(), tw::size(size.width(), size.height()));
    QCOMPARE(tw::geometry(b->Label1), label1);
    if (label2.width() > 0)
        QCOMPARE(tw::geometry(b->Label2), label2);
    else
        QCOMPARE(QPoint(tw::left(b->Label2), tw::top(b->Label2)), label2.topLeft());
    QCOMPARE(b->Command1->text(), caption);
    QCOMPARE(tw::geometry(b->Command1), button);
    // "Comic Sans MS" 14.25 pt is 19 px at 96 dpi, lines and button alike.
    for (QWidget* w : std::initializer_list<QWidget*>{b->Label1, b->Label2, b->Command1})
        QCOMPARE(w->font().pixelSize(), 19);
    QVERIFY(b->Label1->alignment() & Qt::AlignHCenter);
    // Centred on the screen when created.
    const QRect screen = b->screen()->geometry();
    QCOMPARE(tw::left(b), (tw::fromPx(screen.width()) - size.width()) / 2);
    QCOMPARE(tw::top(b), (tw::fromPx(screen.height()) - size.height()) / 2);
}

void TestResultBoxes::placeStaysForTheNextCaller()
{
    WinGame& b = Windows::get<WinGame>();
    // One caller sets left and top, the next only the top.
    tw::move(&b, 4320, 3000);
    showAndPress(&b);
    tw::setTop(&b, 6015);
    showAndPress(&b);
    QCOMPARE(tw::left(&b), 4320);
    QCOMPARE(tw::top(&b), 6015);
    QCOMPARE(b.geometry().topLeft(), QPoint(tw::px(4320), tw::px(6015))); // the client area
}

// Over a window: left and top from the window's position plus its panel's
// plus the offset; or the top only; or where the box last stood.
void TestResultBoxes::shownOverAWindow()
{
    QWidget window;
    window.move(30, 20); // 450, 300 twips
    QWidget panel(&window);
    tw::place(&panel, -45, 90, 13935, 10305);
    WinGame& b = Windows::get<WinGame>();
    int shownTimes = 0;
    world->respond([&](QWidget* w) {
        ++shownTimes;
        click(static_cast<ResultBox*>(w)->Command1);
    });
    b.showOver(&window, &panel, QPoint(5160, 6060));
    QCOMPARE(QPoint(tw::left(&b), tw::top(&b)), QPoint(450 - 45 + 5160, 300 + 90 + 6060));
    b.showOver(&window, &panel, QPoint(999, 1000), ResultBox::Place::TopOnly);
    QCOMPARE(QPoint(tw::left(&b), tw::top(&b)), QPoint(450 - 45 + 5160, 300 + 90 + 1000));
    b.showOver(&window, &panel, QPoint(999, 999), ResultBox::Place::Keep);
    QCOMPARE(QPoint(tw::left(&b), tw::top(&b)), QPoint(450 - 45 + 5160, 300 + 90 + 1000));
    QCOMPARE(shownTimes, 3);
    QVERIFY(b.isHidden());
}

void TestResultBoxes::colourStaysForTheNextCaller()
{
    WinGame& b = Windows::get<WinGame>();
    QCOMPARE(foreColour(b.Label2), windowTextColour());
    setForeColour(b.Label2, bgr(0x000000FF)); // player two, red
    b.Label2->setText(QStringLiteral("Bob wins that game!"));
    showAndPress(&b);
    // A caller that sets no colour shows the one left behind.
    b.Label2->setText(QStringLiteral("You win !"));
    showAndPress(&b);
    QCOMPARE(foreColour(b.Label2), QColor(0xFF, 0, 0));
    QCOMPARE(foreColour(b.Label1), windowTextColour());
}

void TestResultBoxes::winPointsLineGrowsToTheRight()
{
    WinPoints& b = Windows::get<WinPoints>();
    int lastWidth = 0;
    for (const QString& text : {QStringLiteral("Al wins!"), QStringLiteral("Bartholomew Fitzwilliam wins!")}) {
        b.Label2->setText(text);
        ModalHost::setResponder([&](QWidget*) {
            QCOMPARE(tw::left(b.Label2), WinPoints::Label2Left);
            QCOMPARE(tw::top(b.Label2), WinPoints::Label2Top);
            QCOMPARE(b.Label2->width(), b.Label2->fontMetrics().horizontalAdvance(text));
            QVERIFY(tw::width(b.Label2) > lastWidth);
            lastWidth = tw::width(b.Label2);
            click(b.Command1);
        });
        ModalHost::exec(&b);
    }
    // The long name runs past the box's right edge rather than re-centring.
    QVERIFY(WinPoints::Label2Left + lastWidth > WinPoints::Width);
}

void TestResultBoxes::aLineWithANameStaysWholeInTheBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("whole");
    const QString wide(25, QChar('W')); // the longest name the set-up takes, in wide letters
    QTest::newRow("MemMatch, a short name") << "MemMatch" << 1 << "Well Done, " << "Ann" << "!" << true;
    QTest::newRow("MemMatch, a long name") << "MemMatch" << 1 << "Well Done, " << wide << "!" << false;
    QTest::newRow("MemMatch, the next one's turn") << "MemMatch" << 2 << "" << wide << "'s turn!" << false;
    QTest::newRow("WinGame, a short name") << "WinGame" << 2 << "" << "Bob" << " wins that game!" << true;
    QTest::newRow("WinGame, a long name") << "WinGame" << 2 << "" << wide << " wins that game!" << false;
    QTest::newRow("WinGame, two words too many for one line")
        << "WinGame" << 2 << "" << "Bartholomew Fitzwilliam" << " wins that game!" << false;
    QTest::newRow("WinPoints, growing to the right") << "WinPoints" << 2 << "" << wide << " wins!" << false;
}

// The name is shortened with an ellipsis (whole glyphs), the text around it
// stays whole, and the line lies on one line inside the box: a second line
// would be cut off, and so would text past the box's edge.
void TestResultBoxes::aLineWithANameStaysWholeInTheBox()
{
    QFETCH(QString, name);
    QFETCH(int, line);
    QFETCH(QString, before);
    QFETCH(QString, player);
    QFETCH(QString, after);
    QFETCH(bool, whole);
    ResultBox* b = box(name);
    QLabel* label = line == 1 ? b->Label1 : b->Label2;
    b->setNameLine(label, before, player, after);
    if (auto* points = qobject_cast<WinPoints*>(b))
        points->fitLabel2();
    const QString text = label->text();
    QVERIFY(text.startsWith(before));
    QVERIFY(text.endsWith(after));
    const QString shownName = text.mid(before.size(), text.size() - before.size() - after.size());
    if (whole) {
        QCOMPARE(shownName, player);
    } else {
        QVERIFY(shownName.endsWith(QChar(0x2026)));
        QVERIFY(shownName.size() > 1);
        QVERIFY(player.startsWith(shownName.chopped(1)));
    }
    const QFontMetrics fm(label->font());
    const int width = fm.horizontalAdvance(text);
    const int left = label->alignment() & Qt::AlignHCenter ? label->x() + (label->width() - width) / 2 : label->x();
    QVERIFY2(left >= 0 && left + width <= b->width(), qPrintable(text));
    QVERIFY(width <= label->width()); // so it does not wrap
    QVERIFY(fm.lineSpacing() <= label->height());

    // setWinner is the same line with nothing before the name.
    if (line == 2 && before.isEmpty()) {
        b->setWinner(player, after);
        QCOMPARE(label->text(), text);
    }
}

void TestResultBoxes::buttonsHideTheBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("WinPoints") << "WinPoints";
    QTest::newRow("WinGame") << "WinGame";
    QTest::newRow("MemMatch") << "MemMatch";
}

void TestResultBoxes::buttonsHideTheBox()
{
    QFETCH(QString, name);
    ResultBox* b = box(name);
    bool shownDuringCall = false;
    ModalHost::setResponder([&](QWidget* w) {
        shownDuringCall = w == b && b->isVisible();
        click(b->Command1);
    });
    ModalHost::exec(b);
    QVERIFY(shownDuringCall);
    QVERIFY(!b->isVisible());
    QCOMPARE(ModalHost::unanswered(), 0);
}

void TestResultBoxes::winPointsContinueDealsNextOnTheLeft()
{
    WinPoints& b = Windows::get<WinPoints>();
    shared().FlashPhase = true;
    showAndPress(&b);
    QVERIFY(b.isHidden());
    QVERIFY(!shared().FlashPhase); // the next picture is dealt on the left
}

void TestResultBoxes::continueTooltips_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("tip");
    QTest::newRow("English") << 1 << "";
    QTest::newRow("French") << 2 << " Continuer ";
    QTest::newRow("German") << 3 << " Weiter ";
    QTest::newRow("Polish") << 4 << " Kontynuuj ";
}

void TestResultBoxes::continueTooltips()
{
    QFETCH(int, language);
    QFETCH(QString, tip);
    Windows::get<WinPoints>().applyLanguageTable(2); // a previous choice, replaced
    Windows::get<MemMatch>().applyLanguageTable(2);
    Windows::get<WinPoints>().applyLanguageTable(language);
    Windows::get<MemMatch>().applyLanguageTable(language);
    QCOMPARE(Windows::get<WinPoints>().Command1->toolTip(), tip);
    QCOMPARE(Windows::get<MemMatch>().Command1->toolTip(), tip);
    QCOMPARE(Windows::get<WinGame>().Command1->toolTip(), QString());
}

QTEST_MAIN(TestResultBoxes)
#include "tst_result_boxes.moc"
