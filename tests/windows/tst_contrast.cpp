// Every caption can be read: in every window, the text of each visible
// button, label, option button, check box and frame has a contrast of at
// least 4.5:1 against the colour it is drawn on, enabled and greyed, and so
// do the ladder's lit and unlit rungs and the result boxes' lines in each
// player's colour.
//
// Run on the X server when there is one. Colours are taken from what each
// control paints with: a coloured button's caption and face, a label's or
// option button's palette (its disabled group when greyed) against the
// nearest panel, button or window that fills the background behind it; on a
// picture, against the colour most of the picture shows under the caption.
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/verdict.h"
#include "core/ui/windows.h"
#include "menus/help.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "setup/result_boxes.h"
#include "every_window.h"
#include "fixtures.h"
#include "testkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

// The readability measure, written out here on its own so that a fault in
// the program's copy cannot hide itself.
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double ratio(const QColor& a, const QColor& b)
{
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QString textOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return {};
}

QColor textColour(const QWidget* w)
{
    if (auto* b = qobject_cast<const ColourButton*>(w))
        return b->textColor();
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (qobject_cast<const QLineEdit*>(w))
        return w->palette().color(group, QPalette::Text);
    if (qobject_cast<const QPushButton*>(w))
        return w->palette().color(group, QPalette::ButtonText);
    return w->palette().color(group, w->foregroundRole());
}

// The colour most of a picture box shows under a caption, drawn without it.
QColor pictureUnder(QWidget* w, PictureBox* box)
{
    const QRect r(w->mapTo(box, QPoint(0, 0)), w->size());
    w->hide();
    const QImage img = box->grab(r).toImage();
    w->show();
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y)];
    QRgb most = box->backColor().rgb();
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most);
}

// What lies behind a caption: its own face, or the nearest widget that fills
// its background; on a picture, the picture's colour under it.
QColor backOf(QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return w->palette().color(QPalette::Base);
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* b = qobject_cast<const ColourButton*>(p))
            return b->backColor();
        if (auto* box = qobject_cast<PictureBox*>(p))
            return box->picture().isNull() || p == w ? box->backColor() : pictureUnder(w, box);
        if (qobject_cast<QPushButton*>(p))
            return p->palette().color(QPalette::Button);
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    return Qt::white;
}

struct Finding {
    QString where;
    double contrast;
};

// Every visible caption of a window, as it is now and, for buttons, greyed.
QList<Finding> unreadable(QWidget* window, const QString& state)
{
    QList<Finding> out;
    auto check = [&](QWidget* w, const QString& how) {
        const QColor back = backOf(w);
        const double c = ratio(textColour(w), back);
        if (c < 4.5)
            out.append({QStringLiteral("%1 (%2) %3 \"%4\"%5: %6 on %7")
                            .arg(window->objectName(), state, w->objectName(), textOf(w), how,
                                 textColour(w).name(), back.name()),
                        c});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || textOf(w).trimmed().isEmpty())
            continue;
        check(w, QString());
        if (qobject_cast<QAbstractButton*>(w) && w->isEnabled()) {
            w->setEnabled(false);
            check(w, QStringLiteral(" greyed"));
            w->setEnabled(true);
        }
    }
    return out;
}

QString report(const QList<Finding>& found)
{
    QStringList lines;
    for (const Finding& f : found)
        lines << QStringLiteral("%1 = %2:1").arg(f.where).arg(f.contrast, 0, 'f', 2);
    return lines.join(QLatin1Char('\n'));
}

QString word(int topic, int k) { return fixture::folderOf(catalogue::key(topic)).toLower() + QString::number(k); }

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;

private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
    }
    void cleanup() { world.reset(); }

    void everyWindowAsItOpens_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : everyWindow)
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void everyWindowAsItOpens()
    {
        QFETCH(QString, name);
        QWidget* w = windowNamed(name);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QList<Finding> found = unreadable(w, QStringLiteral("as laid out"));
        QVERIFY2(found.isEmpty(), qPrintable(report(found)));
    }

    // The dialog as each kind of game prepares it: frames, hidden panels and
    // greyed groups differ.
    void theOptionsForEachGame_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers");
        QTest::newRow("Fastfinger, one player") << 1 << false;
        QTest::newRow("Matchmaker, two players") << 2 << true;
        QTest::newRow("Three in a Row") << 3 << false;
        QTest::newRow("Guess what!") << 4 << false;
        QTest::newRow("Jigsaw") << 7 << false;
    }
    void theOptionsForEachGame()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        shared().CurrentGame = game;
        shared().TwoPlayers = twoPlayers;
        QList<Finding> found;
        bool shown = false;
        world->respond([&](QWidget* w) {
            if (auto* o = qobject_cast<Options*>(w)) {
                VirtualClock::advance(20); // the preparation
                shown = true;
                found = unreadable(o, QStringLiteral("game %1").arg(game));
                click(o->Command2);
            }
        });
        Options::open();
        QVERIFY(shown);
        QVERIFY2(found.isEmpty(), qPrintable(report(found)));
    }

    // Each line of a result box in each player's colour and in the system's.
    void resultLinesInEveryColour_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<quint32>("colour");
        for (const char* box : {"WinPoints", "WinGame", "MemMatch"}) {
            QTest::addRow("%s, player one", box) << box << quint32(Verdict::PlayerOneColour);
            QTest::addRow("%s, player two", box) << box << quint32(Verdict::PlayerTwoColour);
            QTest::addRow("%s, system text", box) << box << quint32(Verdict::SystemText);
        }
    }
    void resultLinesInEveryColour()
    {
        QFETCH(QString, box);
        QFETCH(quint32, colour);
        auto* b = qobject_cast<ResultBox*>(windowNamed(box));
        QVERIFY(b);
        Verdict v;
        v.line1 = plainLine(QStringLiteral("Well Done"));
        v.line2 = nameLine(QString(), QStringLiteral("Ann"), QStringLiteral(" wins!"));
        v.line1.colour = v.line2.colour = colour;
        b->setVerdict(v);
        b->show();
        const QList<Finding> found = unreadable(b, box);
        QVERIFY2(found.isEmpty(), qPrintable(report(found)));
    }

    // The notes' link to the maker's page, once followed.
    void theVisitedLink()
    {
        Help& help = Windows::get<Help>();
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.mnuAbout->trigger();
        QVERIFY(help.HyperLabel->isVisible());
        QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
        const QList<Finding> found = unreadable(&help, QStringLiteral("link followed"));
        QVERIFY2(found.isEmpty(), qPrintable(report(found)));
    }

    // The ladder before the first answer (every rung unlit) and after a right
    // one (the first rung lit).
    void theLadderLitAndUnlit()
    {
        fixture::writeAllTopics(app, {word, word, [](const QString&, int, bool) {
                                          return pictureFile(250, 180, Qt::darkGreen);
                                      },
                                      tinyWav(20), {}});
        world->respond([](QWidget* w) { w->hide(); });
        Menu& menu = Windows::get<Menu>();
        menu.show();
        click(menu.SelectGame[4]);
        VirtualClock::advance(20);
        Millionaire& w = Windows::get<Millionaire>();
        QCOMPARE(w.game().litRung(), 0);
        QList<Finding> found = unreadable(&w, QStringLiteral("unlit"));

        click(w.Command1);
        VirtualClock::advance(4 * 1300);
        w.AnswerBox_Click(w.game().question().rightBox);
        VirtualClock::advance(1500 + 2500);
        QCOMPARE(w.game().litRung(), 1);
        found += unreadable(&w, QStringLiteral("first rung lit"));
        QVERIFY2(found.isEmpty(), qPrintable(report(found)));
    }

};

// On a real X server where there is one (the test script starts one), so
// that the colours are those the desktop's own style and palette give.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsSet("PW_REQUIRE_DISPLAY"))
        qFatal("no X server in DISPLAY");
    QApplication app(argc, argv);
    ContrastTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_contrast.moc"
