"""The window's language as a screen reader reads it through AT-SPI: the
environment chooses it as gettext would, --lang overrides the environment,
and a language the lesson lacks falls back to Czech. Each text read is the
catalogue's translation of the lesson's Czech (tests/texts/expected.json),
and the window tells the screen reader its language (its locale).

Run with Debian's /usr/bin/python3 (python3-pyatspi) inside
with_accessibility_bus.sh:
  language_through_atspi.py PROGRAM ASSETS_DIR LOCALE_DIR EXPECTED_JSON
"""
import gettext
import json
import os
import re
import subprocess
import sys

import pyatspi
from gi.repository import Atspi, Gio, GLib

from atspi_client import check, descendants, finish, wait_for

PROGRAM, ASSETS, LOCALES, EXPECTED = sys.argv[1:5]
expected = json.load(open(EXPECTED, encoding="utf-8"))


def translator(language):
    if language == "cs":
        return lambda czech: czech
    with open(os.path.join(LOCALES, language, "LC_MESSAGES", "hledani-maxima.mo"), "rb") as file:
        return gettext.GNUTranslations(file).gettext


def window_of(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            for window in application:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
                    return window
    return None


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None, 0, -1).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


def bus_call(bus, name, path, interface, method, arguments=None):
    return bus.call_sync(name, path, interface, method, arguments, None, 0, -1).unpack()


def application_locale(bus, pid):
    """The locale of messages that the program's AT-SPI application reports
    (Application.GetLocale, which Qt answers from QLocale's default)."""
    for name in bus_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames")[0]:
        if not name.startswith(":"):
            continue
        try:
            owner = bus_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0]
        except GLib.Error:
            continue
        if owner == pid:
            return bus_call(bus, name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application", "GetLocale",
                            GLib.Variant("(u)", (int(Atspi.LocaleType.MESSAGES),)))[0]
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


CASES = [
    # environment, arguments, the language the window must speak
    ({"LANG": "uk_UA.UTF-8"}, [], "uk"),
    ({"LANG": "uk_UA.UTF-8"}, ["--lang", "cs"], "cs"),
    ({"LANG": "de_DE.UTF-8"}, [], "cs"),
    ({"LANG": "en_GB.UTF-8", "LANGUAGE": "sk:en"}, [], "sk"),
]

wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, 20, "accessibility registry")
bus = accessibility_bus()
for environment, arguments, language in CASES:
    tr = translator(language)
    case = " ".join(["%s=%s" % item for item in environment.items()] + arguments)
    env = {name: value for name, value in os.environ.items() if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(environment)
    lesson = subprocess.Popen([PROGRAM, *arguments], cwd=ASSETS, env=env)
    try:
        window = wait_for(lambda: window_of(lesson.pid), 30, "the lesson's window (%s)" % case)
        check(window.name == tr(expected["caption"]), "%s: the window is %r" % (case, window.name))
        boxes = wait_for(lambda: [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_TEXT and n.name], 10, "text boxes")
        names = [box.name for box in boxes]
        check(names == [tr(name) for name in expected["accessibleNames"][:2]], "%s: the text boxes are %s" % (case, names))
        comment = boxes[1] if len(boxes) > 1 else boxes[0]
        check(text_of(comment) == tr(expected["startPrompt"]), "%s: the comment reads %r" % (case, text_of(comment)))
        hints = {n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON} - {None}
        wanted = {tr(hint) for hint in expected["hints"].values()}
        check(wanted <= hints, "%s: the buttons are named %s" % (case, sorted(wanted & hints)))
        pattern = re.escape(tr(expected["accessibleNames"][2])).replace(re.escape("{number}"), r"\d{1,2}")
        targets = [name for name in hints if re.fullmatch(pattern, name)]
        check(len(targets) == 7, "%s: seven targets named as %r" % (case, tr(expected["accessibleNames"][2])))
        locale = application_locale(bus, lesson.pid)
        check((locale or "").split("_")[0] == language, "%s: the program tells its locale as %r" % (case, locale))
    finally:
        lesson.terminate()
        lesson.wait(10)

finish("language_through_atspi")
