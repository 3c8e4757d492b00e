# SPDX-License-Identifier: MIT
"""The selection window, the About box and the help boxes by keyboard (the step API: see
steps_unit5)."""

import steps


def test_start_is_the_selection_window(zol):
    heard = steps.start(zol)
    heard.expect("Unidad 5, ejercicio 4/a")


def test_accent_help_box(zol):
    steps.start(zol)
    zol.step("alt").expect_focus("menu item", "Ayuda")
    zol.step("Down").expect_focus("menu item", "Acerca de ...")
    box = zol.step("Down", "Return", name="Cómo ...")
    box.expect("Las letras acentuadas").expect_focus("push button", "OK")
    zol.step("Return", name="closing the box").expect_focus("push button", "5/4/a")


def test_about_box_from_the_menu(zol):
    steps.start(zol)
    zol.step("alt", "Down")
    zol.step("Return", name="Acerca de ...").expect_focus("push button", "Vale")
    zol.step("Return", name="Vale")


# Further steps of these windows go here.
