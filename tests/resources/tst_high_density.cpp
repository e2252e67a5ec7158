// The windows on a screen of twice the pixel density (as with
// QT_SCALE_FACTOR=2): the layout stays in logical pixels, pictures drawn in
// code are drawn for the ratio, and picture files are scaled smoothly.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "resources/art.h"
#include "resources/polish_labels.h"
#include "setup/topic_chooser.h"
#include "testkit.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {
// What a widget shows, in device pixels.
QImage shown(QWidget* w)
{
    const QPixmap pm = w->grab();
    return pm.toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
    }
    void cleanup() { world.reset(); }

    void theMenuKeepsItsLayoutAndItsPicturesAreFine()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        QCOMPARE(menu.devicePixelRatioF(), 2.0);
        // Laid out in logical pixels as on any screen.
        QCOMPARE(menu.SelectGame[0]->geometry(), tw::rect(1080, 360, 2535, 735));
        QCOMPARE(menu.Command2->geometry(), tw::rect(6510, 8760, 900, 600));
        QCOMPARE(menu.Command2->iconSize(), tw::size(900 - 120, 600 - 120));
        // The flag on its button and the title's quarters, drawn for the ratio.
        const QImage flag = shown(menu.Command2);
        QCOMPARE(flag.size(), tw::size(900, 600) * 2);
        QVERIFY(!blownUp(flag.copy(QRect(QPoint(8, 8), flag.size() - QSize(16, 16)))));
        const QImage& quarter = menu.Quarter[0]->picture();
        QCOMPARE(quarter.devicePixelRatio(), 2.0);
        QCOMPARE(art::logicalSize(quarter), tw::size(Menu::QuarterWidth, Menu::QuarterHeight));
        QVERIFY(!blownUp(shown(menu.Quarter[0])));
    }

    void pictureFilesAreScaledSmoothly()
    {
        // A word picture of ordinary density: a hard black and white edge.
        QImage word(250, 180, QImage::Format_RGB32);
        word.fill(Qt::white);
        QPainter(&word).fillRect(0, 0, 125, 180, Qt::black);
        QWidget panel;
        panel.resize(300, 200);
        auto* box = new PictureBox(&panel);
        box->setGeometry(0, 0, 250, 180);
        box->setPicture(word);
        panel.show();
        const QImage img = shown(box);
        QCOMPARE(img.size(), QSize(500, 360));
        // Smooth scaling leaves a grey step at the edge; a blown-up picture
        // jumps from black to white.
        int greys = 0;
        for (int x = 240; x < 260; ++x)
            greys += qGray(img.pixel(x, 90)) > 30 && qGray(img.pixel(x, 90)) < 225;
        QVERIFY(greys > 0);
    }

    void aCentredPictureTakesItsLogicalSize()
    {
        QWidget frame;
        frame.resize(200, 200);
        auto* box = new PictureBox(&frame);
        box->setFit(PictureBox::Fit::Centred);
        box->setPicture(art::recorderButton(QSize(40, 30), 2.0));
        QCOMPARE(box->geometry(), QRect(80, 85, 40, 30));
    }

    // Edges one logical pixel wide cover both device pixels of the edge,
    // out to the control's border: no line of the face colour beyond them.
    void edgesStayOnTheirPixels()
    {
        QWidget panel;
        panel.resize(200, 100);
        auto* button = new ColourButton(&panel, QColor(Qt::red));
        button->setGeometry(10, 10, 80, 30);
        auto* box = new PictureBox(&panel, Qt::white);
        box->setGeometry(100, 10, 80, 30);
        box->setBorder(true);
        panel.show();
        const QImage b = shown(button), p = shown(box);
        QCOMPARE(b.size(), QSize(160, 60));
        for (int i : {0, 1}) {
            QCOMPARE(QColor(b.pixel(80, 59 - i)), QColor(64, 64, 64)); // the outer edge below
            QCOMPARE(QColor(b.pixel(159 - i, 30)), QColor(64, 64, 64)); // and to the right
            QCOMPARE(QColor(b.pixel(80, 57 - i)), QColor(Qt::red).darker(170)); // the shade inside it
            QCOMPARE(QColor(p.pixel(80, 59 - i)), QColor(Qt::black));
            QCOMPARE(QColor(p.pixel(159 - i, 30)), QColor(Qt::black));
            QCOMPARE(QColor(p.pixel(i, 30)), QColor(Qt::black));
        }
        QCOMPARE(QColor(p.pixel(80, 2)), QColor(Qt::white));
    }

    void theTopicChoosersPolishLabelsFitTheirText()
    {
        GetWords& w = Windows::get<GetWords>();
        int labels = 0;
        for (PictureBox* l : w.PolishLabel) {
            if (!l)
                continue;
            ++labels;
            QCOMPARE(l->picture().devicePixelRatio(), 2.0);
            QCOMPARE(l->size(), art::logicalSize(l->picture()));
        }
        QVERIFY(labels > 0);
    }

private:
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
};

int main(int argc, char* argv[])
{
    // Every window at twice the pixel density, as on a 2x screen.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_density.moc"
