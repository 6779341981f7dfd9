"""Runs the real window under Xvfb: a click, typing, a resize, minimising, and both ways of closing it."""

import ctypes
import os
import select
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

PROGRAM = sys.argv.pop(1)
JOURNEY = Path(__file__).parent / "engine" / "sample.play"
PANEL_COLOR, INK = 0xFFF7E8, 0x5B4636
PATIENCE = 60  # Seconds.

# In canvas units from the top left.
OPEN_BUTTON, NAME_FIELD, GREETING_Y, FIRST_CELL_Y = (125, 1795), (540, 1008), 895, 1180

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = x11.XGetImage.restype = ctypes.c_void_p
x11.XInternAtom.restype = x11.XGetPixel.restype = ctypes.c_ulong


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 17)]


class WindowTest(unittest.TestCase):
    def start(self, *command, **options):
        process = subprocess.Popen(command, **options)
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate)
        return process

    def setUp(self):
        ready, announce = os.pipe()
        self.start("Xvfb", "-displayfd", str(announce), "-screen", "0", "1200x1600x24", "-noreset",
                   "-nolisten", "tcp", pass_fds=[announce], stderr=subprocess.DEVNULL)
        self.assertTrue(select.select([ready], [], [], PATIENCE)[0], "Xvfb did not start")
        name = ":" + os.read(ready, 16).decode().strip()
        self.display = ctypes.c_void_p(x11.XOpenDisplay(name.encode()))
        self.addCleanup(x11.XCloseDisplay, self.display)
        self.env = {**os.environ, "DISPLAY": name, "SDL_VIDEODRIVER": "x11",
                    "SDL_AUDIODRIVER": "dummy"}

    def launch(self, width):
        self.width = width
        self.profile = self.enterContext(tempfile.TemporaryDirectory())
        self.game = self.start(PROGRAM, "--window", "--profile", self.profile, "--size",
                               f"{width}x{width * 16 // 9}", JOURNEY, env=self.env)
        self.wait_for("the scene", lambda: self.pref("SampleStarted"))
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--pid", self.game.pid)

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.env, text=True,
                                       timeout=PATIENCE).strip()

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, x * self.width // 1080,
                     y * self.width // 1080, "click", 1)

    def open_shop(self):
        self.click(*OPEN_BUTTON)
        self.wait_for("the shop", lambda: PANEL_COLOR in self.row())

    def row(self, canvas_y=GREETING_Y):
        """The window's pixels along a line inside the panel, through the greeting by default."""
        y, width = canvas_y * self.width // 1080, self.width
        image = ctypes.c_void_p(x11.XGetImage(self.display, ctypes.c_ulong(int(self.window)), 0,
                                              y, width, 1, ctypes.c_ulong(0xFFFFFF), 2))
        return [x11.XGetPixel(image, x, 0) for x in range(width // 8, width * 7 // 8)]

    def pref(self, key):
        try:
            with closing(sqlite3.connect(f"file:{self.profile}/prefs.db?mode=ro", uri=True)) as db:
                row = db.execute("SELECT value FROM prefs WHERE key = ?", [key]).fetchone()
                return row and row[0]
        except sqlite3.Error:
            return None

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertIsNone(self.game.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"timed out waiting for {what}")
            time.sleep(0.05)

    def expect_clean_end(self, earlier=""):
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertEqual(self.pref("SampleHooks"), earlier + "pause quit disable destroy ")

    def test_click_type_resize_minimise_and_close(self):
        self.launch(810)
        self.open_shop()
        sharp, cell = self.row(), self.row(FIRST_CELL_Y)
        self.assertIn(INK, sharp)
        self.game.send_signal(signal.SIGTERM)
        self.expect_clean_end()

        self.launch(540)
        self.xdotool("windowfocus", self.window)
        self.open_shop()
        self.click(*NAME_FIELD)
        self.wait_for("the field's focus", lambda: self.pref("SampleEditing"))
        self.xdotool("type", "Mei")
        self.wait_for("the typing", lambda: self.pref("SampleName") == "Mei")

        # Resized, it must show the very pixels of a window that was opened at that size.
        self.width = 810
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, 810, 1440)
        self.wait_for("sharp text and the list in place",
                      lambda: self.row() == sharp and self.row(FIRST_CELL_Y) == cell)

        # With no window manager, unmapping is what minimising comes to.
        self.xdotool("windowunmap", self.window)
        self.wait_for("the pause to be saved", lambda: self.pref("SampleHooks") == "pause ")
        self.xdotool("windowmap", self.window)
        self.wait_for("the resume", lambda: self.pref("SampleHooks") == "pause resume ")

        self.close_window()
        self.expect_clean_end("pause resume ")

    def close_window(self):
        """Sends what a window manager's close button does."""
        def atom(name):
            return x11.XInternAtom(self.display, name, False)

        close = ClientMessage(type=33, window=int(self.window), message_type=atom(b"WM_PROTOCOLS"),
                              format=32)
        close.data[0] = atom(b"WM_DELETE_WINDOW")
        x11.XSendEvent(self.display, ctypes.c_ulong(close.window), False, ctypes.c_long(0),
                       ctypes.byref(close))
        x11.XFlush(self.display)


if __name__ == "__main__":
    unittest.main()
