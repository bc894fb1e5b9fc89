// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/taskbarbutton.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace desktop {

void keepTaskbarButton(const QWindow& window)
{
#ifdef Q_OS_WIN
    // The offscreen platform's window ids name no native window.
    if (QGuiApplication::platformName() != u"windows" || !window.handle())
        return;
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE,
                      GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
#else
    static_cast<void>(window);
#endif
}

} // namespace desktop
