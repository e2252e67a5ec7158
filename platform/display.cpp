#include "platform/display.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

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

} // namespace display
