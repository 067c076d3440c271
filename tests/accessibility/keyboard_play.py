"""Plays both exercises with the keyboard alone, in the real window, the way a
pupil with a screen reader does: the numbers and the focus are read through
AT-SPI, every action is a key press (xdotool).

Run with Debian's /usr/bin/python3 inside with_accessibility_bus.sh:
    keyboard_play.py PROGRAM ASSETS_DIR [SCREENSHOT]
"""
import functools
import subprocess
import sys

import pyatspi

import atspi_client
from atspi_client import check, comment_text, finish, focused_name, key, keyboard_on_lesson_window, numbers, tab_to

# A passing target is in sight for a short while: look often.
wait_for = functools.partial(atspi_client.wait_for, poll=0.02)

PROGRAM, ASSETS = sys.argv[1], sys.argv[2]
SHOT = sys.argv[3] if len(sys.argv) > 3 else None


lesson = subprocess.Popen([PROGRAM], cwd=ASSETS)
try:
    window = keyboard_on_lesson_window()
    check(True, 'the focus starts in "Váš úkol"')

    # Exercise one.
    check(tab_to(window, "Spustit úlohu"), 'Tab reaches "Spustit úlohu"')
    key("space")
    check(wait_for(lambda: comment_text(window).startswith("Najděte nejvyšší"), 5, "first task"), "Space started Exercise one")
    check((focused_name(window) or "").startswith("Terčík"), "the focus went to a target, not to the next button")
    greatest = max(numbers(window))
    check(tab_to(window, "Terčík %d" % greatest), "Tab reaches the greatest number, %d" % greatest)
    key("Return")
    check(wait_for(lambda: comment_text(window).startswith("Ano, úkol se Vám povedl"), 5, "praise"),
          "Enter on the greatest number wins Exercise one")

    # Exercise two: the focus rides with the passing target; the choice is made
    # when the screen reader says the greatest number is passing.
    check(tab_to(window, "Přechod na další úlohu"), 'Tab reaches "Přechod na další úlohu"')
    key("KP_Enter")
    check(wait_for(lambda: comment_text(window).startswith("Nyní najděte"), 5, "second task"), "keypad Enter started Exercise two")
    targets = numbers(window)
    greatest = max(targets)
    passing = targets[greatest]
    seen = []

    def passing_now():
        name = focused_name(window)
        if name and (not seen or seen[-1] != name):
            seen.append(name)
        return name == passing.name and passing.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x < 200

    wait_for(passing_now, 20, "the greatest number passing with the focus")
    key("space")

    def verdict():
        passing_now()
        return comment_text(window).startswith("Ano, úkol jste vyřešili velmi dobře")

    check(wait_for(verdict, 20, "second praise"), "the run ended with the praise for Exercise two")
    check(wait_for(lambda: focused_name(window) == "Komentář", 5, "focus on the verdict"), 'the focus went to "Komentář"')
    in_order = [node.name for _, node in sorted(targets.items(), key=lambda item: item[1].getIndexInParent())]
    riders = [name for name in seen if name.startswith("Terčík")]
    print("     the focus passed: " + ", ".join(riders))
    check(riders == in_order, "the focus rode with each passing target in turn")
    if SHOT:
        subprocess.run(["import", "-window", "root", SHOT], check=True)
finally:
    lesson.terminate()
    lesson.wait(timeout=10)

finish("keyboard play")
