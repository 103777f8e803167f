"""What the accessibility-bus tests share: a screen reader said to run, the wait for an
event, keys by xdotool, and the program's windows found on the bus."""
import os
import select
import shutil
import subprocess
import sys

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
    """The main window of the program with this pid, once it is on the bus."""
    found = []

    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                found[:] = [w for w in app if w is not None and w.name == TITLE]
        return bool(found)

    wait_for("the window on the bus", probe)
    return found[0]


def fresh(node):
    """The node with what the bus cached of it forgotten, to read its state anew."""
    node.clear_cache()
    return node


def end_by_escape(process):
    """Ends the program by Esc, which is Cansel, and checks that it ended cleanly. The
    key is released only once the program has ended: Qt holds each key event until the
    accessibility registry has answered for it, and frees none still held at exit."""
    xdotool("keydown", "Escape")
    status = wait_for_exit(process)
    xdotool("keyup", "Escape")
    check(status == 0, f"the program ended with status {status}")


def clean_up(process, folder):
    """After a test, passed or failed: no program left running, no folder left behind."""
    if process is not None and process.poll() is None:
        process.kill()
        process.wait()
    shutil.rmtree(folder)
