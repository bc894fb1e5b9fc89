#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
# SPDX-License-Identifier: MIT

"""Random input for the dictionary under Xvfb: starts the program again and again, drives it
with random typing, keys, pastes, clicks, menus, link clicks, closes and signals, and keeps
every run that crashed, reported a sanitizer error, hung or ended wrongly. See README.md."""

import argparse
import collections
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))

from actions import SIGNALS, Performer, Planner  # noqa: E402
from program import REPOSITORY, Program, make_path_directories  # noqa: E402
from scene import Scene  # noqa: E402
from signalwatch import SignalWatch  # noqa: E402
from xdisplay import XDisplay  # noqa: E402

# Read from the live program by gdb: what Qt counts as modal, popup and focused.
QT_STATE_SCRIPT = """set pagination off
set unwindonsignal on
set $m = (void*)'QGuiApplication::modalWindow'()
printf "modal window: %p\\n", $m
if $m != 0
  printf "  visible: %d\\n", ((char(*)(void*))'QWindow::isVisible')($m)
  printf "  X window: 0x%llx\\n", ((unsigned long long(*)(void*))'QWindow::winId')($m)
  printf "  modality (2: application): %d\\n", ((int(*)(void*))'QWindow::modality')($m)
end
printf "active modal widget: %p\\n", (void*)'QApplication::activeModalWidget'()
printf "active popup widget: %p\\n", (void*)'QApplication::activePopupWidget'()
printf "focus window: %p\\n", (void*)'QGuiApplication::focusWindow'()
"""
QT_STATE_LINES = ("modal window", "  ", "active", "focus window")
# How long a replayed action waits for the window it is aimed at.
REPLAY_PATIENCE = 5
# How long a window may stay after a click on its close box.
CLOSE_PATIENCE = 5
# The window manager passes the click on: while it was busy for more than a fifth of that time
# (remapped keys, say), the wait starts again, up to this many times.
CLOSE_EXTENSIONS = 6
BUSY_TICKS = CLOSE_PATIENCE * os.sysconf("SC_CLK_TCK") // 5
# Actions that close a window of the program, so that the program may end after them.
CLOSING = {"windowclose", "close-box", "signal"}


def duration(text):
    match = re.fullmatch(r"(\d+(?:\.\d+)?)([smh]?)", text)
    if not match:
        raise argparse.ArgumentTypeError(f"not a duration: {text} (say 90s, 30m, 1h)")
    return float(match[1]) * {"": 1, "s": 1, "m": 60, "h": 3600}[match[2]]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", nargs="?", default=str(REPOSITORY / "build/asan/app/diction"),
                        help="the program to drive (default: build/asan/app/diction)")
    parser.add_argument("--seed", type=int, help="the session's seed (default: a random one)")
    parser.add_argument("--first-run", type=int, default=1,
                        help="number of the first run: with --seed, repeats a session from there")
    parser.add_argument("--duration", type=duration, default=duration("10m"),
                        help="how long to go on starting runs (90s, 30m, 1h; default 10m)")
    parser.add_argument("--runs", type=int, help="stop after this many program starts")
    parser.add_argument("--wm", choices=["openbox", "none"], default="openbox",
                        help="run under openbox, or with no window manager (default openbox; "
                             "a replay takes its log's)")
    parser.add_argument("--opener", choices=["yes", "no", "mixed"], default="mixed",
                        help="an opener on the program's PATH, none, or either per run")
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build/monkey",
                        help="where findings and the summary go (default build/monkey)")
    parser.add_argument("--replay", type=Path,
                        help="perform the actions of an action log, in order, once")
    parser.add_argument("--stop-at-first-finding", action="store_true",
                        help="end a run as soon as a hang, a late end or an ignored close "
                             "shows (minimise.py uses it)")
    parser.add_argument("--hang-seconds", type=float, default=15,
                        help="alive with no window mapped this long is a hang (default 15)")
    parser.add_argument("--end-seconds", type=float, default=15,
                        help="the time allowed from the dictionary's closing to the end (15)")
    parser.add_argument("--asan-options", default="",
                        help="more ASAN_OPTIONS, e.g. fast_unwind_on_malloc=0 for whole "
                             "allocation stacks in leak reports")
    parser.add_argument("--trace-signals", action="store_true",
                        help="attach strace to note who sends the program signals; LSan does "
                             "not work under ptrace, so leak checking is off then")
    parser.add_argument("--keep-runs", action="store_true",
                        help="keep every run's logs under OUT/runs, not only the findings")
    parser.add_argument("--quiet", action="store_true", help="only the summary")
    return parser.parse_args()


def signature(kind, detail, stderr_path):
    """What tells one fault from another in the summary: a sanitizer report's SUMMARY line
    (a leak's byte and allocation counts repeat exactly), else the detail without numbers."""
    if kind == "sanitizer":
        summaries = re.findall(r"^SUMMARY: .*$", stderr_path.read_text("utf-8", "replace"), re.M)
        return f"sanitizer: {summaries[0] if summaries else detail.splitlines()[0]}"
    return f"{kind}: " + re.sub(r"\d+(\.\d+)?", "N", detail.splitlines()[0])


class Tally:
    """What a session did, for its summary."""

    def __init__(self):
        self.counts = collections.Counter()
        self.stderr_lines = collections.Counter()
        self.signatures = collections.Counter()
        self.findings = []

    def count_action(self, action, outcome, opener, signals_before):
        self.counts["actions"] += 1
        do = action["do"]
        self.counts[f"action {do}"] += 1
        if outcome != "done":
            self.counts["actions passed over"] += 1
            return
        if do == "paste":
            self.counts[f"pastes ({action['selection']})"] += 1
            self.counts["pastes"] += 1
            if action["size"] >= 1024 * 1024:
                self.counts["pastes of 1 MiB or more"] += 1
        elif do == "signal":
            self.counts[f"signals SIG{action['signal']}"] += 1
            self.counts["signals"] += 1
            if signals_before:
                self.counts["signals after a first one"] += 1
        elif do == "click" and action.get("spot") == "link":
            self.counts[f"link clicks ({action['on']}, "
                        f"{'with' if opener else 'without'} an opener)"] += 1

    def as_dict(self, started, seed):
        return {
            "seed": seed,
            "elapsed seconds": round(time.monotonic() - started),
            "counts": dict(sorted(self.counts.items())),
            "findings by signature": dict(self.signatures.most_common()),
            "findings": self.findings,
            "stderr lines (numbers masked)": dict(self.stderr_lines.most_common(40)),
        }


class Session:
    def __init__(self, arguments):
        self.arguments = arguments
        self.seed = arguments.seed if arguments.seed is not None else random.randrange(10**9)
        self.out = arguments.out
        self.out.mkdir(parents=True, exist_ok=True)
        self.work = Path(tempfile.mkdtemp(prefix="monkey-"))
        self.with_opener, self.without_opener = make_path_directories(self.work)
        self.runtime_directory = self.work / "runtime"
        self.runtime_directory.mkdir(mode=0o700)
        self.display = XDisplay(arguments.wm, self.work)
        self.tally = Tally()
        self.started = time.monotonic()
        self.trace_signals = arguments.trace_signals and SignalWatch.available()
        self.subject = self.copy_of_program()

    def copy_of_program(self):
        """The program runs as a copy with a name of its own: on a shared machine, someone
        else's `pkill diction` or `pkill -f app/diction` must not end the runs."""
        copy = self.work / "subject" / "program-under-test"
        copy.parent.mkdir()
        shutil.copy2(self.arguments.program, copy)
        return copy

    def say(self, text):
        if not self.arguments.quiet:
            print(text, flush=True)

    def run(self):
        self.display.start()
        print(f"seed {self.seed}; display :{self.display.number}; window manager "
              f"{self.arguments.wm}; opener {self.arguments.opener}; output {self.out}",
              flush=True)
        try:
            if self.arguments.replay:
                self.replay(self.arguments.replay)
            else:
                run_number = self.arguments.first_run
                while not self.out_of_time() and not self.enough_runs(run_number):
                    self.one_run(run_number)
                    run_number += 1
        finally:
            self.display.stop()
            shutil.rmtree(self.work, ignore_errors=True)
            self.write_summary()
        return 1 if self.tally.findings else 0

    def out_of_time(self):
        return time.monotonic() - self.started >= self.arguments.duration

    def enough_runs(self, run_number):
        return bool(self.arguments.runs) and \
            run_number - self.arguments.first_run >= self.arguments.runs

    def replay(self, log_path):
        lines = [json.loads(line) for line in log_path.read_text().splitlines() if line.strip()]
        # A logged entry also says when it ran, on what and with what outcome: not the action.
        logged = {"i", "t", "scene", "result", "window", "clicked"}
        header = lines[0]
        actions = [{key: value for key, value in line.items() if key not in logged}
                   for line in lines[1:] if "do" in line]
        opener = header.get("opener", True)
        self.one_run(header.get("run", 0), opener=opener, scripted=actions)

    # One run: a program start and what happens to it until it ends ----------------------------

    def one_run(self, run_number, opener=None, scripted=None):
        rng = random.Random(f"{self.seed}/{run_number}")
        if opener is None:
            opener = {"yes": True, "no": False}.get(self.arguments.opener, rng.random() < 0.5)
        self.display.forget_windows()
        restarted = self.display.keep_alive()
        if restarted:
            self.tally.counts[f"restarts of {' and '.join(restarted)}"] += 1
        run_dir = self.work / f"run-{run_number}"
        run_dir.mkdir()
        opener_log = run_dir / "opener.log"
        asan_options = self.arguments.asan_options
        if self.trace_signals:
            asan_options = ":".join(filter(None, [asan_options, "detect_leaks=0"]))
        program = Program(self.subject, self.display.environment(),
                          self.with_opener if opener else self.without_opener,
                          self.runtime_directory, run_dir / "stderr.txt", opener_log,
                          asan_options)
        log = open(run_dir / "actions.jsonl", "w")
        header = {"run": run_number, "seed": self.seed, "wm": self.arguments.wm,
                  "opener": opener, "program": str(self.arguments.program),
                  "replay of": str(self.arguments.replay) if scripted is not None else None}
        log.write(json.dumps(header, ensure_ascii=False) + "\n")
        signals = SignalWatch(run_dir / "signals.txt")
        program.start()
        if self.trace_signals:
            signals.start(program.pid)
        self.tally.counts["program starts"] += 1
        self.tally.counts["program starts with an opener" if opener
                          else "program starts without an opener"] += 1
        watch = RunWatch(self, program, run_dir, log, rng, scripted, opener, signals)
        try:
            problems = watch.drive()
        except Exception:  # the driver's own fault: kept like a finding, and the session goes on
            problems = [("driver-error", traceback.format_exc())]
            watch.killed = True
            program.kill()
        except BaseException:  # interrupted: the program must not outlive the driver
            program.kill()
            raise
        log.close()
        status = program.wait()
        signals.stop()
        if signals.foreign:
            self.tally.counts["runs that got signals from elsewhere"] += 1
        problems += self.judge_end(program, status, watch, signals.foreign)
        self.tally.counts["About openings"] += len(watch.about_ids)
        self.tally.counts["message boxes"] += len(watch.box_ids)
        if opener_log.exists():
            self.tally.counts["opener runs"] += len(opener_log.read_text().splitlines())
        self.tally.counts[f"ends: {watch.end_cause()}"] += 1
        if not any(kind == "sanitizer" for kind, _ in problems):
            self.tally.stderr_lines.update(program.other_lines())
        summary = (f"run {run_number}: {watch.actions} actions, {len(watch.about_ids)} About, "
                   f"{watch.elapsed():.0f} s, exit {status}, {watch.end_cause()}")
        if signals.foreign:
            summary += f"; signals from elsewhere: {', '.join(signals.foreign)}"
        if problems:
            self.keep_finding(run_number, run_dir, problems, status, opener)
            summary += " — FINDING: " + ", ".join(kind for kind, _ in problems)
        self.say(summary)
        if self.arguments.keep_runs:
            shutil.copytree(run_dir, self.out / "runs" / f"run-{run_number}", dirs_exist_ok=True)
        shutil.rmtree(run_dir, ignore_errors=True)

    def judge_end(self, program, status, watch, foreign):
        problems = []
        for report in program.reports():
            problems.append(("sanitizer", report))
        if program.tool_failed():
            # Kept, to be counted, but the status says nothing about the program.
            return problems + [("lsan-failure", "LeakSanitizer failed at the exit (its stderr "
                                                "says why); the exit status is its own")]
        if watch.killed:
            return problems  # the hang is the finding; the status is our SIGKILL's
        if status < 0:
            problems.append(("signal", f"died by signal {signal.Signals(-status).name}"
                                       f"{'; signals from elsewhere: ' if foreign else ''}"
                                       f"{', '.join(foreign)}"))
        elif status > 0:
            sent = [SIGNALS[name] for name in watch.signals_sent]
            sent += [getattr(signal, text.split()[0]) for text in foreign]
            # A second signal ends the program at once with 128 + its number. Which of ours
            # and the others' came first is not known here: any but the very first could be.
            expected = {128 + number for number in (sent if foreign else sent[1:])} \
                if len(sent) > 1 else set()
            if status not in expected:
                problems.append(("exit-status", f"exit status {status}; signals sent: "
                                                 f"{watch.signals_sent or 'none'}"
                                                 f"{'; from elsewhere: ' if foreign else ''}"
                                                 f"{', '.join(foreign)}"))
        if not watch.closing_actions and not foreign:
            problems.append(("unexplained-end", "the program ended with no window closed and "
                                                "no signal sent"))
        return problems

    def keep_finding(self, run_number, run_dir, problems, status, opener):
        number = len(self.tally.findings) + 1
        kind = problems[0][0]
        kept = self.out / "findings" / f"{number:03d}-{kind}-seed{self.seed}-run{run_number}"
        kept.parent.mkdir(parents=True, exist_ok=True)
        shutil.copytree(run_dir, kept)
        record = {
            "kinds": [kind for kind, _ in problems],
            "details": [detail for _, detail in problems],
            "seed": self.seed, "run": run_number, "exit status": status, "opener": opener,
            "window manager": self.arguments.wm,
            "again with the same choices": f"tools/monkey/monkey.py --seed {self.seed} "
            f"--first-run {run_number} --runs 1 --wm {self.arguments.wm} "
            f"--opener {'yes' if opener else 'no'} {self.arguments.program}",
            "the same actions": f"tools/monkey/monkey.py --wm {self.arguments.wm} --replay "
            f"{kept / 'actions.jsonl'} {self.arguments.program}",
        }
        (kept / "finding.json").write_text(json.dumps(record, ensure_ascii=False, indent=2))
        self.tally.findings.append({"directory": str(kept), "kinds": record["kinds"],
                                    "first detail": record["details"][0][:400]})
        self.tally.counts["findings"] += 1
        for kind, detail in problems:
            self.tally.signatures[signature(kind, detail, kept / "stderr.txt")] += 1
        self.write_summary()

    def write_summary(self):
        summary = self.tally.as_dict(self.started, self.seed)
        summary["window manager"] = self.arguments.wm
        summary["opener"] = self.arguments.opener
        (self.out / "summary.json").write_text(json.dumps(summary, ensure_ascii=False, indent=2))
        return summary


class RunWatch:
    """Drives one program start and watches it: windows, hangs, the time it takes to end."""

    def __init__(self, session, program, run_dir, log, rng, scripted, opener, signals):
        self.session = session
        self.opener = opener
        self.signals = signals
        self.arguments = session.arguments
        self.display = session.display
        self.program = program
        self.run_dir = run_dir
        self.log = log
        self.scripted = scripted
        self.signals_sent = []
        self.planner = Planner(rng, self.arguments.wm == "openbox", self.signals_sent)
        self.performer = Performer(self.display, self.look, program, run_dir)
        self.started = time.monotonic()
        self.actions = 0
        self.about_ids = set()
        self.box_ids = set()
        self.closing_actions = []  # what was done that may close a window
        self.dictionary_closed_by = None
        self.killed = False
        # Windows whose close box was clicked with nothing in front of them: window id ->
        # (kind, by when it must have gone, the action's number).
        self.closing_windows = {}

    def elapsed(self):
        return time.monotonic() - self.started

    def look(self):
        return Scene.of(self.display.windows_of(self.program.pid))

    def end_cause(self):
        if self.killed:
            return "killed by the driver"
        return f"dictionary closed by {self.dictionary_closed_by}" if self.dictionary_closed_by \
            else "ended before the dictionary closed" if self.closing_actions else "no close"

    def drive(self):
        problems = []
        last_window = time.monotonic()
        dictionary_seen = False
        dictionary_gone = None
        script = iter(self.scripted) if self.scripted is not None else None
        script_done_at = None
        while self.program.poll() is None:
            scene = self.look()
            now = time.monotonic()
            if not scene.empty():
                last_window = now
            elif now - last_window > self.arguments.hang_seconds:
                problems.append(("hang", f"alive with no window mapped for "
                                         f"{now - last_window:.0f} s"))
                break
            if scene.has("dictionary"):
                if not dictionary_seen and scene.has("box"):
                    self.session.tally.counts["hand-overs with a message box up"] += 1
                dictionary_seen, dictionary_gone = True, None
            elif dictionary_seen and dictionary_gone is None:
                dictionary_gone = now
                self.dictionary_closed_by = (self.closing_actions[-1] if self.closing_actions
                                             else "nothing the driver did")
                if scene.has("about"):
                    self.session.tally.counts["dictionary gone with the About dialog up"] += 1
            if dictionary_gone and now - dictionary_gone > self.arguments.end_seconds:
                problems.append(("slow-end", f"still running {now - dictionary_gone:.0f} s after "
                                             f"the dictionary window closed; windows: "
                                             f"{sorted(scene.kinds())}"))
                break
            problems += self.check_closed_windows(scene, now)
            if problems and self.arguments.stop_at_first_finding:
                break
            self.signals.check()
            self.about_ids |= scene.ids("about")
            self.box_ids |= scene.ids("box")
            if self.session.out_of_time() and script is None:
                # Time is up: the run ends as a session end would end it, and is watched to
                # its end like any other.
                if not self.signals_sent:
                    self.act({"do": "signal", "signal": "TERM", "why": "the session's time is up"},
                             scene)
                time.sleep(0.2)
                continue
            if script is None:
                action = self.planner.plan(scene)
            else:
                action = next(script, None)
                if action is None:
                    # The script is done: only watch, as long as a hang would take to show.
                    script_done_at = script_done_at or now
                    if now - script_done_at > self.arguments.hang_seconds + \
                            self.arguments.end_seconds:
                        problems.append(("replay-end", "still running after the last action"))
                        break
                    time.sleep(0.2)
                    continue
                scene = self.wait_for_target(action, scene)
            self.act(action, scene)
        if self.program.poll() is None:  # left the loop on a hang, a late end, a stuck replay
            self.diagnose()
            self.killed = True
            self.program.kill()
        return problems

    def wait_for_target(self, action, scene):
        """In a replay, the window an action is aimed at may come up later than it did: the
        action waits for it a while."""
        deadline = time.monotonic() + REPLAY_PATIENCE
        while "on" in action and not scene.has(action["on"]) and time.monotonic() < deadline \
                and self.program.poll() is None:
            time.sleep(0.05)
            scene = self.look()
        return scene

    def check_closed_windows(self, scene, now):
        """A window whose close box was clicked must have gone 5 s later. A popup that came up
        just before, or a menu of the window manager's, takes the click for itself: a window
        still there gets a second click, and only when that one also leaves it is it a
        finding."""
        problems = []
        for window_id, expected in list(self.closing_windows.items()):
            kind, number = expected["kind"], expected["first"]
            if window_id not in scene.ids(kind):
                del self.closing_windows[window_id]
            elif now > expected["deadline"]:
                busy = self.display.manager_time() - expected["manager time"] > BUSY_TICKS
                if busy and expected["extensions"] < CLOSE_EXTENSIONS:
                    expected["deadline"] = now + CLOSE_PATIENCE
                    expected["manager time"] = self.display.manager_time()
                    expected["extensions"] += 1
                elif expected["clicks"] >= 2:
                    del self.closing_windows[window_id]
                    self.keep_close_evidence(number)
                    problems.append(("close-ignored", f"the {kind} window is still there "
                                                      f"{CLOSE_PATIENCE} s after action "
                                                      f"{number} and a second click clicked "
                                                      f"its close box"))
                elif self.can_close_by_box(kind, scene):
                    self.act({"do": "close-box", "on": kind,
                              "why": f"the window stayed after action {number}"}, scene)
                else:
                    del self.closing_windows[window_id]  # something came in front: no telling
        return problems

    def qt_state(self, path):
        """What Qt holds for modal and popup windows, read with gdb from the live program (Qt's
        exported functions, no debug information needed): a modal window Qt still counts,
        though none is on screen, keeps a close box from working."""
        script = self.run_dir / "qt-state.gdb"
        script.write_text(QT_STATE_SCRIPT)
        try:
            done = subprocess.run(["gdb", "-p", str(self.program.pid), "-batch", "-x", str(script)],
                                  capture_output=True, text=True, timeout=60)
            lines = [line for line in done.stdout.splitlines() if line.startswith(QT_STATE_LINES)]
            path.write_text("\n".join(lines) + "\n")
        except (OSError, subprocess.TimeoutExpired) as error:
            path.write_text(f"no gdb: {error}\n")
        script.unlink()

    def keep_close_evidence(self, number):
        self.signals.stop()  # one tracer at a time
        self.qt_state(self.run_dir / f"close-ignored-{number}-qt.txt")
        self.display.screenshot(self.run_dir / f"close-ignored-{number}.png")
        before = self.run_dir / "before-close-box.png"
        if before.exists():
            before.rename(self.run_dir / f"close-ignored-{number}-before.png")
        # Every window on the display, the window manager's menus included.
        tree = self.display.run(["xwininfo", "-root", "-tree"], check=False).stdout
        (self.run_dir / f"close-ignored-{number}-windows.txt").write_text(tree)

    @staticmethod
    def can_close_by_box(kind, scene):
        """Whether a click on the close box of the dictionary or the About dialog closes it:
        with no popup and no message box up, and for the dictionary no About dialog in
        front."""
        if kind not in ("dictionary", "about") or scene.kinds() & {"popup", "box"}:
            return False
        return not (kind == "dictionary" and scene.has("about"))

    def expect_closing(self, action, scene):
        kind = action["on"]
        if not self.can_close_by_box(kind, scene):
            return
        window = scene.get(kind)
        earlier = self.closing_windows.get(window.id)
        self.closing_windows[window.id] = {
            "kind": kind, "deadline": time.monotonic() + CLOSE_PATIENCE,
            "manager time": self.display.manager_time(), "extensions": 0,
            "first": earlier["first"] if earlier else self.actions,
            "clicks": earlier["clicks"] + 1 if earlier else 1}

    def act(self, action, scene):
        outcome = self.performer.perform(action, scene)
        self.actions += 1
        self.session.tally.count_action(action, outcome, self.opener, len(self.signals_sent))
        if outcome == "done":
            if action["do"] == "close-box":
                self.expect_closing(action, scene)
            if action["do"] == "signal":
                self.signals_sent.append(action["signal"])
            if action["do"] in CLOSING or action.get("keys") == "alt+F4":
                self.closing_actions.append(
                    f"{action['do']} {action.get('on') or action.get('signal') or action['keys']}")
        entry = {"i": self.actions, "t": round(self.elapsed(), 3), "scene": sorted(scene.kinds()),
                 **action, "result": outcome}
        target = scene.get(action["on"]) if "on" in action else None
        if target is not None:
            entry["window"] = [target.x, target.y, target.width, target.height]
        self.log.write(json.dumps(entry, ensure_ascii=False) + "\n")
        self.log.flush()
        time.sleep(action.get("pause", 0))

    def diagnose(self):
        """What a hang looks like: the screen, and every thread's stack."""
        self.display.screenshot(self.run_dir / "screen.png")
        self.signals.stop()  # one tracer at a time
        self.qt_state(self.run_dir / "qt.txt")
        try:
            stacks = subprocess.run(
                ["gdb", "-p", str(self.program.pid), "-batch", "-ex", "thread apply all bt"],
                capture_output=True, text=True, timeout=120)
            (self.run_dir / "stacks.txt").write_text(stacks.stdout + stacks.stderr)
        except (OSError, subprocess.TimeoutExpired) as error:
            (self.run_dir / "stacks.txt").write_text(f"no stacks: {error}\n")


def main():
    arguments = parse_arguments()
    if arguments.replay:
        # A replay runs as its log was recorded: under the same window manager.
        header = json.loads(arguments.replay.read_text().splitlines()[0])
        arguments.wm = header.get("wm", arguments.wm)
    session = Session(arguments)
    # Ctrl+C or SIGTERM ends the session cleanly (even when started in the background, where
    # SIGINT comes ignored); the program runs in a session of its own and gets neither.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    try:
        status = session.run()
    except KeyboardInterrupt:
        status = 130
    summary = session.write_summary()
    print(json.dumps(summary, ensure_ascii=False, indent=2))
    sys.exit(status)


if __name__ == "__main__":
    main()
