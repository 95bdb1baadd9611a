#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs a command that prints a line for each event it sees, and writes the wall-clock moment, in
seconds, at which each line matching a pattern arrives. With --changes-from, a matching line counts
only when what the pattern's first group caught differs from the line before, or for the first
line, from the text given.

Usage: stamp.py [--changes-from TEXT] PATTERN OUTPUT -- COMMAND...
"""

import argparse
import re
import subprocess
import sys
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--changes-from", dest="last")
    parser.add_argument("pattern")
    parser.add_argument("output")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    pattern = re.compile(arguments.pattern)
    # The command's output goes through a pipe: stdbuf has it write each line as it is printed.
    watched = subprocess.Popen(["stdbuf", "-oL", *command], stdout=subprocess.PIPE, text=True)
    last = arguments.last
    changes = last is not None
    with open(arguments.output, "w") as output:
        for line in watched.stdout:
            moment = time.time()
            found = pattern.search(line)
            if not found:
                continue
            caught = found.group(1) if changes else None
            if caught != last or not changes:
                output.write(f"{moment:.6f}\n")
                output.flush()
            last = caught
    return watched.wait()


if __name__ == "__main__":
    sys.exit(main())
