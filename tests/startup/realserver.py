# SPDX-License-Identifier: MIT
"""Starts the program behind a fresh X server of its own, as xvfb-run does, until its
background window is mapped:

  realserver.py PROGRAM busy    eight starts, each behind a new server that shares one CPU with
                                three busy loops; every one must open its windows
  realserver.py PROGRAM quiet   one start without XDG_RUNTIME_DIR: nothing on standard error,
                                and nothing made in the temporary folder

An X server resets itself when its last client leaves and refuses the clients that come
meanwhile; a server short of CPU takes long enough over it that a client which connects and
leaves just before the program's toolkit connects makes the start fail.
"""
import os
import subprocess
import sys
import tempfile
import time

BUSY_ROUNDS = 8
SPINNERS = 3
WINDOW_LIMIT = 60  # seconds for a start to show its windows, however busy the machine


def pinned(cpu):
    return (lambda: os.sched_setaffinity(0, {cpu})) if cpu is not None else None


def start_server(cpu):
    """Xvfb on a free display, without -noreset; returns it and its display name once it
    listens (it writes its number to the descriptor it is given)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=pinned(cpu))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.wait()
        sys.exit("realserver: Xvfb did not start")
    return server, ":" + number


def has_socket(pid):
    """Whether the process holds a socket: the program's own process has none until the
    toolkit connects (the start-up check asks from child processes)."""
    folder = "/proc/%d/fd" % pid
    try:
        names = os.listdir(folder)
    except OSError:
        return False
    for name in names:
        try:
            if os.readlink(os.path.join(folder, name)).startswith("socket:"):
                return True
        except OSError:
            pass
    return False


def background_mapped(display):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Z O L$"],
                           env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, check=False)
    return bool(found.stdout.strip())


def start_program(program, display, environment):
    """Starts the program and waits until its windows are up; returns None then, or why not.
    No client of this script touches the server before the toolkit has connected, since a
    client leaving an otherwise empty server would reset it."""
    errors = tempfile.TemporaryFile()
    process = subprocess.Popen([program], env=dict(environment, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=errors)
    deadline = time.monotonic() + WINDOW_LIMIT
    why = "no window within %d s" % WINDOW_LIMIT
    connected = False
    while time.monotonic() < deadline:
        if process.poll() is not None:
            errors.seek(0)
            why = "ended with status %d: %s" % (process.returncode,
                                                errors.read().decode(errors="replace").strip())
            break
        connected = connected or has_socket(process.pid)
        if connected and background_mapped(display):
            why = None
            break
        time.sleep(0.05)
    if process.poll() is None:
        process.kill()
        process.wait()
    errors.seek(0)
    return why, errors.read().decode(errors="replace")


def plain_environment():
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                   "XAUTHORITY", "XDG_SESSION_TYPE")}
    return environment


def busy(program):
    cpu = max(os.sched_getaffinity(0))
    spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                 preexec_fn=pinned(cpu)) for _ in range(SPINNERS)]
    failures = []
    try:
        for round_number in range(1, BUSY_ROUNDS + 1):
            server, display = start_server(cpu)
            try:
                why, _ = start_program(program, display, plain_environment())
            finally:
                server.kill()
                server.wait()
            if why:
                failures.append("start %d: %s" % (round_number, why))
    finally:
        for spinner in spinners:
            spinner.kill()
            spinner.wait()
    for failure in failures:
        print(failure)
    return not failures


def quiet(program):
    with tempfile.TemporaryDirectory() as temporary, tempfile.TemporaryDirectory() as home:
        os.chmod(home, 0o700)
        environment = plain_environment()
        environment.pop("XDG_RUNTIME_DIR", None)
        environment.update(TMPDIR=temporary, HOME=home)
        server, display = start_server(None)
        try:
            why, errors = start_program(program, display, environment)
        finally:
            server.kill()
            server.wait()
        made = os.listdir(temporary)
    ok = not why and not errors and not made
    if why:
        print("the start failed: " + why)
    if errors:
        print("standard error: " + errors)
    if made:
        print("made in the temporary folder: " + ", ".join(made))
    return ok


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in ("busy", "quiet"):
        sys.exit("usage: realserver.py PROGRAM busy|quiet")
    run = busy if sys.argv[2] == "busy" else quiet
    sys.exit(0 if run(sys.argv[1]) else 1)
