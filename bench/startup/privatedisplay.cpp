// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "privatedisplay.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Starts `argv` with its output and errors thrown away; descriptors without close-on-exec
// stay open in it.
pid_t spawnQuietly(const char* const* argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed =
        posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

void end(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

bool hasWindowManager(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

std::unique_ptr<PrivateDisplay> PrivateDisplay::start()
{
    int number[2];
    if (pipe(number) != 0)
        return nullptr;
    fcntl(number[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(number[1]);
    const char* const server[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                  "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    std::unique_ptr<PrivateDisplay> display(new PrivateDisplay);
    display->server_ = spawnQuietly(server);
    close(number[1]);
    std::string name = ":";
    pollfd ready = {number[0], POLLIN, 0};
    char c = 0;
    while (display->server_ > 0 && poll(&ready, 1, 10000) == 1 && read(number[0], &c, 1) == 1 &&
           c != '\n')
        name += c;
    close(number[0]);
    if (display->server_ <= 0 || c != '\n')
        return nullptr;
    setenv("DISPLAY", name.c_str(), 1);
    display->startWindowManager();
    return display;
}

bool PrivateDisplay::startWindowManager()
{
    const char* const manager[] = {"openbox", "--sm-disable", nullptr};
    manager_ = spawnQuietly(manager);
    if (manager_ <= 0)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool up = false;
    for (int i = 0; i < 250 && !up; ++i) {
        up = hasWindowManager(display);
        if (!up)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
    if (!up) {
        end(manager_);
        manager_ = -1;
    }
    return up;
}

PrivateDisplay::~PrivateDisplay()
{
    end(manager_);
    end(server_);
}

std::string PrivateDisplay::description() const
{
    return manager_ > 0 ? "Xvfb with openbox" : "Xvfb";
}
