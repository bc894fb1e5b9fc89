// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "screenwatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <utility>

#include <poll.h>

namespace {

// Windows come and go while they are looked at; an error about one that went is no news.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

std::optional<ScreenWatch> ScreenWatch::open()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    int damageEvents = 0, damageErrors = 0, fixesEvents = 0, fixesErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors) ||
        !XFixesQueryExtension(display, &fixesEvents, &fixesErrors)) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    XSetErrorHandler(ignoreErrors);
    const ::Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XFixesSelectCursorInput(display, root, XFixesDisplayCursorNotifyMask);
    XSync(display, False);
    return ScreenWatch(display, damageEvents, fixesEvents);
}

ScreenWatch::ScreenWatch(_XDisplay* display, int damageEvents, int fixesEvents)
    : display_(display)
    , damageEvents_(damageEvents)
    , fixesEvents_(fixesEvents)
    , pidAtom_(XInternAtom(display, "_NET_WM_PID", False))
{
}

ScreenWatch::ScreenWatch(ScreenWatch&& other) noexcept
    : display_(std::exchange(other.display_, nullptr))
    , damageEvents_(other.damageEvents_)
    , fixesEvents_(other.fixesEvents_)
    , pidAtom_(other.pidAtom_)
{
}

ScreenWatch::~ScreenWatch()
{
    if (display_)
        XCloseDisplay(display_);
}

void ScreenWatch::follow(pid_t pid)
{
    catchUp(); // what the last process left behind
    pid_ = pid;
    owned_.clear();
    drawn_.clear();
    pointer_.clear();
    pointerAtStart_ = pointerImage();
}

std::size_t ScreenWatch::pointerImage()
{
    XFixesCursorImage* image = XFixesGetCursorImage(display_);
    if (!image)
        return 0;
    std::size_t hash = std::hash<int>()(image->width) ^ std::hash<int>()(image->height);
    for (int i = 0; i < image->width * image->height; ++i)
        hash = hash * 31 + image->pixels[i];
    XFree(image);
    return hash;
}

bool ScreenWatch::readOwner(unsigned long window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return false;
    const bool read = format == 32 && count == 1;
    if (read)
        owned_[window] = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
    XFree(data);
    return read;
}

bool ScreenWatch::belongsToProcess(unsigned long window)
{
    const auto known = owned_.find(window);
    if (known != owned_.end())
        return known->second;
    return readOwner(window) && owned_[window];
}

void ScreenWatch::takeEvents()
{
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // Stamped as it is taken, before any question about it goes to the server.
        const auto received = Clock::now();
        if (event.type == CreateNotify) {
            // Every new top-level window is watched. Whose it is shows in its _NET_WM_PID,
            // read as soon as that is set: a process measured to its first pixels ends right
            // after them, and its windows with it.
            const ::Window window = event.xcreatewindow.window;
            XSelectInput(display_, window, PropertyChangeMask | StructureNotifyMask);
            XDamageCreate(display_, window, XDamageReportNonEmpty);
            readOwner(window);
        } else if (event.type == PropertyNotify && event.xproperty.atom == pidAtom_) {
            readOwner(event.xproperty.window);
        } else if (event.type == damageEvents_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.area.width <= 0 || damage.area.height <= 0)
                continue;
            if (!belongsToProcess(damage.drawable))
                continue;
            bool seen = false;
            for (const Window& window : drawn_)
                seen = seen || window.id == damage.drawable;
            if (seen)
                continue;
            drawn_.push_back({damage.drawable, damage.geometry.width, damage.geometry.height,
                              received, std::nullopt});
        } else if (event.type == UnmapNotify && event.xunmap.event == event.xunmap.window) {
            for (Window& window : drawn_) {
                if (window.id == event.xunmap.window && !window.hidden)
                    window.hidden = received;
            }
        } else if (event.type == fixesEvents_ + XFixesCursorNotify) {
            pointer_.push_back({received, pointerImage()});
        }
    }
}

bool ScreenWatch::watchUntil(int fd, Clock::time_point deadline, const std::function<bool()>& done)
{
    pollfd watched[2] = {{ConnectionNumber(display_), POLLIN, 0}, {fd, POLLIN, 0}};
    for (;;) {
        XFlush(display_);
        takeEvents();
        if (done && done())
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        watched[0].revents = watched[1].revents = 0;
        if (poll(watched, 2, static_cast<int>(left.count()) + 1) < 0)
            continue;
        if (watched[0].revents)
            takeEvents();
        if (watched[1].revents)
            return true;
    }
}

void ScreenWatch::catchUp()
{
    XSync(display_, False);
    takeEvents();
}

void ScreenWatch::centrePointer()
{
    const int screen = DefaultScreen(display_);
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0,
                 DisplayWidth(display_, screen) / 2, DisplayHeight(display_, screen) / 2);
    XSync(display_, False);
}
