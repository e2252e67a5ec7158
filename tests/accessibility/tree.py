#!/usr/bin/env python3
"""Walks the program's accessibility tree as a screen reader does, over the
accessibility bus: the menu's ten buttons by name, a game's Start and Stop,
the question's picture named without its answer, and a result box with the
text of its lines.

Usage: tree.py PID. Exits 0 when all is found, 1 with the reason otherwise."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
MENU = ["Fastfinger", "Three in a Row", "Matchmaker", "Guess What!", "Millionaire",
        "Hangman", "Jigsaw", "Notes", "End", "Music on / off"]


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


# What the program tells a screen reader has changed: (role, new name).
changes = []


def noted(event):
    try:
        if event.source.get_process_id() == pid:
            changes.append((event.source.getRole(), event.source.name))
    except Exception:
        pass




def pause(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def wait_for(what, find, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        app = application()
        found = find(app) if app is not None else None
        if found:
            return found
        pause(0.2)
    fail(what)


def frame_named(app, name):
    for window in app:
        if window is not None and window.name == name and showing(window):
            return window
    return None


def buttons(node):
    return {n.name: n for n in walk(node) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    fail("the button %r cannot be pressed" % button.name)


menu = wait_for("no menu window on the accessibility bus", lambda app: frame_named(app, "Pindlewick"))
named = wait_for("the menu's buttons are not all named",
                 lambda app: (lambda b: b if all(n in b for n in MENU) else None)(buttons(frame_named(app, "Pindlewick") or app)))
print("menu: %d buttons by name" % len(MENU))
# Listened for once the program is on the bus, so that it hears of the listener.
pyatspi.Registry.registerEventListener(noted, "object:property-change:accessible-name")
pause(1)

press(named["Millionaire"])
game = wait_for("the Millionaire window did not come up", lambda app: frame_named(app, "Millionaire"))
commands = wait_for("no Start on the game's window",
                    lambda app: (lambda b: b if "Start" in b and "Stop" in b else None)(buttons(frame_named(app, "Millionaire"))))
print("game: Start and Stop by name")

# Until the game ends: a key (1 to 4) for the answer, Next after a right one.
press(commands["Start"])
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Millionaire$"],
                        capture_output=True, text=True).stdout.split()
end = time.time() + 120
box = None
pictures = set()  # the names the pictures had while shown
while time.time() < end and box is None:
    app = application()
    pictures.update(n.name for n in walk(frame_named(app, "Millionaire") or app)
                    if n.getRole() == pyatspi.ROLE_IMAGE and n.name and showing(n))
    for w in app:
        if w is not None and showing(w) and w.name and ("won" in w.name or "win anything" in w.name):
            box = w
            break
    if box is None:
        current = buttons(frame_named(app, "Millionaire") or app)
        if "Next" in current and showing(current["Next"]):
            press(current["Next"])
        elif window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], capture_output=True)
            subprocess.run(["xdotool", "key", "--window", window[0], "1"], capture_output=True)
        pause(1)
if box is None:
    fail("no result box came up")
texts = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
if not any("won" in t or "win anything" in t for t in texts):
    fail("the result box's lines are not in the tree (%r)" % texts)
print("result box: %r" % box.name)
if "Picture to name" not in pictures:
    fail("the question's picture was never named as one (%r)" % sorted(pictures))
print("pictures named: %r" % sorted(pictures)[:6])
# The answer boxes filled one by one, as a sighted player sees them come.
filled = [name for role, name in changes if role == pyatspi.ROLE_LABEL and name]
if not filled:
    fail("no change of a label was told (%d changes in all)" % len(changes))
print("changes told: %d, labels among them: %r" % (len(changes), filled[:6]))
print("accessibility tree: as expected")
