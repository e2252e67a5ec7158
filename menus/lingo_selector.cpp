/*
 * The modal language chooser. ask() shows the single window that Windows gives. The panel's chosen
 * signal leads to choose(), which sets InterfaceLanguage, applies every window's table under an
 * hourglass, records 1 in LanguageChoiceResult and hides the window. Cancel, and any close
 * request, record 2 and hide without changing the language.
 */
#include "menus/lingo_selector.h"

#include "core/shared.h"
#include "core/ui/windows.h"
#include "menus/language_flags.h"
#include "menus/language_tables.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialog_keys.h"
#include "platform/modal_host.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {
constexpr std::uint32_t Grey = 0x00E0E0E0, Teal = 0x00C0C000;
constexpr int PanelWidth = 4695, PanelHeight = 2340;
constexpr int CancelLeft = 1560, CancelTop = 1440, CancelWidth = 1455, CancelHeight = 615;
constexpr double CancelFont = 12;
// These are the values left in shared().LanguageChoiceResult for the caller to read after ask()
// returns.
constexpr std::int16_t Chosen = 1, Cancelled = 2;
} // namespace

LingoSelector::LingoSelector(QWidget* parent)
    // No control box and no title: a bordered box with no way out but its buttons.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("LingoSelector"));
    setWindowTitle(QStringLiteral("Pindlewick"));
    setUpDialogWindow(this, bgr(Grey), Width, Height);
    useOwnBorder(this);

    LanguageBox = new LanguageFlags(this, bgr(Grey));
    tw::place(LanguageBox, 0, 0, PanelWidth, PanelHeight);
    connect(LanguageBox, &LanguageFlags::chosen, this, &LingoSelector::choose);

    // Cancel is a child of the panel, so it sits on top of the panel beneath the flags.
    ComCancel = makeButton(LanguageBox, QStringLiteral("Cancel"), Teal, CancelFont);
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    ComCancel->setFocusPolicy(Qt::StrongFocus);
    tw::place(ComCancel, CancelLeft, CancelTop, CancelWidth, CancelHeight);
    connect(ComCancel, &QPushButton::clicked, this, &LingoSelector::ComCancel_Click);
    DialogKeys::install(this, ComCancel);
}

// ask() is static and always shows the window that Windows::get provides, never a new instance.
void LingoSelector::ask() { ModalHost::exec(&Windows::get<LingoSelector>()); }

void LingoSelector::choose(int language)
{
    Shared& s = shared();
    // The language is set before applyTable, because the table holders are applied after the
    // caller sets InterfaceLanguage.
    s.InterfaceLanguage = std::int16_t(language);
    {
        // The hourglass lasts only while the tables are applied, which can create windows that
        // were not made yet.
        BusyCursor hourglass;
        languages::applyTable(language);
    }
    s.LanguageChoiceResult = Chosen;
    hide();
}

void LingoSelector::ComCancel_Click()
{
    shared().LanguageChoiceResult = Cancelled;
    hide();
}

void LingoSelector::closeEvent(QCloseEvent* event)
{
    // The close is refused and turned into Cancel, which hides the window itself and records the
    // result.
    event->ignore();
    ComCancel_Click();
}
