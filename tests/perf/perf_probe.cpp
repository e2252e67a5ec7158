// The stopwatch of tests/perf/measure.sh, watching a program from outside as
// a user would see it: when its window is on screen, and how much memory it
// holds by then. It speaks to the X server itself, so no polling process
// stands between the event and the figure.
//
//   pw_perf_probe start TITLE HOLD_MS [--keep] -- PROGRAM [ARGS...]
//     starts PROGRAM, prints the milliseconds until a window titled TITLE of
//     that process is viewable; then, HOLD_MS after the start, its peak and
//     present resident memory and the anonymous part, in KiB:
//       mapped_ms peak_kb rss_kb anon_kb pid
//     and ends it, unless --keep (it then goes on running).
//   pw_perf_probe click PID FROM_TITLE X Y TITLE [TIMEOUT_MS]
//     clicks at (X, Y) inside the window FROM_TITLE of PID as the pointer
//     does, and prints the milliseconds from the press until a window TITLE
//     of PID is viewable.
//   pw_perf_probe press PID FROM_TITLE X Y
//     only clicks.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // windows vanish while we look

long pidOf(Display* d, Window w)
{
    static const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success
        && data && n == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

std::string titleOf(Display* d, Window w)
{
    static const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, netName, 0, 256, False, utf8, &type, &format, &n, &after, &data) == Success && data)
        title.assign(reinterpret_cast<char*>(data), n);
    if (data)
        XFree(data);
    return title;
}

// A window of pid titled title under w, at most depth levels down (a window
// manager puts each client in a frame or two); with viewable, only one on screen.
Window findWindow(Display* d, Window w, long pid, const std::string& title, bool viewable, int depth)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, children[i], &a))
            continue;
        if (viewable && a.map_state != IsViewable)
            continue;
        if (pidOf(d, children[i]) == pid && titleOf(d, children[i]) == title)
            found = children[i];
        else if (depth > 1)
            found = findWindow(d, children[i], pid, title, viewable, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

// Waits until a window of pid titled title is viewable; the time it was seen, or -1.
double waitViewable(Display* d, long pid, const std::string& title, double deadline)
{
    const Window root = DefaultRootWindow(d);
    for (;;) {
        if (findWindow(d, root, pid, title, true, 3))
            return nowMs();
        if (nowMs() > deadline)
            return -1;
        // Woken by the next change of any window, or after 2 ms at most.
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        if (!XPending(d))
            poll(&p, 1, 2);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify)
                XSelectInput(d, e.xcreatewindow.window, SubstructureNotifyMask);
        }
    }
}

long statusKb(long pid, const char* file, const char* key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const std::string k = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0)
            return std::atol(line.c_str() + k.size());
    return -1;
}

using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

int usage()
{
    std::fprintf(stderr, "usage: pw_perf_probe start TITLE HOLD_MS [--keep] -- PROGRAM [ARGS...]\n"
                         "       pw_perf_probe click PID FROM_TITLE X Y TITLE [TIMEOUT_MS]\n"
                         "       pw_perf_probe press PID FROM_TITLE X Y\n");
    return 2;
}

int start(Display* d, int argc, char** argv)
{
    if (argc < 5)
        return usage();
    const std::string title = argv[2];
    const double hold = std::atof(argv[3]);
    int at = 4;
    bool keep = false;
    if (std::strcmp(argv[at], "--keep") == 0) {
        keep = true;
        ++at;
    }
    if (at >= argc || std::strcmp(argv[at], "--") != 0 || at + 1 >= argc)
        return usage();
    char** program = argv + at + 1;

    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setsid(); // --keep: it outlives us
        execvp(program[0], program);
        _exit(127);
    }
    const double seen = waitViewable(d, pid, title, t0 + 60000);
    if (seen < 0) {
        std::fprintf(stderr, "no window \"%s\" within a minute\n", title.c_str());
        kill(pid, SIGKILL);
        return 1;
    }
    const double left = t0 + hold - nowMs();
    if (left > 0)
        usleep(useconds_t(left * 1000));
    std::printf("%.1f %ld %ld %ld %d\n", seen - t0, statusKb(pid, "status", "VmHWM"), statusKb(pid, "status", "VmRSS"),
                statusKb(pid, "smaps_rollup", "Anonymous"), int(pid));
    std::fflush(stdout);
    if (!keep) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return 0;
}

int click(Display* d, int argc, char** argv, bool timed)
{
    if (argc < (timed ? 7 : 6))
        return usage();
    const long pid = std::atol(argv[2]);
    const std::string from = argv[3];
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    auto fakeButton = xtst ? reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent")) : nullptr;
    auto fakeMotion = xtst ? reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent")) : nullptr;
    if (!fakeButton || !fakeMotion) {
        std::fprintf(stderr, "the XTest library (libXtst.so.6) is missing\n");
        return 1;
    }
    const Window w = findWindow(d, DefaultRootWindow(d), pid, from, true, 3);
    if (!w) {
        std::fprintf(stderr, "no window \"%s\" of %ld on screen\n", from.c_str(), pid);
        return 1;
    }
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    fakeMotion(d, -1, rx, ry, 0);
    XSync(d, False);
    usleep(150000); // the pointer has come to rest, as a hand's does before it clicks
    const double t0 = nowMs();
    fakeButton(d, 1, True, 0);
    fakeButton(d, 1, False, 0);
    XSync(d, False);
    if (!timed)
        return 0;
    const double timeout = argc > 7 ? std::atof(argv[7]) : 10000;
    const double seen = waitViewable(d, pid, argv[6], t0 + timeout);
    if (seen < 0) {
        std::fprintf(stderr, "no window \"%s\" after the click\n", argv[6]);
        return 1;
    }
    std::printf("%.1f\n", seen - t0);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const std::string what = argv[1];
    if (what == "start")
        return start(d, argc, argv);
    if (what == "click")
        return click(d, argc, argv, true);
    if (what == "press")
        return click(d, argc, argv, false);
    return usage();
}
