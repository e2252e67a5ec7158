// Jigsaw driven through its window: the slide, the opening pieces from
// scripted draws, every route an edit can take into the answer field, one
// Enter for one answer, wrong answers opening one piece each, ten wrong
// answers, the scores and verdicts of whole games, the on-screen keyboard,
// Stop in every phase, Menu, topics that cannot be loaded, the banner and a
// long word in the field. All on the virtual clock.
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "games/single/jigsaw.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/on_screen_keyboard.h"
#include "setup/result_boxes.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Phase = jigsaw::Game::Phase;
using jigsaw::PieceCount;

namespace {
using testdraws::pick;

using fixture::folderOf;

// "Pets" has words to edit; every other topic's words are its folder and a number.
constexpr int Pets = 50;
const QStringList PetWords = {"cat",    "ice cream", "T-shirt", "quarter past six", "Valentine's Day",
                              "London", "dog",       "jumper",  "crème brûlée"};
QString ukWord(int topic, int k)
{
    // Pets gives its list entry, so word 1 is "ice cream". Any other topic gives its folder name
    // in lower case followed by k, which leaves only the trailing digits fixed in the field.
    return topic == Pets ? PetWords[k] : folderOf(catalogue::key(topic)).toLower() + QString::number(k);
}
// The American list holds the same word with "us " in front, so a test can see which list a puzzle
// was drawn from.
QString usWord(int topic, int k) { return QStringLiteral("us ") + ukWord(topic, k); }
// initTestCase writes each word wrapped in double quotes.
QString quoted(const QString& word) { return QLatin1Char('"') + word + QLatin1Char('"'); }

// The draws of a puzzle: its topic, its word and the draws of the two opening pieces.
std::vector<double> puzzle(int topic, int word, const std::vector<int>& pieces = {0, 1})
{
    // The first two draws are the topic, picked out of 78, and the word, picked out of that
    // topic's own word count. The piece draws follow. Several piece draws are needed when the game
    // has to redraw past a piece it refuses or already holds.
    std::vector<double> v{pick(topic, 78), pick(word, catalogue::wordCount(catalogue::key(topic)))};
    // Each opening piece is one pick out of 12. Any draws beyond the two pieces the game keeps are
    // the ones it draws past.
    for (int p : pieces)
        v.push_back(pick(p, 12));
    return v;
}
// The draws of the pieces opened after wrong answers.
std::vector<double> pieces(const std::vector<int>& list)
{
    // Each entry is one piece draw. A wrong answer may need several of them when it redraws a
    // piece that is already open, as in oneEnterCountsOneTry, where 3 and 9 come before 7.
    std::vector<double> v;
    for (int p : list)
        v.push_back(pick(p, 12));
    return v;
}

// These are the effect sounds, as opposed to the spoken word sounds. effectsPlayed keeps only
// these names, so a word's own sound never counts as an effect.
const QStringList Effects = {"dingdong.wav", "error.wav", "success.wav", "uhu.wav"};

// What the game showed while a result box was up.
struct Look {
    // The defaults are overwritten by boxes.look at the moment a result box shows. A box the look
    // never saw keeps Stop shown and a score of -1, and neither matches what the tests expect.
    bool stopShown = true;
    int score = -1;
};

// 101 ticks of 20 ms make 2020 ms. In aPuzzleOpens the sheet moves 30 twips a tick, so it sits at
// 3000 after 100 ticks and stops at 3030 on the 101st.
constexpr int Slide = 101 * 20; // the sheet's 101 ticks
// NextPiece is the delay in ms between a wrong answer and its piece opening. ToResult is the delay
// in ms between the end of a puzzle and its result box.
constexpr int NextPiece = 800, ToResult = 1200;
} // namespace

// Each test opens the game from the menu in a fresh TestWorld, feeds the random draws it needs,
// and drives the virtual clock by hand. Timers therefore fire only when a test advances it.
class JigsawTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole class. Every topic gets quoted UK and US words, the same 250 by 180
    // green picture for each word, a short wav and the four effect sounds, all in the shared
    // program folder.
    void initTestCase()
    {
        const QByteArray picture = pictureFile(250, 180, Qt::darkGreen);
        // The picture lambda captures picture by reference. writeAllTopics is called while picture
        // is still alive.
        fixture::writeAllTopics(app, {[](int t, int k) { return quoted(ukWord(t, k)); },
                                      [](int t, int k) { return quoted(usWord(t, k)); },
                                      [&](const QString&, int, bool) { return picture; }, tinyWav(20), Effects});
    }

    // Runs before each test. Every test starts with a new world and no recorded result boxes, so
    // beeps, sounds and boxes from one test never carry into the next.
    void init()
    {
        world = std::make_unique<TestWorld>();
        // aTopicThatCannotBeLoaded points the program at a folder of its own. Resetting here
        // brings each later test back to the full folder.
        app.setAsProgramFolder();
        boxes.clear();
        // This runs while a result box is up. It records whether Stop was visible then and the
        // number shown in the score box, which the tests compare with the box's own score.
        boxes.look = [](Look& s) {
            Jigsaw& w = Windows::get<Jigsaw>();
            s.stopShown = w.Command2->isVisible();
            s.score = w.MyScore->text().toInt();
        };
        // Listening on the new world hooks the recorder to the modal boxes that this test's game
        // raises.
        boxes.listen(*world);
    }
    // Dropping the world after each test discards its clock, sounds and windows along with it.
    void cleanup() { world.reset(); }

    // ---- the window ---------------------------------------------------------------------

    void opensFromTheMenuInTheReadyState()
    {
        // This checks the window fresh from the menu, before Start: game 7, the menu hidden, a
        // dark green background 13935 by 10305 twips, and the full idle state.
        Jigsaw& w = open();
        QCOMPARE(shared().CurrentGame, 7);
        QVERIFY(w.isVisible() && Windows::get<Menu>().isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("Jigsaw"));
        QCOMPARE(w.Background->backColor(), QColor(0, 0x40, 0));
        QCOMPARE(QSize(tw::width(w.Background), tw::height(w.Background)), QSize(13935, 10305));
        expectIdle(w);
    }

    // The score box as the other games draw theirs: a white box with a single
    // dark border all round, and black digits in its middle.
    void theScoreBoxIsWhiteWithBlackDigits()
    {
        // The draws only serve to get a puzzle running. Start shows the score box, and the test
        // then writes 88 into it so there is ink to measure.
        Random::setSequence(puzzle(Pets, 1, {3, 9}));
        Jigsaw& w = open();
        click(w.Command1);
        w.MyScore->setText(QStringLiteral("88"));
        // Grabbing renders the label as it would be painted, so the pixel checks see the real
        // border and digits.
        const QImage box = w.MyScore->grab().toImage();
        const int right = box.width() - 1, bottom = box.height() - 1;
        // All four corner pixels must be dark, which shows the border runs round all four sides.
        for (QPoint edge : {QPoint(0, 0), QPoint(right, bottom), QPoint(right, 0), QPoint(0, bottom)})
            QVERIFY2(qGray(box.pixel(edge)) < 64, "the border is one dark line all round");
        QCOMPARE(QColor(box.pixel(1, 1)), QColor(Qt::white));
        QCOMPARE(QColor(box.pixel(right - 1, bottom - 1)), QColor(Qt::white));
        // Grows to the bounding rectangle of every dark pixel inside the border, which is where
        // the digits are.
        QRect ink;
        for (int y = 1; y < bottom; ++y)
            for (int x = 1; x < right; ++x) {
                const QColor c(box.pixel(x, y));
                // Every interior pixel must be grey: equal red, green and blue. A tinted
                // background or a coloured digit fails here.
                QVERIFY2(c.red() == c.green() && c.green() == c.blue(), "white, black and greys only");
                if (qGray(c.rgb()) < 64)
                    ink |= QRect(x, y, 1, 1);
            }
        // The digit centre may sit at most 2 px from the middle across and at most 3 px up or
        // down.
        QVERIFY(ink.width() > 4 && ink.height() > 4);
        QVERIFY(std::abs(ink.center().x() - box.width() / 2) <= 2);
        QVERIFY(std::abs(ink.center().y() - box.height() / 2) <= 3);
    }

    // Each row gives a child's object name and the rectangle in twips it must have. Most children
    // are laid out in their own parent's twips. Cover 2 and outline 2 differ by 3 twips at the
    // left edge, and cover 10 and outline 10 differ by 15 twips in width.
    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("banner") << "Picture1" << QRect(4395, 840, 4575, 750);
        QTest::newRow("topic") << "Label3" << QRect(30, 30, 4575, 615);
        QTest::newRow("puzzle") << "PictureBox" << QRect(4860, 1800, 3780, 2730);
        QTest::newRow("answer") << "TextBox" << QRect(4140, 4920, 5145, 660);
        QTest::newRow("keyboard") << "Picture3" << QRect(2955, 5760, 7605, 1080);
        QTest::newRow("A") << "Letter65" << QRect(0, 0, 585, 525);
        QTest::newRow("Z") << "Letter90" << QRect(7020, 525, 585, 525);
        QTest::newRow("Score:") << "Label1" << QRect(10320, 2340, 915, 375);
        QTest::newRow("score") << "MyScore" << QRect(11520, 2280, 735, 495);
        QTest::newRow("Start") << "Command1" << QRect(6150, 7080, 1515, 615);
        QTest::newRow("Stop") << "Command2" << QRect(6150, 8040, 1515, 615);
        QTest::newRow("Notes") << "Command7" << QRect(2520, 8040, 2415, 615);
        QTest::newRow("Options") << "Command5" << QRect(5700, 8040, 2415, 615);
        QTest::newRow("Menu") << "Command8" << QRect(8880, 8040, 2415, 615);
        QTest::newRow("cover 0") << "Cover0" << QRect(0, 0, 1020, 885);
        QTest::newRow("cover 2") << "Cover2" << QRect(1848, 0, 960, 1140);
        QTest::newRow("outline 2") << "Piece2" << QRect(1845, 0, 960, 1140);
        QTest::newRow("cover 10") << "Cover10" << QRect(1620, 1680, 1290, 1020);
        QTest::newRow("outline 10") << "Piece10" << QRect(1620, 1680, 1305, 1020);
        QTest::newRow("cover 11") << "Cover11" << QRect(2505, 1515, 1245, 1185);
        QTest::newRow("whole outline") << "Jigsaw" << QRect(0, 0, 3750, 2700);
        QTest::newRow("sheet") << "Picture2" << QRect(0, 0, 3780, 2730);
    }
    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        // Looks the control up by object name, so a renamed or missing child fails at the QVERIFY
        // rather than crashing.
        auto* c = Windows::get<Jigsaw>().findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(tw::geometry(c), twips);
    }

    // Start: the first two pieces, drawn past 5, 6 and a repeat; the sheet
    // slides away in 101 ticks, and until then nothing is taken.
    void aPuzzleOpens()
    {
        // The game draws 5, 6, 3, 6, 5, 3 and 9 in turn and ends up with pieces 3 and 9. That
        // shows 5 and 6 are refused, and that the repeated 3 and 6 are drawn past.
        Random::setSequence(puzzle(Pets, 1, {5, 6, 3, 6, 5, 3, 9}));
        Jigsaw& w = open();
        click(w.Command1);
        // During the slide only Stop is offered. Start, Notes, Options and Menu are all hidden.
        QCOMPARE(visibleButtons(w), QStringList{"Stop"});
        QCOMPARE(shared().CurrentTopic, QStringLiteral("Pets"));
        QCOMPARE(w.Label3->text(), QStringLiteral("Topic: Pets"));
        QVERIFY(w.Picture1->isVisible());
        QVERIFY(!w.PictureBox->picture().isNull());
        QVERIFY(w.Label1->isVisible() && w.MyScore->isVisible());
        QCOMPARE(w.MyScore->text(), QStringLiteral("0"));
        // The field shows one question mark per letter, while the space of "ice cream" is shown as
        // it is.
        QCOMPARE(w.TextBox->text(), QStringLiteral("??? ?????"));
        QCOMPARE(openPieces(w), (QList<int>{3, 9}));
        QVERIFY(w.JigsawOutline->isHidden());
        QVERIFY(w.Picture3->isHidden()); // the keyboard is off
        QCOMPARE(w.focusWidget(), w.Background);

        // Before any tick the sheet covers the puzzle at top 0. After one 20 ms tick it has moved
        // 30 twips.
        QCOMPARE(tw::top(w.Picture2), 0);
        VirtualClock::advance(20);
        QCOMPARE(tw::top(w.Picture2), 30);
        // This leaves one tick of the slide to go: 2000 ms in all, so 100 ticks, with the sheet at
        // 3000 twips.
        VirtualClock::advance(Slide - 40);
        QCOMPARE(tw::top(w.Picture2), 3000);
        // Keys and Enter are refused aloud, and with the field's own slots
        // they change nothing yet.
        QVERIFY(!w.TextBox->isEnabled());
        // Three letters and an Enter while the field is disabled make four beeps. The insert call
        // on the next line adds no beep and leaves the text unchanged.
        keys(w, "ice");
        press(w, Qt::Key_Return);
        w.TextBox->insert(QStringLiteral("ice"));
        QCOMPARE(w.TextBox->text(), QStringLiteral("??? ?????"));
        QCOMPARE(w.game().tryNumber(), 1);
        QVERIFY(!shared().AcceptingInput);
        QCOMPARE(world->beeps, 4);

        // The 101st tick ends the slide. The timer stops, input is taken, the field is enabled and
        // takes the focus with the cursor at 0, and no new piece opens.
        VirtualClock::advance(20);
        QCOMPARE(tw::top(w.Picture2), 3030);
        QVERIFY(!w.TimerShowPicture->isEnabled());
        QVERIFY(shared().AcceptingInput);
        QVERIFY(w.TextBox->isEnabled());
        QCOMPARE(w.focusWidget(), w.TextBox);
        QCOMPARE(w.TextBox->cursorPosition(), 0);
        QCOMPARE(openPieces(w), (QList<int>{3, 9}));
    }

    // Every route into the field goes through the rules: the length and the
    // fixed characters never change, and what the rules refuse beeps.
    void everyRouteIntoTheField_data()
    {
        // Each row is a list of steps in "kind:argument" form, followed by the text, cursor
        // position and beep count expected at the end. Every row plays on "ice cream".
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("beeps");
        // "ice cream": keys typed, then the step.
        QTest::newRow("letters overwrite, a letter at the space goes past it")
            << QStringList{"keys:icecr"} << "ice cr???" << 6 << 0;
        // The word is in lower case, so capitals typed become lower-case letters.
        QTest::newRow("capitals follow the word") << QStringList{"keys:ICE"} << "ice ?????" << 3 << 0;
        // The digit is refused with a beep and the cursor stays after the 'i'.
        QTest::newRow("a digit beeps") << QStringList{"keys:i7"} << "i?? ?????" << 1 << 1;
        // With the cursor at 0 there is nothing to erase, so Backspace beeps.
        QTest::newRow("Backspace at the start beeps") << QStringList{"key:Backspace"} << "??? ?????" << 0 << 1;
        // End puts the cursor at 9, past the last character, where Delete has nothing to remove.
        QTest::newRow("Delete at the end beeps") << QStringList{"key:End", "key:Delete"} << "??? ?????" << 9 << 1;
        // Home then Delete turns the 'i' back into a question mark, leaves the cursor at 1, and
        // keeps the field nine characters long.
        QTest::newRow("Delete makes a question mark")
            << QStringList{"keys:ice", "key:Home", "key:Delete"} << "?ce ?????" << 1 << 0;
        // After "ice c" the cursor is at 5. The first Backspace turns the 'c' into '?' and leaves
        // the cursor at 4. The second only moves the cursor back past the fixed space to 3, so the
        // 'e' stays.
        QTest::newRow("Backspace keeps the space") << QStringList{"keys:ice c", "key:Backspace", "key:Backspace"}
                                                   << "ice ?????" << 3 << 0;
        // A paste of the whole word fills all nine places and leaves the cursor at the end.
        QTest::newRow("paste") << QStringList{"clipboard:ice cream", "key:Paste"} << "ice cream" << 9 << 0;
        // Pasting "i3ce" keeps the three letters, drops the 3 and beeps once for it.
        QTest::newRow("paste leaves out a digit") << QStringList{"clipboard:i3ce", "key:Paste"} << "ice ?????" << 3
                                                  << 1;
        QTest::newRow("paste from the menu") << QStringList{"keys:ic", "clipboard:e cre", "menu:edit-paste"}
                                             << "ice cre??" << 7 << 0;
        // Cut does not shorten the field. It turns the cut letters back into question marks and
        // leaves the cursor at 0.
        QTest::newRow("cut") << QStringList{"keys:ice", "key:SelectAll", "key:Cut"} << "??? ?????" << 0 << 0;
        QTest::newRow("cut from the menu") << QStringList{"keys:ice c", "select:1-5", "menu:edit-cut"}
                                           << "i?? ?????" << 1 << 0;
        // "3-0" gives setSelection a length of -3, which selects backwards from 3 and leaves the
        // cursor at 0 once the selection is deleted.
        QTest::newRow("delete from the menu") << QStringList{"keys:ice", "select:3-0", "menu:edit-delete"}
                                              << "??? ?????" << 0 << 0;
        // A letter typed over "ice" clears the whole selection to question marks and puts the
        // letter at 0.
        QTest::newRow("a letter over a selection") << QStringList{"keys:ice", "select:0-3", "keys:d"} << "d?? ?????"
                                                   << 1 << 0;
        // A digit over a selection beeps and leaves both the text and the selected letters as they
        // were.
        QTest::newRow("a digit over a selection") << QStringList{"keys:ice", "select:0-3", "keys:5"} << "ice ?????"
                                                  << 3 << 1;
        // The selection from 2 to 6 is "e cr". Delete clears its letters but keeps the space, and
        // leaves the cursor at 2.
        QTest::newRow("Delete over a selection") << QStringList{"keys:ice cr", "select:2-6", "key:Delete"}
                                                 << "ic? ?????" << 2 << 0;
        // Neither the Undo key nor the line edit's own undo call brings anything back. The step
        // list checks that no undo history exists.
        QTest::newRow("undo") << QStringList{"keys:ice", "key:Undo", "undo"} << "ice ?????" << 3 << 0;
        // A commit from an input method counts as typing the committed text.
        QTest::newRow("input method") << QStringList{"ime:ice cream"} << "ice cream" << 9 << 0;
        // The committed "ab" replaces the selected "ic" and leaves the 'e' in place.
        QTest::newRow("input method over a selection") << QStringList{"keys:ice", "select:0-2", "ime:ab"}
                                                       << "abe ?????" << 2 << 0;
        // The drop lands at the left edge, so its text starts at position 0.
        QTest::newRow("a drop") << QStringList{"drop:ice"} << "ice ?????" << 3 << 0;
        // The line break is refused with one beep. "cream" still lands after the space, filling
        // the word.
        QTest::newRow("a drop with a line break") << QStringList{"drop:ice\ncream"} << "ice cream" << 9 << 1;
        // The line edit's public slots all go through the same rules. Here insert, setText and
        // backspace each leave "ice" exactly as it was.
        QTest::newRow("the line edit's own slots")
            << QStringList{"keys:ice", "insert:xyz", "settext:ice-cream", "backspace"} << "ice ?????" << 3 << 0;
    }
    void everyRouteIntoTheField()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, beeps);
        Random::setSequence(puzzle(Pets, 1));
        Jigsaw& w = open();
        // Starts the puzzle and runs the full slide, so every step acts on a field that takes
        // input.
        startAndOpen(w);
        AnswerBox* box = w.TextBox;
        for (const QString& step : steps) {
            const QString arg = step.section(':', 1);
            if (step.startsWith("keys:")) {
                QTest::keyClicks(box, arg);
            } else if (step.startsWith("key:")) {
                // Standard actions go through QKeySequence, so the platform's own shortcuts for
                // Paste, Cut, Select All and Undo are used.
                static const QHash<QString, QKeySequence::StandardKey> standard = {
                    {"Paste", QKeySequence::Paste}, {"Cut", QKeySequence::Cut},
                    {"SelectAll", QKeySequence::SelectAll}, {"Undo", QKeySequence::Undo}};
                static const QHash<QString, Qt::Key> plain = {
                    {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Home", Qt::Key_Home},
                    {"End", Qt::Key_End}};
                if (standard.contains(arg))
                    QTest::keySequence(box, QKeySequence(standard[arg]));
                else
                    QTest::keyClick(box, plain[arg]);
            } else if (step.startsWith("clipboard:")) {
                QGuiApplication::clipboard()->setText(arg);
            } else if (step.startsWith("menu:")) {
                // The menu is owned here and deleted at the end of the step. Its actions are
                // looked up by object name, and each one used must be enabled.
                const std::unique_ptr<QMenu> menu(box->createContextMenu());
                auto* action = menu->findChild<QAction*>(arg);
                QVERIFY(action && action->isEnabled());
                action->trigger();
            } else if (step.startsWith("select:")) {
                const int from = arg.section('-', 0, 0).toInt(), to = arg.section('-', 1).toInt();
                box->setSelection(from, to - from);
            } else if (step == "undo") {
                // The step needs undo to be unavailable. The undo() call that follows must then
                // change nothing.
                QVERIFY(!box->isUndoAvailable());
                box->undo();
            } else if (step.startsWith("ime:")) {
                // A preedit of "x" comes first, so the commit replaces composing text, as a real
                // input method would do.
                QInputMethodEvent compose(QStringLiteral("x"), {});
                QApplication::sendEvent(box, &compose);
                QInputMethodEvent commit;
                commit.setCommitString(arg);
                QApplication::sendEvent(box, &commit);
            } else if (step.startsWith("drop:")) {
                QMimeData data;
                data.setText(step.mid(5));
                // The drop is aimed at the left edge, halfway down the field.
                const QPoint at(1, box->height() / 2);
                QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box, &enter);
                // The enter event must be accepted, or the drop would never be delivered.
                QVERIFY(enter.isAccepted());
                QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box, &drop);
                QVERIFY(drop.isAccepted());
                QCOMPARE(drop.dropAction(), Qt::CopyAction); // the source keeps its text
            } else if (step.startsWith("insert:")) {
                box->insert(arg);
            } else if (step.startsWith("settext:")) {
                box->setText(arg);
            } else if (step == "backspace") {
                box->backspace();
            } else {
                QFAIL(qPrintable(step));
            }
            // The length and the fixed space are checked after every step, not only at the end, so
            // a step that breaks them and a later step that restores them still fails.
            QCOMPARE(box->text().size(), 9);
            QCOMPARE(box->text().at(3), QChar(u' '));
        }
        QCOMPARE(box->text(), text);
        // The window's field and the game's own copy of it must agree.
        QCOMPARE(w.game().field().text(), text);
        QCOMPARE(box->cursorPosition(), cursor);
        QCOMPARE(world->beeps, beeps);
        // No editing step may count as an answer.
        QCOMPARE(w.game().tryNumber(), 1);
    }

    // One Enter is one answer and opens one piece, 800 ms later; the right
    // letters stay and the cursor waits before the first "?".
    void oneEnterCountsOneTry()
    {
        // The last three draws serve the wrong answer. 3 and 9 are already open, so the game draws
        // past them to 7.
        Random::setSequence(puzzle(Pets, 1, {3, 9}) + pieces({3, 9, 7}));
        Jigsaw& w = open();
        startAndOpen(w);
        keys(w, "ice crumb");
        QCOMPARE(w.TextBox->text(), QStringLiteral("ice crumb"));
        world->sound.played.clear();
        // "crumb" has three wrong letters. The right letters "ice cr" stay and the others go back
        // to question marks.
        QTest::keyClick(w.TextBox, Qt::Key_Return);
        QCOMPARE(w.game().tryNumber(), 2);
        QCOMPARE(w.game().phase(), Phase::Checking);
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(!w.TextBox->isEnabled());
        // Return and Enter pressed during Checking below reach the Background, so they count no
        // extra answer.
        QCOMPARE(w.focusWidget(), w.Background); // never Stop, which Enter would press
        QCOMPARE(w.TextBox->text(), QStringLiteral("ice cr???"));
        QCOMPARE(effectsPlayed(), QStringList{"error.wav"});
        press(w, Qt::Key_Return);
        press(w, Qt::Key_Enter);
        QCOMPARE(w.game().tryNumber(), 2);
        // Piece 7 is still shut 1 ms before NextPiece and opens on the 800th ms.
        VirtualClock::advance(NextPiece - 1);
        QCOMPARE(openPieces(w), (QList<int>{3, 9}));
        VirtualClock::advance(1);
        QCOMPARE(openPieces(w), (QList<int>{3, 7, 9}));
        QVERIFY(!w.Piece[7]->isHidden() && w.Cover[7]->isHidden());
        QVERIFY(shared().AcceptingInput);
        QCOMPARE(w.focusWidget(), w.TextBox);
        QCOMPARE(w.TextBox->cursorPosition(), 6);
        QVERIFY(!w.Timer2->isEnabled());
        // Five more seconds open nothing and play nothing. This shows the piece timer is one-shot.
        VirtualClock::advance(5000);
        QCOMPARE(openPieces(w), (QList<int>{3, 7, 9}));
        QCOMPARE(effectsPlayed(), QStringList{"error.wav"});

        // The rest of the word, and the puzzle is found at the second answer.
        keys(w, "eam");
        press(w, Qt::Key_Return);
        QCOMPARE(w.game().phase(), Phase::PuzzleOver);
        VirtualClock::advance(ToResult);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line1, QStringLiteral("Well done !"));
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("You got it in 2 guesses."));
        // At the second answer the score is 11 - 2 = 9.
        QCOMPARE(boxes.shown[0].score, 9);
    }

    // Nine wrong answers open nine more pieces; the tenth shows the word
    // and the whole picture, and scores nothing.
    void tenWrongAnswers()
    {
        // The last two draws go to the next puzzle, topic 51 word 4, which starts after the result
        // box. The nine piece draws between them are 2 to 10 in turn.
        Random::setSequence(puzzle(Pets, 0) + pieces({2, 3, 4, 5, 6, 7, 8, 9, 10}) + puzzle(51, 4));
        Jigsaw& w = open();
        startAndOpen(w);
        world->sound.played.clear();
        for (int n = 1; n <= 9; ++n) {
            keys(w, "dog");
            press(w, Qt::Key_Return);
            VirtualClock::advance(NextPiece);
            QCOMPARE(openPieces(w).size(), 2 + n);
            QCOMPARE(w.TextBox->text(), QStringLiteral("???"));
        }
        QCOMPARE(openPieces(w), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(effectsPlayed(), QStringList(9, "error.wav"));
        world->sound.played.clear();
        keys(w, "cot");
        press(w, Qt::Key_Return);
        // The ten answers so far bring the try number to 11.
        QCOMPARE(w.game().tryNumber(), 11);
        QCOMPARE(w.TextBox->text(), QStringLiteral("cat"));
        QVERIFY(!w.TextBox->isEnabled());
        // At the tenth answer the outline of the whole picture shows, and every cover and piece
        // outline is hidden.
        QVERIFY(!w.JigsawOutline->isHidden());
        for (int i = 0; i < PieceCount; ++i)
            QVERIFY(w.Cover[std::size_t(i)]->isHidden() && w.Piece[std::size_t(i)]->isHidden());
        QCOMPARE(world->sound.names(), QStringList{"Pets0.wav"}); // the word, and no error
        // No result box shows at 1 ms short of ToResult. It shows on the next ms.
        VirtualClock::advance(ToResult - 1);
        QVERIFY(boxes.shown.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line1, QStringLiteral("Too bad !"));
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Try another one !"));
        QCOMPARE(boxes.shown[0].score, 0);
        // Stop was hidden while the box was up, as boxes.look recorded.
        QVERIFY(!boxes.shown[0].stopShown);
        QCOMPARE(effectsPlayed(), QStringList{"uhu.wav"});
        // The next puzzle is on its way.
        QCOMPARE(w.game().puzzleNumber(), 2);
        QCOMPARE(w.game().phase(), Phase::SettingUp);
        QVERIFY(w.Command2->isVisible());
        QCOMPARE(tw::top(w.Picture2), 0);
        // The next puzzle has already begun: the sheet is back at 0, the two opening pieces are 0
        // and 1, and the field holds the new word's mask with only its digit shown.
        QCOMPARE(openPieces(w), (QList<int>{0, 1}));
        QVERIFY(w.JigsawOutline->isHidden());
        QCOMPARE(w.TextBox->text(), QStringLiteral("??????4"));
    }

    // Ten puzzles at the first answer: "Well done !" and "first time" each
    // time, then 100 points with "success.wav", and the ready state.
    void tenPuzzlesFoundAtOnce()
    {
        std::vector<double> draws;
        QList<int> topics;
        for (int q = 0; q < 10; ++q) {
            // The topics are 3, 10, ... 66. Topics in a row differ by 7, so the same topic never
            // comes twice running, and the words run 0 to 8 and then 0.
            topics << 3 + 7 * q;
            draws = draws + puzzle(topics.last(), q % 9);
        }
        Random::setSequence(draws);
        Jigsaw& w = open();
        click(w.Command1);
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(shared().CurrentTopic, catalogue::key(topics[q]));
            VirtualClock::advance(Slide);
            world->sound.played.clear();
            keys(w, ukWord(topics[q], q % 9));
            press(w, Qt::Key_Return);
            QVERIFY(!w.JigsawOutline->isHidden());
            QCOMPARE(world->sound.names(),
                     QStringList{folderOf(catalogue::key(topics[q])) + QString::number(q % 9) + ".wav"});
            VirtualClock::advance(ToResult);
            QCOMPARE(boxes.shown.size(), q + 1);
            // Each first answer scores 11 - 1 = 10, so the score after puzzle q is 10 * (q + 1).
            // It reaches 100 at the tenth.
            QCOMPARE(boxes.shown[q].score, 10 * (q + 1));
            QCOMPARE(boxes.shown[q].line1, QStringLiteral("Well done !"));
            QVERIFY(!boxes.shown[q].stopShown);
            // The result box sits at 6960 twips across and 6720 down within the background,
            // centred on its 3945-twip width. Window position and background offset are added in
            // twips.
            QCOMPARE(boxes.shown[q].place, QPoint(tw::fromPx(w.x()) + tw::left(w.Background) + 6960 - 3945 / 2,
                                            tw::fromPx(w.y()) + tw::top(w.Background) + 6720));
            if (q < 9) {
                QCOMPARE(boxes.shown[q].line2, QStringLiteral("You got it first time."));
                QCOMPARE(effectsPlayed(), QStringList{"dingdong.wav"});
            }
        }
        // The tenth box reports the total instead of "first time", and "success.wav" replaces
        // "dingdong.wav".
        QCOMPARE(boxes.shown[9].line2, QStringLiteral("You scored 100 points."));
        QCOMPARE(effectsPlayed(), QStringList{"success.wav"});
        expectIdle(w);
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // last result box: Tab and Enter on the menu, Enter on Start, each answer
    // typed and entered, Enter to close each box. A screen reader hears of
    // covered pieces, never the word beneath.
    void aWholeGameByKeysAlone()
    {
        std::vector<double> draws;
        for (int q = 0; q < 10; ++q)
            draws = draws + puzzle(3 + 7 * q, q % 9); // never the same topic twice running
        Random::setSequence(draws);
        // With byKeys set, the recorder closes each result box with Enter instead of clicking it.
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        // SelectGame[6] is the button that opens Jigsaw, the same one open() clicks.
        QVERIFY(tabTo(menu.SelectGame[6]));
        QVERIFY(pressKey(Qt::Key_Return));
        // The window opens 20 ms after the menu button is pressed.
        VirtualClock::advance(20);
        Jigsaw& w = Windows::get<Jigsaw>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        QVERIFY(pressKey(Qt::Key_Return)); // Start
        for (int q = 0; q < 10; ++q) {
            VirtualClock::advance(Slide);
            QCOMPARE(w.Cover[5]->accessibleName(), QStringLiteral("Covered piece"));
            // Every control must have an accessible name. The failure message lists any that are
            // missing.
            QVERIFY2(unnamedControls(&w).isEmpty(), qPrintable(unnamedControls(&w).join(", ")));
            QVERIFY(typeKeys(ukWord(3 + 7 * q, q % 9)));
            QVERIFY(pressKey(Qt::Key_Return));
            VirtualClock::advance(ToResult);
            QCOMPARE(boxes.shown.size(), q + 1);
        }
        QCOMPARE(boxes.shown[9].line2, QStringLiteral("You scored 100 points."));
        expectIdle(w);
    }

    // The points of a puzzle found later: 11 less the answer's number.
    void foundAtALaterAnswer_data()
    {
        // Each row gives the answer that finds the word, the score (11 minus that answer's number)
        // and the two lines of the box. For example, the fourth answer scores 7.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("message");
        QTest::newRow("third") << 3 << 8 << "Well done !" << "You got it in 3 guesses.";
        // Rows four and ten show an empty first line, not "Well done !".
        QTest::newRow("fourth") << 4 << 7 << "" << "You got it in 4 guesses.";
        QTest::newRow("tenth") << 10 << 1 << "" << "You got it in 10 guesses.";
    }
    void foundAtALaterAnswer()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        QFETCH(QString, verdict);
        QFETCH(QString, message);
        // Nine piece draws cover up to nine wrong answers, though only the tenth row uses all of
        // them.
        Random::setSequence(puzzle(Pets, 6) + pieces({2, 3, 4, 5, 6, 7, 8, 9, 10}));
        Jigsaw& w = open();
        startAndOpen(w);
        for (int n = 1; n < answer; ++n) {
            // Enter on an untouched field is wrong. It opens a piece, and the clock then moves
            // past NextPiece before the next answer.
            press(w, Qt::Key_Return); // an empty answer is a wrong one
            VirtualClock::advance(NextPiece);
        }
        keys(w, "dog");
        press(w, Qt::Key_Return);
        VirtualClock::advance(ToResult);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line1, verdict);
        QCOMPARE(boxes.shown[0].line2, message);
        QCOMPARE(boxes.shown[0].score, score);
        QCOMPARE(w.MyScore->text(), QString::number(score));
    }

    // The on-screen keyboard: shown only when chosen, during a puzzle; its
    // letters take the word's case, skip fixed characters and give the
    // focus back to the answer.
    void theOnScreenKeyboard()
    {
        // The keyboard setting is on from the start, but the keyboard must still stay hidden until
        // a puzzle runs.
        shared().ShowKeyboard = true;
        // The second puzzle draw is for the puzzle that starts after "T-shirt" is found. Stop ends
        // it.
        Random::setSequence(puzzle(Pets, 2) + puzzle(51, 0));
        Jigsaw& w = open();
        QVERIFY(w.Picture3->isHidden());
        // Key captions are lower case by default.
        QCOMPARE(w.Keyboard->key('A')->text(), QStringLiteral("a"));
        click(w.Command1);
        QVERIFY(w.Picture3->isVisible());
        // A key clicked during the slide changes nothing and makes no beep.
        click(w.Keyboard->key('T')); // during the slide: nothing
        QCOMPARE(w.TextBox->text(), QStringLiteral("?-?????"));
        VirtualClock::advance(Slide);
        // The game sets the word's case, so "TSHIRT" comes out as "T-shirt". S skips the fixed
        // hyphen to land at 2.
        for (char c : QByteArray("TSHIRT")) // S goes past the hyphen to its place
            click(w.Keyboard->key(c));
        QCOMPARE(w.TextBox->text(), QStringLiteral("T-shirt"));
        QCOMPARE(w.TextBox->cursorPosition(), 7);
        QCOMPARE(w.focusWidget(), w.TextBox);
        // At the end of a full field an extra key does nothing, and it does not beep either.
        click(w.Keyboard->key('X')); // at the end: nothing
        QCOMPARE(w.TextBox->text(), QStringLiteral("T-shirt"));
        QCOMPARE(world->beeps, 0);
        press(w, Qt::Key_Return);
        QVERIFY(w.Picture3->isHidden());
        VirtualClock::advance(ToResult);
        QVERIFY(w.Picture3->isVisible()); // the next puzzle
        click(w.Command2);
        QVERIFY(w.Picture3->isHidden());

        // Options relabels the keys; with the keyboard switched off it stays away.
        world->respond([](QWidget* dialog) {
            if (auto* options = qobject_cast<Options*>(dialog)) {
                VirtualClock::advance(20);
                options->Option6->setChecked(true);
                options->Check3->setChecked(false);
                click(options->Command1);
            }
        });
        click(w.Command5);
        QCOMPARE(w.Keyboard->key('A')->text(), QStringLiteral("A"));
        QVERIFY(!shared().ShowKeyboard);
        Random::setSequence(puzzle(Pets, 2));
        click(w.Command1);
        VirtualClock::advance(Slide);
        QVERIFY(w.Picture3->isHidden());
        // With capitals chosen, the puzzle word itself is in capitals, yet the keyboard stays
        // hidden.
        QCOMPARE(w.game().puzzleWord(), QStringLiteral("T-SHIRT"));
    }

    // While answers are taken the answer keeps the keyboard: Tab takes the
    // focus nowhere, and a key that finds the focus on Stop (a press dragged
    // off it) is typed into the answer rather than pressing Stop.
    void theAnswerKeepsTheKeyboard()
    {
        Random::setSequence(puzzle(Pets, 1)); // "ice cream"
        Jigsaw& w = open();
        startAndOpen(w);
        keys(w, "ic");
        // Tab leaves the focus in the field, and Backtab on the next line does the same.
        press(w, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.TextBox);
        keys(w, "e");
        press(w, Qt::Key_Backtab);
        // Putting the focus on Stop stands in for a press that was dragged off the button. The
        // space typed next must go to the field.
        w.Command2->setFocus();
        keys(w, " ");
        QCOMPARE(w.focusWidget(), w.TextBox);
        keys(w, "cr");
        QCOMPARE(w.TextBox->text(), QStringLiteral("ice cr???"));
        QCOMPARE(w.game().phase(), Phase::Answering);
        QCOMPARE(world->beeps, 0);
    }

    void stopInEveryPhase_data()
    {
        // The phase is stored as an int so it can go in a test column.
        QTest::addColumn<int>("phase");
        QTest::newRow("setting up") << int(Phase::SettingUp);
        QTest::newRow("answering") << int(Phase::Answering);
        QTest::newRow("checking") << int(Phase::Checking);
        QTest::newRow("puzzle over") << int(Phase::PuzzleOver);
    }
    void stopInEveryPhase()
    {
        QFETCH(int, phase);
        shared().ShowKeyboard = true;
        // The extra piece draw is for the wrong answer that the Checking row makes.
        Random::setSequence(puzzle(Pets, 1) + pieces({5}));
        Jigsaw& w = open();
        click(w.Command1);
        // 600 ms puts the setting-up row in mid-slide. The other rows then finish the slide.
        VirtualClock::advance(600);
        if (phase != int(Phase::SettingUp))
            VirtualClock::advance(Slide);
        // Enter on the empty field is a wrong answer, which holds the game in Checking until
        // NextPiece.
        if (phase == int(Phase::Checking))
            press(w, Qt::Key_Return);
        if (phase == int(Phase::PuzzleOver)) {
            keys(w, "ice cream");
            press(w, Qt::Key_Return);
        }
        QCOMPARE(int(w.game().phase()), phase);
        QVERIFY(w.Command2->isVisible());
        world->sound.played.clear();
        click(w.Command2);
        expectIdle(w);
        VirtualClock::advance(20); // the tooltips' one tick
        // After the tooltips' tick no timer of any kind is left running.
        QCOMPARE(VirtualClock::running(), 0);
        // A long wait afterwards brings no box and no sound, so Stop cancelled every pending step.
        VirtualClock::advance(20000);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(world->sound.played.isEmpty());
        QCOMPARE(tw::top(w.Picture2), 0);
    }

    // Stop and then Menu bring back the menu and set CurrentGame to 0 and PreviousGame to 7.
    // CurrentTopic is cleared and no timer is left.
    void menuLeavesNothingRunning()
    {
        Random::setSequence(puzzle(Pets, 0));
        Jigsaw& w = open();
        startAndOpen(w);
        click(w.Command2);
        click(w.Command8);
        Menu& menu = Windows::get<Menu>();
        QVERIFY(menu.isVisible() && w.isHidden());
        QCOMPARE(shared().CurrentGame, 0);
        QCOMPARE(shared().PreviousGame, 7);
        QVERIFY(shared().CurrentTopic.isEmpty());
        QCOMPARE(VirtualClock::running(), 0); // music off: nothing at all
    }

    // The banner shows the topic's display name, in one line; CurrentTopic
    // keeps the word list's key.
    void theBannerShowsTheDisplayName_data()
    {
        // Each row gives a topic number, whether US English is chosen, and the banner expected.
        // Rows 30 and 39 show a display name with a bracketed part.
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("banner");
        QTest::newRow("Jobs") << 46 << false << "Topic: Jobs";
        QTest::newRow("Numbers") << 41 << false << "Topic: Numbers";
        QTest::newRow("utensils") << 30 << false << "Topic: House (utensils)";
        QTest::newRow("orchestra") << 39 << false << "Topic: Music (orchestra)";
        QTest::newRow("Colors") << 12 << true << "Topic: Colors";
        QTest::newRow("Stores") << 57 << true << "Topic: Stores";
    }
    void theBannerShowsTheDisplayName()
    {
        QFETCH(int, topic);
        QFETCH(bool, american);
        QFETCH(QString, banner);
        shared().UsEnglish = american;
        // US English also needs the US sounds folder of the test program folder.
        if (american)
            shared().SoundsFolder = app.path() + "Sounds_US/";
        Random::setSequence(puzzle(topic, 2));
        Jigsaw& w = open();
        click(w.Command1);
        QCOMPARE(shared().CurrentTopic, catalogue::key(topic));
        QCOMPARE(w.Label3->text(), banner);
        // The banner must fit on one line, with 60 twips of the label's width spare.
        QVERIFY(QFontMetrics(w.Label3->font()).horizontalAdvance(banner) <= w.Label3->width() - tw::px(60));
        QCOMPARE(w.game().puzzleWord(), american ? usWord(topic, 2) : ukWord(topic, 2));
    }

    // The longest words fit the field whole, in a smaller font when needed.
    void theWordFitsTheField_data()
    {
        // Word 0 is "cat" and word 3 is "quarter past six". The sixteen-character word needs a
        // smaller font, with or without capitals.
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("three letters") << 0 << false << false;
        QTest::newRow("sixteen characters") << 3 << false << true;
        QTest::newRow("sixteen capitals") << 3 << true << true;
    }
    void theWordFitsTheField()
    {
        QFETCH(int, word);
        QFETCH(bool, capitals);
        QFETCH(bool, shrunk);
        shared().CapitalLetters = capitals;
        Random::setSequence(puzzle(Pets, word));
        Jigsaw& w = open();
        startAndOpen(w);
        const QString played = w.game().puzzleWord();
        // The field keeps the word's length.
        QVERIFY(w.TextBox->text().size() == PetWords[word].size());
        QVERIFY(QFontMetrics(w.TextBox->font()).horizontalAdvance(played) <= w.TextBox->width() - 8);
        // The full size is Courier New at 27.75. shrunk says whether the field's pixel size must
        // be smaller than that.
        const QFont full = fonts::font(QStringLiteral("Courier New"), 27.75, true);
        QCOMPARE(w.TextBox->font().pixelSize() < full.pixelSize(), shrunk);
        // Both ends of the text are in view.
        for (Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(w.TextBox, key);
            // Grabbing forces the field through a paint, so the cursor rectangle reflects the
            // scrolled layout.
            w.TextBox->grab(); // laid out as it is painted
            const QRect cursor = w.TextBox->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // At End and at Home the cursor must lie inside the field. This shows neither end of
            // the text scrolls out of view.
            QVERIFY2(cursor.left() >= 0 && cursor.right() < w.TextBox->width(),
                     qPrintable(QStringLiteral("%1..%2").arg(cursor.left()).arg(cursor.right())));
        }
    }

    // A topic that cannot be loaded: the loader's one message, then the
    // ready state; nothing is left running and no result comes.
    void aTopicThatCannotBeLoaded_data()
    {
        QTest::addColumn<bool>("firstPuzzle");
        QTest::newRow("the first puzzle") << true;
        QTest::newRow("the second puzzle") << false;
    }
    void aTopicThatCannotBeLoaded()
    {
        QFETCH(bool, firstPuzzle);
        // A program folder of its own: "Pets" whole, "Zoo (1)" with a picture missing.
        FakeAppFolder damaged;
        damaged.setAsProgramFolder();
        QByteArray list;
        // Both topics get their nine words. Topic 76 gets a picture only for words 0 to 7.
        for (int topic : {Pets, 76}) {
            const QString key = catalogue::key(topic), f = folderOf(key);
            QStringList fields{key, f};
            for (int k = 0; k < 9; ++k) {
                fields << quoted(ukWord(topic, k));
                if (topic == Pets || k < 8)
                    damaged.write("Pictures/" + f + '/' + f + QString::number(k) + ".jpg",
                                  pictureFile(250, 180, Qt::red));
            }
            // Each topic is one line of comma-separated fields: key, folder, then the nine quoted
            // words, ended by CRLF.
            list += fields.join(',').toLatin1() + "\r\n";
        }
        damaged.write("Words_UK.txt", list);
        // Word 0 of topic 76 is the word whose picture was not written. In the second row it comes
        // after a Pets puzzle that plays through.
        Random::setSequence(firstPuzzle ? puzzle(76, 0) : puzzle(Pets, 0) + puzzle(76, 0));
        Jigsaw& w = open();
        click(w.Command1);
        if (!firstPuzzle) {
            VirtualClock::advance(Slide);
            keys(w, "cat");
            press(w, Qt::Key_Return);
            VirtualClock::advance(ToResult);
            QCOMPARE(boxes.shown.size(), 1);
        }
        // The loader raises exactly one message, its "pictures not found" text, and the game
        // returns to idle.
        QCOMPARE(boxes.messages, QStringList{topics::PicturesNotFound});
        expectIdle(w);
        VirtualClock::advance(20);
        QCOMPARE(VirtualClock::running(), 0);
        VirtualClock::advance(20000);
        QCOMPARE(boxes.messages.size(), 1);
        // The Pets result box from the second row still counts. No box comes for the broken topic.
        QCOMPARE(boxes.shown.size(), firstPuzzle ? 0 : 1);
    }

private:
    // Shows the menu, clicks the Jigsaw button and gives the window its 20 ms to appear, in the
    // same way for every test.
    Jigsaw& open()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        click(menu.SelectGame[6]);
        VirtualClock::advance(20);
        return Windows::get<Jigsaw>();
    }
    // After Start and the full slide the game must be taking input, so a test's keys go straight
    // into the answer.
    void startAndOpen(Jigsaw& w)
    {
        click(w.Command1);
        VirtualClock::advance(Slide);
        QVERIFY(w.game().acceptingInput());
    }

    // Keys to whatever has the focus in the window, as a user types.
    void press(Jigsaw& w, Qt::Key key)
    {
        // Keys go to the focused widget, as a user's would, or to the window when nothing has the
        // focus. Where the focus sits therefore decides what a key does.
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(target, key);
    }
    void keys(Jigsaw& w, const QString& text)
    {
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClicks(target, text);
    }

    // Returns the open pieces in index order. A piece is open when its cover is hidden, and its
    // outline must then be shown.
    QList<int> openPieces(Jigsaw& w)
    {
        QList<int> out;
        for (int i = 0; i < PieceCount; ++i) {
            const bool open = w.Cover[std::size_t(i)]->isHidden();
            // A cover and its outline that are both hidden or both shown add a marker of -i - 100
            // (-103 for piece 3), which no expected list contains.
            if (open != !w.Piece[std::size_t(i)]->isHidden())
                out << -i - 100; // a cover and its outline must take turns
            if (open)
                out << i;
        }
        return out;
    }
    QStringList visibleButtons(Jigsaw& w)
    {
        QStringList out;
        // Buttons are listed in the order Start, Stop, Notes, Options, Menu, so tests compare them
        // in that order.
        for (QPushButton* b : {w.Command1, w.Command2, w.Command7, w.Command5, w.Command8})
            if (b->isVisible())
                out << b->text();
        return out;
    }
    QStringList effectsPlayed() const
    {
        QStringList out;
        // Only the effect sounds are kept, in the order they played. Word sounds such as
        // "Pets0.wav" are left out.
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }
    // The ready state checked after opening, after Stop, after a full game and after a failed
    // load: idle phase, the four buttons with Start focused, no input taken, blanks and covers
    // reset, and all four timers stopped.
    void expectIdle(Jigsaw& w)
    {
        QCOMPARE(w.game().phase(), Phase::Idle);
        QCOMPARE(visibleButtons(w), (QStringList{"Start", "Notes", "Options", "Menu"}));
        QCOMPARE(w.focusWidget(), w.Command1);
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(w.Picture1->isHidden() && w.Label3->text().isEmpty());
        QVERIFY(w.Label1->isHidden() && w.MyScore->isHidden() && w.MyScore->text().isEmpty());
        QVERIFY(w.PictureBox->picture().isNull());
        QCOMPARE(tw::top(w.Picture2), 0);
        QCOMPARE(openPieces(w), QList<int>{});
        QVERIFY(w.JigsawOutline->isHidden());
        QVERIFY(w.TextBox->text().isEmpty() && !w.TextBox->isEnabled());
        QVERIFY(w.Picture3->isHidden());
        for (Timer* t : {w.TimerShowPicture, w.Timer2, w.TimerEndGame, w.OpeningTimer})
            QVERIFY(!t->isEnabled());
    }

    // Created anew in init and reset in cleanup, so each test has its own clock, beeps and sounds.
    std::unique_ptr<TestWorld> world;
    // Written once in initTestCase and shared by all tests.
    FakeAppFolder app;
    // Records each result box with the look taken while it was up, plus any plain messages. init
    // clears it.
    ResultBoxes<Look> boxes;
};

QTEST_MAIN(JigsawTest)
#include "tst_jigsaw.moc"
