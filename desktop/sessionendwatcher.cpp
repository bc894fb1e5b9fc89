// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/sessionendwatcher.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace desktop {

SessionEndWatcher::SessionEndWatcher(std::function<void()> ended)
    : ended_(std::move(ended))
{
#ifdef Q_OS_WIN
    // Elsewhere there is nothing to watch: every native event would pass by for nothing.
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

SessionEndWatcher::~SessionEndWatcher()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool SessionEndWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* result)
{
    static_cast<void>(result);
#ifdef Q_OS_WIN
    // Every top-level window is told, one after another; the first tells the program.
    const MSG* msg = static_cast<const MSG*>(message);
    if (eventType == "windows_generic_MSG" && msg->message == WM_ENDSESSION && msg->wParam)
        ended_();
#else
    static_cast<void>(eventType);
    static_cast<void>(message);
#endif
    return false; // Qt's own handling follows
}

} // namespace desktop
