#!/usr/bin/python3
"""Keeps a result and reopens it as a screen reader user would, through the
accessibility bus only: opens the results window from the File menu, turns
keeping on there, takes the enneagram test, opens the results window again
and the kept result from it. The results window, with a result in its list,
and the kept report each have a name of its own for every control that takes
the focus.

Usage: atspi_results.py <program>
Runs inside a D-Bus session with an X server and the accessibility bus."""

import time

import pyatspi

from atspi_common import check_focusable_names, fail, find, find_all, has_state, log, press, run, text_of, wait_for
from atspi_enneagram import take_test


def open_results(app):
    # The menu bar's File is a menu item that shows its menu; the bar is
    # rebuilt as windows come and go, so File is pressed again until the
    # menu shows.
    last_press = [0.0]

    def menu_shown():
        items = find_all(app, pyatspi.ROLE_MENU_ITEM, name="My Results...")
        if not items and time.monotonic() - last_press[0] > 1.0:
            last_press[0] = time.monotonic()
            press(find(app, pyatspi.ROLE_MENU_ITEM, name="File"))
        return items[0] if items else None

    press(wait_for(menu_shown, "the File menu"))
    return find(app, pyatspi.ROLE_CHECK_BOX, name="Keep my results on this computer")


def keep_and_reopen(app):
    log("application:", app.name)
    keep = open_results(app)
    if has_state(keep, pyatspi.STATE_CHECKED):
        fail("keeping is on before it was chosen")
    check_focusable_names(app, "empty results window")
    press(keep)
    wait_for(lambda: has_state(keep, pyatspi.STATE_CHECKED), "keeping turned on")
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Close"))
    wait_for(lambda: not find_all(app, pyatspi.ROLE_CHECK_BOX, name="Keep my results on this computer"),
             "the results window closed")

    take_test(app)
    line = find(app, pyatspi.ROLE_CHECK_BOX, name="Keep this result")
    wait_for(lambda: has_state(line, pyatspi.STATE_CHECKED) and line.description.startswith("This result is kept"),
             "the result page to say the result is kept")

    keep = open_results(app)
    if not has_state(keep, pyatspi.STATE_CHECKED):
        fail("keeping is off in the results window")
    find(app, pyatspi.ROLE_LABEL, name="1 result kept")
    check_focusable_names(app, "results window with a kept result")
    # The newest result starts selected: Open opens it.
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Open"))
    report = find(app, pyatspi.ROLE_TEXT, name="Enneagram report")
    log("kept report:", report.name, text_of(report)[:80].replace("\n", " "))
    check_focusable_names(app, "kept report")


if __name__ == "__main__":
    run(keep_and_reopen)
