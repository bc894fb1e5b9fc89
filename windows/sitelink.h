// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/geometry.h"

#include <QString>

#include <functional>

namespace forms {
class LinkLabel;
}

namespace windows {

// Gives a window's Label4 the look of the site link, at `place`: the site's address in blue,
// underlined.
void makeSiteLink(forms::LinkLabel& label, const look::Place& place);

// What a link label's click does: opens the publisher's site in the user's browser and leaves
// the window as it is. When no browser can be started, a warning box says so, and the program
// goes on.
class SiteLink {
public:
    // Shows a warning box that holds nothing up and outlives the window it came from.
    using Warning = std::function<void(const QString& title, const QString& text)>;

    explicit SiteLink(Warning warn);

    void open() const;

private:
    Warning warn_;
};

} // namespace windows
