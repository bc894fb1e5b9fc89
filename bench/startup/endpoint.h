// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The end of a measured start, inside the program measured. STARTUP_END in its environment
// names it; there the program says so on standard output and ends.
//   exposed  the first Expose of a window, before Qt paints it: all an offscreen run can time
//   drawn    the first frame of a window painted, flushed, and drawn by the X server (a round
//            trip after the flush): the bench times the pixels themselves from outside, and
//            this end keeps the program from doing anything after them on its account
// Without STARTUP_END the program runs as it would.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

class EndPoint : public QObject {
public:
    explicit EndPoint(QCoreApplication& application)
    {
        const char* end = std::getenv("STARTUP_END");
        if (!end)
            return;
        drawn_ = std::strcmp(end, "drawn") == 0;
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window || !window->isExposed() || delivering_)
            return false;
        if (drawn_) {
            // A widget window paints and flushes its frame while it handles the Expose.
            delivering_ = true;
            QCoreApplication::sendEvent(window, event);
            roundTrip();
        }
        std::fputs(drawn_ ? "drawn\n" : "exposed\n", stdout);
        std::fflush(stdout);
        _exit(0); // the same abrupt end for both programs measured
    }

private:
    // What the program sent before this the server has done once it answers. (Not
    // QGuiApplication::sync(): that handles the events queued meanwhile, and with them the
    // program's work after its first frame.)
    static void roundTrip()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return;
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    bool drawn_ = false;
    bool delivering_ = false;
};
