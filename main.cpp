#include "core/startup.h"
#include "core/windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pindlewick"));
    QApplication::setOrganizationName(QStringLiteral("Harrowmede"));
    // The close box of a hidden window must not end the run on its own.
    QApplication::setQuitOnLastWindowClosed(false);

    StartRoutine(QCoreApplication::applicationDirPath());
    const int result = QApplication::exec();
    Windows::destroyAll();
    return result;
}
