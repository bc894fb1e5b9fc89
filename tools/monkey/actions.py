# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""The driver's repertoire. plan() picks an action that fits what is on screen and returns it
as a plain dict (what the action log keeps); perform() carries one out, on the window of the
kind it names as that window is now. A logged action therefore replays as it was chosen."""

import signal
import time

import texts
from scene import SPOTS

SIGNALS = {"TERM": signal.SIGTERM, "INT": signal.SIGINT, "HUP": signal.SIGHUP}

# Keys for xdotool key, with how often each is pressed.
KEYS = [
    ("Return", 8), ("KP_Enter", 1), ("Up", 5), ("Down", 6), ("Left", 4), ("Right", 4),
    ("Tab", 3), ("shift+Tab", 2), ("Home", 2), ("End", 2), ("BackSpace", 6), ("Delete", 3),
    ("ctrl+a", 3), ("ctrl+z", 3), ("ctrl+y", 2), ("ctrl+shift+z", 1), ("ctrl+c", 3),
    ("ctrl+v", 3), ("ctrl+x", 3), ("ctrl+BackSpace", 2), ("ctrl+Delete", 2),
    ("shift+Insert", 1), ("ctrl+Insert", 1), ("shift+Delete", 1), ("shift+Left", 2),
    ("shift+Right", 2), ("shift+Home", 2), ("shift+End", 2), ("ctrl+Left", 1),
    ("ctrl+Right", 1), ("Page_Up", 2), ("Page_Down", 2), ("ctrl+Home", 1), ("ctrl+End", 1),
    ("Escape", 3), ("space", 2), ("Menu", 1), ("shift+F10", 1), ("alt", 1), ("F10", 1),
    ("F1", 1), ("alt+m", 1), ("ctrl+q", 1), ("ctrl+w", 1),
]
# Keys that are worth holding down.
REPEATABLE = {"Up", "Down", "Left", "Right", "BackSpace", "Delete", "Page_Up", "Page_Down",
              "ctrl+z", "ctrl+y", "Return", "shift+Left", "shift+Right"}


def weighted(rng, choices):
    total = sum(weight for _, weight in choices)
    pick = rng.uniform(0, total)
    for choice, weight in choices:
        pick -= weight
        if pick <= 0:
            return choice
    return choices[-1][0]


class Planner:
    """Chooses the next action from the scene and what this run has done so far."""

    def __init__(self, rng, window_manager, signals_sent):
        self.rng = rng
        self.window_manager = window_manager
        self.signals_sent = signals_sent  # shared with the run: a second signal is different

    def pause(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.75:
            return round(rng.uniform(0.0, 0.15), 3)
        if roll < 0.95:
            return round(rng.uniform(0.15, 0.8), 3)
        return round(rng.uniform(0.8, 3.0), 3)

    def plan(self, scene):
        choices = []
        add = lambda weight, make, *arguments: choices.append(((make, arguments), weight))
        wm = self.window_manager
        about = scene.has("about")

        add(2, self.wait, 0.2, 2.0)
        if scene.forms():
            # Rare while the splash is up, or most runs would end there.
            first = 0.15 if scene.has("splash") else 0.6
            add(first if not self.signals_sent else 3, self.signal)
        if scene.has("popup"):
            add(30, self.click, "popup", "anywhere", 1)
            add(6, self.key, "Escape")
            add(6, self.popup_keys)
            add(3, self.click, "dictionary", "anywhere", 1)
        if scene.has("box"):
            add(8, self.key, self.rng.choice(["Return", "Escape", "space", "KP_Enter", "Tab"]))
            add(6, self.click, "box", "anywhere", 1)
            add(3, self.focus, "box")
            add(0.3, self.windowclose, "box")
            if wm:
                add(2, self.close_box, "box")
        if scene.has("splash"):
            add(10, self.click, "splash", "link", 1)
            add(5, self.click, "splash", "anywhere", self.rng.choice([1, 1, 2, 3]))
            add(3, self.double_click, "splash", "anywhere")
            add(5, self.key)
            add(2, self.type_text)
            add(0.2, self.windowclose, "splash")
            if wm:
                add(0.2, self.key, "alt+F4")
        if scene.has("dictionary") and not about:
            add(25, self.type_text)
            add(25, self.key)
            add(6, self.paste_clipboard)
            add(4, self.paste_primary, "dictionary")
            add(10, self.click, "dictionary", "list", 1)
            add(8, self.double_click, "dictionary", "list")
            add(4, self.click, "dictionary", "search", 1)
            add(3, self.click, "dictionary", "definition", 1)
            add(2, self.double_click, "dictionary", "search")
            add(2, self.click, "dictionary", "anywhere", 1)
            add(2, self.click, "dictionary", "list-scrollbar", 1)
            add(3, self.context_menu, "dictionary")
            add(3, self.drag, "dictionary")
            add(2, self.scroll, "dictionary", "list")
            add(2, self.hover, "dictionary")
            add(3, self.click, "dictionary", "link", 1)
            add(3, self.open_about)
            add(0.5, self.click, "dictionary", "menu", 1)
            add(3 if not wm else 1, self.focus, "dictionary")
            add(0.3, self.windowclose, "dictionary")
            if wm:
                add(0.3, self.close_box, "dictionary")
                add(0.2, self.key, "alt+F4")
        if about:
            add(8, self.key)
            add(4, self.type_text)
            add(5, self.click, "about", "text", 1)
            add(2, self.double_click, "about", "text")
            add(2, self.click, "about", "anywhere", self.rng.choice([1, 2, 3]))
            add(3, self.drag, "about")
            add(3, self.context_menu, "about")
            add(2, self.paste_primary, "about")
            add(1, self.paste_clipboard)
            add(4, self.click, "about", "link", 1)
            add(3, self.key, "Escape")
            add(1.5, self.windowclose, "about")
            add(2, self.click, "dictionary", "anywhere", 1)
            add(1, self.focus, "about")
            add(0.5, self.focus, "dictionary")
            add(0.25, self.windowclose, "dictionary")
            if wm:
                add(3, self.close_box, "about")
                add(1, self.key, "alt+F4")
                add(0.25, self.close_box, "dictionary")
        if scene.has("closing"):
            add(6, self.click, "closing", "anywhere", self.rng.choice([1, 1, 2, 3]))
            add(2, self.double_click, "closing", "anywhere")
            add(5, self.key)
            add(1, self.type_text)
            add(3, self.wait, 1.0, 6.0)
            add(0.7, self.windowclose, "closing")
            if wm:
                add(1, self.key, "alt+F4")
        if scene.empty():
            add(10, self.wait, 0.1, 0.5)
        make, arguments = weighted(self.rng, choices)
        action = make(*arguments)
        action["pause"] = self.pause()
        return action

    # The actions ---------------------------------------------------------------------------

    def wait(self, shortest, longest):
        return {"do": "wait", "seconds": round(self.rng.uniform(shortest, longest), 3)}

    def signal(self):
        return {"do": "signal", "signal": self.rng.choice(list(SIGNALS))}

    def key(self, keys=None):
        keys = keys or weighted(self.rng, KEYS)
        repeat = self.rng.randint(2, 25) if keys in REPEATABLE and self.rng.random() < 0.2 else 1
        return {"do": "key", "keys": keys, "repeat": repeat}

    def popup_keys(self):
        steps = self.rng.choice(["Down", "Up"])
        return {"do": "key", "keys": steps, "repeat": self.rng.randint(1, 8), "then": "Return"}

    def type_text(self):
        return {"do": "type", "text": texts.typed_text(self.rng)}

    def click(self, kind, spot, button):
        return {"do": "click", "on": kind, "spot": spot, "at": self._point(kind, spot),
                "button": button, "count": 1}

    def double_click(self, kind, spot):
        action = self.click(kind, spot, 1)
        action["count"] = 2
        return action

    def scroll(self, kind, spot):
        action = self.click(kind, spot, self.rng.choice([4, 5]))
        action["count"] = self.rng.randint(1, 12)
        return action

    def hover(self, kind):
        spot = self.rng.choice(["search", "list", "definition", "link", "anywhere"])
        return {"do": "move", "on": kind, "at": self._point(kind, spot)}

    def context_menu(self, kind):
        spots = {"dictionary": ["search", "definition", "list"], "about": ["text"]}[kind]
        spot = self.rng.choice(spots)
        return {"do": "click", "on": kind, "spot": spot, "at": self._point(kind, spot),
                "button": 3, "count": 1}

    def drag(self, kind):
        spot = {"dictionary": self.rng.choice(["search", "definition", "list"]),
                "about": "text"}[kind]
        return {"do": "drag", "on": kind, "from": self._point(kind, spot),
                "to": self._point(kind, self.rng.choice([spot, "anywhere"]))}

    def paste_clipboard(self):
        size = texts.paste_size(self.rng)
        return {"do": "paste", "selection": "clipboard", "mode": self.rng.choice(texts.PASTE_MODES),
                "size": size, "seed": self.rng.randrange(2**32),
                "then": self.key(self.rng.choice(["ctrl+v", "ctrl+v", "ctrl+v", "shift+Insert"]))}

    def paste_primary(self, kind):
        spot = {"dictionary": self.rng.choice(["search", "search", "definition", "list"]),
                "about": "text"}[kind]
        size = texts.paste_size(self.rng)
        return {"do": "paste", "selection": "primary", "mode": self.rng.choice(texts.PASTE_MODES),
                "size": size, "seed": self.rng.randrange(2**32),
                "then": self.click(kind, spot, 2)}

    def open_about(self):
        return {"do": "open-about", "on": "dictionary",
                "item": self.rng.choice(["click", "click", "keys"])}

    def focus(self, kind):
        return {"do": "focus", "on": kind}

    def windowclose(self, kind):
        return {"do": "windowclose", "on": kind}

    def close_box(self, kind):
        return {"do": "close-box", "on": kind}

    def _point(self, kind, spot):
        """A point in the window's own pixels; in a window whose layout is not known here (a
        popup, a message box), a fraction of its width and height."""
        if kind not in SPOTS:
            return [round(self.rng.random(), 3), round(self.rng.random(), 3)]
        x, y, width, height = SPOTS[kind].get(spot, SPOTS[kind]["anywhere"])
        return [self.rng.randrange(x, x + width), self.rng.randrange(y, y + height)]


class Performer:
    """Carries actions out on the display, against the program's process."""

    def __init__(self, display, look, process, run_dir):
        self.display = display
        self.run_dir = run_dir
        self.look = look  # () -> Scene, as the program's windows are now
        self.process = process

    def perform(self, action, scene):
        """Returns what became of the action: "done", or why it was passed over."""
        do = action["do"]
        method = getattr(self, "do_" + do.replace("-", "_"))
        return method(action, scene)

    def _window(self, action, scene):
        return scene.get(action["on"])

    def _absolute(self, window, point):
        x, y = point
        if isinstance(x, float) or isinstance(y, float):
            x, y = int(x * (window.width - 1)), int(y * (window.height - 1))
        return window.x + x, window.y + y

    def do_wait(self, action, scene):
        time.sleep(action["seconds"])
        return "done"

    def do_signal(self, action, scene):
        if self.process.poll() is not None:
            return "passed: the program has ended"
        self.process.send_signal(SIGNALS[action["signal"]])
        return "done"

    def do_key(self, action, scene):
        self.display.xdotool("key", "--delay", 30, "--repeat", action.get("repeat", 1),
                             action["keys"])
        if "then" in action:
            time.sleep(0.05)
            self.display.xdotool("key", action["then"])
        return "done"

    def do_type(self, action, scene):
        self.display.xdotool("type", "--delay", 12, "--", action["text"])
        return "done"

    def do_click(self, action, scene):
        window = self._window(action, scene)
        if window is None:
            return f"passed: no {action['on']} window"
        x, y = self._absolute(window, action["at"])
        self.display.xdotool("mousemove", x, y, "click", "--repeat", action["count"],
                             "--delay", 70, action["button"])
        return "done"

    def do_move(self, action, scene):
        window = self._window(action, scene)
        if window is None:
            return f"passed: no {action['on']} window"
        self.display.xdotool("mousemove", *self._absolute(window, action["at"]))
        return "done"

    def do_drag(self, action, scene):
        window = self._window(action, scene)
        if window is None:
            return f"passed: no {action['on']} window"
        start = self._absolute(window, action["from"])
        end = self._absolute(window, action["to"])
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        self.display.xdotool("mousemove", *start, "mousedown", 1, "sleep", 0.05,
                             "mousemove", *middle, "sleep", 0.05, "mousemove", *end,
                             "sleep", 0.05, "mouseup", 1)
        return "done"

    def do_paste(self, action, scene):
        data = texts.paste_bytes(action["mode"], action["size"], action["seed"])
        self.display.set_selection(action["selection"], data)
        return self.perform(action["then"], scene)

    def do_open_about(self, action, scene):
        window = scene.get("dictionary")
        if window is None:
            return "passed: no dictionary window"
        x, y = self._absolute(window, [18, 9])
        self.display.xdotool("mousemove", x, y, "click", 1)
        popup = self._wait_for("popup", 1.5)
        if popup is None:
            return "passed: the menu did not open"
        if action["item"] == "keys":
            self.display.xdotool("key", "--delay", 40, "Down", "Return")
        else:
            self.display.xdotool("mousemove", popup.x + popup.width // 2,
                                 popup.y + popup.height // 2, "click", 1)
        return "done"

    def _wait_for(self, kind, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            window = self.look().get(kind)
            if window is not None:
                return window
            time.sleep(0.05)
        return None

    def do_screenshot(self, action, scene):
        """Only in hand-written scripts: the screen as it is, into the run's directory."""
        self.display.screenshot(self.run_dir / action["name"])
        return "done"

    def do_focus(self, action, scene):
        return self._xdotool_on_window("windowfocus", action, scene)

    def do_windowclose(self, action, scene):
        return self._xdotool_on_window("windowclose", action, scene)

    def _xdotool_on_window(self, command, action, scene):
        window = self._window(action, scene)
        if window is None:
            return f"passed: no {action['on']} window"
        self.display.xdotool(command, window.id)
        return "done"

    def do_close_box(self, action, scene):
        window = self._window(action, scene)
        if window is None:
            return f"passed: no {action['on']} window"
        extents = self.display.frame_extents(window.id)
        if not extents or extents[2] < 10:
            return "passed: no title bar"
        _, right, top, _ = extents
        # openbox's close button is the last in the title bar, at its right end.
        x = window.x + window.width + right - 11
        y = window.y - top // 2
        # The screen as the click finds it, for when the window stays (close-ignored).
        self.display.screenshot(self.run_dir / "before-close-box.png")
        self.display.xdotool("mousemove", x, y, "click", 1)
        action["clicked"] = [x, y]
        return "done"
