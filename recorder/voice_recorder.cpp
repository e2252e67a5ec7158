#include "recorder/voice_recorder.h"

#include "core/preferences.h"
#include "core/shared.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/sound_server.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "recorder/zarvo_sound.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHideEvent>
#include <QtDebug>
#include <algorithm>

namespace {
// The record, stop and play symbols, from the plain sans, which has them.
const QString SymbolFont = QStringLiteral("DejaVu Sans");
constexpr double SymbolPoints = 11.25;
const QString RecordSymbol = QStringLiteral("\u25CF"); // a filled circle
const QString StopSymbol = QStringLiteral("\u25A0");   // a filled square
const QString PlaySymbol = QStringLiteral("\u25B6");   // a triangle pointing right
// The record symbol: a darker red than pure red, which is hard to see on the
// light button.
constexpr std::uint32_t Red = 0x000000B0, Blue = 0x00FF0000, Black = 0x00000000;

const QString FullText = QStringLiteral("The recording has stopped: it can be ten minutes long at most.");
const QString NoMemoryText = QStringLiteral("The recording has stopped: there is no more memory to keep it in.");

wave::System*& installedSystem()
{
    static wave::System* system = nullptr;
    return system;
}

// A check box drawn as a toggle button, its caption a symbol.
ColourButton* toggleButton(QWidget* parent, const char* name, const QString& symbol, std::uint32_t colour, int left)
{
    auto* b = new ColourButton(parent, parent->palette().color(QPalette::Button));
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    b->setFont(fonts::font(SymbolFont, SymbolPoints, true));
    b->setText(symbol);
    b->setForeColor(bgr(colour));
    tw::place(b, left, VoiceRecorder::ButtonTop, VoiceRecorder::ButtonSize, VoiceRecorder::ButtonSize);
    return b;
}
} // namespace

void VoiceRecorder::useSystem(wave::System* system) { installedSystem() = system; }

VoiceRecorder::VoiceRecorder(QWidget* parent) : QWidget(parent), recording_(MaxSeconds * Rate)
{
    setObjectName(QStringLiteral("VoiceRecorder"));
    // A fixed border and a close box only.
    useCloseBoxOnly(this);
    setWindowTitle(QStringLiteral("Voice recorder"));
    setFixedSize(tw::size(Width, Height));
    // Shown beside the game, it leaves the keyboard with the game.
    setAttribute(Qt::WA_ShowWithoutActivating);

    cmdRecording = toggleButton(this, "cmdRecording", RecordSymbol, Red, RecordingLeft);
    cmdPlayback = toggleButton(this, "cmdPlayback", PlaySymbol, Blue, PlaybackLeft);
    cboCaptureDevices = new QComboBox(this);
    cboCaptureDevices->setObjectName(QStringLiteral("cboCaptureDevices"));
    cboCaptureDevices->setAccessibleName(QStringLiteral("Microphone"));
    cboCaptureDevices->setFocusPolicy(Qt::NoFocus); // out of sight, so out of reach of the keyboard too
    tw::place(cboCaptureDevices, ListLeft, ListTop, ListWidth, ListHeight);
    Timer1 = new Timer(this, Timer1Ms);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    tSound = installedSystem() ? new clsZarvoSound2(*installedSystem(), this) : new clsZarvoSound2(this);
    connect(tSound, &clsZarvoSound2::NewData, this, &VoiceRecorder::tSound_NewData, Qt::DirectConnection);
    connect(tSound, &clsZarvoSound2::Drained, this, &VoiceRecorder::tSound_Drained);
    connect(tSound, &clsZarvoSound2::DeviceError, this, &VoiceRecorder::tSound_DeviceError);
    connect(cmdRecording, &QPushButton::clicked, this, &VoiceRecorder::cmdRecording_Click);
    connect(cmdPlayback, &QPushButton::clicked, this, &VoiceRecorder::cmdPlayback_Click);
    connect(Timer1, &Timer::tick, this, &VoiceRecorder::Timer1_Timer);

    // Loading: the capture devices, the first one chosen; none, no recorder.
    refreshDevices();
    // The system's devices are followed as they come and go.
    if (!installedSystem())
        connect(&SoundServer::instance(), &SoundServer::sourcesChanged, this, &VoiceRecorder::refreshDevices);
}

void VoiceRecorder::findAvailability()
{
    if (VoiceRecorder* loaded = Windows::existing<VoiceRecorder>()) {
        loaded->refreshDevices();
        return;
    }
    wave::PulseSystem own;
    wave::System& system = installedSystem() ? *installedSystem() : own;
    shared().RecorderAvailable = !system.devices(wave::Direction::In).isEmpty();
}

void VoiceRecorder::refreshDevices()
{
    if (!tSound->RefreshDevices())
        return; // recording or playing: the open device's list stays
    // The device chosen stays chosen while it is there; else the first.
    const QString chosen = cboCaptureDevices->currentText();
    cboCaptureDevices->clear();
    cboCaptureDevices->addItems(tSound->CaptureDevices());
    cboCaptureDevices->setCurrentIndex(std::max(0, cboCaptureDevices->findText(chosen)));
    const bool available = cboCaptureDevices->currentIndex() == 0;
    const bool changed = shared().RecorderAvailable != available;
    shared().RecorderAvailable = available;
    if (changed)
        emit availabilityChanged(available);
}

VoiceRecorder::~VoiceRecorder()
{
    // The engine closes its device before the recording it fills goes.
    delete tSound;
}

// ---- buttons ----------------------------------------------------------------------

void VoiceRecorder::cmdRecording_Click()
{
    if (tSound->IsUnavailable())
        stopRecording();
    else
        startRecording();
}

void VoiceRecorder::cmdPlayback_Click()
{
    if (tSound->IsUnavailable())
        stopPlayback();
    else
        startPlayback();
}

void VoiceRecorder::setRecordingCaption(bool recording)
{
    cmdRecording->setText(recording ? StopSymbol : RecordSymbol);
    static_cast<ColourButton*>(cmdRecording)->setForeColor(bgr(recording ? Black : Red));
}

void VoiceRecorder::startRecording()
{
    // The timer of an earlier stop must not end this recording.
    Timer1->stop();
    // A microphone plugged in since the list was made is found now.
    refreshDevices();
    try {
        tSound->InitCapture(Channels, Rate, Bits, BufferFrames, cboCaptureDevices->currentIndex(), Buffers);
        tSound->StartProcess();
    } catch (const ZarvoSoundError& e) {
        backToIdle(); // the recording made before is kept
        showError(e.number(), true);
        return;
    }
    setRecordingCaption(true);
    cmdRecording->setChecked(true);
    cboCaptureDevices->setEnabled(false);
    cmdPlayback->setEnabled(false);
    IsRecording = true;
    recording_.clear(); // the previous recording is dropped
    RecordedFrames = 0;
}

void VoiceRecorder::stopRecording()
{
    // Closing hands over the end of the recording, still stored.
    stopping_ = true;
    tSound->Uninitialize();
    stopping_ = false;
    // Nothing arrives after the close, so the flag is cleared at once: a
    // playback started now must not be taken for recorded sound.
    IsRecording = false;
    setRecordingCaption(false);
    cmdRecording->setChecked(false);
    cmdPlayback->setEnabled(true);
    cboCaptureDevices->setEnabled(true);
    Timer1->start();
}

void VoiceRecorder::startPlayback()
{
    try {
        tSound->InitPlayback(Channels, Rate, Bits, BufferFrames, -1, Buffers);
        // The first four buffers are asked for now, while IsPlaying is still
        // false: they play as the engine made them, silent, for about 1.2 s
        // before the recording is heard from its beginning.
        tSound->StartProcess();
    } catch (const ZarvoSoundError& e) {
        backToIdle();
        showError(e.number(), false);
        return;
    }
    cmdPlayback->setChecked(true);
    cboCaptureDevices->setEnabled(false);
    cmdRecording->setEnabled(false);
    IsPlaying = true;
    PlayPosition = 0;
}

void VoiceRecorder::stopPlayback()
{
    tSound->Uninitialize();
    IsPlaying = false;
    cmdPlayback->setChecked(false);
    cmdRecording->setEnabled(true);
    cboCaptureDevices->setEnabled(true);
}

void VoiceRecorder::switchPlaybackOff()
{
    cmdPlayback->setChecked(false);
    if (IsPlaying)
        stopPlayback();
}

void VoiceRecorder::stopStreaming()
{
    if (!tSound->IsUnavailable())
        return;
    if (IsRecording)
        stopRecording();
    else
        stopPlayback();
}

void VoiceRecorder::backToIdle()
{
    // A device that failed to start is still open: closed here, so the next
    // click of either button starts afresh.
    if (tSound->IsUnavailable())
        tSound->Uninitialize();
    IsRecording = false;
    IsPlaying = false;
    setRecordingCaption(false);
    cmdRecording->setChecked(false);
    cmdPlayback->setChecked(false);
    cmdRecording->setEnabled(true);
    cmdPlayback->setEnabled(true);
    cboCaptureDevices->setEnabled(true);
}

void VoiceRecorder::showError(std::int32_t number, bool recording)
{
    qWarning("Voice recorder: %s error %d", recording ? "recording" : "playback", int(number));
    refreshDevices();
    ui::messageBox(errorText(number, recording, shared().RecorderAvailable), this);
}

QString VoiceRecorder::errorText(std::int32_t number, bool recording, bool microphoneListed)
{
    const QString device = recording ? QStringLiteral("The microphone") : QStringLiteral("The sound output");
    if (recording && !microphoneListed)
        return QStringLiteral("No microphone was found.");
    switch (number) {
    case zarvo::ErrBufferCountZero:
    case zarvo::ErrNotOpen:
    case zarvo::ErrAlreadyOpen:
    case zarvo::ErrNotReady:
        return QStringLiteral("The recorder could not use the sound device. Close the recorder and open it again.");
    default: break;
    }
    const std::int32_t kind = number & ~std::int32_t(0xFF);
    const wave::Result r = wave::Result(number & 0xFF);
    const bool gone = r == wave::BadDeviceId || r == wave::NoDriver;
    if (kind == zarvo::ErrOpen) {
        if (gone)
            return recording ? QStringLiteral("The microphone was disconnected.")
                             : QStringLiteral("No loudspeaker or headphones were found.");
        switch (r) {
        case wave::Allocated: return device + QStringLiteral(" is in use by another program.");
        case wave::BadFormat:
            return device + (recording ? QStringLiteral(" cannot record") : QStringLiteral(" cannot play"))
                   + QStringLiteral(" stereo sound at 44100 Hz.");
        case wave::NoMemory: return QStringLiteral("There is not enough memory to record or play.");
        default: return device + QStringLiteral(" could not be opened.");
        }
    }
    if (kind == zarvo::ErrPrepare)
        return r == wave::NoMemory ? QStringLiteral("There is not enough memory to record or play.")
                                   : device + QStringLiteral(" could not be prepared.");
    if (kind == zarvo::ErrStart || kind == zarvo::ErrStreaming) {
        if (gone)
            return device + QStringLiteral(" was disconnected.");
        if (kind == zarvo::ErrStart)
            return recording ? QStringLiteral("Recording could not start.") : QStringLiteral("Playing could not start.");
        return recording ? QStringLiteral("The microphone stopped sending sound.")
                         : QStringLiteral("The sound output stopped playing.");
    }
    if (kind == zarvo::ErrStop)
        return device + QStringLiteral(" could not be stopped.");
    return QStringLiteral("The recorder met an unexpected error.");
}

void VoiceRecorder::Timer1_Timer()
{
    Timer1->stop();
    IsRecording = false;
}

// ---- the engine -------------------------------------------------------------------

void VoiceRecorder::tSound_NewData(char* DataPtr, qint64 CountBytes)
{
    if (IsRecording) {
        const std::int64_t kept = recording_.append(DataPtr, CountBytes);
        RecordedFrames = recording_.frames();
        if (kept < CountBytes && !stopping_) {
            // No room for more: the recording ends here.
            const bool atCap = recording_.atCap();
            stopRecording();
            ui::messageBox(atCap ? FullText : NoMemoryText, this);
        }
        return;
    }
    if (!IsPlaying)
        return;
    const std::int64_t remaining = (RecordedFrames - PlayPosition) * Recording::FrameBytes;
    const std::int64_t count = std::min<std::int64_t>(CountBytes, remaining);
    if (count <= 0) {
        if (PlayPosition == 0)
            switchPlaybackOff(); // nothing recorded: nothing to wait for
        else
            tSound->DrainProcess(); // the queued end of the recording is heard first, then Drained
        return;
    }
    clsZarvoSound2::CopyData(DataPtr, recording_.data() + PlayPosition * Recording::FrameBytes, count);
    PlayPosition += CountBytes / Recording::FrameBytes;
}

void VoiceRecorder::tSound_Drained() { switchPlaybackOff(); }

void VoiceRecorder::tSound_DeviceError(qint32 Number)
{
    // The device went away or fell silent: what was recorded until then is kept.
    if (!tSound->IsUnavailable())
        return;
    const bool recording = IsRecording;
    stopStreaming();
    showError(Number, recording);
}

// ---- the window -------------------------------------------------------------------

void VoiceRecorder::hideEvent(QHideEvent* e)
{
    // Hidden by the game (its Stop): the recorder falls silent with it.
    if (!e->spontaneous())
        stopStreaming();
    QWidget::hideEvent(e);
}

void VoiceRecorder::closeEvent(QCloseEvent* e)
{
    stopStreaming();
    shared().RecorderOpen = false;
    preferences::write();
    // The window unloads: the engine ends with it, the recording is lost,
    // and the next use loads a fresh window (those told may load it at once).
    Windows::forget(this);
    emit closedByUser();
    deleteLater();
    e->accept();
}
