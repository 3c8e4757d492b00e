# SPDX-License-Identifier: MIT
"""zol_prn4 by keyboard, as a blind learner meets it (the step API: see steps_unit5)."""

import steps


def open_exercise(zol):
    """10/6 from the selection window, and its run started."""
    return steps.open_exercise(zol, "alt+6")


def test_start_puts_the_keyboard_in_the_answer_box(zol):
    open_exercise(zol).expect_focus("text", "Su solución")


def test_pictures_say_what_they_show_in_hungarian(zol):
    open_exercise(zol)
    # 10/6: the figure tells the person by its digit and figures, the symbol where the ball
    # is; neither in the Spanish the answer is made of.
    names = [zol.name(image) for image in zol.find_all("image")]
    if not any("személy" in name for name in names):
        raise AssertionError(f"no person figure named in Hungarian among {names}")
    spanish = {"yo", "tú", "él", "ella", "usted", "nosotros", "nosotras", "vosotros",
               "vosotras", "ellos", "ellas", "ustedes", "delante", "detrás", "junto", "entre",
               "cerca", "lejos"}
    for name in names:
        said = spanish & set(name.lower().replace("(", " ").replace(")", " ").split())
        if said:
            raise AssertionError(f"the picture {name!r} says the answer: {said}")


def test_wrong_answer_its_box_and_back(zol):
    open_exercise(zol)
    steps.wrong_answer(zol, "No es correcto").expect_focus("text", "Su solución Xx")


def test_text_interface_answers_at_every_offset(zol):
    open_exercise(zol)
    zol.type("delante de ti")
    steps.probe_after_word_moves(zol)


def test_item_is_said_with_its_gap_and_its_pictures(zol):
    started = open_exercise(zol)
    # The gap stands where the answer goes: at the start when the sentence begins with it.
    said = steps.expect_notification(started, "ueco", "La persona del complemento es ")
    # A colon is said aloud ("colon"): the item and the figure's name are said without one.
    if ":" in said:
        raise AssertionError(f"the item is said with a colon: {said!r}")
    # 10/6 writes no preposition: neither its label nor the answer is said.
    if "La preposición" in said:
        raise AssertionError(f"the hidden preposition is said: {said!r}")
