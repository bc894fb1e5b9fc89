// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/keytracker.h"

#include <QKeyEvent>

namespace desktop {

void KeyTracker::press(const QKeyEvent& event)
{
    held_.insert(event.key());
}

bool KeyTracker::release(const QKeyEvent& event)
{
    // A held key repeats its press and release; only the last release ends it.
    if (event.isAutoRepeat())
        return false;
    return held_.remove(event.key());
}

} // namespace desktop
