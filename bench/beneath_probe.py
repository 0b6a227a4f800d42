#!/usr/bin/env python3
"""Times one event of the typing benchmark from the moment it is synthesized.

  beneath_probe.py enter FILE BYTES       presses Enter, then waits for FILE to hold BYTES
  beneath_probe.py click X Y TEXT         clicks at screen X,Y, then waits for the
                                          clipboard to hold TEXT
Prints the microseconds between sending the event (XTEST, flushed) and seeing
the result; exits 1 when it does not come within 5 s. Started before the
clock runs, so starting a process is not part of what is measured.
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
XK_RETURN = 0xFF0D
LIMIT_S = 5.0


def file_size(path):
    try:
        return os.stat(path).st_size
    except FileNotFoundError:
        return 0


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True)
    return result.stdout.decode("utf-8", "replace")


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("beneath_probe: no X display")
    what = sys.argv[1]
    if what == "enter":
        path, want = sys.argv[2], int(sys.argv[3])
        code = x11.XKeysymToKeycode(display, XK_RETURN)
        arrived = lambda: file_size(path) >= want
        start = time.monotonic()
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    else:
        x, y, text = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
        xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
        x11.XFlush(display)
        time.sleep(0.05)
        arrived = lambda: clipboard() == text
        start = time.monotonic()
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XFlush(display)
    while not arrived():
        if time.monotonic() - start > LIMIT_S:
            sys.exit(1)
        time.sleep(0.0002)
    print(int((time.monotonic() - start) * 1e6))


main()
