# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""The X display the program runs on: a private Xvfb, optionally openbox, and the X tools
(xdotool, xclip, xwininfo, xprop, import) that look at windows and send input."""

import os
import re
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path

SCREEN = "1280x1024x24"
# Well above the numbers desktops and test runs usually take.
FIRST_DISPLAY = 140
TOOL_TIMEOUT = 10


def display_is_free(number):
    return not (Path(f"/tmp/.X{number}-lock").exists() or
                Path(f"/tmp/.X11-unix/X{number}").exists())


@dataclass
class XWindow:
    """A mapped window: its id, its absolute position and its size, as xwininfo has them."""
    id: int
    name: str
    types: tuple
    override_redirect: bool
    x: int
    y: int
    width: int
    height: int


class XDisplay:
    """Xvfb (and openbox) for one session; every X tool runs through run()."""

    def __init__(self, window_manager, log_dir):
        self.window_manager = window_manager
        self.log_dir = Path(log_dir)
        self.number = None
        self.server = None
        self.manager = None
        # (pid, window id) -> (name, types): neither changes in a window's life. The pid is part
        # of the key because the server hands a new client the ids of one that has gone.
        self._names = {}

    # Life time -------------------------------------------------------------------------------

    def start(self):
        number = FIRST_DISPLAY
        while True:
            while not display_is_free(number):
                number += 1
            log = open(self.log_dir / "xvfb.log", "ab")
            server = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
                stdout=log, stderr=log, start_new_session=True)
            self.number, self.server = number, server
            if self._wait_for_server():
                break
            server.kill()
            server.wait()
            number += 1  # taken meanwhile by someone else
        # Cyrillic in the keymap, as on a Russian desktop: xdotool types a character missing
        # from it by remapping a spare key, and every remapping makes openbox grab all its
        # key bindings again, seconds of work that hold back the clicks it has to pass on.
        self.run(["setxkbmap", "-layout", "us,ru"], check=False)
        if self.window_manager == "openbox":
            self.start_window_manager()

    def _wait_for_server(self):
        """Whether the server came up, on the display asked for and not lost to another
        session that picked the same number at the same moment: the lock file names the
        server that owns the display."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.server.poll() is not None:
                return False
            if self._lock_owner() == self.server.pid and \
                    self.run(["xdpyinfo"], check=False).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def _lock_owner(self):
        try:
            return int(Path(f"/tmp/.X{self.number}-lock").read_text().strip())
        except (OSError, ValueError):
            return None

    def start_window_manager(self):
        log = open(self.log_dir / "openbox.log", "ab")
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.environment(),
                                        stdout=log, stderr=log, start_new_session=True)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            found = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
            if "window id" in found.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError("openbox did not come up")

    def manager_time(self):
        """The CPU time the window manager has used so far, in clock ticks (0 without one)."""
        if self.manager is None or self.manager.poll() is not None:
            return 0
        try:
            fields = Path(f"/proc/{self.manager.pid}/stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            return 0
        return int(fields[11]) + int(fields[12])  # utime, stime

    def keep_alive(self):
        """Restarts what has died; returns what had to be restarted."""
        restarted = []
        if self.server.poll() is not None:
            self.stop()
            self.start()
            restarted.append("Xvfb")
        elif self.manager is not None and self.manager.poll() is not None:
            self.start_window_manager()
            restarted.append("openbox")
        return restarted

    def stop(self):
        for process in (self.manager, self.server):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.manager = self.server = None
        self._names.clear()

    def forget_windows(self):
        """Drops what is known of the windows of earlier program starts."""
        self._names.clear()

    def environment(self):
        env = dict(os.environ)
        env["DISPLAY"] = f":{self.number}"
        env["LC_ALL"] = "C.UTF-8"
        return env

    # Tools -----------------------------------------------------------------------------------

    def run(self, command, check=True, data=None):
        """Runs an X tool; a tool that fails (a window gone meanwhile) is no error of ours
        unless check is set."""
        try:
            done = subprocess.run(command, env=self.environment(), input=data,
                                  capture_output=True, timeout=TOOL_TIMEOUT)
        except subprocess.TimeoutExpired:
            done = subprocess.CompletedProcess(command, -1, b"", b"timed out")
        result = subprocess.CompletedProcess(
            command, done.returncode, done.stdout.decode("utf-8", "replace"),
            done.stderr.decode("utf-8", "replace"))
        if check and result.returncode != 0:
            raise RuntimeError(f"{command[0]} failed: {result.stderr.strip()}")
        return result

    def xdotool(self, *arguments):
        return self.run(["xdotool", *map(str, arguments)], check=False)

    def windows_of(self, pid):
        """The mapped windows whose _NET_WM_PID is `pid`, bottom of the stack first."""
        found = self.xdotool("search", "--onlyvisible", "--pid", pid)
        windows = []
        for line in found.stdout.split():
            window = self.describe(pid, int(line))
            if window is not None:
                windows.append(window)
        return windows

    def describe(self, pid, window_id):
        info = self.run(["xwininfo", "-id", str(window_id)], check=False)
        if info.returncode != 0 or "IsViewable" not in info.stdout:
            return None
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(-?\d+)\s*$", info.stdout, re.M))
        key = (pid, window_id)
        if key not in self._names:
            name = self.xdotool("getwindowname", window_id).stdout.rstrip("\n")
            kinds = self.run(["xprop", "-id", str(window_id), "_NET_WM_WINDOW_TYPE"],
                             check=False).stdout
            types = tuple(t.removeprefix("_NET_WM_WINDOW_TYPE_")
                          for t in re.findall(r"_NET_WM_WINDOW_TYPE_\w+", kinds))
            self._names[key] = (name, types)
        name, types = self._names[key]
        override = "Override Redirect State: yes" in info.stdout
        try:
            return XWindow(window_id, name, types, override,
                           int(fields["Absolute upper-left X"]),
                           int(fields["Absolute upper-left Y"]),
                           int(fields["Width"]), int(fields["Height"]))
        except KeyError:
            return None

    def frame_extents(self, window_id):
        """(left, right, top, bottom) of the window manager's frame, or None without one."""
        found = self.run(["xprop", "-id", str(window_id), "_NET_FRAME_EXTENTS"], check=False)
        numbers = re.findall(r"\d+", found.stdout.partition("=")[2])
        return tuple(map(int, numbers)) if len(numbers) == 4 else None

    def set_selection(self, selection, data):
        """Makes xclip own `selection` with `data` (bytes); xclip serves it from the
        background until another client takes the selection."""
        # Not through run(): the background xclip would hold captured pipes open.
        try:
            subprocess.run(["xclip", "-selection", selection, "-target", "UTF8_STRING", "-in"],
                           env=self.environment(), input=data, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=TOOL_TIMEOUT)
        except subprocess.TimeoutExpired:
            pass

    def screenshot(self, path):
        self.run(["import", "-window", "root", str(path)], check=False)
