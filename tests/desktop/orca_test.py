#!/usr/bin/python3
"""What a blind user hears: the real window read by Orca itself.

Run on a desktop of its own (desktop_session.sh): orca_test.py ZELVO_EXECUTABLE
Starts Orca (orca_session.py), then copies of the program beside small diaries, presses
keys with xdotool and checks the exact utterances that follow each key, as Orca logs
them. Exits 77 (skipped) when an Orca that is no test's runs."""
import datetime
import glob
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile

from orca_session import TIMEOUT_S, Failure, OrcaSession, poll

TITLE = "ゼルヴィのお電話時間ダイアリー"
ENTRY = "今回の追加時間（分）"
TOTAL = "選択範囲内での総合時間（分）"
DAYS = "日後の予想総合時間（分）"

# Each step: the keys pressed, then every utterance that follows, in order. None as
# keys is the window opening. Orca echoes each key by its name first, as it does by
# default.
ENTRY_STEPS = [
    (None, [f"{TITLE} frame.", f"{ENTRY} 0 spin button."]),
    ("1", ["1", "1", f"notification {TOTAL} 21、{DAYS} 21."]),  # over the selected 0
    ("Up", ["2", "notification 22、22."]),
    ("Down", ["1", "notification 21、21."]),
    ("a", ["a"]),  # refused: its key's name, and nothing said of it being typed
    ("End 2", ["2", "12", "notification 32、32."]),
    ("Tab", ["tab", "31", "selected", f"{DAYS} 31 spin button."]),
    ("a", ["a"]),  # refused over a selection: never "Selection deleted"
    ("Down", ["30", "notification 30."]),
    ("Tab", ["tab", "OK push button."]),
    ("Tab", ["tab", "Cansel push button."]),
    ("Tab", ["tab", "ｾﾞﾛｸﾘｱ push button."]),
    ("space", ["space", f"notification {ENTRY} 0、20、19."]),
]

# The month grids by keyboard, in the same window after ENTRY_STEPS (the focus on
# ｾﾞﾛｸﾘｱ, today's 20 in a 31-day range, SpinEdit2 at 30): F6 into a grid, then the
# arrows, each step with what Orca says of the day, its row and the new total. Orca reads
# a table's whole row when the row changes (its "read full row" setting, on by default);
# the notification after it says the cell whole.
def row(cells):
    return [f"{cell}." for cell in cells]


def grid_steps(today):
    month, day = today.month, today.day
    before = today - datetime.timedelta(days=day)  # the last day of the month before
    last = before.day
    this_month = [f"{month}月.", f"table with 3 rows {day + 1} columns", "時間.",
                  *row(["0"] * (day - 1) + ["20"])]
    return [
        ("F6", ["F6", *this_month, f"notification {month}月{day}日 時間 20."]),
        ("Right", []),  # past today: nowhere to go, nothing said
        # The range is today alone: 20 minutes, the forecast 20 × 30.
        ("Down", ["選択.", *row(["範囲外"] * (day - 1) + ["1"]),
                  f"notification {month}月{day}日 選択 1、600."]),
        # Into gd2, on its last day, as the range does not end there.
        ("F6", ["F6", f"{before.month}月.", f"table with 3 rows {last + 1} columns", "時間.",
                *row(["0"] * last), f"notification {before.month}月{last}日 時間 0."]),
        ("Left", [f"{last - 1} column header 0.",
                  f"notification {before.month}月{last - 1}日 時間 0、0、0."]),
        # The range is that day alone, with no minutes: the figures stay 0.
        ("Down", ["選択.", *row(["範囲外"] * (last - 2) + ["1", "範囲外"]),
                  f"notification {before.month}月{last - 1}日 選択 1."]),
        # Back into gd1, which shows no day of the range: on today, its last day. Orca
        # reads the whole row as the row is another than the last cell's.
        ("shift+F6", ["F6", *this_month, f"notification {month}月{day}日 時間 20."]),
        ("shift+F6", ["F6", "0", "selected", f"{ENTRY} 0 spin button."]),
    ]


# A diary with a plan (planned_months): each change of today's minutes also says the
# cycle's minutes left, after the figures.
LEFT = "今のサイクルの残り時間（分）"
PLAN_STEPS = [
    (None, [f"{TITLE} frame.", f"{ENTRY} 0 spin button."]),
    ("1", ["1", "1", f"notification {TOTAL} 21、{DAYS} 21、{LEFT} 279."]),
    ("Up", ["2", f"notification 22、22、{LEFT} 278."]),
]


def shifted(today, months):
    """The first day of the month `months` after today's."""
    month = today.month - 1 + months
    return datetime.date(today.year + month // 12, month % 12 + 1, 1)


# The history window over the same diary: the picked month is read with its total as it
# moves; Esc goes back to the main window's field.
def history_steps(today):
    said = [f"{m.year}年{m.month}月." for m in (shifted(today, -2), shifted(today, -1), today)]
    return [
        ("ctrl+h", ["left control", f"{TITLE} 履歴 frame.", "月ごとの総合時間.",
                    "table with 3 rows 2 columns", said[2], "20分."]),
        ("Left", [said[1], "0分."]),
        ("Home", [said[0], "7分."]),
        ("End", [said[2], "20分."]),
        ("Escape", ["escape", f"{TITLE} frame.", f"{ENTRY} 2 spin button."]),
    ]


# A diary that cannot be read or written (a folder in its place): both error boxes, at
# start-up and at OK. {diary} stands for the diary's path.
ERROR_BOX = ["alert Zelvanor Call.", "OK push button."]
ERROR_STEPS = [
    (None, [*ERROR_BOX[:1], "{diary} を読み込めません.", *ERROR_BOX[1:]]),
    ("Return", ["return", "0", "selected", f"{TITLE} frame.", f"{ENTRY} 0 spin button."]),
    ("Return", ["return", *ERROR_BOX[:1], "{diary} に書き込めません.", *ERROR_BOX[1:]]),
    ("Return", ["return", f"{TITLE} frame.", f"{ENTRY} 0 spin button."]),  # still selected
]

# Pressed after each step's keys. Orca echoes a key as it arrives, before the accessibility
# events still queued from the step, so a step has ended once a marker has come back
# after the queue has drained. Two keys, so that no marker is a double press; their
# echoes are no step's.
MARKERS = [("Shift_L", "left shift"), ("Shift_R", "right shift")]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=TIMEOUT_S)


class Listener:
    """Presses keys and tells what Orca said after them."""

    def __init__(self, log):
        self.log = log

    def _marker(self, key, echo, since):
        before = self.log.speech(since).count(echo)
        xdotool("key", key)
        poll(f"Orca's echo of {key}", lambda: self.log.speech(since).count(echo) > before)

    def _drained(self, since):
        queued = self.log.count("EVENT MANAGER: Queueing ", since)
        handled = (self.log.count("EVENT MANAGER: Dequeued ", since) +
                   self.log.count("EVENT MANAGER: Pruning ", since))
        return handled >= queued

    def step(self, keys, expected):
        since = self.log.mark()
        if keys is not None:
            xdotool("key", "--delay", "50", *keys.split())
        # Event: what the step says has arrived, or as much of it as comes.
        try:
            poll("the step's speech", lambda: len(self.log.speech(since)) >= len(expected))
        except Failure:
            pass
        # Orca echoes a key only once it knows where the focus is, after the events
        # before it; the second marker comes back only after Orca has handled them all.
        for key, echo in MARKERS:
            poll("Orca's event queue to drain", lambda: self._drained(since))
            self._marker(key, echo, since)
        echoes = [echo for _, echo in MARKERS]
        heard = [u for u in self.log.speech(since) if u not in echoes]
        if heard != expected:
            raise Failure(f"after {keys!r} Orca said {heard!r}, not {expected!r}")


def wait_for_exit(process):
    ended = os.pidfd_open(process.pid)
    try:
        if not select.select([ended], [], [], TIMEOUT_S)[0]:
            raise Failure("the program did not end")
    finally:
        os.close(ended)
    return process.wait()


def check_exit(status, program, folder):
    """A clean end, or one that only reports leaks of others' code: under the sanitizers
    Qt and the D-Bus library keep memory to the end while a reader is on. A leak whose
    allocation passes through the program's own code fails, as does any other report."""
    reports = ""
    for path in sorted(glob.glob(os.path.join(folder, "sanitizer.*"))):
        with open(path, errors="replace") as report:
            reports += report.read()
    if status == 0 and not reports:
        return
    errors = [line for line in reports.splitlines() if "ERROR:" in line]
    if not reports or any("LeakSanitizer" not in line for line in errors):
        raise Failure(f"the program ended with status {status}\n{reports}")
    own = re.compile(r" in zelvo::|\(" + re.escape(program) + r"\+0x")
    ours = [leak for leak in reports.split("\n\n") if " leak of " in leak and own.search(leak)]
    if ours:
        raise Failure("the program leaked:\n" + "\n\n".join(ours))


def run_window(session, folder, diary, steps, closing_keys):
    program = os.path.join(folder, "Zelvo")
    os.makedirs(folder)
    shutil.copy(sys.argv[1], program)
    path = os.path.join(folder, "Zelvo.ini")
    diary(path)
    sanitizer = os.path.join(folder, "sanitizer")
    env = dict(session.env(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + f":log_path={sanitizer}",
               UBSAN_OPTIONS=os.environ.get("UBSAN_OPTIONS", "") + f":log_path={sanitizer}")
    process = subprocess.Popen([program], env=env)
    try:
        listener = Listener(session.log)
        for keys, expected in steps:
            listener.step(keys, [u.format(diary=path) for u in expected])
        # Released only once the program has ended: Qt holds each key event until the
        # accessibility registry has answered for it, and frees none still held at exit.
        xdotool("keydown", closing_keys)
        status = wait_for_exit(process)
        process = None
        xdotool("keyup", closing_keys)
        check_exit(status, program, folder)
    finally:
        if process is not None:
            process.kill()
            process.wait()


def todays_twenty(path):
    today = datetime.date.today()
    with open(path, "wb") as diary:
        diary.write(f"[{today.month}/1/{today:%y}]\r\n{today.day:02d}=20\r\n".encode())


def planned_months(path):
    """Today's 20 in a cycle from the 1st with 300 minutes, and 7 on the first day two
    months back, outside any 31-day range and cycle, so that the history window has three
    months to move between and the figures do not depend on the date."""
    today = datetime.date.today()
    sections = [(today, today.day, 20), (shifted(today, -2), 1, 7)]
    text = "".join(f"[{m.month}/1/{m:%y}]\r\n{d:02d}={n}\r\n" for m, d, n in sections)
    text += "[Zelvo plan]\r\nallowance=300\r\ncycle-start=1\r\n"
    with open(path, "wb") as diary:
        diary.write(text.encode())


def main():
    home = tempfile.mkdtemp(prefix="zelvo-orca-")
    today = datetime.date.today()
    keep = False
    try:
        with OrcaSession(home) as session:
            run_window(session, os.path.join(home, "entry"), todays_twenty,
                       ENTRY_STEPS + grid_steps(today), "Escape")
            run_window(session, os.path.join(home, "errors"), os.mkdir, ERROR_STEPS,
                       "Escape")
            run_window(session, os.path.join(home, "plan"), planned_months,
                       PLAN_STEPS + history_steps(today), "Escape")
    except Failure as failure:
        keep = True
        print("FAIL:", failure, file=sys.stderr)
        print("Orca's log:", os.path.join(home, "orca-debug.out"), file=sys.stderr)
        sys.exit(1)
    finally:
        if not keep:
            shutil.rmtree(home)
    print("Orca test passed")


main()
