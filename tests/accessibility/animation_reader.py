"""Opens the next animation from the lesson through AT-SPI, as a screen
reader's user does, steps it to its end with "Krok vpřed" and reads the result
there: the greatest number on the discs, then, switched to the minimum, the
least.

Run with Debian's /usr/bin/python3 (python3-pyatspi) inside
with_accessibility_bus.sh:  animation_reader.py PROGRAM ASSETS_DIR
"""
import re
import subprocess
import sys

import pyatspi

from atspi_client import check, descendants, finish, lesson_window, numbers, wait_for, window_named

PROGRAM, ASSETS = sys.argv[1], sys.argv[2]
CAPTION = "Hledání maxima – algoritmus"


def named(window, role, name):
    found = [node for node in descendants(window) if node.getRole() == role and node.name == name]
    return found[0] if found else None


def enabled(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def act(node):
    """The node's press (or, for a switch, click or toggle) action."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "Click", "Toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    check(False, "%r offers a press action (%s)" % (node.name, ", ".join(names)))


def label_starting(window, prefix):
    for node in descendants(window):
        if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and (node.name or "").startswith(prefix):
            return node.name
    return None


def step_to_end(window):
    forward = named(window, pyatspi.ROLE_PUSH_BUTTON, "Krok vpřed")
    check(forward is not None and enabled(forward), "'Krok vpřed' is a push button, enabled at the start")
    for _ in range(60):
        if not enabled(forward):
            break
        before = description(window, pyatspi.ROLE_IMAGE, "Vývojový diagram")
        act(forward)
        wait_for(lambda: description(window, pyatspi.ROLE_IMAGE, "Vývojový diagram") != before or not enabled(forward),
                 5, "the next step")
    check(not enabled(forward), "'Krok vpřed' is disabled at the end")


def description(window, role, name):
    node = named(window, role, name)
    return node.description if node is not None else None


lesson = subprocess.Popen([PROGRAM], cwd=ASSETS)
try:
    wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, 20, "accessibility registry")
    main = wait_for(lesson_window, 30, 'window "Hledání maxima"')
    opener = wait_for(lambda: named(main, pyatspi.ROLE_PUSH_BUTTON, "Další animace"), 10, "'Další animace'")
    act(opener)
    window = wait_for(lambda: window_named(CAPTION), 20, 'window "%s"' % CAPTION)
    check(lesson_window() is not None, "the lesson's window stays")

    discs = wait_for(lambda: numbers(window) if len(numbers(window)) == 7 else None, 10, "seven discs")
    check(all(node.getRole() == pyatspi.ROLE_IMAGE for node in discs.values()), "the discs are images named 'Terčík N'")
    greatest, least = max(discs), min(discs)
    check(sorted(numbers(main)) == sorted(discs), "the discs are the lesson's numbers")
    for name in ("Počátek", "Krok zpět", "Spustit", "Zastavit", "Krok vpřed", "Nová čísla", "Zpět k lekci"):
        check(named(window, pyatspi.ROLE_PUSH_BUTTON, name) is not None, "a push button %r" % name)
    for name in ("maximum", "minimum", "Pascal", "Python"):
        check(named(window, pyatspi.ROLE_RADIO_BUTTON, name) is not None, "a radio button %r" % name)
    check(description(window, pyatspi.ROLE_IMAGE, "Vývojový diagram") == "Zvýrazněný blok: Začátek",
          "the flowchart says its highlighted block (%r)" % description(window, pyatspi.ROLE_IMAGE, "Vývojový diagram"))
    check(description(window, pyatspi.ROLE_IMAGE, "Program v jazyku Pascal") == "Zvýrazněný řádek 6: begin",
          "the listing says its highlighted line")

    step_to_end(window)
    check(label_starting(window, "max = ") == "max = %d" % greatest,
          "at the end it reads %r, the greatest number on the discs being %d" % (label_starting(window, "max = "), greatest))
    said = description(window, pyatspi.ROLE_IMAGE, "Vývojový diagram") or ""
    check(said.endswith("Výstup: Maximum je %d." % greatest), "the flowchart's output: %r" % said)

    minimum = named(window, pyatspi.ROLE_RADIO_BUTTON, "minimum")
    act(minimum)
    wait_for(lambda: minimum.getState().contains(pyatspi.STATE_CHECKED), 5, "'minimum' checked")
    check(not named(window, pyatspi.ROLE_RADIO_BUTTON, "maximum").getState().contains(pyatspi.STATE_CHECKED),
          "'maximum' is no longer checked")
    step_to_end(window)
    check(label_starting(window, "min = ") == "min = %d" % least,
          "switched to the minimum it reads %r, the least number being %d" % (label_starting(window, "min = "), least))

    act(named(window, pyatspi.ROLE_PUSH_BUTTON, "Zpět k lekci"))
    wait_for(lambda: window_named(CAPTION) is None, 10, "the animation's window to close")
    check(lesson_window() is not None, "back at the lesson")
finally:
    lesson.terminate()
    lesson.wait(timeout=10)

finish("A screen reader reads the animation")
