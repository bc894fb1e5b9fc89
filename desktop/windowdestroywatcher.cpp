// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/windowdestroywatcher.h"

#include <QCoreApplication>

#ifdef DICTION_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace desktop {

WindowDestroyWatcher::WindowDestroyWatcher(std::function<void(WId)> destroyed)
    : destroyed_(std::move(destroyed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyWatcher::~WindowDestroyWatcher()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/)
{
#ifdef DICTION_HAVE_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client rather than by the server.
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
        const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
        destroyed_(static_cast<WId>(destroy->window));
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

} // namespace desktop
