#include "platform/display.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace display {
namespace {
const char* programName = "the program";
QtMessageHandler previous = nullptr;

// The platform named (by QT_QPA_PLATFORM or -platform) that is not
// installed at all: no display problem, and no display would help.
QString unknownPlatform;

void guard(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's own complaints would bury our line.
    if (context.category && qstrncmp(context.category, "qt.qpa.", 7) == 0 && type != QtFatalMsg) {
        const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
        if (message.startsWith(notFound))
            unknownPlatform = message.mid(notFound.size()).section(QLatin1Char('"'), 0, 0);
        return;
    }
    if (type != QtFatalMsg) {
        if (previous)
            previous(type, context, message);
        return;
    }
    if (!unknownPlatform.isNull()) {
        const QString marker = QStringLiteral("Available platform plugins are: ");
        const qsizetype at = message.indexOf(marker);
        const QString available = at < 0 ? QString() : message.mid(at + marker.size()).trimmed();
        std::fprintf(stderr, "%s cannot start: there is no platform plugin \"%s\" (QT_QPA_PLATFORM)%s%s\n",
                     programName, qPrintable(unknownPlatform), available.isEmpty() ? "" : "; installed are: ",
                     qPrintable(available));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QByteArray where = qgetenv("DISPLAY");
    std::fprintf(stderr, "%s needs a graphical display and could not open one (%s).\n", programName,
                 where.isEmpty() ? "DISPLAY is not set" : ("DISPLAY is " + where).constData());
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

void beginStartGuard(const char* program)
{
    programName = program;
    previous = qInstallMessageHandler(guard);
}

void endStartGuard() { qInstallMessageHandler(previous); }

namespace {
// Room the window manager takes round a client area: a title bar and edges.
constexpr int FrameWidthPx = 12, FrameHeightPx = 44;

// The part of the X screen that windows may take (without panels and docks),
// asked of the X server directly: the toolkit is not up yet.
std::optional<QRect> workArea()
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return std::nullopt;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    const xcb_screen_t* screen = it.data;
    QRect area(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    static const char name[] = "_NET_WORKAREA";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(std::strlen(name)), name), nullptr);
    if (atom && atom->atom != XCB_NONE) {
        xcb_get_property_reply_t* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        if (prop && prop->format == 32 && xcb_get_property_value_length(prop) >= 16) {
            const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(prop));
            const QRect desk{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
            if (desk.isValid())
                area = desk.intersected(area);
        }
        std::free(prop);
    }
    std::free(atom);
    xcb_disconnect(c);
    return area;
}
} // namespace

double fitFactor(QSize area, QSize window)
{
    if (window.isEmpty() || area.isEmpty())
        return 1.0;
    const double across = double(area.width() - FrameWidthPx) / window.width();
    const double down = double(area.height() - FrameHeightPx) / window.height();
    // Steps of 0.05, rounded down: a factor that fits, and one that a check
    // of the program's look can name.
    const double steps = std::floor(std::min(across, down) * 20.0 + 1e-9);
    return std::max(1.0, steps / 20.0);
}

double scaleToFitScreen(QSize window)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return 1.0;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return 1.0;
    const std::optional<QRect> area = workArea();
    if (!area)
        return 1.0;
    const double factor = fitFactor(area->size(), window);
    if (factor > 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 2));
    return factor;
}

} // namespace display
