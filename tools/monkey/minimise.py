#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""Cuts a finding's action log down to a short sequence that still shows the finding: delta
debugging (ddmin) over the actions, each candidate replayed by monkey.py --replay, several
at once on displays of their own. See README.md."""

import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
LOGGED = {"i", "t", "scene", "result", "window", "clicked"}  # what a log entry adds


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("finding", type=Path, help="a finding's directory (OUT/findings/…)")
    parser.add_argument("--kind", help="the finding to keep (default: the finding's first)")
    parser.add_argument("--jobs", type=int, default=4, help="replays at once (default 4)")
    parser.add_argument("--confirm", type=int, default=3,
                        help="replays of the result that must all show it (default 3)")
    parser.add_argument("program", nargs="?", help="the program (default: monkey.py's)")
    return parser.parse_args()


class Minimiser:
    def __init__(self, arguments):
        self.arguments = arguments
        finding = json.loads((arguments.finding / "finding.json").read_text())
        self.kind = arguments.kind or finding["kinds"][0]
        lines = [json.loads(line) for line in
                 (arguments.finding / "actions.jsonl").read_text().splitlines() if line.strip()]
        self.header = lines[0]
        entries = [line for line in lines[1:] if "do" in line]
        # What happened after the finding showed does not belong to it.
        last = len(entries)
        detail = finding["details"][finding["kinds"].index(self.kind)]
        found = re.search(r"after action (\d+)", detail)
        if found:
            last = int(found[1])
        self.actions = [{k: v for k, v in entry.items() if k not in LOGGED}
                        for entry in entries[:last]]
        self.work = Path(tempfile.mkdtemp(prefix="minimise-"))
        self.tries = 0

    def shows(self, actions):
        """Whether a replay of `actions` shows the finding."""
        self.tries += 1
        number = self.tries
        script = self.work / f"try-{number}.jsonl"
        with open(script, "w") as out:
            out.write(json.dumps(self.header, ensure_ascii=False) + "\n")
            for action in actions:
                out.write(json.dumps(action, ensure_ascii=False) + "\n")
        out_dir = self.work / f"out-{number}"
        command = [sys.executable, str(HERE / "monkey.py"), "--quiet", "--stop-at-first-finding",
                   "--replay", str(script), "--out", str(out_dir)]
        if self.arguments.program:
            command.append(self.arguments.program)
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            summary = json.loads((out_dir / "summary.json").read_text())
        except OSError:
            return False
        return any(self.kind in finding["kinds"] for finding in summary["findings"])

    def any_shows(self, candidates):
        """The first of `candidates` whose replay shows the finding, or None."""
        with ThreadPoolExecutor(self.arguments.jobs) as pool:
            results = list(pool.map(self.shows, candidates))
        for candidate, shown in zip(candidates, results):
            if shown:
                return candidate
        return None

    def ddmin(self, actions):
        # The last action is the one the finding followed: it stays.
        keep_last = actions[-1:]
        rest = actions[:-1]
        parts = 2
        while len(rest) >= 2:
            size = -(-len(rest) // parts)
            chunks = [rest[i:i + size] for i in range(0, len(rest), size)]
            complements = [sum((c for j, c in enumerate(chunks) if j != i), [])
                           for i in range(len(chunks))]
            found = self.any_shows([chunk + keep_last for chunk in chunks])
            if found is not None:
                rest, parts = found[:-1] if keep_last else found, 2
                print(f"  {len(rest) + len(keep_last)} actions (a part)", flush=True)
                continue
            found = self.any_shows([c + keep_last for c in complements])
            if found is not None:
                rest, parts = found[:-1] if keep_last else found, max(parts - 1, 2)
                print(f"  {len(rest) + len(keep_last)} actions (a complement)", flush=True)
                continue
            if parts >= len(rest):
                break
            parts = min(len(rest), parts * 2)
        if len(rest) == 1 and self.shows(keep_last):
            rest = []
        return rest + keep_last

    def run(self):
        print(f"{self.kind}: {len(self.actions)} actions; checking that they show it", flush=True)
        if not self.shows(self.actions):
            print("the full log does not show it again: nothing to cut down")
            return 1
        result = self.ddmin(self.actions)
        confirmed = sum(self.any_shows([result]) is not None
                        for _ in range(self.arguments.confirm))
        path = self.arguments.finding / "minimal.jsonl"
        with open(path, "w") as out:
            out.write(json.dumps(self.header, ensure_ascii=False) + "\n")
            for action in result:
                out.write(json.dumps(action, ensure_ascii=False) + "\n")
        print(f"{len(result)} actions, shown {confirmed} of {self.arguments.confirm} times, "
              f"after {self.tries} replays: {path}")
        shutil.rmtree(self.work, ignore_errors=True)
        return 0 if confirmed == self.arguments.confirm else 2


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.exit(Minimiser(parse_arguments()).run())
