#pragma once
// Opening a web address in the user's browser, behind a seam that tests
// answer, so that no test ever starts a browser.
#include <QUrl>
#include <functional>

namespace ui {

// Asks the desktop to open the address (the browser for a web page).
void openLink(const QUrl& address);

// Replaces what opening does (null: the desktop again).
using LinkOpener = std::function<void(const QUrl&)>;
void setLinkOpener(LinkOpener opener);

} // namespace ui
