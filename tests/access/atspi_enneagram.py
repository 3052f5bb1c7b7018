#!/usr/bin/python3
"""Takes the enneagram test as a screen reader user would, through the
accessibility bus only: opens the test from the launcher, reads each question,
picks an answer and presses Next until the result shows, then reads the chart
and the result's type name back. On each screen every control that takes the
focus has a name of its own.

Usage: atspi_enneagram.py <program>
Runs inside a D-Bus session with an X server and the accessibility bus."""

import re
import time

import pyatspi

from atspi_common import (check_focusable_names, fail, find, find_all, log, nodes, press, run, showing,
                          text_of, wait_for)

ANSWERS = ("Yes", "No", "May Be")


def take_test(app):
    log("application:", app.name)
    check_focusable_names(app, "launcher")

    # The launcher's test name is a link a screen reader can press.
    press(find(app, pyatspi.ROLE_LINK, name="Vell Enneagram"))
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Test Yourself Now"))

    for number in range(1, 55):
        box = find(app, pyatspi.ROLE_TEXT, name=f"Question No. {number} of 54")
        question = text_of(box).strip()
        if not question:
            fail(f"question {number} reads {question!r}")
        if number == 1:
            check_focusable_names(app, "questions")
        answer = ANSWERS[number % 3]
        option = find(app, pyatspi.ROLE_RADIO_BUTTON, name=answer)
        press(option)
        wait_for(lambda: option.getState().contains(pyatspi.STATE_CHECKED), f"{answer!r} checked")
        next_button = find(app, pyatspi.ROLE_PUSH_BUTTON, name="Next >>")
        if next_button.description != question:
            fail(f"Next describes {next_button.description!r}, not {question!r}")
        log(f"{number}: {question} -> {answer}")
        press(next_button)

    # The last answer is in once its press (a short flash) is over; one more
    # Next opens the result. A press during the flash is the same press, so
    # Next is pressed until the result shows.
    last_press = [0.0]

    def result_shown():
        if find_all(app, None, name="Enneagram Test Result"):
            return True
        buttons = find_all(app, pyatspi.ROLE_PUSH_BUTTON, name="Next >>")
        if buttons and time.monotonic() - last_press[0] > 0.5:
            last_press[0] = time.monotonic()
            press(buttons[0])
        return False

    wait_for(result_shown, "the result window")
    check_focusable_names(app, "enneagram result")

    bars = {}
    for node in nodes(app):
        match = re.fullmatch(r"(.+), (\d+) percent", node.name or "")
        if match and showing(node):
            if node.getRole() != pyatspi.ROLE_PROGRESS_BAR:
                fail(f"the bar {node.name!r} reads as a {node.getRoleName()}")
            if int(node.queryValue().currentValue) != int(match.group(2)):
                fail(f"the bar {node.name!r} holds {node.queryValue().currentValue}")
            bars[match.group(1)] = int(match.group(2))
    if len(bars) != 9:
        fail(f"the chart reads {bars}")
    log("chart:", bars)
    best = max(bars.values())
    leaders = [name for name, percent in bars.items() if percent == best]

    result = text_of(find(app, pyatspi.ROLE_TEXT, name="Enneagram test result"))
    named = [name for name in leaders if name in result]
    if not named:
        fail(f"the result names none of {leaders}:\n{result[:400]}")
    log("result type:", named[0])


if __name__ == "__main__":
    run(take_test)
