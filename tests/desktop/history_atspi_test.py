#!/usr/bin/python3
"""The history window of the real program, opened by real keys and read over the real
accessibility bus, as a screen reader reads it.

Run on a desktop of its own (desktop_session.sh): history_atspi_test.py ZELVO_EXECUTABLE
Opens the history window by Ctrl+H, checks its month chart reads as a table of months and
totals, and that each month picked by the arrow keys takes the focus, which is what a
screen reader speaks; then opens it again from the spin field's edit menu by the Menu key."""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_session import (TITLE, check, clean_up, descendants, end_by_escape, fresh,
                           screen_reader_on, wait_for, xdotool)
import pyatspi  # after atspi_session, which chooses the Atspi version

HISTORY_TITLE = "ゼルヴィのお電話時間ダイアリー 履歴"


def windows_of(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return [w for w in app if w is not None and w.name == title and
                    pyatspi.STATE_SHOWING in w.getState().getStates()]
    return []


def month_name(year, month):
    return f"{year}年{month}月"


def main():
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="zelvo-history-")
    process = None
    try:
        shutil.copy(program, folder)
        today = datetime.date.today()
        last_year = today.year - 1
        # Today's 20 minutes, and 45 in January of last year, in the history.
        with open(os.path.join(folder, "Zelvo.ini"), "wb") as diary:
            diary.write(f"[{today.month}/1/{today:%y}]\r\n{today.day:02d}=20\r\n"
                        f"[Zelvo history {last_year}]\r\n{last_year}-01-07=45\r\n".encode())
        months = 12 + today.month  # from January last year through this month

        screen_reader_on()
        focused = []  # the names of what took the focus, in order
        pyatspi.Registry.registerEventListener(lambda _event: None, "object", "window", "focus")
        pyatspi.Registry.registerEventListener(
            lambda event: focused.append(event.source.name) if event.detail1 else None,
            "object:state-changed:focused")
        popups = []  # each menu that opened
        pyatspi.Registry.registerEventListener(
            lambda event: popups.append(event.source) if event.detail1 and
            event.source.getRole() == pyatspi.ROLE_POPUP_MENU else None,
            "object:state-changed:showing")

        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LC_TIME="")
        process = subprocess.Popen([os.path.join(folder, "Zelvo")], env=env)
        wait_for("the window on the bus", lambda: windows_of(process.pid, TITLE))
        window = windows_of(process.pid, TITLE)[0]
        entry = [c for c in descendants(window)
                 if c.getRole() == pyatspi.ROLE_SPIN_BUTTON and c.name == "今回の追加時間（分）"][0]
        wait_for("SpinEdit1 to have the focus",
                 lambda: pyatspi.STATE_FOCUSED in fresh(entry).getState().getStates())

        xdotool("key", "ctrl+h")
        wait_for("the history window", lambda: windows_of(process.pid, HISTORY_TITLE))
        history = windows_of(process.pid, HISTORY_TITLE)[0]
        tables = [c for c in descendants(history) if c.getRole() == pyatspi.ROLE_TABLE and
                  c.name == "月ごとの総合時間"]
        check(len(tables) == 1, f"{len(tables)} month tables")
        table = tables[0].queryTable()
        check(table.nRows == months, f"{table.nRows} rows, not {months}")
        check(table.nColumns == 2, f"{table.nColumns} columns")
        newest = table.getAccessibleAt(months - 1, 0)
        check(newest.name == month_name(today.year, today.month), f"newest month {newest.name!r}")
        check(table.getAccessibleAt(months - 1, 1).name == "20分", "this month's total")
        check(table.getAccessibleAt(0, 0).name == month_name(last_year, 1), "oldest month")
        check(table.getAccessibleAt(0, 1).name == "45分", "oldest month's total")
        check(table.getColumnDescription(1) == "総合時間（分）", "the totals' header")
        wait_for("this month to have the focus",
                 lambda: focused and focused[-1] == newest.name)

        # Each month picked by a key takes the focus, which a screen reader speaks.
        previous = today.replace(day=1) - datetime.timedelta(days=1)
        for key, name in [("Left", month_name(previous.year, previous.month)),
                          ("Home", month_name(last_year, 1)),
                          ("End", month_name(today.year, today.month))]:
            xdotool("key", key)
            wait_for(f"{name} to take the focus by {key}",
                     lambda: focused and focused[-1] == name)
        check(fresh(tables[0]).queryTable().isRowSelected(months - 1), "the newest row selected")

        # Esc closes it; the Menu key in a spin field opens the field's edit menu, its
        # last entry the history. (A menu is not among the application's windows on the
        # bus; a reader follows it by its events.)
        xdotool("key", "Escape")
        wait_for("the history window to close", lambda: not windows_of(process.pid, HISTORY_TITLE))
        wait_for("SpinEdit1 to have the focus again",
                 lambda: pyatspi.STATE_FOCUSED in fresh(entry).getState().getStates())
        xdotool("key", "Menu")
        wait_for("the edit menu to open", lambda: popups)
        xdotool("key", "Up")  # from none to the last entry
        wait_for("履歴… to take the focus", lambda: focused and focused[-1] == "履歴…")
        xdotool("key", "Return")
        wait_for("the history window again", lambda: windows_of(process.pid, HISTORY_TITLE))

        # The main window's Esc ends the program, the history window still open.
        # Released only once the program has ended: Qt holds each key event until the
        # accessibility registry has answered for it, and frees none still held at exit.
        xdotool("search", "--name", f"^{TITLE}$", "windowactivate", "--sync")
        wait_for("SpinEdit1 to have the focus again",
                 lambda: pyatspi.STATE_FOCUSED in fresh(entry).getState().getStates())
        end_by_escape(process)
    finally:
        clean_up(process, folder)
    print("history accessibility test passed")


main()
