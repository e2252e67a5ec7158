#include "app/startup.h"

#include "core/preferences.h"
#include "core/shared.h"
#include "core/variant.h"
#include "core/windows.h"
#include "menus/language_box.h"
#include "menus/menu.h"

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void StartRoutine(const QString& programFolder)
{
    Shared& s = shared();
    s.AppFolder = withTrailingSlash(programFolder);
    variant::applyFolders();
    s.RecorderOpen = false;

    if (preferences::read() == preferences::ReadResult::CannotOpen) {
        Windows::get<LanguageBox>().ask();
        s.RecorderOpen = false;
        preferences::write(); // a store that cannot be written only loses the answer for next time
    }

    s.setStartingValues();

    Menu& menu = Windows::get<Menu>();
    variant::applyFolders(); // the stored variant's sounds; pictures wait for a topic
    menu.showAtStart();
}
