#include "app/startup.h"

#include "core/preferences.h"
#include "core/shared.h"
#include "core/variant.h"
#include "core/ui/sounds.h"
#include "core/ui/windows.h"
#include "menus/language_box.h"
#include "menus/menu.h"
#include "platform/message_box.h"

#include <QFileInfo>

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void StartRoutine(const QString& programFolder)
{
    Shared& s = shared();
    s.AppFolder = withTrailingSlash(programFolder);
    variant::applyFolders();
    useBeepSound();
    s.RecorderOpen = false;

    // The user hears once in a run that the settings cannot be kept.
    preferences::setFailureNotice([](const QString& why) {
        ui::messageBox(QStringLiteral("  Settings cannot be saved in %1 (%2). Your choices last until the program ends. ")
                           .arg(QFileInfo(preferences::path()).absolutePath(), why));
    });
    if (preferences::read() == preferences::ReadResult::CannotOpen) {
        QString why;
        if (preferences::writable(&why)) {
            Windows::get<LanguageBox>().ask();
            s.RecorderOpen = false;
            preferences::write(); // a failure is told, and only loses the answer for next time
        } else {
            // The answer could not be kept, and the question would come back
            // at every start: British English, and the reason, instead.
            preferences::noticeFailure(why);
        }
    }

    s.setStartingValues();

    Menu& menu = Windows::get<Menu>();
    variant::applyFolders(); // the stored variant's sounds; pictures wait for a topic
    menu.showAtStart();
}
