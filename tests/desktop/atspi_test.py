#!/usr/bin/python3
"""Reads the real window over the real accessibility bus, as a screen reader does.

Run on a desktop of its own (desktop_session.sh): atspi_test.py ZELVO_EXECUTABLE
Starts a copy of the program beside a diary holding today's 20 minutes, with options on
its command line that Qt would obey if it saw them, and checks that every field, figure
and day reads as the window shows it, that a click selects the day clicked, and that
new figures are announced."""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_session import (check, clean_up, descendants, end_by_escape, find_window, fresh,
                           screen_reader_on, wait_for, xdotool)
import pyatspi  # after atspi_session, which chooses the Atspi version


def listen_to_everything():
    """Every accessibility event wakes wait_for: the registry's when an application joins
    the bus, and the application's own when its window, focus or texts change."""
    pyatspi.Registry.registerEventListener(lambda _event: None, "object", "window", "focus")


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

        end_by_escape(process)
    finally:
        clean_up(process, folder)
    print("accessibility test passed")


main()
