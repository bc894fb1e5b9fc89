// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The X server as another client sees it: the properties of the program's windows as its
// window manager has published them, the stacking order, the focus, and the requests a
// pager or xdotool sends. A connection of its own, beside Qt's.
#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdint>

class XClient {
public:
    XClient();
    ~XClient();
    Q_DISABLE_COPY_MOVE(XClient)

    bool connected() const { return connection_ != nullptr; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(const char* name);
    QString atomName(xcb_atom_t atom);

    // A property, or nothing where the window has none: the names of an atom list, 32-bit
    // values (cardinals, window ids, Motif hints), or the bytes of a text.
    QStringList atoms(xcb_window_t window, const char* property);
    QList<std::uint32_t> values(xcb_window_t window, const char* property);
    QByteArray bytes(xcb_window_t window, const char* property);
    bool has(xcb_window_t window, const char* property);
    void removeProperty(xcb_window_t window, const char* property);

    bool viewable(xcb_window_t window);
    // Where the window's content is on the screen.
    QPoint position(xcb_window_t window);
    // The frame the window manager drew around it (_NET_FRAME_EXTENTS), none where it has none.
    QMargins frameExtents(xcb_window_t window);
    // The root's children, bottom first.
    QList<xcb_window_t> stacking();
    xcb_window_t focus();

    // A small window of this connection's own, shown, for a window manager to take on; and
    // gone again.
    xcb_window_t showProbe();
    void destroy(xcb_window_t window);

    // A client message to the root window, as EWMH and ICCCM have pagers and clients send
    // them: to minimise a window (WM_CHANGE_STATE) or activate one (_NET_ACTIVE_WINDOW).
    void sendToRoot(xcb_window_t window, const char* message, std::uint32_t first,
                    std::uint32_t second = 0);

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
