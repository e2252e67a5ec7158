/*
 * Opens an address through a replaceable opener kept in one function-local static; with none set,
 * the desktop opens it.
 */
#include "platform/link_opener.h"

#include <QDesktopServices>

namespace ui {
namespace {
LinkOpener& opener()
{
    static LinkOpener o;
    return o;
}
} // namespace

void openLink(const QUrl& address)
{
    if (opener())
        opener()(address);
    else
        QDesktopServices::openUrl(address);
}

void setLinkOpener(LinkOpener o) { opener() = std::move(o); }

} // namespace ui
