#include "app/command_line.h"
#include "app/startup.h"
#include "app/windows.h"
#include "core/preferences.h"
#include "core/program_folder.h"
#include "core/ui/windows.h"
#include "menus/menu.h"
#include "platform/accessibility.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/main_window.h"
#include "platform/sound_server.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/art.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // --help and --check need no display: settled before any window can exist.
    if (const std::optional<int> status = commandline::run(argc, argv))
        return *status;
    // Named first: the preferences are found by these names.
    QApplication::setApplicationName(QStringLiteral("Pindlewick"));
    QApplication::setOrganizationName(QStringLiteral("Harrowmede"));
    // Large windows are drawn at the toolkit's scale, which must be chosen
    // before the application object exists. The start routine reads the
    // preferences again, for everything else.
    preferences::read();
    if (preferences::largeWindows())
        display::scaleToFitScreen(tw::size(MainWindow::Width, MainWindow::Height));
    display::beginStartGuard("Pindlewick");
    QApplication app(argc, argv);
    display::endStartGuard();
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pindlewick"));
    // The close box of a hidden window must not end the run on its own.
    QApplication::setQuitOnLastWindowClosed(false);

    refuseUnheardKeys();
    restCaretWhenIdle();
    installAccessibleControls();
    app::registerWindows();
    StartRoutine(program_folder::find(QCoreApplication::applicationDirPath()));
    // Every window takes the program's icon, and the sound libraries are
    // opened, once the menu is on screen: neither stands between the start
    // and the first picture (nothing is heard before the opening is over).
    afterFirstExposure(&Windows::get<Menu>(), [] {
        loadSoundLibrariesAhead();
        QApplication::setWindowIcon(art::programIcon());
    });
    const int result = QApplication::exec();
    Windows::destroyAll();
    return result;
}
