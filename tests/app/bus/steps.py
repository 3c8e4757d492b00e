# SPDX-License-Identifier: MIT
"""Steps every window shares: the start of the program, moving the caret by words, and the
text probe at that moment."""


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
