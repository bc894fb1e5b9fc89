// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/compositor.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef DICTION_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace desktop {

#ifdef DICTION_HAVE_WAYLAND_CLIENT
namespace {

// The protocol through which Qt asks a compositor to decorate its windows.
constexpr const char* decorationManager = "zxdg_decoration_manager_v1";

void announced(void* found, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, decorationManager) == 0)
        *static_cast<bool*>(found) = true;
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener globals = {announced, withdrawn};

} // namespace

Compositor probeCompositor()
{
    // A socket the compositor handed over is good for one connection, and that is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return Compositor::Unknown;
    // A socket named by a relative name (wayland-0 when none is given) lies in the runtime
    // directory: without one there is none to reach, and the library would say so on stderr.
    if (!qgetenv("WAYLAND_DISPLAY").startsWith('/') &&
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return Compositor::None;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return Compositor::None;
    bool decorates = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &globals, &decorates);
    // One round trip: the compositor announces all its globals before it answers.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return Compositor::Unknown;
    return decorates ? Compositor::DrawsFrames : Compositor::LeavesFrames;
}

#else

Compositor probeCompositor()
{
    return Compositor::None;
}

#endif

} // namespace desktop
