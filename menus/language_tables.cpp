#include "menus/language_tables.h"

#include "core/windows.h"
#include "menus/help.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "setup/topic_chooser.h"

namespace languages {

void applyTable(int language)
{
    // Every row stands on its own: none depends on another, and none can
    // stop the others (a picture that cannot be loaded shows text instead).
    Windows::get<GetWords>().applyLanguageTable(language);
    Windows::get<Help>().applyLanguageTable(language);
    Windows::get<MemMatch>().applyLanguageTable(language);
    Windows::get<WinPoints>().applyLanguageTable(language);
    Windows::get<GetNames>().applyLanguageTable(language);
    Windows::get<Menu>().applyLanguageTable(language);
    Windows::get<Options>().applyLanguageTable(language);
}

} // namespace languages
