#!/usr/bin/python3
"""Starts a program through its desktop entry, as a desktop's menu does, and checks
that the window it shows is the one the entry announces (StartupWMClass) and carries
the program's icon. Then presses Enter, waits for the program to end, and exits with
its status. Run on a desktop of its own (desktop_session.sh): launch_entry.py ENTRY"""
import ctypes
import os
import re
import select
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# How long each wait for an event may take: far more than it does, even on a loaded
# 2-core machine.
TIMEOUT_S = 60


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          timeout=TIMEOUT_S).stdout


class XEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


# A window can go between being listed and being read; its error is no failure.
X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
IGNORE_X_ERRORS = X_ERROR_HANDLER(lambda _display, _error: 0)


class RootProperties:
    """The root window's properties, and a wait for the window manager to change them.
    The root's property changes are selected before anything is read, so no change
    between a look and the wait for the next one goes unseen."""

    PROPERTY_CHANGE_MASK = 1 << 22
    ANY_PROPERTY_TYPE = 0

    def __init__(self):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler.argtypes = [X_ERROR_HANDLER]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        x.XSetErrorHandler(IGNORE_X_ERRORS)
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            fail("cannot open the display")
        self.root = x.XDefaultRootWindow(self.display)
        x.XSelectInput(self.display, self.root, self.PROPERTY_CHANGE_MASK)
        x.XFlush(self.display)

    def cardinals(self, window, name):
        """A property of 32-bit items (windows, numbers), or [] when it is not set."""
        atom = self.x.XInternAtom(self.display, name.encode(), 0)
        kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, window, atom, 0, 1 << 16, 0,
                                     self.ANY_PROPERTY_TYPE, kind, size, count, left, data) != 0:
            return []
        try:
            if size.value != 32 or not data.value:
                return []
            # Xlib hands 32-bit items over as C longs.
            return list((ctypes.c_ulong * count.value).from_address(data.value))
        finally:
            if data.value:
                self.x.XFree(data)

    def wait_until(self, what, probe):
        """Looks again after each property change of the root, until probe() is true."""
        deadline = time.monotonic() + TIMEOUT_S
        event = XEvent()
        while True:
            found = probe()
            if found:
                return found
            if self.x.XPending(self.display):
                while self.x.XPending(self.display):
                    self.x.XNextEvent(self.display, ctypes.byref(event))
                continue
            left = deadline - time.monotonic()
            if left <= 0:
                fail("timed out waiting for " + what)
            select.select([self.x.XConnectionNumber(self.display)], [], [], left)


def wait_for_exit(pid):
    """The program's exit status, once its process has ended."""
    ended = os.pidfd_open(pid)
    try:
        if not select.select([ended], [], [], TIMEOUT_S)[0]:
            fail("the program did not end after Enter")
    finally:
        os.close(ended)
    return os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])


def main():
    entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
    if entry is None:
        fail("the desktop entry does not load")
    root = RootProperties()
    started = []
    entry.launch_uris_as_manager(
        [], None, GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, None, None,
        lambda _entry, pid, *_: started.append(pid), None)
    pid = started[0]
    try:
        # Event: the window manager lists the program's window among those it manages.
        window = root.wait_until("the program's window", lambda: next(
            (w for w in root.cardinals(root.root, "_NET_CLIENT_LIST")
             if root.cardinals(w, "_NET_WM_PID") == [pid]), None))
        wm_class = entry.get_startup_wm_class()
        classes = run("xprop", "-id", str(window), "WM_CLASS")
        if f'"{wm_class}"' not in classes.split("=", 1)[1].split(", ")[-1]:
            fail(f"StartupWMClass {wm_class!r} is not the window's class: {classes.strip()}")
        icons = re.findall(r"Icon \((\d+) x \d+\)", run("xprop", "-id", str(window), "_NET_WM_ICON"))
        if icons != ["16", "32", "48"]:
            fail(f"the window's icons: {icons}")
        # Event: the window manager has given the window the focus, so that the key
        # reaches it. xdotool's own --sync gives up unseen after a fixed time.
        run("xdotool", "windowactivate", str(window))
        root.wait_until("the program's window to have the focus",
                        lambda: root.cardinals(root.root, "_NET_ACTIVE_WINDOW") == [window])
        run("xdotool", "key", "Return")
        status = wait_for_exit(pid)
        pid = None
        sys.exit(status)
    finally:
        if pid is not None:
            os.kill(pid, 9)


main()
