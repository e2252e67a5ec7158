#pragma once
// The program's one connection to the sound server (PulseAudio, or PipeWire's
// PulseAudio service), shared by the sound player and the voice recorder.
//
// Why our own and not Qt Multimedia's: Qt 6.4 tries once, three seconds after
// losing the server, to connect again, and gives up for the rest of the run
// when the server is not back by then or was not there at start. This one
// tries again every RetryMs while there is no server, so sound and the
// recorder come back by themselves once a server answers.
//
// libpulse runs its own thread; every pa_* call outside its callbacks holds
// lock(). The notices (ready, sources) reach this object's thread queued.
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

struct pa_context;
struct pa_threaded_mainloop;

class SoundServer : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMs = 1000;

    // A device as the server lists it.
    struct Source {
        QString description; // shown to the user
        QByteArray name;     // the server's key
    };

    // The program's connection, made on first use and owned by the application.
    static SoundServer& instance();

    bool isReady() const { return ready_; }
    // Capture devices now, the server's default first; empty with no server.
    const QList<Source>& sources() const { return sources_; }
    // Output devices now, the server's default first.
    const QList<Source>& sinks() const { return sinks_; }
    // Rises every time a new connection is made: a stream of an older one is dead.
    std::uint64_t generation() const { return generation_; }

    // libpulse's lock, held around every pa_* call made outside its callbacks.
    void lock();
    void unlock();
    // With lock() held: wakes a wait(); waits for a callback's signal().
    void signal();
    void wait();
    // With lock() held: the context while ready, else null.
    pa_context* context() const { return ready_ ? context_ : nullptr; }

    // Tries at once when there is no connection (the next retry would come later).
    void tryNow();

signals:
    void readyChanged(bool ready);
    void sourcesChanged();

private:
    explicit SoundServer(QObject* parent);
    ~SoundServer() override;
    void connectContext(bool waitForIt);
    void lost();
    void listSources();
    void publishSources(QList<Source> sources, QList<Source> sinks);
    static void onState(pa_context* c, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr; // guarded by lock()
    bool ready_ = false;            // this object's thread
    bool listed_ = false;           // a first source list arrived (guarded by lock())
    QList<Source> sources_;
    QList<Source> sinks_;
    // Built by the list callbacks (libpulse's thread).
    QList<Source> listing_;
    QList<Source> listingSinks_;
    QByteArray defaultSource_;
    QByteArray defaultSink_;
    bool listRunning_ = false;
    bool listAgain_ = false;
    std::uint64_t generation_ = 0;
    QTimer retry_;
};

// Holds SoundServer's lock for a scope.
class SoundServerLock {
public:
    explicit SoundServerLock(SoundServer& s) : s_(s) { s_.lock(); }
    ~SoundServerLock() { s_.unlock(); }
    SoundServerLock(const SoundServerLock&) = delete;
    SoundServerLock& operator=(const SoundServerLock&) = delete;

private:
    SoundServer& s_;
};

// Opens the sound libraries (opened on first use, see lazy_library.h) on a
// worker thread, so that the first sound does not wait for them on the
// interface's thread. Called once the first window is on its way.
void loadSoundLibrariesAhead();
