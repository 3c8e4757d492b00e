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
    """5/3 from the selection window, and its run started."""
    return steps.open_exercise(zol, "alt+3")


def test_start_puts_the_keyboard_in_the_answer_box(zol):
    open_exercise(zol).expect_focus("text", "Su solución")


def test_window_and_box_titles_without_dashes(zol):
    steps.start(zol)
    window = zol.step("alt+3")
    window.expect("ZOL, Ejercicios gramaticales: Pronombres personales, Unidad 5").expect_not("---")
    zol.step("Return", name="Comenzar")
    zol.type("Xx")
    box = zol.step("Return", name="a wrong answer")
    box.expect("Pronombres, Unidad 5 No es correcto.").expect_not("---")
    zol.step("Return", name="closing the box").expect_not("---")


def test_wrong_answer_its_box_and_back(zol):
    open_exercise(zol)
    back = steps.wrong_answer(zol, "No es correcto. Vuelva a probarlo.")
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


def test_history_is_read_from_its_beginning_when_tabbed_to(zol):
    open_exercise(zol)
    for _ in range(2):
        zol.type(steps.right_answer(zol, "unit5items.cpp"))
        zol.step("Return", name="a right answer")
    heard = zol.step("Tab", name="Tab to the history").expect_focus("text", "Soluciones correctas")
    history = zol.focused()
    # A screen reader's read-all reads from the caret to the end.
    unread = zol.text(history)[zol.caret(history):]
    if "también" not in unread:
        raise AssertionError(f"read all from the caret reads {unread!r}\n" + heard.transcript())


# Every item by its base sentence, with its answer.
ANSWERS = steps.items_of("unit5items.cpp")


def item_of(said):
    """The base sentence a notification begins with (the longest that fits)."""
    bases = sorted((b for b in ANSWERS if said.startswith(b + " ")), key=len, reverse=True)
    if not bases:
        raise AssertionError(f"no item is said: {said!r}")
    return bases[0]


def test_exercise_chosen_is_said_with_the_keyboard_on_comenzar(zol):
    steps.start(zol)
    heard = zol.step("alt+3")
    steps.expect_notification(heard, starts="5/3: Termine la oración según el modelo:")
    heard.expect_focus("push button", "Comenzar")


def test_each_item_is_said_with_its_gap_and_a_right_answer_before_the_next(zol):
    started = open_exercise(zol)
    # The gap in words, its full stop after it: a lone "." would be read as "dot".
    said = steps.expect_notification(started, "también hueco.")
    started.expect_not(" .")
    base = item_of(said)
    zol.find("label", base)  # the sentence said is the one shown
    zol.type(steps.english_keys(ANSWERS[base]))
    right = zol.step("Return", name="a right answer")
    said = steps.expect_notification(right, "también hueco.", starts="Correcto. ")
    following = item_of(said[len("Correcto. "):])
    if following == base:
        raise AssertionError(f"the item said after the right answer is the same: {said!r}")
    if zol.name(zol.focused()) != "Su solución":
        raise AssertionError("the keyboard left the answer box\n" + right.transcript())


def test_comenzar_by_its_key_then_the_answer_at_once(zol):
    """Alt+C is also "4/&c": one press starts the run, and the keys typed right after it go to
    the answer box."""
    steps.start(zol)
    zol.step("alt+3")
    started = zol.step("alt+c")
    started.expect_focus("text", "Su solución")
    steps.expect_notification(started, "hueco")
    zol.type("se las entregamos")
    if zol.text(zol.focused()) != "se las entregamos":
        raise AssertionError(f"the answer box holds {zol.text(zol.focused())!r}")


def test_alt_and_a_keypad_number_type_their_letter_and_choose_no_set(zol):
    """Alt+0241 and Alt+164: ñ, as the help promises; the keypad's 4 with Alt is no "&4/b"."""
    open_exercise(zol)
    zol.type("espa")
    typed = zol.alt_code("0241").expect_not("5/4/b")
    zol.alt_code("164")
    zol.alt_code("4")
    if steps.notifications(typed) or zol.text(zol.focused()) != "españñ":
        raise AssertionError(f"the answer box holds {zol.text(zol.focused())!r}\n"
                             + typed.transcript())


def test_set_chosen_with_space_is_said_not_the_next_button(zol):
    steps.start(zol)
    zol.step("alt+3")
    for _ in range(20):
        if zol.name(zol.focused()) == "4/a":
            break
        zol.step("Tab")
    heard = zol.step("space", name="Space on 4/a")
    steps.expect_notification(heard, starts="5/4/a. Termine la oración según el modelo:")
    heard.expect_focus("push button", "Comenzar").expect_not("4/b")


def test_after_the_capital_letter_warning_the_next_item_is_said(zol):
    """5/4/c: the answer begins the reply; typed in lower case it is corrected behind a
    warning, and once the box is closed the right answer and the next item are said."""
    steps.start(zol)
    for _ in range(20):  # Alt+C is also "&Cerrar" here: Tab to the button
        if zol.name(zol.focused()) == "5/4/c":
            break
        zol.step("Tab")
    zol.step("space", name="5/4/c in the selection window").expect("Comenzar")
    started = zol.step("Return", name="Comenzar")
    base = item_of(steps.expect_notification(started, "ueco "))
    answer = ANSWERS[base]
    zol.type(steps.english_keys(answer[0].lower() + answer[1:]))
    zol.step("Return", name="the answer in lower case").expect("¡Atención a las mayúsculas!")
    back = zol.step("Return", name="closing the warning")
    said = steps.expect_notification(back, starts="Correcto. ")
    if item_of(said[len("Correcto. "):]) == base:
        raise AssertionError(f"the same item is said again: {said!r}")
