# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""Who sends the program signals (--trace-signals). On a shared machine a signal the driver
did not send makes an end look wrong that is not: strace, attached to the program, notes every
signal with its sender. LeakSanitizer cannot run under ptrace, so runs traced so do without
leak checks."""

import os
import re
import shutil
import subprocess
from pathlib import Path

# --- SIGTERM {si_signo=SIGTERM, si_code=SI_USER, si_pid=8893, si_uid=0} ---
DELIVERY = re.compile(r"--- (SIG\w+) \{[^}]*si_code=(SI_USER|SI_QUEUE|SI_TKILL)[^}]*"
                      r"si_pid=(\d+)")


class SignalWatch:
    def __init__(self, log_path):
        self.log_path = Path(log_path)
        self.tracer = None
        self.read_up_to = 0
        self.foreign = []  # "SIGTERM from pid 123 (pkill diction)"
        self.own_pids = {os.getpid()}

    @staticmethod
    def available():
        return shutil.which("strace") is not None

    def start(self, pid):
        self.own_pids.add(pid)  # a program may signal itself
        self.tracer = subprocess.Popen(
            ["strace", "-f", "-qq", "-e", "trace=none", "-e", "signal=all", "-p", str(pid),
             "-o", str(self.log_path)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        """Detaches, so that a debugger can attach in its place."""
        if self.tracer is not None and self.tracer.poll() is None:
            self.tracer.terminate()
            self.tracer.wait()
        self.check()

    def check(self):
        """Reads what strace has written since the last look; notes signals from elsewhere
        with the sender's command line while it may still be there to read."""
        if not self.log_path.exists():
            return self.foreign
        with open(self.log_path, "rb") as log:
            log.seek(self.read_up_to)
            text = log.read().decode("utf-8", "replace")
        complete = text.rfind("\n") + 1
        self.read_up_to += len(text[:complete].encode("utf-8"))
        for line in text[:complete].splitlines():
            found = DELIVERY.search(line)
            if found and int(found[3]) not in self.own_pids:
                self.foreign.append(f"{found[1]} from pid {found[3]} ({command_of(found[3])})")
        return self.foreign


def command_of(pid):
    try:
        raw = Path(f"/proc/{pid}/cmdline").read_bytes()
    except OSError:
        return "gone"
    return raw.replace(b"\0", b" ").decode("utf-8", "replace").strip() or "no command line"
