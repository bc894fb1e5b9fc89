// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/motifhints.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef DICTION_HAVE_XCB
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#endif

namespace desktop {

void declareBorderless(const QWindow& window)
{
#ifdef DICTION_HAVE_XCB
    // The offscreen platform has an X11 interface too, for its OpenGL, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || !x11 || !x11->connection() || !window.handle())
        return;
    xcb_connection_t* connection = x11->connection();
    constexpr std::string_view name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr);
    if (!atom)
        return;
    // Flags, functions, decorations, input mode, status: the decorations are given, and none.
    constexpr std::uint32_t decorationsGiven = 1U << 1;
    const std::array<std::uint32_t, 5> hints = {decorationsGiven, 0, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
    std::free(atom);
#else
    Q_UNUSED(window);
#endif
}

} // namespace desktop
