// The table of word boxes is the games' own boxes: the same widths and room
// as the windows lay out, and Hangman's line as its rules write it; and it
// tells a word that fits from one that does not.
#include "games/single/hangman_rules.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "games/single/single_word_boxes.h"
#include "games/topic/topic_word_boxes.h"
#include "platform/controls.h"
#include "core/ui/windows.h"
#include "platform/twips.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
const wordboxes::Box& box(const QString& name)
{
    for (const wordboxes::Box& b : wordboxes::topicGameBoxes())
        if (QString::fromUtf8(b.name) == name)
            return b;
    for (const wordboxes::Box* b : {&wordboxes::hangmanWordLine(), &wordboxes::jigsawAnswerField()})
        if (QString::fromUtf8(b->name) == name)
            return *b;
    qFatal("no box %s", qPrintable(name));
}

// A framed word label leaves the table's room for its text.
void compareLabel(QLabel* label, const wordboxes::Box& b)
{
    QCOMPARE(label->objectName().left(int(qstrlen(b.control))), QString::fromLatin1(b.control));
    QCOMPARE(tw::width(label), b.width);
    QCOMPARE(label->contentsRect().width(), b.roomPx());
}
} // namespace

class WordBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void theTableIsTheWindowsBoxes()
    {
        TestWorld world;
        Snap& snap = Windows::get<Snap>();
        for (QLabel* card : snap.WordBox)
            compareLabel(card, box("Fastfinger's cards"));
        for (QLabel* word : Windows::get<Connections>().WordBox)
            compareLabel(word, box("Three in a Row's word boxes"));
        for (GameScreen* w : std::initializer_list<GameScreen*>{&snap, &Windows::get<Memory>(), &Windows::get<Connections>(),
                                                                &Windows::get<Guessing>()})
            compareLabel(w->ViewerWord, box("the word viewer of the topic games"));
        const Guessing& guessing = Windows::get<Guessing>();
        QCOMPARE(tw::width(guessing.TextBox), box("Guess what!'s answer field").width);
        QCOMPARE(tw::width(guessing.AnswerBox), box("Guess what!'s answer field").width);
    }

    void hangmansLineIsWrittenAsItsRulesWriteIt()
    {
        const wordboxes::Box& line = box("Hangman's word line");
        for (const QString& word : {QStringLiteral("a cat"), QStringLiteral("T-shirt"), QStringLiteral("caf\u00E9")})
            QCOMPARE(line.shows(word), hangman::display(word));
    }

    void wordsThatFitAndWordsThatDoNot_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("fits");
        // Hangman's line is sized for sixteen characters, whichever they are.
        QTest::newRow("Hangman, 16") << "Hangman's word line" << QString(16, 'W') << true << true;
        QTest::newRow("Hangman, 17") << "Hangman's word line" << QString(17, 'i') << false << false;
        QTest::newRow("Three in a Row, short") << "Three in a Row's word boxes" << "a cat" << true << true;
        QTest::newRow("Three in a Row, long") << "Three in a Row's word boxes" << QString(30, 'W') << false << false;
        // Guess what! shrinks the font down to 8 pixels before a word is cut off.
        QTest::newRow("Guess what!, 60") << "Guess what!'s answer field" << QString(60, 'a') << false << true;
        QTest::newRow("Guess what!, 200") << "Guess what!'s answer field" << QString(200, 'a') << false << false;
    }
    void wordsThatFitAndWordsThatDoNot()
    {
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(bool, capitals);
        QFETCH(bool, fits);
        const wordboxes::Box& b = ::box(box);
        QCOMPARE(b.fits(word, capitals), fits);
    }
};

QTEST_MAIN(WordBoxesTest)
#include "tst_word_boxes.moc"
