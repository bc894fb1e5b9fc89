# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""The program under test: its environment (the sanitizers' options, a PATH with or without an
opener), its process, and what its end and its stderr say."""

import os
import re
import signal
import subprocess
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
LEAK_SUPPRESSIONS = REPOSITORY / "tests" / "lsan.supp"

# As the sanitizer test preset has them, but for strndup: libxkbcommon-x11 hands strndup
# names that are not NUL-terminated, which is allowed, and strict_string_checks reads them to
# a NUL all the same.
ASAN_OPTIONS = "detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_strndup=0"
LSAN_OPTIONS = f"suppressions={LEAK_SUPPRESSIONS}:print_suppressions=0"
UBSAN_OPTIONS = "halt_on_error=1:print_stacktrace=1"

# The first line of every report the sanitizers and Qt's assertions write.
REPORT_MARKERS = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|AddressSanitizer:DEADLYSIGNAL|"
    r"WARNING: AddressSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer|"
    r"ASSERT: |ASSERT failure|QFATAL|^Fatal: ", re.M)
# The leak checker failing itself (it stops the program's threads with ptrace and can trip
# over threads that are ending): no report on the program, but it changes the exit status.
TOOL_FAILURE = re.compile(r"LeakSanitizer has encountered a fatal error")

OPENER_SCRIPT = """#!/bin/sh
# Stands in for xdg-open: notes what it was asked to open and succeeds.
printf '%s\\n' "$*" >> "$MONKEY_OPENER_LOG"
exit 0
"""


def make_path_directories(root):
    """Two directories to be the program's whole PATH: one with the stand-in opener, one
    empty."""
    with_opener = Path(root) / "path-with-opener"
    without = Path(root) / "path-without-opener"
    with_opener.mkdir(parents=True, exist_ok=True)
    without.mkdir(parents=True, exist_ok=True)
    opener = with_opener / "xdg-open"
    opener.write_text(OPENER_SCRIPT)
    opener.chmod(0o755)
    return with_opener, without


def symbolizer():
    for candidate in ("/usr/bin/llvm-symbolizer", "/usr/bin/addr2line"):
        if os.access(candidate, os.X_OK):
            return candidate
    return None


class Program:
    def __init__(self, path, display_environment, path_directory, runtime_directory,
                 stderr_path, opener_log, more_asan_options=""):
        self.path = Path(path)
        self.stderr_path = Path(stderr_path)
        self.environment = {
            "HOME": os.environ.get("HOME", "/root"),
            "DISPLAY": display_environment["DISPLAY"],
            "LC_ALL": "C.UTF-8",
            "PATH": str(path_directory),  # nothing else: the only program it starts is the opener
            "XDG_RUNTIME_DIR": str(runtime_directory),
            "ASAN_OPTIONS": ":".join(filter(None, [ASAN_OPTIONS, more_asan_options])),
            "LSAN_OPTIONS": LSAN_OPTIONS,
            "UBSAN_OPTIONS": UBSAN_OPTIONS,
            "MONKEY_OPENER_LOG": str(opener_log),
        }
        found = symbolizer()
        if found:
            # Reports are symbolized with the PATH the program has, which has no symbolizer.
            self.environment["ASAN_SYMBOLIZER_PATH"] = found
        self.process = None

    def start(self):
        stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen([str(self.path)], env=self.environment,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=stderr, start_new_session=True)
        stderr.close()
        return self

    @property
    def pid(self):
        return self.process.pid

    def poll(self):
        return self.process.poll()

    def send_signal(self, number):
        if self.process.poll() is None:
            self.process.send_signal(number)

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        return self.process.wait()

    def wait(self, timeout=None):
        return self.process.wait(timeout)

    def reports(self):
        """The sanitizer and assertion reports in stderr, each as its first lines."""
        text = self.stderr_path.read_text("utf-8", "replace")
        found = []
        for match in REPORT_MARKERS.finditer(text):
            start = text.rfind("\n", 0, match.start()) + 1
            found.append("\n".join(text[start:].splitlines()[:12]))
        return found

    def tool_failed(self):
        return bool(TOOL_FAILURE.search(self.stderr_path.read_text("utf-8", "replace")))

    def other_lines(self):
        """stderr's lines outside the reports, with numbers masked, for the summary."""
        text = self.stderr_path.read_text("utf-8", "replace")
        lines = []
        for line in text.splitlines():
            line = line.strip()
            if not line or line.startswith("#") or REPORT_MARKERS.search(line):
                continue
            lines.append(re.sub(r"0x[0-9a-f]+|\d+", "N", line)[:200])
        return lines
