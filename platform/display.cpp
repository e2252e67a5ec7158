#include "platform/display.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace display {
namespace {
const char* programName = "the program";
QtMessageHandler previous = nullptr;

void guard(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's own complaints would bury our line.
    if (context.category && qstrncmp(context.category, "qt.qpa.", 7) == 0 && type != QtFatalMsg)
        return;
    if (type != QtFatalMsg) {
        if (previous)
            previous(type, context, message);
        return;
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
