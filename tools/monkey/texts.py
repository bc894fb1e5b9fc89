# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""Random text to type and to paste. Pastes are made again from (mode, size, seed), so that an
action log stays small and a replay pastes the same bytes."""

import math
import random

CYRILLIC = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
LATIN = "abcdefghijklmnopqrstuvwxyz"
DIGITS_AND_MARKS = "0123456789 .,;:-–—«»\"'()[]!?/\\%&*+=_#@~^`|<>{}$№"
# Beginnings of real terms, so that searches find something as often as not.
TERM_STARTS = [
    "абсцесс", "аден", "аневризм", "атеро", "атроф", "гангрен", "гемо", "гипер", "гипертроф",
    "гранулём", "дистроф", "инфаркт", "кар", "лейк", "миокард", "некроз", "опухол", "пневмо",
    "сердц", "склероз", "тромб", "фибр", "холе", "цирроз", "эмбол", "ЯЗВА", "Аб", "ё", "Ж",
    "рак", "саркома", "полип", "киста", "отёк", "воспал",
]
EMOJI = ["😀", "🦠", "🧬", "❤️", "👍🏽", "🏳️‍🌈", "𝔄", "𠀋", "🫀", "🫁"]
# Letters that are made of more than one code point, right-to-left text, odd spaces.
ODD = ["й", "ё", "\u200b", "\u00a0", "\u202e", "שלום", "مرحبا", "\ufeff", "\u0301"]
# Control characters: xdotool types \n and \t as Return and Tab, the others as what their
# keysyms are. (No NUL: it cannot stand in a command line.)
CONTROL = ["\n", "\t", "\r", "\x08", "\x1b", "\x7f", "\x01", "\x1f"]
# Pastes may hold what typing cannot.
PASTE_CONTROL = CONTROL + ["\x00"]

MAX_PASTE = 4 * 1024 * 1024
PASTE_MODES = ["words", "lines", "term", "repeated", "soup", "binary"]


def typed_text(rng):
    """A short text for xdotool type."""
    mode = rng.choice(["term", "term", "cyrillic", "latin", "marks", "emoji", "control", "mix"])
    length = rng.randint(1, 12)
    if mode == "term":
        text = rng.choice(TERM_STARTS)[: rng.randint(1, 9)]
        if rng.random() < 0.3:
            text = text.upper() if rng.random() < 0.5 else text.capitalize()
        return text
    if mode == "cyrillic":
        letters = CYRILLIC + CYRILLIC.upper()
        return "".join(rng.choice(letters) for _ in range(length))
    if mode == "latin":
        return "".join(rng.choice(LATIN + LATIN.upper()) for _ in range(length))
    if mode == "marks":
        return "".join(rng.choice(DIGITS_AND_MARKS) for _ in range(length))
    if mode == "emoji":
        return "".join(rng.choice(EMOJI + ODD) for _ in range(rng.randint(1, 4)))
    if mode == "control":
        return "".join(rng.choice(CONTROL + list(CYRILLIC)) for _ in range(length))
    pool = [*CYRILLIC, *LATIN, *DIGITS_AND_MARKS, *EMOJI, *ODD, *CONTROL]
    return "".join(rng.choice(pool) for _ in range(length))


def paste_size(rng):
    """Sizes spread evenly over their orders of magnitude, from one byte to 4 MiB."""
    if rng.random() < 0.05:
        return MAX_PASTE
    return max(1, int(math.exp(rng.uniform(0, math.log(MAX_PASTE)))))


def paste_bytes(mode, size, seed):
    """`size` bytes of UTF-8 (or, in "binary", of anything at all)."""
    rng = random.Random(seed)
    if mode == "binary":
        block = bytes(rng.randrange(256) for _ in range(min(size, 4096)))
        return (block * (size // len(block) + 1))[:size]
    if mode == "repeated":
        text = rng.choice(CYRILLIC + LATIN + " \n") * size
    else:
        pieces = []
        for _ in range(min(size, 2048)):
            if mode == "words":
                pieces.append(rng.choice(TERM_STARTS) + rng.choice(" ,.\n"))
            elif mode == "lines":
                pieces.append(rng.choice(TERM_STARTS) + rng.choice(["\n", "\r\n", "\t", " "]))
            elif mode == "term":
                pieces.append(rng.choice(CYRILLIC))
            else:
                pieces.append(rng.choice([*EMOJI, *ODD, *PASTE_CONTROL,
                                           chr(rng.randrange(0x20, 0xd800))]))
        block = "".join(pieces)
        if mode == "term":
            block = rng.choice(TERM_STARTS) + block
        text = block * (size // max(1, len(block.encode())) + 1)
    data = text.encode("utf-8")[:size]
    # Cut at a whole character: the paste is text, of the size asked for or a little less.
    return data.decode("utf-8", "ignore").encode("utf-8")
