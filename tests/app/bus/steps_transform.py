# SPDX-License-Identifier: MIT
"""zol_prn2 by keyboard, as a blind learner meets it (the step API: see steps_unit5)."""

import steps


def open_exercise(zol):
    """5/8 from the selection window, and its run started: the model comes first, in a box."""
    return steps.open_exercise(zol, "alt+5")


def test_start_shows_the_model_then_the_answer_box(zol):
    model = open_exercise(zol)
    model.expect("Modelo", "Los periodistas buscan al director.",
                 "Al director lo buscan los periodistas.").expect_focus("push button", "OK")
    zol.step("Return", name="closing the model").expect_focus("text", "Su solución")


def test_wrong_answer_its_box_and_back(zol):
    open_exercise(zol)
    zol.step("Return", name="closing the model")
    steps.wrong_answer(zol, "No es correcto").expect_focus("text", "Su solución Xx")


def test_text_interface_answers_at_every_offset(zol):
    open_exercise(zol)
    zol.step("Return", name="closing the model")
    zol.type("Al director lo buscan")
    steps.probe_after_word_moves(zol)


def test_item_is_said_once_the_model_box_is_closed(zol):
    open_exercise(zol)
    back = zol.step("Return", name="closing the model")
    said = steps.expect_notification(back)
    # It begins with the base sentence on show.
    shown = [zol.name(label) for label in zol.find_all("label")]
    if not any(name and said.startswith(name) for name in shown):
        raise AssertionError(f"the item said is not the one shown: {said!r} {shown!r}")
    back.expect_focus("text", "Su solución")


def test_solution_then_a_right_answer_then_the_next_item(zol):
    open_exercise(zol)
    item = steps.expect_notification(zol.step("Return", name="closing the model"))
    zol.step("alt+l", name="Solución").expect("Solución")
    first_form = steps.box_text(zol).split(" / ")[0].strip()
    zol.step("Return", name="closing the solution")
    zol.type(steps.english_keys(first_form))
    right = zol.step("Return", name="a right answer")
    said = steps.expect_notification(right, starts="Correcto. ")
    if said == "Correcto. " + item:
        raise AssertionError(f"the same item is said again: {said!r}")


def test_set_chosen_by_access_key_is_said(zol):
    steps.start(zol)
    zol.step("alt+5")
    heard = zol.step("alt+8", name="Alt+8 (10/8)")
    steps.expect_notification(heard, starts="10/8. Conteste según el modelo:")
    if zol.name(zol.focused()) != "Comenzar":  # it was there already: no focus to hear
        raise AssertionError("the keyboard is not on Comenzar\n" + heard.transcript())
    heard = zol.step("alt+5", name="Alt+5 (5/8)")
    steps.expect_notification(heard, starts="5/8. Transforme la oración según el modelo:")


def test_word_moves_stop_at_the_words_said(zol):
    open_exercise(zol)
    zol.step("Return", name="closing the model")
    words = steps.words_by_ctrl_left(zol, "El libro lo leo.")
    if words[:2] != ["leo.", "lo "]:
        raise AssertionError(f"the words met from the end: {words!r}")


def test_alt_with_a_key_of_no_control_types_nothing(zol):
    """Alt+N is the builder's solution key, not this window's (So&lución): in the answer it
    is no letter, and the answer checked next is the one typed."""
    open_exercise(zol)
    zol.step("Return", name="closing the model")
    box = zol.focused()
    zol.type("Lo")
    zol.step("alt+n", "alt+bracketleft", name="alt+n, alt+[")
    if zol.text(box) != "Lo":
        raise AssertionError(f"Alt with a letter typed into the answer: {zol.text(box)!r}")
