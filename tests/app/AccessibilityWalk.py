"""Reads the running dictionary through the accessibility bus as a screen reader does, while
real key strokes (xdotool) work it: the Tab chain of the main window and of Properties with each
stop's role and name, Enter and Escape in the dialogs, Space on the corner button, and the
translation said after typing a word.

Usage: AccessibilityWalk.py  (DISPLAY and the session bus of the program in the environment)
Exits 1 with the reason on the first failure."""

import subprocess
import sys
import time

import pyatspi

TITLE = "Mondaro Dictionary English-Greek"
# Roles whose children are rows or cells: the toolkit marks the current row focused whether
# the list has the focus or not, so a row counts only inside a focused list.
ROW_ROLES = {"list item", "table cell", "tree item"}
CONTAINERS_OF_ROWS = {"list", "table", "tree table", "tree", "list box"}


def fail(reason):
    print("FAIL: " + reason, file=sys.stderr)
    sys.exit(1)


def ok(what):
    print("ok: " + what)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def application():
    """The program on the bus: the application with the main window (its own name is the
    desktop id, which the program may change)."""
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for index in range(app.childCount):
                window = app.getChildAtIndex(index)
                if window is not None and window.name == TITLE:
                    return app
        time.sleep(0.1)
    fail("the program is not on the accessibility bus")


def states(node):
    return node.getState()


def focused_chain(node, out):
    """The focused objects, outermost first, leaving out rows of unfocused lists."""
    try:
        state = states(node)
        role = node.getRoleName()
    except Exception:
        return
    if not state.contains(pyatspi.STATE_SHOWING) and node.getRoleName() != "application":
        return
    if state.contains(pyatspi.STATE_FOCUSED):
        parent = node.parent
        in_unfocused_list = (
            role in ROW_ROLES
            and parent is not None
            and not states(parent).contains(pyatspi.STATE_FOCUSED)
        )
        if not in_unfocused_list:
            out.append(node)
    if role in CONTAINERS_OF_ROWS and not state.contains(pyatspi.STATE_FOCUSED):
        return  # its rows are no stop
    for index in range(min(node.childCount, 400)):
        child = node.getChildAtIndex(index)
        if child is not None:
            focused_chain(child, out)


def describe(node):
    return "%s '%s'" % (node.getRoleName(), node.name)


def focus(app):
    """The focus as 'role name / inner role name', '' when nothing of the program has it; the
    unnamed containers a focused control sits in (the tab control around its tabs) left out."""
    chain = []
    focused_chain(app, chain)
    named = [node for node in chain if node.name or node.getRoleName() not in ("filler", "page tab list")]
    return " / ".join(describe(node) for node in named)


def wait_focus(app, expected, what):
    seen = ""
    for _ in range(60):
        seen = focus(app)
        if seen == expected:
            return
        time.sleep(0.1)
    fail("%s: the focus is on [%s], not [%s]" % (what, seen, expected))


def find(node, role, name=None, showing=True):
    """The first object of `role` (and `name`) under node."""
    try:
        if node.getRoleName() == role and (name is None or node.name == name):
            if not showing or states(node).contains(pyatspi.STATE_SHOWING):
                return node
        if node.getRoleName() in CONTAINERS_OF_ROWS:
            return None
        for index in range(min(node.childCount, 400)):
            child = node.getChildAtIndex(index)
            if child is not None:
                found = find(child, role, name, showing)
                if found is not None:
                    return found
    except Exception:
        return None
    return None


def window_shown(app, title):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.name == title:
            state = states(window)
            if state.contains(pyatspi.STATE_SHOWING) and not state.contains(
                pyatspi.STATE_ICONIFIED
            ):
                return True
    return False


def eventually(condition, seconds=6):
    for _ in range(int(seconds * 10)):
        if condition():
            return True
        time.sleep(0.1)
    return False


def walk(app, start, what, limit=30):
    """Presses Tab from `start` until the focus is back there; the stops in order."""
    stops = []
    previous = start
    for _ in range(limit):
        key("Tab")
        eventually(lambda: focus(app) not in ("", previous), 3)
        previous = focus(app)
        if previous == start:
            return stops
        if previous == "":
            fail("%s: Tab left the program's windows after %s" % (what, stops))
        stops.append(previous)
    fail("%s: Tab never came back to [%s]: %s" % (what, start, stops))


def main():
    app = application()
    entry = "combo box 'Word' / text 'Word'"
    wait_focus(app, entry, "at the start")

    # 1. The main window's Tab chain in reading order, every stop with its role and name.
    expected = [
        "tool bar 'Query' / push button 'Query'",
        "page tab 'Main'",
        "list 'Main' / list item ''CAUSE'",
        "tree 'Translation'",
        "push button 'Source Text'",
        "tool bar 'Tool bar' / push button 'Source language'",
    ]
    stops = walk(app, entry, "the main window")
    if stops != expected:
        fail("the main window's Tab chain is %s, not %s" % (stops, expected))
    ok("Tab walks the main window: " + "; ".join(stops))
    key("shift+Tab")
    wait_focus(app, expected[-1], "Shift+Tab from the entry box")
    key("Right")
    wait_focus(app, "tool bar 'Tool bar' / push button 'Change direction'", "Right in the tool bar")
    key("Right")
    wait_focus(app, "tool bar 'Tool bar' / push button 'Target language'", "Right in the tool bar")
    key("Tab")
    wait_focus(app, entry, "Tab from the tool bar")
    ok("Shift+Tab and the arrow keys of the tool bar")

    # 2. A typed word is said with its first translations, without moving to the view.
    type_text("house")
    view = find(app, "tree", "Translation")
    if view is None:
        fail("no translation view")
    said = lambda: view.description.startswith("HOUSE: ") and "ΣΠΙΤΙ" in view.description
    if not eventually(said):
        fail("the translation view says '%s' after typing house" % view.description)
    box = find(app, "combo box", "Word")
    if box is None or box.description != view.description:
        fail("the entry box does not say the translation")
    ok("typing house says '%s'" % view.description)

    # 3. Properties (Ctrl+,): every stop named; Escape is its Cancel and leaves the window shown;
    #    Enter presses OK.
    key("ctrl+comma")
    if not eventually(lambda: window_shown(app, "Properties")):
        fail("Ctrl+, did not open Properties")
    eventually(lambda: focus(app) not in ("", entry), 3)
    first = focus(app)
    if first in ("", entry):
        fail("Properties opened without the keyboard")
    stops = [first] + walk(app, first, "Properties")
    unnamed = [stop for stop in stops if stop.endswith("''")]
    if unnamed:
        fail("Properties has stops without a name: %s" % unnamed)
    for wanted in ("push button 'OK'", "push button 'Cancel'"):
        if wanted not in stops:
            fail("Tab in Properties never reaches %s: %s" % (wanted, stops))
    if sum(1 for stop in stops if stop.startswith("combo box")) < 2:
        fail("Tab in Properties misses the keyboard choices: %s" % stops)
    ok("Tab walks Properties: " + "; ".join(stops))
    key("Escape")
    if not eventually(lambda: not window_shown(app, "Properties")):
        fail("Escape did not close Properties")
    if not window_shown(app, TITLE):
        fail("Escape in Properties hid the main window")
    wait_focus(app, entry, "after Properties closed")
    key("ctrl+comma")
    if not eventually(lambda: window_shown(app, "Properties")):
        fail("Ctrl+, did not open Properties again")
    eventually(lambda: focus(app) not in ("", entry), 3)
    key("Return")
    if not eventually(lambda: not window_shown(app, "Properties")):
        fail("Enter did not press OK in Properties")
    ok("Escape closes Properties alone, Enter presses OK")

    # 4. About (Ctrl+F1): OK has the keyboard, the links are links, Enter on OK closes it.
    wait_focus(app, entry, "after Properties closed")
    key("ctrl+F1")
    if not eventually(lambda: window_shown(app, "About")):
        fail("Ctrl+F1 did not open the About box")
    wait_focus(app, "push button 'OK'", "the About box")
    stops = walk(app, "push button 'OK'", "the About box")
    if len([stop for stop in stops if stop.startswith("link 'http")]) != 2:
        fail("the About box's links are not two link stops: %s" % stops)
    key("Return")
    if not eventually(lambda: not window_shown(app, "About")):
        fail("Enter did not close the About box")
    ok("the About box: OK, links " + "; ".join(stops))

    # 5. Space on the corner button opens the Source Text panel with the keyboard in its field.
    wait_focus(app, entry, "after the About box closed")
    key("shift+Tab", "shift+Tab")
    wait_focus(app, "push button 'Source Text'", "Shift+Tab twice from the entry box")
    key("space")
    wait_focus(app, "text 'Source Text'", "Space on the corner button")
    key("ctrl+shift+Tab")
    wait_focus(app, "push button 'Source Text'", "Ctrl+Shift+Tab out of the Source Text")
    ok("Space on the corner button opens the panel; Ctrl+Shift+Tab leaves its field")

    # 6. Escape in the main window itself hides it.
    key("Escape")
    if not eventually(lambda: not window_shown(app, TITLE)):
        fail("Escape in the main window did not hide it")
    ok("Escape in the main window hides it")
    print("PASS")


main()
