# SPDX-License-Identifier: MIT
"""Steps every window shares: the start of the program, moving the caret by words, the text
probe at that moment, and the right answer to the item on the screen."""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))))


def items_of(table, base_column=0, answer_column=2):
    """{base sentence: answer} of an item table in src/core (unit5items.cpp: the base
    sentence, the beginning, the answer, the ending)."""
    with open(os.path.join(ROOT, "src", "core", table), encoding="utf-8") as source:
        text = source.read()
    items = {}
    for row in re.findall(r'\{((?:u"(?:[^"\\]|\\.)*",\s*)+u"(?:[^"\\]|\\.)*")\}', text):
        cells = re.findall(r'u"((?:[^"\\]|\\.)*)"', row)
        if len(cells) > max(base_column, answer_column) and cells[base_column].strip():
            items.setdefault(cells[base_column].strip(), cells[answer_column])
    return items


def right_answer(zol, table, **columns):
    """The answer to the item the active window shows: its base sentence (or the beginning
    of its sentence) is one of the window's labels."""
    answers = items_of(table, **columns)
    for label in zol.find_all("label"):
        if zol.name(label).strip() in answers:
            return answers[zol.name(label).strip()]
    raise AssertionError(f"no item of {table} on the screen\n" + zol.dump(zol.active_window()))


def start(zol):
    """The program as it starts: the selection window active, a selection button focused."""
    heard = zol.wait("start")
    heard.expect_focus("push button", "5/4/a")
    return heard


def probe_after_word_moves(zol):
    """Ctrl+Left and Ctrl+Right from the end of the answer, as a learner reviews it word by
    word (a screen reader asks for the word at the caret, the end of the text included),
    then every text object at every offset and boundary."""
    box = zol.focused()
    typed = zol.text(box)
    zol.step("End")
    zol.step("ctrl+Left")
    zol.step("ctrl+Right")
    if zol.text(box) != typed:
        raise AssertionError(f"moving by words changed the answer: {zol.text(box)!r}")
    calls = zol.probe_text()
    if calls == 0:
        raise AssertionError("the text probe made no call")
