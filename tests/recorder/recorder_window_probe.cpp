// Loads the voice recorder on the system's sound devices and opens
// Fastfinger's word viewer beside it, then says what the learner would see,
// so a test can run it against another sound server (or none) and time it:
// "available=<0|1> button=<0|1> recorder=<0|1> ms=<elapsed>".
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/snap.h"
#include "recorder/voice_recorder.h"
#include "fixtures.h"
#include "testkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    int available = 0, button = 0, shown = 0;
    {
        TestWorld world;
        VoiceRecorder::useSystem(nullptr);
        Shared& s = shared();
        s.CurrentGame = 1;
        fixture::twoPlayers();
        fixture::wordsInPlay(QStringLiteral("None"), fixture::words(QStringLiteral("WORD"), 9));
        Snap& game = Windows::get<Snap>();
        game.show();
        game.Command6->click(); // See the Words: loads the recorder
        available = s.RecorderAvailable ? 1 : 0;
        button = game.RecorderButton->isVisible() ? 1 : 0;
        shown = Windows::existing<VoiceRecorder>() && Windows::existing<VoiceRecorder>()->isVisible() ? 1 : 0;
    }
    std::printf("available=%d button=%d recorder=%d ms=%lld\n", available, button, shown,
                static_cast<long long>(clock.elapsed()));
    return 0;
}
