#include "windows/sitelink.h"

#include "forms/error.h"
#include "forms/label.h"
#include "forms/shell.h"
#include "windows/publisher.h"

#include <QMessageBox>

namespace windows {
namespace {

// One fixed command line for every link label.
const QString siteCommandLine = QStringLiteral("explorer http://") + SiteAddress;

} // namespace

void makeSiteLink(forms::Label& label, const forms::Place& place)
{
    label.setPlace(place);
    label.setCaption(SiteAddress);
    label.setForeColor(forms::colors::blue);
    label.setFont(QStringLiteral("MS Sans Serif"), 8.25, {.underline = true});
}

void openSite(QWidget& window)
{
    try {
        forms::Shell(siteCommandLine, forms::WindowStyle::MinimizedFocus);
    } catch (const forms::Error& error) {
        QMessageBox::warning(&window, window.windowTitle(), error.message());
    }
}

} // namespace windows
