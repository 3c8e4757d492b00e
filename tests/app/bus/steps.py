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


def open_exercise(zol, keys):
    """The exercise chosen by keys in the selection window, and its run started with the
    focused "Comenzar"; returns what is heard at the start."""
    start(zol)
    zol.step(keys).expect("Comenzar")
    return zol.step("Return", name="Comenzar")


def wrong_answer(zol, says):
    """"Xx" answered: the box that says it, with the keyboard on its OK, then closed; returns
    what is heard once it is closed."""
    zol.type("Xx")
    box = zol.step("Return", name="a wrong answer")
    box.expect(says).expect_focus("push button", "OK")
    return zol.step("Return", name="closing the box")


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


def words_by_ctrl_left(zol, typed):
    """typed in the empty answer box, then Ctrl+Left from its end word by word to its start:
    at every stop the word a screen reader asks for begins at the caret (else it says nothing
    or the word before). Returns the words met, last first."""
    box = zol.focused()
    zol.type(typed)
    zol.step("End")
    words = []
    for _ in range(len(typed)):
        heard = zol.step("ctrl+Left")
        caret = zol.caret(box)
        word, start = zol.word_at_caret(box)
        if not word or start != caret:
            raise AssertionError(f"at the caret {caret} the word said is {word!r} from {start}"
                                 f" in {zol.text(box)!r}\n" + heard.transcript())
        words.append(word)
        if caret == 0:
            break
    return words


# The keys of the answer box for the Spanish letters, as a learner with an English keyboard
# types them.
ENGLISH_KEYS = {"¡": "@", "¿": "#", "é": ";", "á": "'", "í": "`", "ñ": "[", "ú": "/", "ó": "\\"}


def english_keys(text):
    return "".join(ENGLISH_KEYS.get(c, c) for c in text)


def notifications(heard):
    """What the program told the screen reader as notifications in a step, in order (message
    boxes, which are alerts, apart)."""
    return [u.text for u in heard.spoken() if u.kind == "notification" and u.role == "notification"]


def expect_notification(heard, *fragments, starts=None):
    """The step's last notification holds every fragment (and begins with starts); returns it."""
    said = notifications(heard)
    last = said[-1] if said else ""
    if not said or any(f not in last for f in fragments) or (starts and not last.startswith(starts)):
        raise AssertionError(f"no notification {starts or ''!r} with {fragments!r}\n"
                             + heard.transcript())
    return last


def box_text(zol):
    """The text of the message box that is open: its labels, the title apart."""
    return " ".join(zol.name(label) for label in zol.find_all("label") if zol.name(label))
