"""What the AT-SPI client scripts share: their checks, bounded waits, the
walk of the lesson window's tree and the keyboard. Debian's /usr/bin/python3
(python3-pyatspi)."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
        print("ok   " + what)
    else:
        failures.append(what)
        print("FAIL " + what)


def finish(title):
    print("%s: %d passed, %d failed" % (title, passed, len(failures)))
    sys.exit(1 if failures else 0)


def wait_for(find, seconds, what, poll=0.05):
    """Polls find() (which may raise while the tree is still being built) until
    it gives something; bounded, so a missing registry or program fails."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise SystemExit("FAIL no " + what + " within %d s" % seconds)
        GLib.MainContext.default().iteration(False)
        time.sleep(poll)


def lesson_window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == "Hledání maxima":
                return window
    return None


def window_named(name):
    """The window of that name, while it shows."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def give_keyboard(title):
    """No window manager here: the keyboard goes where the X input focus is
    put, on the X window whose title matches."""
    window_id = wait_for(lambda: subprocess.run(["xdotool", "search", "--name", title],
                                                capture_output=True, text=True).stdout.split()[0], 10, "X window")
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def keyboard_on_lesson_window():
    """Waits for the lesson's window and gives it the keyboard; returns the
    window once the focus is in the instructions, where it starts."""
    wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, 20, "accessibility registry")
    window = wait_for(lesson_window, 30, 'window "Hledání maxima"')
    give_keyboard("Hledání maxima")
    wait_for(lambda: focused_name(window) == "Váš úkol", 10, "focus in the instructions")
    return window


def focused(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def focused_name(window):
    node = focused(window)
    return node.name if node is not None else None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def tab_to(window, name):
    """Tabs until the control has the focus, each time waiting for the focus to
    move, so that a slow window is not tabbed past its target."""
    for _ in range(16):
        before = focused_name(window)
        if before == name:
            return True
        key("Tab")
        wait_for(lambda: focused_name(window) not in (None, before), 5, "the focus to move on from %r" % before, poll=0.02)
    return focused_name(window) == name


def numbers(window):
    return {int(m.group(1)): node for node in descendants(window)
            for m in [re.fullmatch(r"Terčík (\d+)", node.name or "")] if m}


def comment_text(window):
    box = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TEXT and node.name == "Komentář"][0]
    text = box.queryText()
    return text.getText(0, text.characterCount)
