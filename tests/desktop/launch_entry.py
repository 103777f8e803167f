#!/usr/bin/python3
"""Starts a program through its desktop entry, as a desktop's menu does, and checks
that the window it shows is the one the entry announces (StartupWMClass) and carries
the program's icon. Then presses Enter, waits for the program to end, and exits with
its status. Run on a desktop of its own (desktop_session.sh): launch_entry.py ENTRY"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TIMEOUT_S = 30


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          timeout=TIMEOUT_S).stdout


def main():
    entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
    if entry is None:
        fail("the desktop entry does not load")
    started = []
    entry.launch_uris_as_manager(
        [], None, GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, None, None,
        lambda _entry, pid, *_: started.append(pid), None)
    pid = started[0]
    try:
        wm_class = entry.get_startup_wm_class()
        windows = run("xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)).split()
        classes = run("xprop", "-id", windows[0], "WM_CLASS")
        if f'"{wm_class}"' not in classes.split("=", 1)[1].split(", ")[-1]:
            fail(f"StartupWMClass {wm_class!r} is not the window's class: {classes.strip()}")
        icons = re.findall(r"Icon \((\d+) x \d+\)", run("xprop", "-id", windows[0], "_NET_WM_ICON"))
        if icons != ["16", "32", "48"]:
            fail(f"the window's icons: {icons}")
        run("xdotool", "windowactivate", "--sync", windows[0], "key", "Return")
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            ended, status = os.waitpid(pid, os.WNOHANG)
            if ended:
                sys.exit(os.waitstatus_to_exitcode(status))
            time.sleep(0.05)
        fail("the program did not end after Enter")
    finally:
        try:
            os.kill(pid, 9)
        except ProcessLookupError:
            pass


main()
