# SPDX-License-Identifier: MIT
"""Asks every text object of one program for its text at every offset, the end included, for
every boundary type, as screen readers do when the caret moves by character, word or line.

Run by zolbus.Program.probe_text() with the program's process id. Prints "CALL what" before
each call, so that the caller, which reads with a time limit, can tell which call never
returned; "FAULT what" for an answer that contradicts the text the object holds.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

BOUNDARIES = ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END",
              "LINE_START", "LINE_END")
# Objects that hold text a learner reads or types (labels answer through their name).
TEXT_ROLES = (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.PARAGRAPH,
              Atspi.Role.TERMINAL, Atspi.Role.DOCUMENT_TEXT)


def say(line):
    print(line, flush=True)


def text_objects(acc, path, found, depth=0):
    try:
        states = acc.get_state_set()
        showing = states.contains(Atspi.StateType.SHOWING)
        if acc.get_text_iface() is not None and acc.get_role() in TEXT_ROLES and showing:
            found.append((acc, path))
        count = acc.get_child_count() if depth < 14 else 0
    except Exception as error:  # an object that went away while the tree was read
        say(f"ERROR reading the tree at {path}: {error}")
        return
    for i in range(count):
        child = acc.get_child_at_index(i)
        if child is not None:
            text_objects(child, f"{path}/{child.get_role_name()}[{i}]", found, depth + 1)


def check_range(fault, what, text, got, offset, boundary, single_line):
    start, end, content = got.start_offset, got.end_offset, got.content
    length = len(text)
    if not (0 <= start <= end <= length):
        fault(f"{what}: range {start}..{end} outside 0..{length}")
        return
    if content != text[start:end]:
        fault(f"{what}: says {content!r} for {start}..{end}, the text there is "
              f"{text[start:end]!r}")
    if what.startswith("at "):
        if boundary == "CHAR":
            want = (offset, offset + 1) if offset < length else (length, length)
            if (start, end) != want:
                fault(f"{what}: character range {start}..{end}, not {want[0]}..{want[1]}")
        elif not (start <= offset <= end):
            fault(f"{what}: range {start}..{end} does not hold offset {offset}")
        if single_line and boundary.startswith("LINE") and (start, end) != (0, length):
            fault(f"{what}: the line is {content!r}, not the whole text {text!r}")


def probe(acc, path):
    text_iface = Atspi.Text
    say(f"CALL {path}: character count")
    length = text_iface.get_character_count(acc)
    say(f"CALL {path}: whole text")
    text = text_iface.get_text(acc, 0, length)
    if len(text) != length:
        say(f"FAULT {path}: {length} characters counted, {len(text)} in {text!r}")
        return
    states = acc.get_state_set()
    single_line = not states.contains(Atspi.StateType.MULTI_LINE)
    where = f"{path} {text!r}"
    say(f"OBJECT {acc.get_role_name()} {acc.get_name()!r} {text!r}"
        f"{' single-line' if single_line else ''}")

    def fault(message):
        say(f"FAULT {where} {message}")

    say(f"CALL {where}: caret offset")
    text_iface.get_caret_offset(acc)
    for offset in range(length + 1):
        say(f"CALL {where}: character at {offset}")
        text_iface.get_character_at_offset(acc, offset)
        for boundary in BOUNDARIES:
            kind = getattr(Atspi.TextBoundaryType, boundary)
            for what, call in (("at", text_iface.get_text_at_offset),
                               ("before", text_iface.get_text_before_offset),
                               ("after", text_iface.get_text_after_offset)):
                label = f"{what} {offset} by {boundary}"
                say(f"CALL {where}: text {label}")
                got = call(acc, offset, kind)
                check_range(fault, label, text, got, offset, boundary, single_line)


def main():
    pid = int(sys.argv[1])
    Atspi.init()
    # The caller keeps the time limit; the library must not give up first.
    Atspi.set_timeout(600000, 600000)
    desktop = Atspi.get_desktop(0)
    app = None
    for i in range(desktop.get_child_count()):
        candidate = desktop.get_child_at_index(i)
        if candidate is not None and candidate.get_process_id() == pid:
            app = candidate
    if app is None:
        say(f"ERROR no application with process {pid} on the bus")
        return 1
    app.set_cache_mask(Atspi.Cache.NONE)
    found = []
    text_objects(app, "zol", found)
    if not found:
        say("ERROR the program shows no text object")
        return 1
    for acc, path in found:
        probe(acc, path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
