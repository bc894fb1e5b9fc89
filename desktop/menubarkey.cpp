// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/menubarkey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace desktop {
namespace {

// QMenuBar enters and leaves its keyboard mode only on a lone Alt: Alt pressed (which it sees as
// the shortcut override that comes first) and released with no other key between. Told that,
// it keeps track of where the focus was itself. A modifier key's own event reads with that
// modifier flipped, so the press made with none reads as Alt held.
void toggleKeyboardMode(QMenuBar& bar)
{
    QWidget* window = bar.window();
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &override);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

void addMenuBarKey(QMenuBar& bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &bar);
    f10->setAutoRepeat(false);
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] { toggleKeyboardMode(bar); });
}

} // namespace desktop
