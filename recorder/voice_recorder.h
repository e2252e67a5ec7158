#pragma once
// The voice recorder: a small window beside a topic game in which the learner
// records their own voice saying a word and plays it back, as often as they
// like. Two toggle buttons, record and play; the recording is kept in memory
// as 16-bit stereo at 44100 frames a second for as long as the window is
// loaded, and a new recording replaces it.
//
// The game screens place, show and hide it; hiding it stops a recording or a
// playback. Loading it finds the capture devices and sets RecorderAvailable,
// and it follows the devices that come and go from then on.
// Closing it by its close box stores RecorderOpen as false, raises
// closedByUser and unloads it, so the next use loads a fresh window.
#include "recorder/recording.h"

#include <QWidget>
#include <cstdint>

class clsZarvoSound2;
class QComboBox;
class QPushButton;
class Timer;

namespace wave {
class System;
}

class VoiceRecorder : public QWidget {
    Q_OBJECT
public:
    // Layout (twips): the client area, and the two buttons.
    static constexpr int Width = 2970, Height = 1050;
    static constexpr int ButtonSize = 555, ButtonTop = 240;
    static constexpr int RecordingLeft = 600, PlaybackLeft = 1800;
    static constexpr int ListLeft = 120, ListTop = 1200, ListWidth = 3135, ListHeight = 315;
    static constexpr int Timer1Ms = 2000;
    // Streaming, both ways: 2 channels, 44100 frames a second, 16 bits, four
    // buffers of 13230 frames asked for (0.3 s; the engine keeps 13228).
    static constexpr int Channels = 2, Rate = 44100, Bits = 16, BufferFrames = 13230, Buffers = 4;
    // The longest recording kept: ten minutes.
    static constexpr std::int64_t MaxSeconds = 600;

    explicit VoiceRecorder(QWidget* parent = nullptr);
    ~VoiceRecorder() override;

    // The sound devices every recorder loaded from now on uses; nullptr, the
    // system's own (the sound server). The system must outlive those windows.
    static void useSystem(wave::System* system);

    QPushButton* cmdRecording;     // record / stop recording (toggle)
    QPushButton* cmdPlayback;      // play / stop playing (toggle)
    QComboBox* cboCaptureDevices;  // below the visible area: never seen or changed by the user
    Timer* Timer1;
    clsZarvoSound2* tSound;

    // Window-level state.
    bool IsRecording = false;
    bool IsPlaying = false;
    std::int64_t RecordedFrames = 0;
    std::int64_t PlayPosition = 0; // next frame to play
    const Recording& RecordedSound() const { return recording_; }

    // Ends a recording (what was recorded is kept) or a playback.
    void stopStreaming();

    // Finds out whether a capture device exists and sets RecorderAvailable,
    // as loading the window does, without loading it: the menu's opening
    // asks, and the window is made when a game first needs it.
    static void findAvailability();

    // Lists the capture devices there are now (not while a device is open)
    // and sets RecorderAvailable from them: a microphone plugged in later is
    // used, one taken away is no longer offered.
    void refreshDevices();

    // What the learner is told about an engine error: plain words (the
    // number goes to the log). microphoneListed: a capture device is listed now.
    static QString errorText(std::int32_t number, bool recording, bool microphoneListed);

signals:
    // The user closed the window by its close box.
    void closedByUser();
    // RecorderAvailable changed: a capture device came or went.
    void availabilityChanged(bool available);

protected:
    void closeEvent(QCloseEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void cmdRecording_Click();
    void cmdPlayback_Click();
    void Timer1_Timer();
    void tSound_NewData(char* DataPtr, qint64 CountBytes);
    void tSound_Drained();
    void tSound_DeviceError(qint32 Number);

    void startRecording();
    void stopRecording();
    void startPlayback();
    void stopPlayback();
    void switchPlaybackOff();
    // After a failed open or start: the engine closed, both buttons idle.
    void backToIdle();
    void showError(std::int32_t number, bool recording);
    void setRecordingCaption(bool recording);

    Recording recording_;
    bool stopping_ = false; // a recording is being ended: what still arrives is its end
};
