# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""What the program has on screen: its mapped windows, each told apart by title and window
type, and the places in each that the driver aims at."""

from dataclasses import dataclass, field

TITLE = "Словарь патанатомических терминов"

# Rectangles (x, y, width, height) in a window's own coordinates, from the windows' layouts:
# controls are placed in twips (15 to a pixel), the dictionary's below its 18 px menu bar.
SPOTS = {
    "splash": {
        "link": (312, 128, 73, 17),
        "anywhere": (0, 0, 393, 217),
    },
    "dictionary": {
        "menu": (4, 2, 36, 14),
        "search": (10, 28, 405, 15),
        "list": (10, 52, 390, 234),
        "list-scrollbar": (402, 50, 14, 238),
        "definition": (10, 300, 405, 93),
        "link": (344, 418, 73, 17),
        "copyright": (232, 402, 185, 15),
        "anywhere": (0, 0, 423, 435),
    },
    "about": {
        "text": (10, 114, 429, 157),
        "heading": (224, 0, 225, 90),
        "link": (192, 312, 73, 17),
        "anywhere": (0, 0, 449, 338),
    },
    "closing": {
        "anywhere": (0, 0, 505, 497),
    },
}


def classify(name, types, override_redirect):
    if "TOOLTIP" in types:
        return "tooltip"
    # Menus: Qt gives a menu's window its type only the first time it opens.
    if override_redirect or {"POPUP_MENU", "DROPDOWN_MENU", "MENU", "COMBO"} & set(types):
        return "popup"
    if name == "Form1":
        return "splash"
    if name == "Form4":
        return "closing"
    if name == "О программе...":
        return "about"
    if "DIALOG" in types:
        return "box"  # a message box: the opener's failure, or an error report
    if name == TITLE:
        return "dictionary"
    return "other"


@dataclass
class Scene:
    """The program's windows at one moment, by kind; the topmost of each kind is last."""
    windows: dict = field(default_factory=dict)

    @classmethod
    def of(cls, xwindows):
        scene = cls()
        for window in xwindows:
            kind = classify(window.name, window.types, window.override_redirect)
            scene.windows.setdefault(kind, []).append(window)
        return scene

    def has(self, kind):
        return kind in self.windows

    def get(self, kind):
        found = self.windows.get(kind)
        return found[-1] if found else None

    def kinds(self):
        return set(self.windows)

    def ids(self, kind):
        return {window.id for window in self.windows.get(kind, [])}

    def empty(self):
        return not self.windows

    def forms(self):
        """The kinds that are windows of the program's own (not popups, tooltips or boxes)."""
        return self.kinds() & {"splash", "dictionary", "about", "closing"}

