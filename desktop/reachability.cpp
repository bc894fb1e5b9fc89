// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/reachability.h"

#include "desktop/platform.h"

#include <QtGlobal>

#include <algorithm>

#ifdef DICTION_HAVE_XCB
#include <xcb/xcb.h>
#endif
#ifdef DICTION_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>
#endif

namespace desktop {
namespace {

bool xServerAnswers()
{
#ifdef DICTION_HAVE_XCB
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // The connection Qt makes next, authorisation included; it answers or it does not.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
#else
    return true;
#endif
}

bool compositorAnswers()
{
#ifdef DICTION_HAVE_WAYLAND_CLIENT
    // A socket the compositor handed over is good for one connection, and that is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    // A relative name (wayland-0 when none is given) lies in the runtime directory: without
    // one there is no socket to reach, and the library would say so on stderr.
    if (!qgetenv("WAYLAND_DISPLAY").startsWith('/') &&
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return false;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
#else
    return true;
#endif
}

} // namespace

QByteArrayList platformsToTry(int argc, char** argv)
{
    QByteArray requested = requestedPlatform(argc, argv);
    if (requested.isEmpty())
        return {QByteArrayLiteral("xcb"), QByteArrayLiteral("wayland")};
    QByteArrayList platforms;
    for (const QByteArray& entry : requested.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (!name.isEmpty())
            platforms << name;
    }
    return platforms;
}

bool reachable(const QByteArray& platform)
{
    if (platform == "xcb")
        return xServerAnswers();
    // Its variants (wayland-egl and the like) reach the same compositor.
    if (platform.startsWith("wayland"))
        return compositorAnswers();
    return true;
}

bool windowSystemReachable(int argc, char** argv)
{
    // Any one will do, whichever Qt tries first. The X server is asked last: a Wayland desktop
    // may start Xwayland for the first client that connects, which a program going to the
    // compositor would start for nothing.
    QByteArrayList platforms = platformsToTry(argc, argv);
    std::stable_partition(platforms.begin(), platforms.end(),
                          [](const QByteArray& platform) { return platform != "xcb"; });
    return std::any_of(platforms.cbegin(), platforms.cend(), reachable);
}

} // namespace desktop
