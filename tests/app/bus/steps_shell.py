# SPDX-License-Identifier: MIT
"""The selection window, the About box and the help boxes by keyboard (the step API: see
steps_unit5)."""

import steps


def test_start_is_the_selection_window(zol):
    heard = steps.start(zol)
    heard.expect("Unidad 5, ejercicio 4/a")
    # The window by its title without the dashes.
    heard.expect("ZOL, Ejercicios gramaticales, U. 5-11: pronombres").expect_not("--")


def test_accent_help_box(zol):
    steps.start(zol)
    zol.step("alt").expect_focus("menu item", "Ayuda")
    zol.step("Down").expect_focus("menu item", "Acerca de ...")
    box = zol.step("Down", "Return", name="Cómo ...")
    box.expect("Las letras acentuadas").expect_focus("push button", "OK")
    # Each key in words as well: a screen reader passes over a lone apostrophe.
    box.expect("á = ' (apóstrofo)", "ñ = [ (corchete de apertura)", "¿ = # (almohadilla).")
    zol.step("Return", name="closing the box").expect_focus("push button", "5/4/a")


def test_help_menu_by_its_key_at_once(zol):
    """Alt+A is also "5/7/&a": the first press opens the menu; pressed again, the key closes
    it and gives the keyboard to the button."""
    steps.start(zol)
    zol.step("alt+a").expect_focus("menu item", "Acerca de ...")
    zol.step("alt+a", name="alt+a again").expect_focus("push button", "5/7/a")


def test_exercises_sharing_a_key_are_reached_in_turn(zol):
    """Alt+1 is "&10/7", "9/&11" and "&10/5": each press reaches the next, said with its
    exercise, and none opens until Enter."""
    steps.start(zol)
    zol.step("alt+1").expect_focus("push button", "10/7").expect("Unidad 10, ejercicio 7")
    again = zol.step("alt+1", name="alt+1 again").expect_focus("push button", "9/11")
    again.expect("Unidad 9, ejercicio 11")
    zol.step("Return", name="Return on 9/11").expect("9/11")


def test_about_box_from_the_menu(zol):
    steps.start(zol)
    zol.step("alt", "Down")
    about = zol.step("Return", name="Acerca de ...").expect_focus("push button", "Vale")
    # Its title in words, not letter by letter; its short labels in its description.
    about.expect("Acerca de ZOL", "ZOL (Ejercicios gramaticales). Autor: Equipo ZOL",
                 "1998", "Si quiere más información, pulse aquí:").expect_not("A c e r")
    pointer = "Si quiere más información, pulse aquí"
    if about.text().count(pointer) != 1:
        raise AssertionError(f"{pointer!r} is not said once\n" + about.transcript())
    zol.step("Tab").expect_focus("push button", "Más información")
    box = zol.step("Return", name="Más información").expect("Mi ez?")
    # Hungarian with the letters a Hungarian voice reads right; shown as it was written.
    box.expect("készülő", "gyakorlatgyűjtemény").expect_not("õ", "û")
    back = zol.step("Return", name="closing the box")
    back.expect_focus("push button", "Más información")
    if back.text().count(pointer) != 1:
        raise AssertionError(f"{pointer!r} is not said once\n" + back.transcript())
    zol.step("shift+Tab").expect_focus("push button", "Vale")
    closed = zol.step("Return", name="Vale")
    closed.expect_focus("push button", "5/4/a").expect("ZOL, Ejercicios gramaticales, U. 5-11")
