# SPDX-License-Identifier: MIT
"""ZOL on the real accessibility bus, as a screen reader meets it.

A Session is a private X server (Xvfb), the accessibility bus of at-spi2-core on the session
bus this process runs in (the test command starts it with dbus-run-session), and the program
itself with its accessibility always on. A learner's step is a real key event (xdotool, the X
test extension); what comes back over the bus between two steps is collected and turned into
what a screen reader speaks (see Heard).

Everything here waits with a time limit: a program that stops answering fails the test.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# What a step waits for: the bus is quiet this long, but never longer than the limit.
QUIET_SECONDS = 0.5
STEP_LIMIT_SECONDS = 8.0
# A program that shows nothing on the bus by then does not start.
START_LIMIT_SECONDS = 30.0
# One call of the text interface; the program answers in milliseconds.
CALL_LIMIT_SECONDS = 5.0


class BusTestFailure(AssertionError):
    pass


# The event kinds a screen reader listens to and speaks from.
EVENT_TYPES = (
    "window:activate",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "object:state-changed:enabled",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:text-caret-moved",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:children-changed:add",
    "object:announcement",
)


class Utterance:
    """One thing a screen reader says, or (spoken=False) an event it passes over in silence."""

    def __init__(self, kind, role, text, spoken=True):
        self.kind = kind
        self.role = role
        self.text = text
        self.spoken = spoken

    def __repr__(self):
        mark = "" if self.spoken else " (silent)"
        return f"[{self.kind} {self.role}]{mark} {self.text}"


class Heard:
    """What reached the screen reader between two steps.

    expect("Correcto") holds when some spoken utterance contains the text; events() holds
    everything, spoken or not, for assertions on the raw events.
    """

    def __init__(self, step, utterances):
        self.step = step
        self.utterances = utterances

    def spoken(self):
        return [u for u in self.utterances if u.spoken]

    def text(self):
        return " | ".join(u.text for u in self.spoken())

    def says(self, fragment):
        return any(fragment in u.text for u in self.spoken())

    def transcript(self):
        lines = [f"after {self.step}:"]
        lines += [f"    {u!r}" for u in self.utterances] or ["    (nothing)"]
        return "\n".join(lines)

    def expect(self, *fragments):
        for fragment in fragments:
            if not self.says(fragment):
                raise BusTestFailure(f"not heard: {fragment!r}\n{self.transcript()}")
        return self

    def expect_not(self, *fragments):
        for fragment in fragments:
            if self.says(fragment):
                raise BusTestFailure(f"heard, but must not be: {fragment!r}\n{self.transcript()}")
        return self

    def expect_focus(self, role, name):
        """The step ends with the keyboard on the control of this role and name."""
        focus = [u for u in self.utterances if u.kind == "focus"]
        if not focus or focus[-1].role != role or not focus[-1].text.startswith(name):
            raise BusTestFailure(f"focus is not on {role} {name!r}\n{self.transcript()}")
        return self


def die_with_parent():
    """For a helper process: it ends when the test that started it ends, however the test
    ends (a test killed for overrunning leaves no X server or bus behind)."""
    import ctypes
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _start_x_server(log):
    """A private X server on a free display. Other X servers start and stop on the same
    machine (parallel tests): a server that does not answer at once is replaced."""
    for _ in range(5):
        server, display = _try_x_server(log)
        if server is None:
            continue
        deadline = time.monotonic() + 10
        while server.poll() is None and time.monotonic() < deadline:
            env = dict(os.environ, DISPLAY=display)
            if _run(["xdotool", "getdisplaygeometry"], env=env).returncode == 0:
                return server, display
            time.sleep(0.1)
        if server.poll() is None:
            server.kill()
        server.wait()
    raise BusTestFailure("no private X server would start (Xvfb, five tries)")


def _try_x_server(log):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=log, stderr=log, preexec_fn=die_with_parent)
    os.close(write_end)
    ready, _, _ = select.select([read_end], [], [], 20)
    number = os.read(read_end, 64).decode().strip() if ready else ""
    os.close(read_end)
    if not number:
        server.kill()
        server.wait()
        return None, None
    return server, ":" + number


def _run(command, env=None):
    return subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=20)


class Session:
    """Xvfb, the accessibility bus and the registry, on this process's session bus."""

    def __init__(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise BusTestFailure("no session bus: run this under dbus-run-session")
        for tool in ("Xvfb", "xdotool", "/usr/libexec/at-spi-bus-launcher"):
            if not shutil.which(tool):
                raise BusTestFailure(f"{tool} is missing (scripts/deps test installs it)")
        self.dir = tempfile.mkdtemp(prefix="zolbus.")
        os.chmod(self.dir, 0o700)
        self.log = open(os.path.join(self.dir, "session.log"), "w")
        self.processes = []
        self.x_server, display = _start_x_server(self.log)
        self.processes.append(self.x_server)
        os.environ["DISPLAY"] = display
        os.environ["XDG_RUNTIME_DIR"] = self.dir
        os.environ.pop("WAYLAND_DISPLAY", None)
        # The accessibility bus: its launcher answers org.a11y.Bus on the session bus, and
        # the registry starts on the first request.
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=self.log, stderr=self.log, preexec_fn=die_with_parent)
        self.processes.append(launcher)
        # Asked only once the launcher owns its name: asking earlier would make the session
        # bus start a second launcher of its own.
        deadline = time.monotonic() + 20
        while True:
            owned = _run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                          "string:org.a11y.Bus"])
            answer = owned
            if "boolean true" in owned.stdout:
                answer = _run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                               "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
                if answer.returncode == 0 and "unix:" in answer.stdout:
                    break
            if launcher.poll() is not None:
                raise BusTestFailure("the accessibility bus launcher ended:\n" + self.log_text())
            if time.monotonic() > deadline:
                raise BusTestFailure("the accessibility bus did not start:\n" + answer.stdout)
            time.sleep(0.1)
        # Only now: the client library finds the bus when it is first used.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self.GLib = GLib
        Atspi.init()
        Atspi.set_timeout(int(CALL_LIMIT_SECONDS * 1000), int(START_LIMIT_SECONDS * 1000))
        self.events = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in EVENT_TYPES:
            self.listener.register(kind)

    def log_text(self):
        self.log.flush()
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        self._end_session_services()
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def _end_session_services(self):
        """Ends what the session bus started for this session (the accessibility bus and
        its registry, by their process ids): they hold the test's output open, and the test
        would not end before they do."""
        address = os.environ["DBUS_SESSION_BUS_ADDRESS"].encode()
        marks = (b"DBUS_SESSION_BUS_ADDRESS=" + address, b"DBUS_STARTER_ADDRESS=" + address)
        ours = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) in (os.getpid(), os.getppid()):
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    variables = environ.read().split(b"\0")
            except OSError:
                continue
            # The session bus itself knows no address of its own: dbus-run-session ends it.
            if any(mark in variables for mark in marks):
                ours.append(int(entry))
        for pid in ours:
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        deadline = time.monotonic() + 3
        while ours and time.monotonic() < deadline:
            ours = [pid for pid in ours if os.path.exists(f"/proc/{pid}")
                    and not _is_zombie(pid)]
            time.sleep(0.1)
        for pid in ours:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass

    # Events arrive while the main context runs; each is described at once, while the
    # object it comes from still says what it said then.
    def _on_event(self, event):
        try:
            self.events.append(describe_event(self.Atspi, event))
        except Exception as error:  # an object gone by now: still an event, said as such
            self.events.append(Utterance(event.type, "?", f"({error})", spoken=False))

    def pump(self, seconds):
        context = self.GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not context.iteration(False):
                time.sleep(0.01)

    def settle(self, quiet=QUIET_SECONDS, limit=STEP_LIMIT_SECONDS):
        """Runs until the bus has been quiet for `quiet` seconds; returns the events since."""
        context = self.GLib.MainContext.default()
        start = time.monotonic()
        last_count = len(self.events)
        last_change = start
        while True:
            now = time.monotonic()
            if now - last_change >= quiet or now - start >= limit:
                break
            if not context.iteration(False):
                time.sleep(0.01)
            if len(self.events) != last_count:
                last_count = len(self.events)
                last_change = time.monotonic()
        taken, self.events = self.events, []
        return taken


def _is_zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def _role_name(acc):
    try:
        return acc.get_role_name()
    except Exception:
        return "?"


def _safe(call, default=""):
    try:
        value = call()
        return default if value is None else value
    except Exception:
        return default


def text_of(Atspi, acc):
    """The text a text control holds, or "" for an object without a text interface."""
    iface = _safe(acc.get_text_iface, None)
    if iface is None:
        return ""
    count = _safe(lambda: Atspi.Text.get_character_count(acc), 0)
    return _safe(lambda: Atspi.Text.get_text(acc, 0, count))


def line_at_caret(Atspi, acc):
    """The line a screen reader reads when a text control takes the focus: the one at the
    caret, which is at the end of the text when the learner comes back to the answer."""
    if _safe(acc.get_text_iface, None) is None:
        return ""
    caret = _safe(lambda: Atspi.Text.get_caret_offset(acc), 0)
    line = _safe(lambda: Atspi.Text.get_text_at_offset(acc, caret,
                                                       Atspi.TextBoundaryType.LINE_START), None)
    return line.content if line is not None else ""


def labels_inside(Atspi, acc, depth=0):
    """The texts of the labels and text objects below an object, in tree order."""
    texts = []
    for i in range(_safe(acc.get_child_count, 0) if depth < 6 else 0):
        child = _safe(lambda: acc.get_child_at_index(i), None)
        if child is None:
            continue
        role = _safe(child.get_role, None)
        if role in (Atspi.Role.LABEL, Atspi.Role.STATIC, Atspi.Role.TEXT, Atspi.Role.PARAGRAPH):
            name = _safe(child.get_name) or text_of(Atspi, child)
            if name:
                texts.append(name)
        texts += labels_inside(Atspi, child, depth + 1)
    return texts


def _states(Atspi, acc):
    states = _safe(acc.get_state_set, None)
    return set() if states is None else {s for s in states.get_states()}


def describe_event(Atspi, event):
    """One event as a screen reader of the desktop presents it (spoken) or passes over it."""
    acc = event.source
    role = _role_name(acc)
    name = _safe(acc.get_name)
    description = _safe(acc.get_description)
    kind = event.type
    if kind.startswith("window:activate"):
        # An alert is read whole; a dialog by its name, the labels in it and its description
        # (a label that labels nothing is read with its dialog); any other window by its name
        # and description.
        window_role = _safe(acc.get_role, None)
        if window_role == Atspi.Role.ALERT:
            parts = [name] + labels_inside(Atspi, acc)
        elif window_role == Atspi.Role.DIALOG:
            parts = [name] + labels_inside(Atspi, acc) + [description]
        else:
            parts = [name, description]
        return Utterance("window", role, " ".join(p for p in parts if p))
    if kind.startswith("object:state-changed:focused"):
        if not event.detail1:
            return Utterance("blur", role, name, spoken=False)
        parts = [name]
        states = _states(Atspi, acc)
        if Atspi.StateType.CHECKABLE in states or _safe(acc.get_role, None) in (
                Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX):
            parts.append("selected" if Atspi.StateType.CHECKED in states else "not selected")
        if Atspi.StateType.ENABLED not in states:
            parts.append("dimmed")
        if Atspi.StateType.EDITABLE in states:
            parts.append(line_at_caret(Atspi, acc))
        if description and description != name:
            parts.append(description)
        return Utterance("focus", role, " ".join(p for p in parts if p))
    if kind.startswith("object:state-changed:showing"):
        if event.detail1 and _safe(acc.get_role, None) in (Atspi.Role.NOTIFICATION,
                                                           Atspi.Role.ALERT):
            parts = [name, description] + labels_inside(Atspi, acc)
            return Utterance("notification", role, " ".join(p for p in parts if p))
        return Utterance("showing" if event.detail1 else "hidden", role, name, spoken=False)
    if kind.startswith("object:state-changed:checked"):
        focused = Atspi.StateType.FOCUSED in _states(Atspi, acc)
        return Utterance("checked", role,
                         f"{name} {'selected' if event.detail1 else 'not selected'}",
                         spoken=focused)
    if kind.startswith("object:text-changed:insert"):
        focused = Atspi.StateType.FOCUSED in _states(Atspi, acc)
        return Utterance("typed", role, str(event.any_data), spoken=focused)
    if kind.startswith("object:announcement"):
        return Utterance("announcement", role, str(event.any_data))
    return Utterance(kind.split(":", 1)[1], role, name or str(event.any_data or ""),
                     spoken=False)


class Program:
    """The program under test, started afresh in a Session."""

    def __init__(self, session, path):
        self.session = session
        self.Atspi = session.Atspi
        env = dict(os.environ)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        self.stderr = open(os.path.join(session.dir, "zol.stderr"), "w+")
        self.process = subprocess.Popen([path], env=env, stdout=self.stderr,
                                        stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self.app = None
        deadline = time.monotonic() + START_LIMIT_SECONDS
        while self.app is None:
            self.check_alive()
            if time.monotonic() > deadline:
                raise BusTestFailure("the program never showed up on the accessibility bus")
            self.app = self._find_app()
            session.pump(0.1)
        # Every question goes to the program itself, never to a cache that may lag behind.
        _safe(lambda: self.app.set_cache_mask(self.Atspi.Cache.NONE), None)

    def _find_app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = _safe(lambda: desktop.get_child_at_index(i), None)
            if app is not None and _safe(app.get_process_id, -1) == self.process.pid:
                if _safe(app.get_child_count, 0) > 0:
                    return app
        return None

    def check_alive(self):
        if self.process.poll() is not None:
            raise BusTestFailure(f"the program ended (status {self.process.returncode}):\n"
                                 + self.output())

    def output(self):
        self.stderr.flush()
        self.stderr.seek(0)
        return self.stderr.read()

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stderr.close()

    # --- the learner's steps -------------------------------------------------------------

    def step(self, *keys, name=None):
        """Presses keys ("alt+c", "Return", "Tab") one after the other, as xdotool names them,
        and returns what the screen reader hears until the bus is quiet."""
        self.check_alive()
        for key in keys:
            _xdotool(["key", "--delay", "40", key])
        return self._heard(name or " ".join(keys))

    def type(self, text):
        """Types text key by key, as a learner does; returns what is heard (the echo)."""
        self.check_alive()
        _xdotool(["type", "--delay", "60", text])
        return self._heard(f"typing {text!r}")

    def alt_code(self, digits):
        """Holds Alt down while the digits are typed on the keypad, then releases it."""
        self.check_alive()
        _xdotool(["keydown", "Alt_L"])
        for digit in digits:
            _xdotool(["key", "--delay", "40", f"KP_{digit}"])
        _xdotool(["keyup", "Alt_L"])
        return self._heard(f"Alt+{digits} on the keypad")

    def wait(self, name="waiting"):
        """What is heard without a key: the start of the program, a window opening."""
        return self._heard(name)

    def _heard(self, step):
        events = self.session.settle()
        self.check_alive()
        return Heard(step, events)

    # --- reading the window, as a screen reader reviews it ---------------------------------

    def windows(self):
        return [w for w in self._children(self.app)]

    def active_window(self):
        for window in self.windows():
            if self.Atspi.StateType.ACTIVE in _states(self.Atspi, window):
                return window
        raise BusTestFailure("no window of the program is active")

    def find(self, role=None, name=None, root=None, showing=True):
        """The first object below root (the active window) with this role name ("push button",
        "text", ...) and this accessible name; fails when there is none."""
        found = self.find_all(role, name, root, showing)
        if not found:
            raise BusTestFailure(f"no {role or 'object'} named {name!r} is on the bus\n"
                                 + self.dump(root))
        return found[0]

    def find_all(self, role=None, name=None, root=None, showing=True):
        root = root or self.active_window()
        found = []

        def visit(acc):
            if ((role is None or _role_name(acc) == role) and
                    (name is None or _safe(acc.get_name) == name) and
                    (not showing or self.Atspi.StateType.SHOWING in _states(self.Atspi, acc))):
                found.append(acc)
            for child in self._children(acc):
                visit(child)

        visit(root)
        return found

    def focused(self):
        for acc in self.find_all(showing=True):
            if self.Atspi.StateType.FOCUSED in _states(self.Atspi, acc):
                return acc
        raise BusTestFailure("nothing has the keyboard focus\n" + self.dump())

    def name(self, acc):
        return _safe(acc.get_name)

    def description(self, acc):
        return _safe(acc.get_description)

    def text(self, acc):
        return text_of(self.Atspi, acc)

    def caret(self, acc):
        return _safe(lambda: self.Atspi.Text.get_caret_offset(acc), -1)

    def word_at_caret(self, acc):
        """(word, start) as a screen reader asks for it after a move by words: the word
        beginning at or before the caret."""
        caret = self.caret(acc)
        word = _safe(lambda: self.Atspi.Text.get_text_at_offset(
            acc, caret, self.Atspi.TextBoundaryType.WORD_START), None)
        return (word.content, word.start_offset) if word is not None else ("", -1)

    def dump(self, root=None):
        try:
            root = root or self.app
        except Exception:
            return "(no tree)"
        lines = []

        def visit(acc, depth):
            states = _states(self.Atspi, acc)
            flags = "".join(mark for state, mark in (
                (self.Atspi.StateType.SHOWING, ""), (self.Atspi.StateType.FOCUSED, " focused"),
                (self.Atspi.StateType.CHECKED, " checked")) if state in states and mark)
            hidden = "" if self.Atspi.StateType.SHOWING in states else " hidden"
            lines.append("  " * depth + f"{_role_name(acc)} {_safe(acc.get_name)!r}"
                         f" desc={_safe(acc.get_description)!r}{flags}{hidden}")
            if depth < 12:
                for child in self._children(acc):
                    visit(child, depth + 1)

        visit(root, 0)
        return "\n".join(lines)

    def _children(self, acc):
        for i in range(_safe(acc.get_child_count, 0)):
            child = _safe(lambda: acc.get_child_at_index(i), None)
            if child is not None:
                yield child

    # --- the text interface, probed with a time limit --------------------------------------

    def probe_text(self):
        """Asks every text object of the program for its text at every offset and boundary,
        in a helper process with a time limit per call: a call that never returns (the
        program spinning) fails the test with the call it hung in, instead of blocking.
        Returns the number of calls made."""
        self.check_alive()
        probe = subprocess.Popen([sys.executable, os.path.join(HERE, "textprobe.py"),
                                  str(self.process.pid)],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        calls, current, faults, objects = 0, "connecting to the program", [], []
        try:
            while True:
                ready, _, _ = select.select([probe.stdout], [], [], CALL_LIMIT_SECONDS * 2)
                if not ready:
                    raise BusTestFailure(f"the program did not answer within "
                                         f"{CALL_LIMIT_SECONDS * 2:.0f} s: {current}")
                line = probe.stdout.readline()
                if not line:
                    break
                line = line.rstrip("\n")
                if line.startswith("CALL "):
                    current, calls = line[5:], calls + 1
                elif line.startswith("OBJECT "):
                    objects.append(line[7:])
                elif line.startswith("FAULT "):
                    faults.append(line[6:])
                elif line.startswith("ERROR "):
                    raise BusTestFailure(f"{current}: {line[6:]}")
        finally:
            if probe.poll() is None:
                probe.kill()
            probe.wait()
        if probe.returncode != 0:
            raise BusTestFailure(f"the text probe ended with status {probe.returncode}")
        if faults:
            raise BusTestFailure("wrong answers of the text interface:\n  " + "\n  ".join(faults))
        self.check_alive()
        print(f"  text probe: {calls} calls answered, on " + "; ".join(objects))
        return calls


def _xdotool(args):
    result = _run(["xdotool"] + args)
    if result.returncode != 0:
        raise BusTestFailure(f"xdotool {' '.join(args)} failed: {result.stdout}")


# --- the runner ----------------------------------------------------------------------------

# One test, start to end; every wait inside has its own limit, this one is for what has none.
TEST_LIMIT_SECONDS = 150


def _watchdog(name, session, program):
    """Ends the whole run, with the test that overran, should a test take too long."""
    import threading

    def overran():
        print(f"FAIL {name}: still running after {TEST_LIMIT_SECONDS} s", flush=True)
        try:
            program.process.kill()
            session.close()
        finally:
            os._exit(1)

    timer = threading.Timer(TEST_LIMIT_SECONDS, overran)
    timer.daemon = True
    timer.start()
    return timer

def run_steps(module_names, program_path):
    """Runs every function named test_* of the step modules, each on a freshly started
    program; prints one line per test and the transcript of a failure. Status 0 when all
    pass."""
    import importlib
    sys.path.insert(0, HERE)
    try:
        session = Session()
    except BusTestFailure as error:
        print(f"FAIL the session would not start: {error}")
        return 1
    failures = 0
    try:
        for module_name in module_names:
            module = importlib.import_module(module_name)
            tests = [(n, f) for n, f in vars(module).items()
                     if n.startswith("test_") and callable(f)]
            tests.sort(key=lambda item: item[1].__code__.co_firstlineno)
            for test_name, test in tests:
                program = Program(session, program_path)
                started = time.monotonic()
                watchdog = _watchdog(f"{module_name}.{test_name}", session, program)
                try:
                    test(program)
                    program.check_alive()
                    print(f"PASS {module_name}.{test_name} ({time.monotonic() - started:.1f} s)")
                except Exception as error:
                    failures += 1
                    print(f"FAIL {module_name}.{test_name}: {error}")
                    if not isinstance(error, BusTestFailure):
                        import traceback
                        traceback.print_exc(file=sys.stdout)
                    output = program.output()
                    if output.strip():
                        print("  program output:\n" + output)
                finally:
                    watchdog.cancel()
                    program.close()
                    session.settle(quiet=0.2, limit=2)
                sys.stdout.flush()
    finally:
        session.close()
    print(f"{failures} failed" if failures else "all passed")
    return 1 if failures else 0
