"""What the AT-SPI client scripts share: their checks, bounded waits and the
walk of the lesson window's tree. Debian's /usr/bin/python3 (python3-pyatspi)."""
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


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)
