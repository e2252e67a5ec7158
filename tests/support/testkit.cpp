/*
 * Implements the harness that widget tests share. TestWorld's constructor swaps the program's
 * global hooks (clock, sound player, recorder devices, beep, link opener, end handler, modal
 * responder, random sequence) for recording ones, and its destructor sets them back to null. A
 * second world alive at the same time would have its hooks cleared by the first one's destructor.
 * Modal windows reach a test through the responder given to respond(); ModalAnswers sorts them
 * into result boxes, message boxes and others. Key helpers send keys to whatever keyTarget finds;
 * mouse helpers go through QTest.
 */
#include "testkit.h"

#include "core/shared.h"
#include "app/windows.h"
#include "core/ui/windows.h"
#include "platform/accessibility.h"
#include "platform/controls.h"
#include "platform/keyboard.h"
#include "platform/link_opener.h"
#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/sound_file.h"
#include "recorder/voice_recorder.h"
#include "setup/result_boxes.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QCursor>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <QtEndian>
#include <cmath>

// Stop markers survive as "<stop>", since that text has no folder part;
// "/tmp/x/Sounds/Zoo/Zoo0.wav" becomes "Zoo0.wav".
QStringList RecordingSoundPlayer::names() const
{
    QStringList out;
    for (const QString& p : played)
        out << QFileInfo(p).fileName();
    return out;
}

// config_ is made in the initializer list, so its folder exists before its path goes into the
// environment. Old windows are destroyed before the window set is registered again and before
// shared() is reset. The lambdas capture this, so the counters they update live in this object.
TestWorld::TestWorld() : config_(std::make_unique<QTemporaryDir>())
{
    // Preferences go to a fresh folder of this test only.
    qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    refuseUnheardKeys(); // as the program does, before its windows are made
    installAccessibleControls();
    Windows::destroyAll();
    app::registerWindows();
    shared() = Shared{};
    VirtualClock::install();
    SoundPlayer::install(&sound);
    soundDevices.inputs.clear();
    soundDevices.outputs.clear();
    VoiceRecorder::useSystem(&soundDevices);
    ui::setBeepHook([this] { ++beeps; });
    ui::setLinkOpener([this](const QUrl& address) { links << address; });
    Program::setEndHandler([this] { ++ends; });
    ModalHost::clearResponder();
    Random::clearSequence();
}

// Every hook that captured this is reset to null, so none of them can reach the world once it is
// gone.
TestWorld::~TestWorld()
{
    Windows::destroyAll();
    // Windows that unloaded themselves go now, while their devices still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VoiceRecorder::useSystem(nullptr);
    ModalHost::clearResponder();
    Program::setEndHandler(nullptr);
    ui::setBeepHook(nullptr);
    ui::setLinkOpener(nullptr);
    SoundPlayer::install(nullptr);
    VirtualClock::uninstall();
    Random::clearSequence();
    shared() = Shared{};
}

void TestWorld::respond(std::function<void(QWidget*)> responder) { ModalHost::setResponder(std::move(responder)); }

namespace {
// A line lies whole inside its box, on one line.
bool lineInside(const ResultBox* box, const QLabel* line)
{
    const int text = line->fontMetrics().horizontalAdvance(line->text());
    // A centred line is measured from where its text begins. With x 10, width 200 and text 150,
    // left is 35 and the right edge 185 must not pass the box's width. Any other alignment is
    // measured from x.
    const int left = line->alignment() & Qt::AlignHCenter ? line->x() + (line->width() - text) / 2 : line->x();
    // A line spacing no taller than the label means one line of text fits its height.
    return left >= 0 && left + text <= box->width() && line->fontMetrics().lineSpacing() <= line->height();
}
} // namespace

ShownBox readResultBox(const ResultBox* box)
{
    ShownBox s;
    s.box = box->objectName();
    s.line1 = box->Label1->text();
    s.line2 = box->Label2->text();
    s.colour1 = foreColour(box->Label1);
    s.colour2 = foreColour(box->Label2);
    s.place = QPoint(tw::left(box), tw::top(box));
    // The virtual clock's time when the responder saw the box, not when the box was made.
    s.at = VirtualClock::now();
    s.linesInside = lineInside(box, box->Label1) && lineInside(box, box->Label2);
    return s;
}

// onlyResultBoxes and look are kept; only what was noted, whileShown and byKeys are reset.
void ModalAnswers::forget()
{
    messages.clear();
    others.clear();
    whileShown = nullptr;
    byKeys = false;
}

ResultBox* ModalAnswers::resultBoxOrAnswer(QWidget* w)
{
    // A result box is checked for first, so it is handed back and never answered here.
    if (auto* box = qobject_cast<ResultBox*>(w))
        return box;
    if (onlyResultBoxes) {
        // Left on screen, it shows up as unanswered at the modal seam too.
        QTest::qFail(qPrintable(QStringLiteral("not a result box: ") + w->objectName()), __FILE__, __LINE__);
        return nullptr;
    }
    if (auto* message = qobject_cast<QMessageBox*>(w)) {
        messages << message->text();
        message->button(QMessageBox::Ok)->click();
    } else {
        others << w->objectName();
        // Hiding ends the window's modal state without pressing any of its buttons.
        w->hide();
    }
    return nullptr;
}

void ModalAnswers::pressOn(ResultBox* box)
{
    // Runs while the box is still up, so the test sees the state beneath it.
    if (whileShown)
        whileShown();
    if (byKeys) {
        // The box has the keyboard while it is up, as the window system gives it.
        QApplication::setActiveWindow(box);
        pressKey(Qt::Key_Return);
    }
    else
        click(box->Command1);
}

FakeAppFolder::FakeAppFolder() = default;

QString FakeAppFolder::path() const { return dir_.path() + QLatin1Char('/'); }

void FakeAppFolder::setAsProgramFolder() const
{
    Shared& s = shared();
    // path() ends in '/', so the sound and picture folders also end in '/'.
    s.AppFolder = path();
    s.SoundsFolder = path() + QStringLiteral("Sounds/");
    s.PicturesFolder = path() + QStringLiteral("Pictures/");
}

void FakeAppFolder::write(const QString& relative, const QByteArray& contents)
{
    const QString full = path() + relative;
    // Makes missing parent folders, so "Pictures/Zoo/Zoo0.jpg" creates Pictures/Zoo. A file that
    // cannot be opened is left unwritten, with no error.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(contents);
}

bool FakeAppFolder::copyFromBuild(const QString& relative)
{
    QFile src(qEnvironmentVariable("PW_APP_DIR") + QLatin1Char('/') + relative);
    // When the source cannot be opened, returns false and writes nothing; otherwise the copy keeps
    // the same relative path.
    if (!src.open(QIODevice::ReadOnly))
        return false;
    write(relative, src.readAll());
    return true;
}

void click(QAbstractButton* button)
{
    // The centre is in the button's own coordinates, as mouseClick expects.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

namespace {
// Where the keyboard's keys go now: the focused control, else the active window.
QWidget* keyTarget()
{
    // The offscreen platform activates a window as it is shown, but not the
    // one beneath when a modal box hides: that one has the keyboard again.
    // A modal box has the keyboard while it is up, as the window system gives it.
    QWidget* active = QApplication::activeWindow();
    // A visible modal box that is not the active window means the active one is stale.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && active != modal)
        active = nullptr;
    if (!active || !active->isVisible()) {
        // Prefers the visible modal box; otherwise takes the first visible top-level window in
        // Qt's order, leaving out tool tips and popups.
        QWidget* pick = modal && modal->isVisible() ? modal : nullptr;
        if (!pick)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) {
                    pick = w;
                    break;
                }
        if (pick)
            QApplication::setActiveWindow(pick);
    }
    // The focused control wins; with no focus, the active window gets the key.
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow();
}
} // namespace

bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = keyTarget();
    if (!target) {
        qWarning("pressKey: no window has the keyboard");
        return false;
    }
    QTest::keyClick(target, key, modifiers);
    return true;
}

bool typeKeys(const QString& text)
{
    for (const QChar c : text) {
        // The target is looked up again for each character, so a key that moves the focus or opens
        // a box sends the rest of the text to the new target.
        QWidget* target = keyTarget();
        if (!target) {
            qWarning("typeKeys: no window has the keyboard");
            return false;
        }
        QTest::keyClicks(target, QString(c));
    }
    return true;
}

bool tabTo(QWidget* target)
{
    // Focus is checked before each press, so a target that already has it returns true without a
    // key. Up to 100 presses are tried.
    for (int i = 0; i < 100; ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        if (!pressKey(Qt::Key_Tab))
            return false;
    }
    qWarning("tabTo: Tab never reaches %s", qPrintable(target->objectName()));
    return false;
}

QString accessibleName(QWidget* control)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    // A control with no accessible interface counts as having no name.
    return a ? a->text(QAccessible::Name) : QString();
}

QStringList unnamedControls(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is relative to window, so controls are checked even while the window itself
        // is hidden.
        if (!w->isVisibleTo(window))
            continue;
        // An item view speaks for its own headers, scroll bars and editors.
        bool insideView = false;
        // The walk stops at window, so only views inside it count.
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            insideView |= qobject_cast<QAbstractItemView*>(p) != nullptr;
        if (insideView)
            continue;
        bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                       || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w)
                       || qobject_cast<QAbstractItemView*>(w);
        // These casts override the earlier result: a PictureBox counts only if it takes keys or
        // shows a picture, and a label only if it has no text but a pixmap.
        if (auto* box = qobject_cast<PictureBox*>(w))
            control = box->takesKeys() || !box->picture().isNull();
        if (auto* label = qobject_cast<QLabel*>(w))
            control = label->text().isEmpty() && !label->pixmap().isNull();
        // A name of only spaces counts as no name.
        if (control && accessibleName(w).trimmed().isEmpty())
            out << QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    }
    return out;
}

bool arrowTo(QWidget* target, int limit)
{
    QWidget* window = target->window();
    // The loop runs limit + 1 times: the last pass checks the focus once more but presses nothing,
    // so at most limit keys are pressed.
    for (int i = 0; i <= limit; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == target)
            return true;
        // Arrows move between boxes of the board, not from the buttons to it.
        if (!focused || i == limit || focused->metaObject() != target->metaObject())
            return false;
        const QPoint d = target->mapTo(window, target->rect().center()) - focused->mapTo(window, focused->rect().center());
        Qt::Key key;
        // Rows count as different once the centres lie more than half the focused box's height
        // apart. For example, d = (40, -60) with height 50 gives Up, while d = (40, 10) gives
        // Right.
        if (std::abs(d.y()) > focused->height() / 2)
            key = d.y() > 0 ? Qt::Key_Down : Qt::Key_Up;
        else
            key = d.x() > 0 ? Qt::Key_Right : Qt::Key_Left;
        pressKey(key);
    }
    return false;
}

void doubleClick(QWidget* widget, QPoint at)
{
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    // qFatal ends the whole test run, not just this test.
    if (!handle || !top->isVisible())
        qFatal("doubleClick: %s is not on screen", qPrintable(widget->objectName()));
    // Through the window, so that Qt itself makes the second press a double click.
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier,
                       widget->mapTo(top, at.isNull() ? widget->rect().center() : at));
}

QByteArray pictureFile(int width, int height, const QColor& colour, const char* format)
{
    // RGB32 has no alpha channel, so JPG can store it. If saving fails, the result is empty.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray tinyWav(int milliseconds, int frequency, int amplitude)
{
    soundfile::Pcm pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 1;
    pcm.sample = soundfile::Sample::Int16;
    // At 22050 Hz, 50 ms gives 1102 frames (1102.5 cut down), so the data is 2204 bytes.
    const int frames = pcm.sampleRate * milliseconds / 1000;
    pcm.data.resize(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const auto v = qint16(amplitude * std::sin(2 * M_PI * frequency * i / pcm.sampleRate));
        qToLittleEndian(v, pcm.data.data() + 2 * i);
    }
    return soundfile::encode(pcm);
}

bool blownUp(const QImage& img)
{
    // Only blocks that start at even coordinates are compared, so an odd last row or column is
    // ignored. An empty or 1-pixel image is true.
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

// A filter on the application sees the events of every object.
TooltipWatch::TooltipWatch() { qApp->installEventFilter(this); }
TooltipWatch::~TooltipWatch() { qApp->removeEventFilter(this); }

bool TooltipWatch::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::ToolTipChange) {
        ++changes;
        // Only the topmost override cursor is looked at.
        const QCursor* c = QApplication::overrideCursor();
        if (c && c->shape() == Qt::WaitCursor)
            ++underHourglass;
    }
    // Returning false lets every event through unchanged.
    return false;
}
