# SPDX-License-Identifier: MIT
"""zol_prn1 by keyboard, as a blind learner meets it: each test starts the program afresh.

A step presses real keys and returns what the screen reader hears until the bus is quiet:
    heard = zol.step("Return")
    heard.expect("No es correcto")          # spoken (focus, window, notification, echo)
    heard.expect_focus("text", "Su solución")
zol.find(role, name), zol.text(acc), zol.dump() read the window as a review would.
"""

import steps


def open_exercise(zol):
    """5/3 from the selection window, and its run started with the focused "Comenzar"."""
    steps.start(zol)
    zol.step("alt+3").expect("Comenzar")
    return zol.step("Return", name="Comenzar")


def test_start_puts_the_keyboard_in_the_answer_box(zol):
    open_exercise(zol).expect_focus("text", "Su solución")


def test_window_and_box_titles_without_dashes(zol):
    steps.start(zol)
    window = zol.step("alt+3")
    window.expect("ZOLrcicios gramaticales: Pronombres personales, Unidad 5").expect_not("---")
    zol.step("Return", name="Comenzar")
    zol.type("Xx")
    box = zol.step("Return", name="a wrong answer")
    box.expect("Pronombres, Unidad 5 No es correcto.").expect_not("---")
    zol.step("Return", name="closing the box").expect_not("---")


def test_wrong_answer_its_box_and_back(zol):
    open_exercise(zol)
    zol.type("Xx")
    box = zol.step("Return", name="a wrong answer")
    box.expect("No es correcto. Vuelva a probarlo.").expect_focus("push button", "OK")
    back = zol.step("Return", name="closing the box")
    back.expect_focus("text", "Su solución")
    # The answer the learner typed is read whole, the caret at its end.
    back.expect("Su solución Xx")


def test_text_interface_answers_at_every_offset(zol):
    open_exercise(zol)
    zol.type("la veo")
    steps.probe_after_word_moves(zol)


def test_text_interface_answers_with_answers_in_the_history(zol):
    open_exercise(zol)
    for _ in range(2):
        zol.type(steps.right_answer(zol, "unit5items.cpp"))
        zol.step("Return", name="a right answer")
    history = zol.find("text", "Soluciones correctas")
    if "también" not in zol.text(history):
        raise AssertionError(f"the history holds {zol.text(history)!r}")
    zol.type("la")
    steps.probe_after_word_moves(zol)


# Further steps of this window (right answer, capital-letter step, set change) go here.
