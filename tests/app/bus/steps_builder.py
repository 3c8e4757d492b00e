# SPDX-License-Identifier: MIT
"""zol_prn3, the sentence builder, by keyboard (the step API: see steps_unit5)."""

import steps


def open_exercise(zol):
    """5/9 + from the selection window, and its run started with Alt+C ("&Comenzar")."""
    steps.start(zol)
    zol.step("alt+9").expect_focus("push button", "Modelo")
    return zol.step("alt+c", name="Comenzar")


def test_start_puts_the_keyboard_in_the_answer_box(zol):
    open_exercise(zol).expect_focus("text", "Su solución")


def test_wrong_answer_keeps_the_answer_box(zol):
    open_exercise(zol)
    zol.type("xx")
    heard = zol.step("Return", name="a wrong answer")
    if zol.name(zol.focused()) != "Su solución":
        raise AssertionError("the keyboard left the answer box\n" + heard.transcript())


def test_text_interface_answers_at_every_offset(zol):
    open_exercise(zol)
    zol.type("Ella me lo da")
    steps.probe_after_word_moves(zol)


# Further steps of this window (each activity, its refusal, the solution, the model) go here.
