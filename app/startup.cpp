#include "core/startup.h"

#include "core/preferences.h"
#include "core/shared.h"
#include "core/windows.h"
#include "menus/language_box.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/twips.h"

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void StartRoutine(const QString& programFolder)
{
    Shared& s = shared();
    s.AppFolder = withTrailingSlash(programFolder);
    s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds/");
    s.PicturesFolder = s.AppFolder + QStringLiteral("Pictures/");
    s.RecorderOpen = false;

    if (preferences::read() == preferences::ReadResult::CannotOpen) {
        LanguageBox& question = Windows::languageBox();
        question.Timer1->start();
        ModalHost::exec(&question);
        s.RecorderOpen = false;
        preferences::write(); // a store that cannot be written only loses the answer for next time
    }

    s.setStartingValues();

    Menu& menu = Windows::menu();
    for (PictureBox* q : menu.Quarter)
        tw::resize(q, Menu::QuarterWidth, Menu::QuarterHeight);

    if (s.UsEnglish)
        s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds_US/");

    menu.Timer1->start();
    menu.show();
}
