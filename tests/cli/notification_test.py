#!/usr/bin/python3
"""The calling plan's warning on a desktop: zelvo-cli, the real program, on a private
session bus with a mock of the desktop's notification service (python3-dbusmock's
notification_daemon template, as the desktop's own would answer).

  notification_test.py ZELVO_CLI"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import dbus
import dbusmock

CLI = None


def diary_with_a_plan(folder):
    """A plan of 100 minutes a month, nothing used yet this month."""
    path = os.path.join(folder, "Zelvo.ini")
    with open(path, "wb") as diary:
        diary.write(b"[Zelvo plan]\r\nallowance=100\r\ncycle-start=1\r\n")
    return path


class NotificationTest(dbusmock.DBusTestCase):
    @classmethod
    def setUpClass(cls):
        cls.start_session_bus()
        cls.bus = cls.get_dbus(system_bus=False)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zelvo-notify-")
        self.diary = diary_with_a_plan(self.folder)
        self.today = datetime.date.today()

    def tearDown(self):
        shutil.rmtree(self.folder)

    def add(self, minutes, **environment):
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", **environment)
        return subprocess.run([CLI, "--diary", self.diary, "add", "-q", str(minutes)], env=env,
                              capture_output=True, text=True, timeout=60)

    def notifications(self, mock):
        return [call for call in mock.GetCalls() if call[1] == "Notify"]

    def test_a_threshold_crossed_sends_one_and_the_same_cycle_none_again(self):
        server, mock = self.spawn_server_template("notification_daemon", {}, stdout=subprocess.PIPE)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        first = self.add(85)  # past 80 % of the allowance
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(first.stderr, "")
        calls = self.notifications(mock)
        self.assertEqual(len(calls), 1)
        body = str(calls[0][2][4])
        self.assertIn("上限 100 分の 80% を超えました", body, body)
        again = self.add(1)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(len(self.notifications(mock)), 1, "a second save in the cycle sent one")
        if self.today.day != datetime.date.today().day:
            self.skipTest("the date changed during the test")

    def test_a_bus_without_the_service_sends_none_says_so_and_saves(self):
        result = self.add(85)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn("notification service", result.stderr)
        with open(self.diary, "rb") as diary:
            self.assertIn(f"{self.today.day:02d}=85".encode(), diary.read())

    def test_no_bus_says_nothing(self):
        result = self.add(85, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/bus", DISPLAY="")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main()
