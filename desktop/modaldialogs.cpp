// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/modaldialogs.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace desktop {
namespace {

// The window that `dialog` belongs to, as the window system knows it.
QWidget* ownerOf(const QWidget& dialog)
{
    const QWindow* owner =
        dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (owner && window->windowHandle() == owner)
            return window;
    }
    return nullptr;
}

} // namespace

bool blockedByModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &window;
}

void bringModalForward()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return; // the dialog has gone meanwhile
    if (modal->isMinimized())
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->raise();
    modal->activateWindow();
}

void raiseModalOnScreen()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->isMinimized())
        return;
    modal->raise();
    modal->activateWindow();
}

void keepDialogInView(QWidget& window)
{
    if (window.isMinimized()) {
        // As window managers that know which window a dialog belongs to do themselves.
        QWidget* owner = ownerOf(window);
        if (QApplication::activeModalWidget() == &window && owner && owner->isVisible())
            owner->showMinimized();
    } else if (blockedByModal(window)) {
        bringModalForward();
    }
}

} // namespace desktop
