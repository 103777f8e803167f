"""Orca, the screen reader, on the test's own desktop, speaking into its debug log.

Speech goes through speech-dispatcher and espeak-ng into libao's null driver, so no sound
card is needed; every utterance is also a `SPEECH OUTPUT:` line of Orca's debug log,
whether or not the speech server answers. A private HOME keeps the user's own settings
out. Orca refuses to start beside another Orca of the same user, so tests queue on a
per-user lock file while theirs runs; an Orca that runs without the lock is the user's
own screen reader, and then the test skips rather than end it."""
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# ctest's SKIP_RETURN_CODE for these tests.
SKIP = 77
# How long each wait for an event may take: far more than it does, even on a loaded
# 2-core machine while another checkout's tests run.
TIMEOUT_S = 90
LOCK_PATH = f"/tmp/zelvo-orca-{os.getuid()}.lock"
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*\}|ACSS.*)?$")


class Failure(Exception):
    pass


def poll(what, probe, timeout_s=TIMEOUT_S):
    """Polls probe() until it returns something true, which is returned. Only for what
    gives no event to wait on: lines appearing in another process's log."""
    deadline = time.monotonic() + timeout_s
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def other_orcas():
    """Pids of Orcas of this user; Orca names its process orca."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True, timeout=TIMEOUT_S)
    return [int(pid) for pid in found.stdout.split()]


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as listing:
            return [int(child) for child in listing.read().split()]
    except OSError:
        return []


def end(process):
    """Ends a process this session started, by its id, and whatever it started itself."""
    if process is None or process.poll() is not None:
        return
    offspring = children(process.pid)
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    for pid in offspring:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


class DebugLog:
    """Orca's debug file, read as it grows. Positions are line numbers, so a step can
    look at exactly what came after it began."""

    def __init__(self, path):
        self.path = path
        self._lines = []
        self._partial = ""
        self._offset = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                chunk = log.read()
                self._offset = log.tell()
        except FileNotFoundError:
            return self._lines
        text = self._partial + chunk
        complete, _, self._partial = text.rpartition("\n")
        if complete or _:
            self._lines.extend(complete.split("\n"))
        return self._lines

    def mark(self):
        return len(self.lines())

    def speech(self, since=0):
        """The utterances logged since a mark, in order."""
        spoken = []
        for line in self.lines()[since:]:
            match = SPEECH.search(line)
            if match:
                spoken.append(match.group(1).strip())  # key names end in a blank
        return spoken

    def count(self, text, since=0):
        return sum(text in line for line in self.lines()[since:])


class OrcaSession:
    """Starts speech-dispatcher and Orca under the lock; ends them by their ids."""

    def __init__(self, home):
        self.home = home
        self.log = DebugLog(os.path.join(home, "orca-debug.out"))
        self._lock = None
        self._speechd = None
        self._orca = None

    def __enter__(self):
        self._lock = open(LOCK_PATH, "a")
        print("waiting for the Orca test lock", LOCK_PATH, flush=True)
        fcntl.flock(self._lock, fcntl.LOCK_EX)  # waits for another checkout's test
        if other_orcas():
            print("SKIP: an Orca runs that is no test's, perhaps the user's own screen "
                  "reader; Orca cannot run beside it, and it is not ended.", flush=True)
            self.__exit__(None, None, None)
            sys.exit(SKIP)
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        end(self._orca)
        end(self._speechd)
        if self._lock is not None:
            self._lock.close()  # releases the lock
            self._lock = None

    def env(self):
        config = os.path.join(self.home, "config")
        return dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=config,
                    XDG_DATA_HOME=os.path.join(self.home, "data"),
                    XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                    LANG="C.UTF-8", LC_ALL="C.UTF-8")

    def _start(self):
        env = self.env()
        speechd_config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd_config, exist_ok=True)
        speechd_log = os.path.join(self.home, "speechd-log")
        os.makedirs(speechd_log, exist_ok=True)
        with open(os.path.join(HERE, "orca", "speechd.conf.in")) as template:
            conf = template.read().replace("@LOGDIR@", speechd_log)
        with open(os.path.join(speechd_config, "speechd.conf"), "w") as out:
            out.write(conf)
        shutil.copy(os.path.join(HERE, "orca", "libao"), os.path.join(self.home, ".libao"))

        # The speech server first, in the foreground, so that it is this session's own
        # and ends with it; Orca finds it at its usual socket in XDG_RUNTIME_DIR.
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")
        self._speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        poll("speech-dispatcher's socket", lambda: os.path.exists(socket))

        prefs = os.path.join(self.home, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self._orca = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca", "orca_debug.py"), prefs,
             self.log.path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        poll("Orca to speak", lambda: self._ready())

    def _ready(self):
        if self._orca.poll() is not None:
            raise Failure(f"Orca ended with status {self._orca.returncode}")
        return self.log.speech()
