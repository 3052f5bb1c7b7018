#!/usr/bin/python3
"""Takes the colour test and the handwriting test as a screen reader user
would, through the accessibility bus only. The colour test: both rankings by
the panels' names, the waiting page named, the countdown heard once each at
30, 10 and 0 seconds (and at most once more, before it starts) while the focus
is elsewhere, and the result read back. The
handwriting test: the subject's names typed, one option on each of the 21
steps, Next, and the result read back. On each screen every control that
takes the focus has a name of its own; on each screen of the handwriting test
every group of controls too, and no label reads as blanks only.

Usage: atspi_colour_handwriting.py <program>
Runs inside a D-Bus session with an X server and the accessibility bus."""

import re

import pyatspi

from atspi_common import (check_focusable_names, check_labels_and_panels, fail, find, find_all, has_state, log,
                          press, pump, run, text_of, wait_for)

COUNTDOWN = re.compile(r"(\d+) seconds")


def colour_panels(app):
    return [node for node in find_all(app, pyatspi.ROLE_PUSH_BUTTON) if node.description == "Colour to rank"]


def rank_colours(app, ranking):
    panels = wait_for(lambda: len(colour_panels(app)) == 8 and colour_panels(app), f"eight panels, {ranking}")
    check_focusable_names(app, f"colour panels, {ranking}")
    names = [panel.name for panel in panels]
    log(f"{ranking}:", ", ".join(names))
    for left in range(8, 0, -1):
        wait_for(lambda: len(colour_panels(app)) == left, f"{left} panels left")
        press(colour_panels(app)[0])
    wait_for(lambda: not colour_panels(app), "the panels gone")


def take_colour_test(app, heard):
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Color"))
    rank_colours(app, "first ranking")

    # The countdown runs a minute; what a listener hears of it is counted.
    find(app, None, name="Waiting before the second ranking")
    proceed = find(app, pyatspi.ROLE_PUSH_BUTTON, name="Continue")
    check_focusable_names(app, "colour waiting page")
    wait_for(lambda: has_state(proceed, pyatspi.STATE_SENSITIVE), "Continue enabled", timeout=90)
    wait_for(lambda: "0" in heard, "the countdown's end announced", timeout=5)
    pump()
    # The wait may be announced once before it starts, as the label gets its
    # name; then at 30, 10 and 0 seconds, each once, and at no other second.
    if heard not in (["30", "10", "0"], ["60", "30", "10", "0"]):
        fail(f"the countdown announced {heard}, not 30, 10 and 0 seconds")
    log("countdown heard at:", heard)
    press(proceed)

    rank_colours(app, "second ranking")
    find(app, None, name="Both rankings done")
    show = find(app, pyatspi.ROLE_PUSH_BUTTON, name="Display Result")
    wait_for(lambda: has_state(show, pyatspi.STATE_SENSITIVE), "Display Result enabled")
    press(show)
    result = find(app, pyatspi.ROLE_TEXT, name="Color test result")
    text = wait_for(lambda: text_of(result).strip(), "the colour result's text")
    check_focusable_names(app, "colour result")
    log("colour result:", text[:80].replace("\n", " "))


def take_handwriting_test(app):
    # The colour result on screen is not saved: the launcher asks first, with
    # No as the answer Enter would give.
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Graphology"))
    find(app, None, name="Quit and lose your answers?")
    no = find(app, pyatspi.ROLE_PUSH_BUTTON, name="No")
    if not has_state(no, pyatspi.STATE_IS_DEFAULT) and not has_state(no, pyatspi.STATE_FOCUSED):
        fail("No is not the question's default answer")
    check_focusable_names(app, "question before the colour result is lost")
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Yes"))
    for name, value in (("First Name", "Ann"), ("Last Name", "Smith")):
        field = find(app, pyatspi.ROLE_TEXT, name=name)
        field.queryEditableText().setTextContents(value)
        wait_for(lambda: text_of(field) == value, f"{name} typed")
    check_focusable_names(app, "subject details")
    check_labels_and_panels(app, "subject details")
    press(find(app, pyatspi.ROLE_PUSH_BUTTON, name="Analyze My Hand Writing"))

    for step in range(1, 22):
        find(app, None, name=f"Step {step} of 21")
        check_focusable_names(app, f"handwriting step {step}")
        check_labels_and_panels(app, f"handwriting step {step}")
        options = [node for node in find_all(app, pyatspi.ROLE_RADIO_BUTTON) + find_all(app, pyatspi.ROLE_CHECK_BOX)]
        if not options:
            fail(f"step {step} offers no option")
        press(options[0])
        wait_for(lambda: has_state(options[0], pyatspi.STATE_CHECKED), f"an option of step {step} chosen")
        forward = "View Result" if step == 21 else "Next >>"
        log(f"step {step}: {options[0].name}")
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, name=forward))

    result = find(app, pyatspi.ROLE_TEXT, name="Graphology result")
    text = wait_for(lambda: text_of(result).strip(), "the handwriting result's text")
    check_focusable_names(app, "handwriting result")
    check_labels_and_panels(app, "handwriting result")
    log("handwriting result:", text[:80].replace("\n", " "))


def take_tests(app):
    heard = []

    def on_name_change(event):
        match = COUNTDOWN.fullmatch(event.source.name or "")
        if match:
            heard.append(match.group(1))

    # A screen reader hears name changes wherever the focus is.
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    try:
        take_colour_test(app, heard)
    finally:
        pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
    take_handwriting_test(app)


if __name__ == "__main__":
    run(take_tests)
