#!/usr/bin/python3
"""Reads the real window over the real accessibility bus, as a screen reader does.

Run on a desktop of its own (desktop_session.sh): atspi_test.py ZELVO_EXECUTABLE
Starts a copy of the program beside a diary holding today's 20 minutes, with options on
its command line that Qt would obey if it saw them, and checks that every field, figure
and day reads as the window shows it, that a click selects the day clicked, and that
new figures are announced."""
import datetime
import os
import select
import shutil
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

TITLE = "ゼルヴィのお電話時間ダイアリー"
# How long each wait for an event may take: far more than it does, even on a loaded
# 2-core machine.
TIMEOUT_S = 60


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def screen_reader_on():
    """Says on the session bus that a screen reader runs, as Orca does. This starts the
    accessibility bus, which Qt then joins."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, TIMEOUT_S * 1000, None)


def listen_to_everything():
    """Every accessibility event wakes wait_for: the registry's when an application joins
    the bus, and the application's own when its window, focus or texts change."""
    pyatspi.Registry.registerEventListener(lambda _event: None, "object", "window", "focus")


def wait_for(what, probe):
    """Runs the accessibility event loop until probe() is true, looking again after each
    event. A probe's calls to the application are answered only after it has handled
    what it was doing, so an event sent while it worked is never followed by a stale
    look."""
    expired = []

    def expire():
        expired.append(True)
        return GLib.SOURCE_REMOVE

    timer = GLib.timeout_add_seconds(TIMEOUT_S, expire)
    context = GLib.MainContext.default()
    try:
        while not probe():
            if expired:
                fail("timed out waiting for " + what)
            context.iteration(True)
    finally:
        if not expired:
            GLib.source_remove(timer)


def wait_for_exit(process):
    """The program's exit status, once its process has ended."""
    ended = os.pidfd_open(process.pid)
    try:
        if not select.select([ended], [], [], TIMEOUT_S)[0]:
            fail("the program did not end on Esc")
    finally:
        os.close(ended)
    return process.wait()


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=TIMEOUT_S)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_window(pid):
    found = []

    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                found[:] = [w for w in app if w is not None and w.name == TITLE]
        return bool(found)

    wait_for("the window on the bus", probe)
    return found[0]


def fresh(node):
    node.clear_cache()
    return node


def main():
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="zelvo-atspi-")
    process = None
    try:
        shutil.copy(program, folder)
        today = datetime.date.today()
        with open(os.path.join(folder, "Zelvo.ini"), "wb") as diary:
            diary.write(f"[{today.month}/1/{today:%y}]\r\n{today.day:02d}=20\r\n".encode())

        screen_reader_on()
        listen_to_everything()
        heard = set()  # (role, description, new name) of each name-changed event
        pyatspi.Registry.registerEventListener(
            lambda event: heard.add((event.source.getRole(), event.source.description,
                                     event.source.name)),
            "object:property-change:accessible-name")

        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LC_TIME="")
        # Qt would mirror the window for -reverse and fail to start for -platform.
        process = subprocess.Popen(
            [os.path.join(folder, "Zelvo"), "-reverse", "-platform", "nowhere"], env=env)
        window = find_window(process.pid)
        controls = list(descendants(window))

        def one(role, **attributes):
            matches = [c for c in controls if c.getRole() == role and all(
                getattr(c, key) == value for key, value in attributes.items())]
            check(len(matches) == 1, f"{len(matches)} {role} with {attributes}")
            return matches[0]

        entry = one(pyatspi.ROLE_SPIN_BUTTON, name="今回の追加時間（分）")
        days = one(pyatspi.ROLE_SPIN_BUTTON, name="日後の予想総合時間（分）")
        # Event: the window has the focus, on SpinEdit1, so that keys reach it.
        wait_for("SpinEdit1 to have the focus",
                 lambda: pyatspi.STATE_FOCUSED in fresh(entry).getState().getStates())
        check(entry.queryText().getText(0, -1) == "0", "SpinEdit1 reads 0")
        check(days.queryText().getText(0, -1) == "31", "SpinEdit2 reads 31")
        for field, values in ((entry, (-99, 99, 1, 0)), (days, (1, 99, 1, 31))):
            v = field.queryValue()
            read = (v.minimumValue, v.maximumValue, v.minimumIncrement, v.currentValue)
            check(read == values, f"{field.name} has the range and value {read}")
            attributes, start, end = field.queryText().getAttributeRun(0, False)
            check((start, end) == (0, field.queryText().characterCount) and attributes,
                  f"{field.name}'s text is one run of attributes, not {start}..{end}")
        check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a {window.getRoleName()}")
        check(not [c for c in controls if c.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE)
                   and not c.name], "the banner is out of the tree")
        total = one(pyatspi.ROLE_LABEL, description="選択範囲内での総合時間（分）")
        forecast = one(pyatspi.ROLE_LABEL, description="日後の予想総合時間（分）")
        check(total.name == "20", f"Label2 reads {total.name!r}")
        check(forecast.name == "20", f"Label3 reads {forecast.name!r}")
        x = (total.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0] -
             window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0])
        check(x == 520, f"Label2 at x {x}: the window is mirrored")

        tables = [c for c in controls if c.getRole() == pyatspi.ROLE_TABLE]
        check(len(tables) == 3, f"{len(tables)} tables")
        month = tables[0].queryTable()
        check(month.caption.name == f"{today.month}月", f"caption {month.caption.name!r}")
        check(month.nRows == 3, f"{month.nRows} rows")
        check(month.nColumns == today.day + 1, f"{month.nColumns} columns up to today")
        check(month.getAccessibleAt(1, today.day).name == "20", "today's cell reads 20")
        check(month.getColumnHeader(today.day).name == str(today.day), "day number as header")
        check(month.getRowHeader(1).name == "時間", "row header 時間")
        check(month.getRowHeader(2).name == "選択", "row header 選択")
        for table in tables:
            t = table.queryTable()
            check(not any(t.isSelected(r, c) for r in (1, 2) for c in range(1, t.nColumns)),
                  "a parked grid reports no selection")

        # A new entry and a new range are announced: the day's cell and the total.
        xdotool("type", "5")
        wait_for("today's 25 and the total 25 announced", lambda: {
            (pyatspi.ROLE_TABLE_CELL, "", "25"),
            (pyatspi.ROLE_LABEL, "選択範囲内での総合時間（分）", "25"),
        } <= heard)
        first = month.getAccessibleAt(2, 1).queryComponent()
        cx, cy = first.getPosition(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(cx + 4), str(cy + 4), "click", "1")
        wait_for("day 1 selected", lambda: fresh(tables[0]).queryTable().isSelected(2, 1))
        check(pyatspi.STATE_SELECTED in fresh(month.getAccessibleAt(2, 1)).getState().getStates(),
              "the clicked cell's state is selected")

        # Released only once the program has ended: Qt holds each key event until the
        # accessibility registry has answered for it, and frees none still held at exit.
        xdotool("keydown", "Escape")
        status = wait_for_exit(process)
        process = None
        xdotool("keyup", "Escape")
        check(status == 0, f"the program ended with status {status}")
    finally:
        if process is not None:
            process.kill()
            process.wait()
        shutil.rmtree(folder)
    print("accessibility test passed")


main()
