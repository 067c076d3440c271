"""Measures the lesson's CPU time over one passing run (12.3 s), started and
followed from the keyboard, with and without an AT-SPI client listening to
every event as a screen reader does. A measurement to report, not a test: it
asserts nothing about time.

Inside with_accessibility_bus.sh, with Debian's /usr/bin/python3:
    cpu_with_screen_reader.py PROGRAM ASSETS_DIR {alone|listened}
HM_SHOT=FILE also takes a screenshot halfway through the run; HM_START=mouse
starts the run with mouse clicks instead (for a build without the keyboard).
"""
import os
import subprocess
import sys
import time

PROGRAM, ASSETS, MODE = sys.argv[1], sys.argv[2], sys.argv[3]
RUN_SECONDS = 12.3
TICKS = os.sysconf("SC_CLK_TCK")

LISTENER = r'''
import os, signal, pyatspi
count = 0
def seen(event):
    global count
    count += 1
    # What a screen reader does with an event: it asks the source who it is.
    try:
        event.source.name, event.source.getRole(), event.source.getState()
    except Exception:
        pass
def stop(*_):
    try:
        print(count, flush=True)
    finally:
        os._exit(0)
signal.signal(signal.SIGTERM, stop)
for kind in ("object:", "window:", "focus:"):
    pyatspi.Registry.registerEventListener(seen, kind)
print("listening", flush=True)
pyatspi.Registry.start()
'''


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


listener = None
if MODE == "listened":
    listener = subprocess.Popen(["/usr/bin/python3", "-c", LISTENER], stdout=subprocess.PIPE, text=True)
    assert listener.stdout.readline().strip() == "listening"

lesson = subprocess.Popen([PROGRAM], cwd=ASSETS, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    window_id = None
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--name", "Hledání maxima"], capture_output=True, text=True).stdout.split()
        if found:
            window_id = found[0]
            break
        time.sleep(0.1)
    assert window_id, "no lesson window"
    time.sleep(1)
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    if os.environ.get("HM_START") == "mouse":
        # No window manager: the window's client area starts at the screen's corner.
        subprocess.run(["xdotool", "mousemove", "130", "536", "click", "1"], check=True)
        time.sleep(0.3)
        before = cpu_seconds(lesson.pid)
        subprocess.run(["xdotool", "mousemove", "196", "536", "click", "1", "mousemove", "700", "300"], check=True)
    else:
        # Memo1 -> Memo2 -> SpeedButton4 -> SpeedButton1, start; the focus is on a
        # target then, and Shift+Tab goes back to SpeedButton5.
        key("Tab", "Tab", "Tab", "space", "shift+Tab")
        before = cpu_seconds(lesson.pid)
        key("space")
    time.sleep(RUN_SECONDS / 2)
    if os.environ.get("HM_SHOT"):
        subprocess.run(["import", "-window", "root", os.environ["HM_SHOT"]], check=True)
    time.sleep(RUN_SECONDS / 2)
    used = cpu_seconds(lesson.pid) - before
finally:
    lesson.terminate()
    lesson.wait(timeout=10)
events = None
if listener:
    listener.terminate()
    events = listener.stdout.readline().strip()
    try:
        listener.wait(timeout=10)
    except subprocess.TimeoutExpired:
        listener.kill()
print("%s: %.2f s CPU over the %.1f s run%s" % (MODE, used, RUN_SECONDS,
      "" if events is None else ", %s AT-SPI events received by the client in all" % events))
