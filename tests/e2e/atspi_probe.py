#!/usr/bin/python3
"""What a screen reader sees of the calculator, through AT-SPI (pyatspi).

Run by atspi.sh on a private session bus with the calculator started there.
Checks the display's role, value (the number alone), error text and lamps,
the focusable keys and their second action, the formula line's read-only
state, and the settings groups' names; prints the events a screen reader
receives for 1 + 2 = 3. Exits 1 on the first failed check.
Usage: atspi_probe.py PHASE   (PHASE: face | error | settings)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Orvanta"
TIMEOUT_S = 10.0

failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def pump(seconds):
    """Runs the event loop for a while so that queued events arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(find, what):
    """Polls `find` until it returns something, within the timeout."""
    end = time.monotonic() + TIMEOUT_S
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.05)
    print("FAIL: not found: " + what, flush=True)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def descendants(root):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            children = list(node)
        except Exception:  # a node that went away meanwhile
            continue
        for child in children:
            if child is not None:
                found.append(child)
                stack.append(child)
    return found


def named(app, name, role=None):
    for node in descendants(app):
        try:
            if node.name == name and (role is None or node.getRole() == role):
                return node
        except Exception:
            continue
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(app, name):
    key = wait_for(lambda: named(app, name, pyatspi.ROLE_PUSH_BUTTON), "key " + name)
    key.queryAction().doAction(0)


class EventLog:
    """The object events a screen reader would receive, in order."""

    def __init__(self):
        self.events = []
        self.kinds = ["object:text-changed", "object:property-change",
                      "object:state-changed:showing", "object:value-changed"]
        for kind in self.kinds:
            pyatspi.Registry.registerEventListener(self.note, kind)

    def note(self, event):
        try:
            source = "%s \"%s\"" % (event.source.getRoleName(), event.source.name)
        except Exception:
            source = "?"
        self.events.append("%s %s detail1=%s any_data=%r" % (
            event.type, source, event.detail1, event.any_data))

    def take(self):
        events, self.events = self.events, []
        return events


def face_phase():
    app = wait_for(application, "the application " + APP_NAME)
    display = wait_for(lambda: named(app, "显示屏"), "the display")
    check(display.getRole() == pyatspi.ROLE_STATUS_BAR, "the display is a status bar")
    states = display.getState()
    check(not states.contains(pyatspi.STATE_EDITABLE), "the display is not editable")
    check(text_of(display) == "0.", "the display reads 0. at start (%r)" % text_of(display))
    check(display.description == "角度", "its lamps are its description (%r)" % display.description)

    seven = wait_for(lambda: named(app, "7", pyatspi.ROLE_PUSH_BUTTON), "key 7")
    check(seven.getState().contains(pyatspi.STATE_FOCUSABLE), "keys are focusable")
    sine = wait_for(lambda: named(app, "sin", pyatspi.ROLE_PUSH_BUTTON), "key sin")
    action = sine.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(len(names) >= 2 and names[1] == "反正弦",
          "the sine key's second action is its inverse (%s)" % names)

    formula = wait_for(lambda: named(app, "公式"), "the formula line")
    check(not formula.getState().contains(pyatspi.STATE_EDITABLE),
          "the formula line is not reported editable")

    log = EventLog()
    pump(0.3)
    log.take()
    for key in ["1", "加", "2", "等于"]:
        press(app, key)
        pump(0.3)
        print("events after %s:" % key, flush=True)
        for line in log.take():
            print("  " + line, flush=True)
    check(text_of(display) == "3", "after 1 + 2 = the display reads 3 (%r)" % text_of(display))
    announcer = named(app, "3", pyatspi.ROLE_NOTIFICATION)
    check(announcer is not None, "the result is announced by a notification named 3")


def error_phase():
    app = wait_for(application, "the application " + APP_NAME)
    display = wait_for(lambda: named(app, "显示屏"), "the display")
    for key in ["1", "除", "0", "等于"]:
        press(app, key)
    pump(0.3)
    # With two decimals the cells keep a 0; the formula line's message is the
    # error the display reads.
    check(text_of(display) == "错误!除数不能为零.", "after 1 ÷ 0 the display reads the error (%r)"
          % text_of(display))
    check("0" not in display.description, "the lamps hold no number (%r)" % display.description)


def settings_phase():
    app = wait_for(application, "the application " + APP_NAME)
    # The settings panel by the keyboard alone: the menu's fourth item down.
    subprocess.run(["xdotool", "key", "shift+F10"], check=True)
    pump(0.5)
    subprocess.run(["xdotool", "key", "Down", "Down", "Down", "Down", "Return"], check=True)
    groups = ["显示设置", "数据自动输出下层软件窗口设置", "抓取公式数据设置",
              "采用何种方式输出数据到下层软件窗口?"]
    for group in groups:
        node = wait_for(lambda g=group: named(app, g, pyatspi.ROLE_PANEL) or named(app, g),
                        "the settings group " + group)
        check(node is not None, "the settings group %s is named by its caption" % group)
    inner = [n for n in descendants(app) if n.name == "参数设置"
             and n.getRole() not in (pyatspi.ROLE_MENU_ITEM,)]
    check(len(inner) <= 2, "only the panel and its outer group are named 参数设置 (%d)" % len(inner))


def main():
    phase = sys.argv[1]
    {"face": face_phase, "error": error_phase, "settings": settings_phase}[phase]()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
