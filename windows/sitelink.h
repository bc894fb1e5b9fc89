// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/geometry.h"

namespace forms {
class LinkLabel;
}

namespace windows {

// Gives a window's Label4 the look of the site link, at `place`: the site's address in blue,
// underlined.
void makeSiteLink(forms::LinkLabel& label, const look::Place& place);

// Opens the publisher's site in the user's browser and leaves the window as it is. When no
// browser can be started, a message says so, and the program goes on.
void openSite();

} // namespace windows
