# SPDX-License-Identifier: MIT
"""zol_prn2 by keyboard, as a blind learner meets it (the step API: see steps_unit5)."""

import steps


def open_exercise(zol):
    """5/8 from the selection window, and its run started with the focused "Comenzar": the
    model comes first, in a box."""
    steps.start(zol)
    zol.step("alt+5").expect("Comenzar")
    return zol.step("Return", name="Comenzar")


def test_start_shows_the_model_then_the_answer_box(zol):
    model = open_exercise(zol)
    model.expect("Modelo", "Los periodistas buscan al director.",
                 "Al director lo buscan los periodistas.").expect_focus("push button", "OK")
    zol.step("Return", name="closing the model").expect_focus("text", "Su solución")


def test_wrong_answer_its_box_and_back(zol):
    open_exercise(zol)
    zol.step("Return", name="closing the model")
    zol.type("Xx")
    box = zol.step("Return", name="a wrong answer")
    box.expect("No es correcto").expect_focus("push button", "OK")
    zol.step("Return", name="closing the box").expect_focus("text", "Su solución Xx")


def test_text_interface_answers_at_every_offset(zol):
    open_exercise(zol)
    zol.step("Return", name="closing the model")
    zol.type("Al director lo buscan")
    steps.probe_after_word_moves(zol)


# Further steps of this window (right answer, solution, model, set change) go here.
