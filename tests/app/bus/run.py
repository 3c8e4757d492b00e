# SPDX-License-Identifier: MIT
"""Runs step modules on the accessibility bus: run.py PROGRAM MODULE... (under dbus-run-session).
"""
import sys

import zolbus

if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: run.py PROGRAM STEP_MODULE...")
    sys.exit(zolbus.run_steps(sys.argv[2:], sys.argv[1]))
