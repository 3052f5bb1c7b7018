"""What the accessibility scripts share: walking the tree of a running
program, waiting for a condition (while the bus delivers its events),
pressing, and the check that every control which takes the focus has a
name of its own in its window."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW_ROLES = (pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW)


def log(*parts):
    print(*parts, flush=True)


def fail(message):
    raise SystemExit(f"FAIL: {message}")


def pump():
    """Lets the bus deliver what it holds (events for the listeners)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, timeout=20.0):
    """Polls condition until it gives something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except Exception:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"waited {timeout:g} s for {what}")
        time.sleep(0.05)


def nodes(root):
    """Every accessible below root, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            continue
        stack.extend(reversed(children))


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def matches(node, role=None, name=None, pattern=None):
    try:
        if (role is not None and node.getRole() != role) or not showing(node):
            return False
        if name is not None and node.name != name:
            return False
        return pattern is None or re.fullmatch(pattern, node.name or "") is not None
    except Exception:
        return False


def find_all(app, role=None, name=None, pattern=None):
    return [node for node in nodes(app) if matches(node, role, name, pattern)]


def find(app, role, name=None, pattern=None, timeout=20.0):
    """The first showing accessible of that role whose name matches."""
    return wait_for(lambda: next(iter(find_all(app, role, name, pattern)), None),
                    f"a {pyatspi.Role(role) if role is not None else 'node'} named {name or pattern!r}", timeout)


def press(node, action_name=None):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    index = names.index(action_name) if action_name else 0
    if not actions.doAction(index):
        fail(f"{node.name!r} refused {names[index]!r}")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def window_of(node):
    """The nearest window (a test window's frame, a dialog, the main window)."""
    parent = node.parent
    while parent is not None:
        try:
            if parent.getRole() in WINDOW_ROLES:
                return parent
        except Exception:
            return None
        parent = parent.parent
    return None


def describe_place(node):
    """The roles and names of a node's ancestors, innermost first."""
    parts = []
    parent = node.parent
    while parent is not None and len(parts) < 6:
        parts.append(f"{parent.getRoleName()} {parent.name!r}")
        parent = parent.parent
    return " < ".join(parts)


def inside_combo_box(node):
    """An item of a combo box's list: named by its text, as the combo box
    itself is named by the item chosen."""
    parent = node.parent
    while parent is not None:
        try:
            if parent.getRole() == pyatspi.ROLE_COMBO_BOX:
                return True
            if parent.getRole() in WINDOW_ROLES:
                return False
        except Exception:
            return False
        parent = parent.parent
    return False


def check_focusable_names(app, where):
    """Every showing control that takes the focus has a name, and no other
    in its window has the same name."""
    seen = {}
    for node in nodes(app):
        try:
            if not showing(node) or not has_state(node, pyatspi.STATE_FOCUSABLE):
                continue
            role = node.getRoleName()
            name = (node.name or "").strip()
        except Exception:
            continue
        if node.getRole() in WINDOW_ROLES or inside_combo_box(node):
            continue
        if not name:
            fail(f"{where}: a focusable {role} without a name, in {describe_place(node)}")
        window = window_of(node)
        key = (getattr(window, "path", None) if window is not None else None, name)
        if key in seen:
            fail(f"{where}: two controls named {name!r} ({seen[key]} and {role})")
        seen[key] = role
    return len(seen)


def check_labels_and_panels(app, where):
    """No showing label reads as nothing but blanks, and every showing panel
    (a group of controls) has a name of its own in its window, so that a
    screen reader can say which group the focus is in."""
    seen = {}
    for node in nodes(app):
        try:
            if not showing(node) or node.getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PANEL):
                continue
            role = node.getRoleName()
            name = node.name or ""
        except Exception:
            continue
        if node.getRole() == pyatspi.ROLE_LABEL:
            if name and not name.strip():
                fail(f"{where}: a label of blanks only, in {describe_place(node)}")
            continue
        if not name.strip():
            fail(f"{where}: a {role} without a name, in {describe_place(node)}")
        window = window_of(node)
        key = (getattr(window, "path", None) if window is not None else None, name.strip())
        if key in seen:
            fail(f"{where}: two panels named {name!r}, in {describe_place(node)}")
        seen[key] = role


def application(program_pid, timeout=30.0):
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == program_pid:
                    return app
            except Exception:
                continue
        return None
    return wait_for(found, "the program on the accessibility bus", timeout)


def run(take_test):
    """Starts the program given on the command line and runs the test on it."""
    program = subprocess.Popen([sys.argv[1]])
    try:
        take_test(application(program.pid))
        print("PASS", flush=True)
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
