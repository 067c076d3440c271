"""Opens the next animation from the lesson with the keyboard beside Debian's
Orca and steps it with the keys (Right to its end, Home back to the start,
Space to run and to pause): Orca must say each step's comment as the step
shows it, with the focus left where it was.

Run with Debian's /usr/bin/python3 inside with_accessibility_bus.sh:
    orca_hears_the_animation.py PROGRAM ASSETS_DIR
"""
import sys
import time

import pyatspi

from atspi_client import (check, descendants, finish, focused_name, give_keyboard, key, keyboard_on_lesson_window, tab_to,
                          wait_for, window_named)
from orca_session import program_beside_orca

PROGRAM, ASSETS = sys.argv[1], sys.argv[2]
CAPTION = "Hledání maxima – algoritmus"


def comment(window):
    box = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TEXT and node.name == "Komentář"][0]
    text = box.queryText()
    return " ".join(text.getText(0, text.characterCount).split())


with program_beside_orca(PROGRAM, ASSETS) as orca:
    main = keyboard_on_lesson_window()
    check(tab_to(main, "Další animace"), "Tab reaches 'Další animace' after the button row")
    key("space")
    window = wait_for(lambda: window_named(CAPTION), 20, 'window "%s"' % CAPTION)
    give_keyboard("algoritmus")
    wait_for(lambda: focused_name(window) == "Spustit", 10, "the focus on Spustit")
    check(orca.hears(0, "Spustit"), "Orca follows the focus into the animation")

    def step(name, *keys):
        """Presses the keys and requires Orca to say the comment they lead to."""
        before = comment(window)
        since = len(orca.spoken())
        for k in keys:
            key(k)
        wait_for(lambda: comment(window) != before, 5, "a new comment after %s" % name)
        said = comment(window)
        check(orca.hears(since, said), "%s: Orca says %r" % (name, said))
        return said

    heard = []
    for k in range(60):
        forward = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Krok vpřed"][0]
        if not forward.getState().contains(pyatspi.STATE_SENSITIVE):
            break
        heard.append(step("Right, step %d" % (k + 1), "Right"))
    # The shortest trace (the maximum first) has 24 steps: 23 moves from the first.
    check(len(heard) >= 23, "Right steps through the whole run (%d steps)" % len(heard))
    check(heard[-1].startswith("Program skončil."), "the last comment is the end's (%r)" % heard[-1])
    check(step("Home", "Home").startswith("Program začíná."), "Home goes back to the start")
    check(focused_name(window) not in (None, "Krok vpřed"), "the focus left the disabled Krok vpřed (%r)" % focused_name(window))

    # Space runs; each step of the run is told as it comes; Space pauses.
    check(tab_to(window, "Vývojový diagram"), "Tab reaches the flowchart")
    since = len(orca.spoken())
    key("space")
    first = wait_for(lambda: comment(window) if not comment(window).startswith("Program začíná.") else None, 5, "the run's first step")
    check(orca.hears(since, first), "the run's first step: Orca says %r" % first)
    second = wait_for(lambda: comment(window) if comment(window) != first else None, 5, "the run's second step")
    check(orca.hears(since, second), "the run's second step: Orca says %r" % second)
    key("space")
    time.sleep(0.3)
    paused = comment(window)
    time.sleep(2.5)
    check(comment(window) == paused, "Space pauses the run: no step in three intervals")

finish("Orca hears the animation")
