/*
 * Keeps one libpulse connection on a threaded main loop, and while no server answers, retries
 * through a single-shot timer. When the context turns ready, onState subscribes to source, sink
 * and server changes and starts a listing chain on libpulse's thread: server defaults, then
 * outputs, then inputs. The finished lists reach publishSources queued on this object's thread,
 * which sets ready, raises the generation and emits the signals. A failed or terminated context
 * queues lost, which drops the context, clears the lists and starts the retry timer.
 */
#include "platform/sound_server.h"

#include "platform/pulse_functions.h"
#include "platform/sndfile_functions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <algorithm>

SoundServer& SoundServer::instance()
{
    // Owned by the application: its streams close while Qt still runs.
    static QPointer<SoundServer> server;
    if (!server)
        server = new SoundServer(QCoreApplication::instance());
    return *server;
}

SoundServer::SoundServer(QObject* parent) : QObject(parent)
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    // Retries never block this thread: only the first connection from the constructor waits.
    connect(&retry_, &QTimer::timeout, this, [this] { connectContext(false); });
    loop_ = pa_threaded_mainloop_new();
    // With no loop, loop_ stays null, every method below returns at once and the server never
    // becomes ready.
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
        if (loop_)
            pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    // The recorder asks for the capture devices right after start: wait for the first answer.
    connectContext(true);
}

SoundServer::~SoundServer()
{
    retry_.stop();
    if (!loop_)
        return;
    // Those with streams close them while the connection still stands.
    if (ready_) {
        ready_ = false;
        emit readyChanged(false);
    }
    lock();
    if (context_) {
        // Callbacks are cleared first so that disconnecting does not queue lost or a listing to an
        // object being destroyed.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    unlock();
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void SoundServer::lock()
{
    if (loop_)
        pa_threaded_mainloop_lock(loop_);
}

void SoundServer::unlock()
{
    if (loop_)
        pa_threaded_mainloop_unlock(loop_);
}

void SoundServer::signal()
{
    if (loop_)
        pa_threaded_mainloop_signal(loop_, 0);
}

void SoundServer::wait()
{
    if (loop_)
        pa_threaded_mainloop_wait(loop_);
}

void SoundServer::tryNow()
{
    // While a context is connecting the timer is stopped, so this never starts a second context
    // beside it.
    if (!ready_ && retry_.isActive()) {
        retry_.stop();
        connectContext(false);
    }
}

void SoundServer::connectContext(bool waitForIt)
{
    if (!loop_)
        return;
    SoundServerLock hold(*this);
    if (context_)
        return; // connecting or connected
    // Reset so the wait below ends on this context's first listing, not a flag left by an earlier
    // context.
    listed_ = false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Pindlewick");
    if (!context_) {
        retry_.start();
        return;
    }
    pa_context_set_state_callback(context_, &SoundServer::onState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        // No server at all (the usual case while it is away): try again later.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_unref(context_);
        context_ = nullptr;
        retry_.start();
        return;
    }
    if (!waitForIt)
        return;
    // wait() releases the lock until onState or the sources callback signals. For example,
    // CONNECTING waits, READY with its listing pending waits, and the finished listing sets
    // listed_ and breaks; FAILED breaks at once.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (!PA_CONTEXT_IS_GOOD(state) || (state == PA_CONTEXT_READY && listed_))
            break;
        wait();
    }
    // Set here without emitting, as no one is connected yet; the queued publishSources that
    // follows emits sourcesChanged only if the names differ.
    if (listed_) {
        ready_ = true;
        // A new context makes every stream of an older generation stale.
        ++generation_;
        sources_ = listing_;
        sinks_ = listingSinks_;
    }
    // A failure is handled by the notice already on its way.
}

void SoundServer::onState(pa_context* c, void* self)
{
    auto* s = static_cast<SoundServer*>(self);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(
            c,
            [](pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* self) {
                // The event type carries both facility and kind; only the facility picks whether
                // to list again.
                const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
                if (facility == PA_SUBSCRIPTION_EVENT_SOURCE || facility == PA_SUBSCRIPTION_EVENT_SINK
                    || facility == PA_SUBSCRIPTION_EVENT_SERVER)
                    static_cast<SoundServer*>(self)->listSources();
            },
            s);
        // The operation is released at once: no completion callback is needed.
        pa_operation_unref(pa_context_subscribe(
            c, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
            nullptr, nullptr));
        s->listSources();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // This runs on libpulse's thread; lost uses the timer and emits signals, so it must run on
        // this object's thread.
        QMetaObject::invokeMethod(s, &SoundServer::lost, Qt::QueuedConnection);
        break;
    default: break;
    }
    // Wakes connectContext's wait on every state change, failure included.
    s->signal();
}

void SoundServer::listSources()
{
    // libpulse's thread. One listing at a time; a change while one runs asks
    // for another after it. The server's defaults, its outputs, then its inputs.
    if (listRunning_) {
        listAgain_ = true;
        return;
    }
    // Only libpulse's thread touches these two flags and the listing lists.
    listRunning_ = true;
    listAgain_ = false;
    listing_.clear();
    listingSinks_.clear();
    static const auto onSource = [](pa_context*, const pa_source_info* i, int eol, void* self) {
        auto* s = static_cast<SoundServer*>(self);
        if (eol == 0 && i) {
            // An output's monitor is no microphone.
            if (i->monitor_of_sink == PA_INVALID_INDEX)
                s->listing_.append({QString::fromUtf8(i->description ? i->description : i->name), QByteArray(i->name)});
            return;
        }
        // Moves the default device to the front, keeping the others in order: [A, B, D] with
        // default D gives [D, A, B].
        std::stable_partition(s->listing_.begin(), s->listing_.end(),
                              [&](const Source& d) { return d.name == s->defaultSource_; });
        s->listed_ = true;
        s->listRunning_ = false;
        // The lists are captured by value because the next listing clears and rebuilds listing_
        // and listingSinks_.
        QMetaObject::invokeMethod(
            s, [s, sources = s->listing_, sinks = s->listingSinks_] { s->publishSources(sources, sinks); },
            Qt::QueuedConnection);
        s->signal();
        // A change that arrived during this chain starts a fresh one now.
        if (s->listAgain_)
            s->listSources();
    };
    static const auto onSink = [](pa_context* c, const pa_sink_info* i, int eol, void* self) {
        auto* s = static_cast<SoundServer*>(self);
        if (eol == 0 && i) {
            s->listingSinks_.append({QString::fromUtf8(i->description ? i->description : i->name), QByteArray(i->name)});
            return;
        }
        std::stable_partition(s->listingSinks_.begin(), s->listingSinks_.end(),
                              [&](const Source& d) { return d.name == s->defaultSink_; });
        // Sources are asked for only once the outputs are done, so listRunning_ covers the whole
        // chain; if no operation starts, clearing it lets the next change notice try again.
        pa_operation* o = pa_context_get_source_info_list(c, onSource, s);
        if (o)
            pa_operation_unref(o);
        else
            s->listRunning_ = false;
    };
    static const auto onServer = [](pa_context* c, const pa_server_info* info, void* self) {
        auto* s = static_cast<SoundServer*>(self);
        s->defaultSource_ = info && info->default_source_name ? QByteArray(info->default_source_name) : QByteArray();
        s->defaultSink_ = info && info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
        pa_operation* o = pa_context_get_sink_info_list(c, onSink, s);
        if (o)
            pa_operation_unref(o);
        else
            s->listRunning_ = false;
    };
    pa_operation* o = pa_context_get_server_info(context_, onServer, this);
    if (o)
        pa_operation_unref(o);
    else
        listRunning_ = false;
}

void SoundServer::publishSources(QList<Source> list, QList<Source> sinks)
{
    {
        SoundServerLock hold(*this);
        // The context is read under the lock, as libpulse's thread may change it.
        if (!context_ || pa_context_get_state(context_) != PA_CONTEXT_READY)
            return; // a list of a connection that has failed since
    }
    // Only names are compared, so a changed description alone emits no sourcesChanged; a different
    // count counts as changed.
    const bool changed = !std::equal(list.begin(), list.end(), sources_.begin(), sources_.end(),
                                     [](const Source& a, const Source& b) { return a.name == b.name; });
    sources_ = std::move(list);
    sinks_ = std::move(sinks);
    // After a reconnection made by the retry timer, this first listing is what makes the server
    // ready.
    if (!ready_) {
        ready_ = true;
        ++generation_;
        emit readyChanged(true);
    }
    if (changed)
        emit sourcesChanged();
}

void SoundServer::lost()
{
    {
        SoundServerLock hold(*this);
        // A context that is good again is a newer one connected since this notice was queued.
        if (!context_ || PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
            return; // an old notice
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
        // Clears a chain that died with the context, which would otherwise block the next
        // context's listing.
        listRunning_ = listAgain_ = false;
    }
    const bool wasReady = ready_;
    ready_ = false;
    retry_.start();
    // Listeners hear readyChanged only on a real change, and sourcesChanged only when there were
    // sources to lose.
    if (wasReady)
        emit readyChanged(false);
    sinks_.clear();
    if (!sources_.isEmpty()) {
        sources_.clear();
        emit sourcesChanged();
    }
}

void loadSoundLibrariesAhead()
{
    if (pulseLibrary().isLoaded() && sndfileLibrary().isLoaded())
        return;
    // The thread deletes itself once finished, so nothing here keeps it.
    QThread* worker = QThread::create([] {
        sndfileLibrary().load();
        pulseLibrary().load();
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::LowPriority);
}
