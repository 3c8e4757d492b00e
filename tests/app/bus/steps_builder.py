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


def test_option_chosen_by_access_key_is_said_selected(zol):
    steps.start(zol)
    zol.step("alt+9")
    heard = zol.step("alt+t", name="Alt+T (Conteste)")
    heard.expect_focus("radio button", "Conteste selected")


def test_question_verdict_solution_and_right_answer_are_said(zol):
    steps.start(zol)
    zol.step("alt+9")
    zol.step("alt+t", name="Alt+T (Conteste)")
    started = zol.step("alt+c", name="Comenzar")
    said = steps.expect_notification(started, "¿")
    question = said[said.index("¿"):]
    # The question line hidden at the window's first look is found in a review now.
    zol.find("label", question)
    zol.type("Xx")
    wrong = zol.step("Return", name="a wrong answer")
    steps.expect_notification(wrong, starts="No es correcto. Pruébelo otra vez.")
    solution = steps.expect_notification(zol.step("alt+n", name="Solución"),
                                         starts="La solución correcta. ")
    first = solution[len("La solución correcta. "):]
    first = first[:first.index(".") + 1]
    zol.step("ctrl+a")
    zol.type(steps.english_keys(first))
    right = zol.step("Return", name="a right answer")
    steps.expect_notification(right, "¿", starts="Correcto. ")


def test_interrogative_and_model_are_said(zol):
    steps.start(zol)
    zol.step("alt+9")
    zol.step("alt+p", name="Alt+P (Pregunte)")
    zol.step("alt+i", name="Alt+I (Parcial II)")
    started = zol.step("alt+c", name="Comenzar")
    said = steps.expect_notification(started, "Comience su pregunta con ¿")
    zol.find("label", said[said.index("¿"):])
    # The keyboard is in the answer box: the model put into it is said once, as the model.
    model = zol.step("alt+m", name="Modelo")
    steps.expect_notification(model, starts="Modelo. ")
    typed = [u.text for u in model.spoken() if u.kind == "typed"]
    if typed:
        raise AssertionError(f"the model is read out as the box's new text too: {typed!r}\n"
                             + model.transcript())


def test_word_moves_stop_at_the_words_said(zol):
    open_exercise(zol)
    words = steps.words_by_ctrl_left(zol, "El libro lo leo.")
    if words[:2] != ["leo.", "lo "]:
        raise AssertionError(f"the words met from the end: {words!r}")


def test_persons_are_said_with_the_picture_and_when_an_option_changes_them(zol):
    started = open_exercise(zol)
    said = steps.expect_notification(started, "El sujeto es", "El complemento indirecto es")
    # Hungarian picture names with the letters a Hungarian voice reads right.
    if "õ" in said or "û" in said:
        raise AssertionError(f"the picture is named with õ or û: {said!r}")
    # "&Pregunte" addresses tú: the subject changes with it, and that is said.
    heard = zol.step("alt+p", name="Alt+P (Pregunte)")
    steps.expect_notification(heard, starts="El sujeto es tú o vosotros.")
    # The marker a sighted learner sees is found in a review, with what it marks.
    zol.find("label", "Sujeto: 2 / 2 2")
