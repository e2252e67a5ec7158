// The topic chooser driven through its controls: showing, selecting,
// choosing (click and "OK", double-click, Enter), the arrow keys, "Other"
// with the open-file dialog, and the Polish picture labels.
#include "fixtures.h"
#include "../support/testkit.h"
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/topic_chooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// Entries are only ever expected to be black (unselected) or blue (selected), so these are the
// only two colours blueEntries tells apart.
const QColor Black = bgr(0), Blue = bgr(0x00C00000);

// A caption's colour is read from its palette's WindowText role, where the chooser is expected to
// set it.
QColor captionColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Entries whose caption is blue.
QList<int> blueEntries(const GetWords& w)
{
    QList<int> out;
    // Every entry is checked. A blue entry adds its index, and an entry that is neither blue nor
    // black adds -100 - i, so a stray colour on entry 4 shows as -104. Comparing against
    // QList<int>{to} then fails with a value that names the entry.
    for (int i = 0; i < GetWords::Entries; ++i)
        if (captionColour(w.FileTitle[i]) == Blue)
            out << i;
        else if (captionColour(w.FileTitle[i]) != Black)
            out << -100 - i;
    return out;
}

// The move carries no buttons, so it only hovers. It is sent straight to the widget, with its
// global position taken from mapToGlobal, so the hover logic runs without a real pointer.
void moveOver(QWidget* w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Counts the Polish labels that are showing. Slots without a label are null, and the && stops
// before isVisible is called on them.
int visibleLabels(const GetWords& w)
{
    int n = 0;
    for (PictureBox* p : w.PolishLabel)
        n += p && p->isVisible();
    return n;
}
} // namespace

// Each slot gets a fresh TestWorld from init. The fake program folder with both word lists is
// built once and shared by every slot.
class TstTopicChooser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstShowing();
    void choosingBuiltIn_data();
    void choosingBuiltIn();
    void showingAgain();
    void americanCaptions();
    void enterWithNothingSelected();
    void arrowKeys_data();
    void arrowKeys();
    void tabSelects();
    void otherCancelledStaysOpen();
    void otherOpensInTheUsersFolders();
    void escapeCancels();
    void otherOwnFile_data();
    void otherOwnFile();
    void polishLabels();
    void layout();

private:
    // Shows the chooser as the games do and runs body once it is open.
    void run(const std::function<void(GetWords&)>& body);
    // This is replaced in init and reset in cleanup, so responders and beep counts never carry
    // over from one slot to the next.
    std::unique_ptr<TestWorld> world_;
    // This is built once in initTestCase and outlives all slots, so each run reads the same
    // Words_UK.txt, Words_US.txt and picture folders.
    std::unique_ptr<FakeAppFolder> app_;
    // This holds the text of each message box acknowledged during the latest run, in order, and
    // run clears it at the start.
    QStringList messages_;
};

// Builds one program folder holding a British and an American list with every catalogue topic,
// plus a picture folder "T<i>" for topic i.
void TstTopicChooser::initTestCase()
{
    // Every topic in both lists, British words "<key> k", American "US <key> k".
    app_ = std::make_unique<FakeAppFolder>();
    QList<fixture::Topic> uk, us;
    for (int i = 0; i < catalogue::TopicCount; ++i) {
        const QString key = catalogue::key(i), folder = "T" + QString::number(i);
        const int n = catalogue::wordCount(key);
        uk << fixture::Topic{key, folder, fixture::words(key + " ", n)};
        us << fixture::Topic{key, folder, fixture::words("US " + key + " ", n)};
        // A topic that uses American pictures gets them in Pictures_US and a copy in Pictures, so
        // its pictures are found under either variant.
        fixture::pictures(*app_, catalogue::usesAmericanPictures(key) ? "Pictures_US" : "Pictures", folder, n);
        if (catalogue::usesAmericanPictures(key))
            fixture::pictures(*app_, "Pictures", folder, n);
    }
    // Each list is written only after the loop, because each file must hold all the topics.
    app_->write("Words_UK.txt", fixture::wordList(uk));
    app_->write("Words_US.txt", fixture::wordList(us));
}

void TstTopicChooser::init()
{
    world_ = std::make_unique<TestWorld>();
    // The chooser looks for its lists in AppFolder, so it is pointed at the shared fake folder for
    // each slot.
    shared().AppFolder = app_->path();
}

void TstTopicChooser::cleanup()
{
    // The file dialog responder is cleared first, because many of them capture a slot's locals
    // such as own or asked, which are already gone by now.
    ui::setFileDialogResponder(nullptr);
    world_.reset();
}

void TstTopicChooser::run(const std::function<void(GetWords&)>& body)
{
    GetWords& w = Windows::get<GetWords>();
    messages_.clear();
    // The responder sees each modal widget as it is shown. A message box is recorded and closed
    // with OK so a failed load cannot hang the run, any other window except the chooser is left
    // alone, and the chooser gets body.
    world_->respond([this, &w, body](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            messages_ << box->text();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (shown != &w)
            return;
        // Key clicks go to the focus widget, which only takes keys in an active window, so the
        // chooser must be active before body sends any.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The offscreen platform keeps a hidden window's native side active,
        // so showing it again brings no activation of its own.
        if (!w.isActiveWindow())
            QApplication::setActiveWindow(&w);
        QVERIFY(w.isActiveWindow());
        // Timer1 is started just before exec, and its interval is 20 ms (as layout checks).
        // Advancing the virtual clock by 20 lets its first tick come due before body looks at the
        // chooser.
        VirtualClock::advance(20);
        body(w);
    });
    // The flag is reset before every showing, so after the run it reflects only this showing's
    // Cancel or Escape.
    shared().TopicChoiceCancelled = false;
    w.Timer1->start();
    // exec returns only once the chooser is hidden. body therefore runs inside it, and the checks
    // after run see the state the chooser left in shared().
    ModalHost::exec(&w);
}

void TstTopicChooser::firstShowing()
{
    // TopicIndex -1 stands for no earlier choice, which gives the bare first showing: nothing
    // selected and the focus on Cancel.
    shared().TopicIndex = -1;
    run([](GetWords& w) {
        QCOMPARE(w.SelectedIndex, -1);
        QVERIFY(!w.Command1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w.Command2);
        QVERIFY(blueEntries(w).isEmpty());
        QCOMPARE(w.FileTitle[12]->text(), QStringLiteral("Colours"));
        QCOMPARE(w.FileTitle[78]->text(), QStringLiteral("Other"));
        click(w.Command2);
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(ModalHost::unanswered(), 0);
    QVERIFY(shared().TopicChoiceCancelled);
    // Cancel on a first showing loads nothing, so the first word stays empty.
    QVERIFY(shared().TopicWords[0].isEmpty());
    QVERIFY(shared().CurrentTopic.isEmpty());
}

void TstTopicChooser::choosingBuiltIn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    // The key can differ from the caption a row is named after: entry 36 loads the key "Leisure
    // (2)". CurrentTopic is checked against that key.
    QTest::newRow("click and OK") << "ok" << 62 << "Times of Day";
    QTest::newRow("double-click") << "double" << 0 << "Adjectives (1)";
    QTest::newRow("Enter") << "enter" << 37 << "Months";
    QTest::newRow("Hobbies (2)") << "ok" << 36 << "Leisure (2)";
    QTest::newRow("Jobs (3)") << "double" << 46 << "Occupations (3)";
}

void TstTopicChooser::choosingBuiltIn()
{
    QFETCH(QString, how);
    QFETCH(int, index);
    QFETCH(QString, key);
    Shared& s = shared();
    // The flag is set beforehand so the test proves that a completed choice clears it.
    s.SetupCancelled = true;
    run([&](GetWords& w) {
        QLabel* entry = w.FileTitle[index];
        if (how == "double") {
            // A double-click chooses the entry at once, so the selection checks in the other
            // branch do not apply to it.
            QTest::mouseDClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        } else {
            QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QCOMPARE(w.SelectedIndex, index);
            QCOMPARE(blueEntries(w), QList<int>{index});
            QVERIFY(w.Command1->isEnabled());
            if (how == "ok")
                click(w.Command1);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(ModalHost::unanswered(), 0);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(s.CurrentTopic, key);
    QCOMPARE(s.TopicIndex, index);
    // The British list's words are "<key> <n>", so for Months the first word loaded is "Months 0",
    // which proves the right topic was read.
    QCOMPARE(s.TopicWords[0], key + " 0");
    // initTestCase wrote exactly catalogue::wordCount(key) words, so WordCount must match it.
    QCOMPARE(int(s.WordCount), catalogue::wordCount(key));
    QVERIFY(!s.SetupCancelled);
    QVERIFY(!s.TopicChoiceCancelled);
}

void TstTopicChooser::showingAgain()
{
    Shared& s = shared();
    // Entry 50 is chosen here. Its key, "Pets", is what the checks after the Cancel expect to
    // still be current.
    run([](GetWords& w) { QTest::mouseDClick(w.FileTitle[50], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); });
    QCOMPARE(s.TopicIndex, 50);

    // The chosen entry is selected, blue and focused.
    run([](GetWords& w) {
        QCOMPARE(w.SelectedIndex, 50);
        QCOMPARE(blueEntries(w), QList<int>{50});
        QVERIFY(w.Command1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w.Picture1[50]);
        click(w.Command2);
    });
    QVERIFY(s.TopicChoiceCancelled);
    QCOMPARE(s.CurrentTopic, QStringLiteral("Pets"));
    QCOMPARE(s.TopicWords[0], QStringLiteral("Pets 0")); // "Cancel" changes nothing else

    // After an own word file nothing is selected.
    FakeAppFolder own;
    // Nine words a to i with nine pictures own0 to own8: otherOwnFile shows nine entries load and
    // eight give "Invalid file".
    for (int k = 0; k < 9; ++k)
        own.write("own" + QString::number(k) + ".jpg", fixture::jpeg());
    own.write("own.txt", "a\nb\nc\nd\ne\nf\ng\nh\ni\n");
    // The responder stands in for the open-file dialog, so choosing Other loads own.txt without a
    // real dialog.
    ui::setFileDialogResponder([&](const QString&, const QString&, const QString&) { return own.path() + "own.txt"; });
    run([](GetWords& w) { QTest::mouseDClick(w.FileTitle[78], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); });
    QVERIFY(s.OwnFileInUse);
    // Loading an own file leaves TopicIndex at -1 (as otherOwnFile checks), so the next showing
    // selects nothing.
    run([](GetWords& w) {
        QCOMPARE(w.SelectedIndex, -1);
        QVERIFY(blueEntries(w).isEmpty());
        QVERIFY(!w.Command1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w.Command2);
        click(w.Command2);
    });
}

void TstTopicChooser::americanCaptions()
{
    Shared& s = shared();
    // The variant is read when the chooser is shown, so setting it before run switches the
    // captions for this showing.
    s.UsEnglish = true;
    run([](GetWords& w) {
        QCOMPARE(w.FileTitle[12]->text(), QStringLiteral("Colors"));
        QCOMPARE(w.FileTitle[25]->text(), QStringLiteral("Garden / Yard"));
        QCOMPARE(w.FileTitle[57]->text(), QStringLiteral("Stores"));
        QVERIFY(w.FileTitle[25]->width() >= w.FileTitle[25]->sizeHint().width()); // sized to the longer caption
        QVERIFY(w.FileTitle[25]->width() > w.FileTitle[24]->width());              // wider than "Furniture"
        QTest::mouseDClick(w.FileTitle[25], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    // The caption reads "Garden / Yard", but the key stays "Garden". The words come from
    // Words_US.txt, whose first word for this key is "US Garden 0".
    QCOMPARE(s.CurrentTopic, QStringLiteral("Garden"));
    QCOMPARE(s.WordFilePath, app_->path() + "Words_US.txt");
    QCOMPARE(s.TopicWords[0], QStringLiteral("US Garden 0"));

    s.UsEnglish = false; // the captions follow the variant at each showing
    run([](GetWords& w) {
        QCOMPARE(w.FileTitle[12]->text(), QStringLiteral("Colours"));
        QCOMPARE(w.FileTitle[25]->text(), QStringLiteral("Garden"));
        QCOMPARE(w.FileTitle[57]->text(), QStringLiteral("Shops"));
        // Back to "Garden", the label shrinks below "Furniture" again, so widths are recomputed on
        // each showing and not just grown.
        QVERIFY(w.FileTitle[25]->width() < w.FileTitle[24]->width());
        click(w.Command2);
    });
}

void TstTopicChooser::enterWithNothingSelected()
{
    run([](GetWords& w) {
        // Return with nothing selected neither chooses nor closes, and as the final check shows,
        // it does not beep either.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(w.SelectedIndex, -1);
        // Up and Right do nothing without a selection.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(w.SelectedIndex, -1);
        click(w.Command2);
    });
    QVERIFY(shared().CurrentTopic.isEmpty());
    // beeps counts the beeps the world heard during this slot.
    QCOMPARE(world_->beeps, 0);
}

void TstTopicChooser::arrowKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const int D = Qt::Key_Down, U = Qt::Key_Up, R = Qt::Key_Right, L = Qt::Key_Left;
    // From -1 (nothing selected), Down starts at 0 and Left at 63.
    QTest::newRow("Down from nothing") << -1 << D << 0;
    QTest::newRow("Left from nothing") << -1 << L << 63;
    QTest::newRow("Down 5") << 5 << D << 6;
    QTest::newRow("Down 15 (next column)") << 15 << D << 16;
    QTest::newRow("Down 77 to Other") << 77 << D << 78;
    // Down and Up step through index order and wrap between 0 and 78, Other.
    QTest::newRow("Down Other wraps") << 78 << D << 0;
    QTest::newRow("Up 0 to Other") << 0 << U << 78;
    QTest::newRow("Up 40") << 40 << U << 39;
    QTest::newRow("Up Other") << 78 << U << 77;
    // Right and Left move along a grid row. Entry 0 sits at (120, 120) and 16 at (2160, 120), and
    // 63 and 78 share the top 5520, as layout confirms. The rows at either end wrap: Right from 64
    // gives 0.
    QTest::newRow("Right 0") << 0 << R << 16;
    QTest::newRow("Right 61") << 61 << R << 77;
    QTest::newRow("Right 62") << 62 << R << 14;
    QTest::newRow("Right 63") << 63 << R << 78;
    QTest::newRow("Right 64") << 64 << R << 0;
    QTest::newRow("Right 77") << 77 << R << 13;
    QTest::newRow("Right Other") << 78 << R << 15;
    QTest::newRow("Left 0") << 0 << L << 64;
    QTest::newRow("Left 13") << 13 << L << 77;
    QTest::newRow("Left 14") << 14 << L << 62;
    QTest::newRow("Left 15") << 15 << L << 78;
    QTest::newRow("Left 16") << 16 << L << 0;
    QTest::newRow("Left 64") << 64 << L << 48;
    QTest::newRow("Left Other") << 78 << L << 63;
}

void TstTopicChooser::arrowKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    run([&](GetWords& w) {
        // Clicking the entry's caption gives the starting selection; with from = -1 nothing is
        // clicked.
        if (from >= 0)
            QTest::mouseClick(w.FileTitle[from], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(w.SelectedIndex, from);
        // Key preview: the key works wherever the focus is.
        w.Command2->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w.SelectedIndex, to);
        QCOMPARE(blueEntries(w), QList<int>{to});
        // The focus follows the selection onto that entry's picture, and OK becomes enabled
        // because there is now a selection.
        QCOMPARE(QApplication::focusWidget(), w.Picture1[to]);
        QVERIFY(w.Command1->isEnabled());
        click(w.Command2);
    });
    // The static arrowTarget must give the same answer as the live key press, so each row checks
    // both paths.
    QCOMPARE(GetWords::arrowTarget(key, from), to);
}

void TstTopicChooser::tabSelects()
{
    run([](GetWords& w) {
        QTest::mouseClick(w.FileTitle[20], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // Tab from entry 20 moves the focus to entry 21, and the move alone selects it and turns
        // its caption blue.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.SelectedIndex, 21);
        QCOMPARE(blueEntries(w), QList<int>{21});
        click(w.Command2);
    });
}

void TstTopicChooser::otherCancelledStaysOpen()
{
    Shared& s = shared();
    s.TopicIndex = 5;
    QStringList asked;
    // Returning an empty string stands for a cancelled dialog. The three arguments are recorded in
    // order: title, folder and filter.
    ui::setFileDialogResponder([&](const QString& title, const QString& folder, const QString& filter) {
        asked << title << folder << filter;
        return QString();
    });
    bool stillOpen = false;
    run([&](GetWords& w) {
        QTest::mouseClick(w.FileTitle[78], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        click(w.Command1);
        // Cancelling the dialog leaves the chooser open with Other still selected.
        stillOpen = w.isVisible();
        QCOMPARE(w.SelectedIndex, 78);
        click(w.Command2);
    });
    QVERIFY(stillOpen);
    // Three strings means the dialog was asked for exactly once.
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0], QStringLiteral("Open"));
    QCOMPARE(asked[2], QStringLiteral("Text Files (*.txt)"));
    // Choosing Other clears the earlier TopicIndex of 5 even though the dialog was cancelled and
    // Cancel was then pressed.
    QCOMPARE(s.TopicIndex, -1);
    QVERIFY(!s.OwnFileInUse);
}

// The file dialog opens in the folder of the own word file chosen last, else
// in the user's documents (or home when there are none), never in the
// program's folder with its built-in lists.
void TstTopicChooser::otherOpensInTheUsersFolders()
{
    QTemporaryDir documents;
    // A user-dirs.dirs file under XDG_CONFIG_HOME names the temporary folder as the user's
    // documents folder.
    QFile dirs(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs");
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.path().toLocal8Bit() + "\"\n");
    dirs.close();
    FakeAppFolder own;
    for (int k = 0; k < 9; ++k)
        own.write("own" + QString::number(k) + ".jpg", fixture::jpeg());
    own.write("own.txt", "a\nb\nc\nd\ne\nf\ng\nh\ni\n");

    QStringList asked;
    QString answer;
    ui::setFileDialogResponder([&](const QString&, const QString& folder, const QString&) {
        asked << QDir(folder).absolutePath();
        return answer;
    });
    // Double-clicks Other. If the dialog yielded no file the chooser is still open, and Cancel
    // closes it so the run can return.
    const auto other = [this] {
        run([](GetWords& w) {
            QTest::mouseDClick(w.FileTitle[78], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            if (w.isVisible())
                click(w.Command2);
        });
    };
    // The three calls ask with no file, then with own.txt, then with none. The dialog opens in
    // documents twice, and only after own.txt was loaded does it open in own's folder.
    other();
    answer = own.path() + "own.txt";
    other();
    QVERIFY(shared().OwnFileInUse);
    answer.clear();
    other();
    QCOMPARE(asked, (QStringList{documents.path(), documents.path(), QDir(own.path()).absolutePath()}));

    QVERIFY(documents.remove());
    // With the documents folder removed and no last own file, the dialog falls back to the home
    // folder.
    Windows::get<GetWords>().LastOwnFile.clear(); // as in a new run
    other();
    QCOMPARE(asked.last(), QDir::homePath());
}

void TstTopicChooser::escapeCancels()
{
    Shared& s = shared();
    s.TopicIndex = 5;
    run([](GetWords& w) {
        // The preset TopicIndex of 5 puts the focus on entry 5's picture.
        QCOMPARE(QApplication::focusWidget(), w.Picture1[5]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(ModalHost::unanswered(), 0);
    QVERIFY(s.TopicChoiceCancelled);
    // Escape keeps the earlier choice and loads nothing.
    QCOMPARE(s.TopicIndex, 5);
    QVERIFY(s.TopicWords[0].isEmpty()); // nothing was loaded
}

void TstTopicChooser::otherOwnFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("message");
    // The folder "lists.txt" has a ".txt" name, and the topic folder must still come from the
    // file's own name, Fruit.
    QTest::newRow("in a folder named like a text file") << "lists.txt/Fruit.txt" << 9 << "";
    QTest::newRow("too few entries") << "short.txt" << 8 << "  Invalid file ! ";
}

void TstTopicChooser::otherOwnFile()
{
    QFETCH(QString, relative);
    QFETCH(int, entries);
    QFETCH(QString, message);
    Shared& s = shared();
    FakeAppFolder own;
    QByteArray text;
    for (int k = 0; k < entries; ++k) {
        text += "fruit" + QByteArray::number(k) + "\n";
        // The pictures are named after the list without ".txt": "lists.txt/Fruit.txt" gives
        // "lists.txt/Fruit0.jpg" to "lists.txt/Fruit8.jpg".
        own.write(relative.chopped(4) + QString::number(k) + ".jpg", fixture::jpeg());
    }
    own.write(relative, text);
    ui::setFileDialogResponder([&](const QString&, const QString&, const QString&) { return own.path() + relative; });
    run([](GetWords& w) {
        QTest::mouseClick(w.FileTitle[78], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // Enter is the keypad key, where choosingBuiltIn uses Return; either one chooses.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    });
    QCOMPARE(ModalHost::unanswered(), 0); // hidden after the load, whatever its outcome
    // WordFilePath is set even when the file is then refused.
    QCOMPARE(s.WordFilePath, own.path() + relative);
    QCOMPARE(s.TopicIndex, -1);
    if (message.isEmpty()) {
        QVERIFY(messages_.isEmpty());
        // OwnFileFolder is the file's folder with a trailing slash, and TopicFolder is the file
        // name without ".txt".
        QCOMPARE(s.OwnFileFolder, own.path() + "lists.txt/");
        QCOMPARE(s.TopicFolder, QStringLiteral("Fruit"));
        QVERIFY(s.TopicWords[0].startsWith("fruit"));
    } else {
        // Exactly one message, with its surrounding spaces.
        QCOMPARE(messages_, QStringList{message});
        QVERIFY(s.TopicWords[0].isEmpty());
    }
}

void TstTopicChooser::polishLabels()
{
    Shared& s = shared();
    // Language 4 is the Polish row in continueTooltips_data, the only language that gets picture
    // labels.
    s.InterfaceLanguage = 4;
    run([&](GetWords& w) {
        int withLabel = 0;
        for (PictureBox* p : w.PolishLabel)
            withLabel += p != nullptr;
        // 18 of the entries have a Polish label; the other slots are null.
        QCOMPARE(withLabel, 18);

        // Resting on "Baby animals": the label comes 700 ms later, below the pointer.
        moveOver(w.FileTitle[3], QPoint(20, 10));
        // 699 ms shows nothing and one more reaches 700, the TimerLabel interval that layout
        // checks.
        VirtualClock::advance(699);
        QCOMPARE(visibleLabels(w), 0);
        VirtualClock::advance(1);
        PictureBox* label = w.PolishLabel[3];
        QVERIFY(label->isVisible());
        // A pixel is 15 twips (30 px is 450), so the pointer at (20, 10) px is 300 and 150 twips
        // into the entry. The label sits 300 twips below the pointer and 240 to its left.
        QCOMPARE(tw::top(label), tw::top(w.FileTitle[3]) + 150 + 300);
        QCOMPARE(tw::left(label), tw::left(w.FileTitle[3]) + 300 - 240);
        const QImage face = label->grab().toImage();
        QCOMPARE(face.pixelColor(face.width() / 2, 2), QColor(0xFF, 0xFF, 0xE1)); // pale yellow

        // Moving on over the same entry keeps it; over another entry with no label hides it.
        moveOver(w.FileTitle[3], QPoint(30, 12));
        QVERIFY(label->isVisible());
        moveOver(w.FileTitle[5], QPoint(5, 5));
        QCOMPARE(visibleLabels(w), 0);
        VirtualClock::advance(1000);
        QCOMPARE(visibleLabels(w), 0);

        // Near the left edge the label stays inside the window.
        moveOver(w.FileTitle[4], QPoint(1, 10));
        VirtualClock::advance(700);
        // At 1 px the pointer is 15 twips in, so 240 to its left would leave the entry's left. The
        // label is held at 15 twips instead.
        QCOMPARE(tw::left(w.PolishLabel[4]), 15);

        // Moving from one labelled entry to another restarts the wait.
        moveOver(w.FileTitle[66], QPoint(10, 10));
        QCOMPARE(visibleLabels(w), 0);
        VirtualClock::advance(700);
        QVERIFY(w.PolishLabel[66]->isVisible());

        // The window's background hides it; so does a selection.
        moveOver(&w, QPoint(5, tw::px(5900)));
        QCOMPARE(visibleLabels(w), 0);
        moveOver(w.FileTitle[3], QPoint(20, 10));
        VirtualClock::advance(700);
        QCOMPARE(visibleLabels(w), 1);
        // Selecting entry 7 hides the label, and the wait that follows does not bring it back.
        QTest::mouseClick(w.FileTitle[7], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(visibleLabels(w), 0);
        VirtualClock::advance(1000);
        QCOMPARE(visibleLabels(w), 0);

        // In the other languages nothing shows.
        s.InterfaceLanguage = 2;
        moveOver(w.FileTitle[3], QPoint(20, 10));
        VirtualClock::advance(1000);
        QCOMPARE(visibleLabels(w), 0);
        click(w.Command2);
    });
}

void TstTopicChooser::layout()
{
    GetWords& w = Windows::get<GetWords>();
    // layout needs no showing; the size and grid are checked on the window as created.
    QCOMPARE(w.size(), tw::size(GetWords::Width, GetWords::Height));
    // Spot checks of the grid: column lefts, row tops, and entries out of index order.
    const struct {
        int index, left, top;
    } cells[] = {{0, 120, 120}, {15, 120, 5520}, {16, 2160, 120}, {35, 2160, 4080}, {28, 2160, 5520},
                 {44, 4080, 1200}, {33, 4080, 3000}, {43, 6360, 120}, {63, 6360, 5520}, {77, 8400, 4800},
                 {78, 8400, 5520}};
    for (const auto& c : cells) {
        QCOMPARE(tw::left(w.FileTitle[c.index]), c.left);
        QCOMPARE(tw::top(w.FileTitle[c.index]), c.top);
        QCOMPARE(tw::height(w.FileTitle[c.index]), 375);
    }
    QCOMPARE(w.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(w.Command2->text(), QStringLiteral("Cancel"));
    QCOMPARE(tw::left(w.Command1), 3000);
    QCOMPARE(tw::left(w.Command2), 5535);
    // 700 ms is the hover delay used in polishLabels, and 20 ms the Timer1 tick that run waits
    // out.
    QCOMPARE(w.TimerLabel->interval(), 700);
    QCOMPARE(w.Timer1->interval(), 20);
}

// QTEST_MAIN creates the application and runs every private slot, with init before and cleanup
// after each one.
QTEST_MAIN(TstTopicChooser)
#include "tst_topic_chooser.moc"
