#pragma once
// What widget tests share: a recording sound player, the virtual clock, a
// scripted responder for modal windows, a recorder of the result boxes a game
// shows, and a fresh program state per test.
#include "platform/sound_player.h"
#include "simulated_wave.h"

#include <QColor>
#include <QDir>
#include <QPoint>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;
class ResultBox;

// Lists the paths played instead of playing them.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    void stop() override { played << QStringLiteral("<stop>"); }
    // The file names (last path component) played so far.
    QStringList names() const;
    QStringList played;
};

// Installs everything a deterministic widget test needs and removes it again:
// virtual clock, recording sound player, simulated sound devices for the
// voice recorder, counted beeps, links recorded instead of opened, a fresh
// shared state and configuration folder, and "end of program" recorded
// instead of done.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    RecordingSoundPlayer sound;
    // The voice recorder's sound devices: simulated, and none listed until a
    // test lists some, so no window test reaches a real sound server.
    SimulatedSystem soundDevices;
    int beeps = 0;
    QList<QUrl> links; // addresses the program asked the browser to open
    int ends = 0;
    // Answers each modal window as it is shown.
    void respond(std::function<void(QWidget*)> responder);

private:
    std::unique_ptr<QTemporaryDir> config_;
};

// A result box as it came up.
struct ShownBox {
    QString box;             // which one: "WinPoints", "WinGame" or "MemMatch"
    QString line1, line2;
    QColor colour1, colour2; // the lines' text colours
    QPoint place;            // the box's left and top, in twips
    std::int64_t at = 0;     // on the virtual clock
    bool linesInside = true; // each line on one line, whole inside the box
};
ShownBox readResultBox(const ResultBox* box);

// What a game window showed while a result box was up: nothing by default; a
// test names the fields it wants and fills them in `look`.
struct NoLook {};

// The modal windows a game test meets, answered and noted, with no knowledge
// of any one game; ResultBoxes adds what a test reads from its game window.
class ModalAnswers {
public:
    QStringList messages; // message boxes' texts, each answered with OK
    QStringList others;   // object names of other windows, each hidden
    // Runs while each result box is up, after it is noted, before its button.
    std::function<void()> whileShown;
    // A test that expects result boxes only: any other window fails it.
    bool onlyResultBoxes = false;
    // Result boxes closed with Enter, as from the keyboard alone, not clicked.
    bool byKeys = false;

protected:
    void forget();
    // Answers w unless it is a result box; hands a result box back unanswered.
    ResultBox* resultBoxOrAnswer(QWidget* w);
    // Runs whileShown, then presses the box's button as a user would.
    void pressOn(ResultBox* box);
};

// Answers every modal window a game brings up (through the same seam as every
// other modal window): notes each result box as it came up, with what `look`
// reads from the game meanwhile, then presses its button.
template <class Look = NoLook>
class ResultBoxes : public ModalAnswers {
public:
    struct Shown : ShownBox, Look {};
    QList<Shown> shown;
    std::function<void(Look&)> look;

    // Answers the modal windows of this world from now on.
    void listen(TestWorld& world)
    {
        world.respond([this](QWidget* w) { answer(w); });
    }
    // Forgets what was shown and the test's whileShown; `look` stays.
    void clear()
    {
        shown.clear();
        forget();
    }
    void answer(QWidget* w)
    {
        ResultBox* box = resultBoxOrAnswer(w);
        if (!box)
            return;
        Shown s{readResultBox(box), Look{}};
        if (look)
            look(s);
        shown << s;
        pressOn(box);
    }
};

// A program folder laid out like the real one, in a temporary directory, with
// the given files (relative path -> contents).
class FakeAppFolder {
public:
    FakeAppFolder();
    QString path() const; // ends in "/"
    // Makes this the program's folder: AppFolder, with British sounds and pictures.
    void setAsProgramFolder() const;
    void write(const QString& relative, const QByteArray& contents);
    // Copies a file of the real generated data (PW_APP_DIR) into the fake folder.
    bool copyFromBuild(const QString& relative);

private:
    QTemporaryDir dir_;
};

// Clicks a button as a user would (press and release on its centre).
void click(QAbstractButton* button);

// The keyboard alone: a key (or text) goes to the control that has the focus
// in the active window, as the keyboard delivers it (key previews, the
// control, then its panels and the window). False, with a warning, when no
// window is active.
bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool typeKeys(const QString& text);
// Presses Tab until `target` has the focus; false when a round of the window's
// controls never reaches it.
bool tabTo(QWidget* target);
// On a board: presses the arrow towards `target` (up or down first, while
// the rows differ) until it has the focus; false after `limit` keys, or at
// once when the focus is on no box of the board's kind.
bool arrowTo(QWidget* target, int limit = 8);

// What a screen reader hears a control called.
QString accessibleName(QWidget* control);
// The visible controls of a window a screen reader could not name: buttons,
// fields, lists, sliders, boxes that take keys and pictures that show one.
// Each as "objectName (class)".
QStringList unnamedControls(QWidget* window);

// A double click with the left button on a shown widget (its centre unless
// `at`), as the window system delivers it: press, release, then a second
// press that Qt reports as a double click, and its release.
void doubleClick(QWidget* widget, QPoint at = QPoint());

// A picture file image of one colour ("JPG", "BMP", ...).
QByteArray pictureFile(int width, int height, const QColor& colour, const char* format = "JPG");

// A minimal valid PCM WAV file image.
QByteArray tinyWav(int milliseconds = 50, int frequency = 440, int amplitude = 8000);

// True when every aligned 2 x 2 block of pixels is of one colour: a picture
// of half the size blown up, not one drawn at this size.
bool blownUp(const QImage& img);

// Counts, while it lives, the tooltip changes and those made under the
// hourglass.
class TooltipWatch : public QObject {
public:
    TooltipWatch();
    ~TooltipWatch() override;
    int changes = 0, underHourglass = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override;
};
