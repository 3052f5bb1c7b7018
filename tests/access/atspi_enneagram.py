#!/usr/bin/python3
"""Takes the enneagram test as a screen reader user would, through the
accessibility bus only: opens the test from the launcher, reads each question,
picks an answer and presses Next until the result shows, then reads the chart
and the result's type name back.

Usage: atspi_enneagram.py <program>
Runs inside a D-Bus session with an X server and the accessibility bus."""

import os
import re
import subprocess
import sys
import time

import pyatspi

ANSWERS = ("Yes", "No", "May Be")


def log(*parts):
    print(*parts, flush=True)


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


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(app, role, name=None, pattern=None, timeout=20.0):
    """The first showing accessible of that role whose name matches."""
    deadline = time.monotonic() + timeout
    while True:
        for node in nodes(app):
            try:
                if (role is not None and node.getRole() != role) or not showing(node):
                    continue
                if name is not None and node.name != name:
                    continue
                if pattern is not None and not re.fullmatch(pattern, node.name or ""):
                    continue
                return node
            except Exception:
                continue
        if time.monotonic() > deadline:
            raise SystemExit(f"FAIL: nothing of role {role} named {name or pattern!r}")
        time.sleep(0.2)


def press(node, action_name=None):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    index = names.index(action_name) if action_name else 0
    if not actions.doAction(index):
        raise SystemExit(f"FAIL: {node.name!r} refused {names[index]!r}")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def application(program_pid, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == program_pid:
                    return app
            except Exception:
                continue
        time.sleep(0.3)
    raise SystemExit("FAIL: the program never showed on the accessibility bus")


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = application(program.pid)
        log("application:", app.name)

        # The launcher's test name is a link a screen reader can press.
        press(find(app, pyatspi.ROLE_LINK, name="Vell Enneagram"))
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Test Yourself Now"))

        for number in range(1, 55):
            box = find(app, pyatspi.ROLE_TEXT, name=f"Question No. {number} of 54")
            question = text_of(box).strip()
            if not question:
                raise SystemExit(f"FAIL: question {number} reads {question!r}")
            answer = ANSWERS[number % 3]
            option = find(app, pyatspi.ROLE_RADIO_BUTTON, name=answer)
            press(option)
            if not option.getState().contains(pyatspi.STATE_CHECKED):
                raise SystemExit(f"FAIL: {answer!r} not checked on question {number}")
            next_button = find(app, pyatspi.ROLE_PUSH_BUTTON, name="Next >>")
            if next_button.description != question:
                raise SystemExit(f"FAIL: Next describes {next_button.description!r}, not {question!r}")
            log(f"{number}: {question} -> {answer}")
            press(next_button)
        # The last answer is in once the button's press (a short flash) is
        # over; one more Next opens the result.
        time.sleep(1)
        find(app, pyatspi.ROLE_TEXT, name="Question No. 54 of 54")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Next >>"))

        find(app, None, name="Enneagram Test Result")
        bars = {}
        for node in nodes(app):
            match = re.fullmatch(r"(.+), (\d+) percent", node.name or "")
            if match and showing(node):
                bars[match.group(1)] = int(match.group(2))
        if len(bars) != 9:
            raise SystemExit(f"FAIL: the chart reads {bars}")
        log("chart:", bars)
        best = max(bars.values())
        leaders = [name for name, percent in bars.items() if percent == best]

        texts = [node for node in nodes(app) if showing(node) and node.getRole() == pyatspi.ROLE_TEXT]
        result = "\n".join(text_of(node) for node in texts)
        named = [name for name in leaders if name in result]
        if not named:
            raise SystemExit(f"FAIL: the result names none of {leaders}:\n{result[:400]}")
        log("result type:", named[0])
        print("PASS")
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    main()
