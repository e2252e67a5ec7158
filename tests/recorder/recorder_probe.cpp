// Opens the default capture device the way the recorder does and says what
// happened, so a test can run it against another sound server (or none) and
// time it: "inputs=<n> error=<number> open=<0|1> ms=<elapsed>".
#include "recorder/zarvo_sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    qint32 error = 0;
    clsZarvoSound2 engine;
    const auto inputs = engine.CaptureDevices().size();
    try {
        engine.InitCapture(2, 44100, 16, 13230, -1, 4);
        engine.StartProcess();
    } catch (const ZarvoSoundError& e) {
        error = e.number();
    }
    std::printf("inputs=%d error=%d open=%d ms=%lld\n", int(inputs), int(error), engine.IsUnavailable() ? 1 : 0,
                static_cast<long long>(clock.elapsed()));
    return 0;
}
