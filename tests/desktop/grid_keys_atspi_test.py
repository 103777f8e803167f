#!/usr/bin/python3
"""The month grids by keyboard, read over the real accessibility bus as a screen reader does.

Run on a desktop of its own (desktop_session.sh): grid_keys_atspi_test.py ZELVO_EXECUTABLE
Starts a copy of the program beside a diary of its own, presses F6 and then Left with
real X11 key events, and checks that after each key the bus says which cell has the
focus, and that the cell reads its day (column header), its row (row header) and its
minutes."""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_session import (check, clean_up, descendants, end_by_escape, find_window,
                           screen_reader_on, wait_for, xdotool)
import pyatspi  # after atspi_session, which chooses the Atspi version


def heard_cell(event):
    """What the bus says of a cell that gained the focus: (day, row, text), read through
    its table as a screen reader reads it."""
    cell = event.source
    table = cell.parent.queryTable()
    index = cell.getIndexInParent()
    row, column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
    return (table.getColumnHeader(column).name, table.getRowHeader(row).name, cell.name)


def main():
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="zelvo-grid-keys-")
    process = None
    try:
        shutil.copy(program, folder)
        today = datetime.date.today()
        # F6 enters gd1 on today, the range's end; on the 1st Left would leave the month,
        # so then F6 goes on into gd2, entered on its last day, yesterday.
        marker = today if today.day > 1 else today - datetime.timedelta(days=1)
        presses = 1 if today.day > 1 else 2
        left = marker - datetime.timedelta(days=1)
        sections = {}  # month's first day: its lines
        for day, minutes in ((left, 7), (today, 20)):
            sections.setdefault(day.replace(day=1), []).append(f"{day.day:02d}={minutes}\r\n")
        with open(os.path.join(folder, "Zelvo.ini"), "wb") as diary:
            # Sections named as the C locale's short date names them.
            diary.write("".join(f"[{m.month}/1/{m:%y}]\r\n" + "".join(lines)
                                for m, lines in sections.items()).encode())

        screen_reader_on()
        focused = []  # each event that gave an object the focus
        pyatspi.Registry.registerEventListener(
            lambda event: focused.append(event) if event.detail1 == 1 else None,
            "object:state-changed:focused")

        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LC_TIME="")
        process = subprocess.Popen([os.path.join(folder, "Zelvo")], env=env)
        window = find_window(process.pid)
        entry = [c for c in descendants(window) if c.name == "今回の追加時間（分）" and
                 c.getRole() != pyatspi.ROLE_LABEL]
        check(len(entry) == 1, f"{len(entry)} SpinEdit1")
        # Event: the window has the focus, on SpinEdit1, so that keys reach it.
        wait_for("SpinEdit1 to have the focus", lambda: any(
            e.source == entry[0] for e in focused) or
            pyatspi.STATE_FOCUSED in entry[0].getState().getStates())

        steps = [(["F6"] * presses, (str(marker.day), "時間", "20" if marker == today else "0")),
                 (["Left"], (str(left.day), "時間", "7"))]
        for keys, expected in steps:
            del focused[:]
            xdotool("key", *keys)
            cells = []

            def probe():
                cells[:] = [e for e in focused if e.source.getRole() == pyatspi.ROLE_TABLE_CELL]
                return bool(cells)

            wait_for(f"a cell to have the focus after {' '.join(keys)}", probe)
            check(heard_cell(cells[-1]) == expected,
                  f"after {' '.join(keys)} the focused cell reads {heard_cell(cells[-1])}, "
                  f"not {expected}")
            check(pyatspi.STATE_FOCUSED in cells[-1].source.getState().getStates(),
                  "the cell's own state is focused")
        table = cells[-1].source.parent.queryTable()
        check(table.isSelected(1, left.day), "Left selected the day before the marker")

        end_by_escape(process)
    finally:
        clean_up(process, folder)
    print("grid keys accessibility test passed")


main()
