#pragma once
// What widget tests share: a recording sound player, the virtual clock, a
// scripted responder for modal windows, and a fresh program state per test.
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
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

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
