# SPDX-License-Identifier: MIT
"""zol_prn4 by keyboard, as a blind learner meets it (the step API: see steps_unit5)."""

import steps


def open_exercise(zol):
    """10/6 from the selection window, and its run started with the focused "Comenzar"."""
    steps.start(zol)
    zol.step("alt+6").expect("Comenzar")
    return zol.step("Return", name="Comenzar")


def test_start_puts_the_keyboard_in_the_answer_box(zol):
    open_exercise(zol).expect_focus("text", "Su solución")


def test_wrong_answer_its_box_and_back(zol):
    open_exercise(zol)
    zol.type("xx")
    box = zol.step("Return", name="a wrong answer")
    box.expect("No es correcto").expect_focus("push button", "OK")
    zol.step("Return", name="closing the box").expect_focus("text", "Su solución xx")


def test_text_interface_answers_at_every_offset(zol):
    open_exercise(zol)
    zol.type("delante de ti")
    steps.probe_after_word_moves(zol)


# Further steps of this window (right answer, the pictures with their item) go here.
