// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QLocale;

namespace desktop {

// Qt's own strings (the standard context menus of text areas, the buttons of a message box)
// follow the desktop's language, which need not be the program's: a program that speaks one
// language only asks for Qt's strings in that language, whatever the desktop's. Warns where
// Qt's translations for it are not installed.
void installQtTranslations(const QLocale& language);

} // namespace desktop
