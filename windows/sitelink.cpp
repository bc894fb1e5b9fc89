// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/sitelink.h"

#include "forms/error.h"
#include "forms/linklabel.h"
#include "forms/shell.h"
#include "look/fonts.h"
#include "windows/publisher.h"
#include "windows/title.h"

#include <utility>

namespace windows {
namespace {

// One fixed command line for every link label.
const QString siteCommandLine = QStringLiteral("explorer http://") + SiteAddress;

} // namespace

void makeSiteLink(forms::LinkLabel& label, const look::Place& place)
{
    label.setPlace(place);
    label.setCaption(SiteAddress);
    label.setAccessibleName(QStringLiteral("Сайт издательства ") + SiteAddress);
    label.setAccessibleDescription(QStringLiteral("Открывает сайт издательства в браузере"));
    label.setForeColor(look::colors::blue);
    label.setCaptionFont(QStringLiteral("MS Sans Serif"), 8.25, {.underline = true});
}

SiteLink::SiteLink(Warning warn)
    : warn_(std::move(warn))
{
}

void SiteLink::open() const
{
    // A machine without a browser is no reason to end the program.
    try {
        forms::Shell(siteCommandLine);
    } catch (const forms::Error& error) {
        warn_(programTitle, error.message());
    }
}

} // namespace windows
