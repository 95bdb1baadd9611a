#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drains the FIFO of PulseAudio's pipe sink at real-time pace, as a sound card drains its buffer,
and appends what it reads to a file: 10 ms of 16-bit mono at 48 kHz (960 bytes) every 10 ms, on
absolute deadlines, so that a late wake-up is made up at the next and the pace never drifts. The
sink, timed by the system clock, then plays as it would into a card, and no client of the server
asks it for any latency. When the sink goes away (its server ended), the FIFO is opened again for
the next one.

Usage: paced_drain.py FIFO OUTPUT
"""

import os
import sys
import time

CHUNK_BYTES = 960  # 10 ms of 16-bit mono at 48 kHz
PERIOD_S = 0.010


def read_chunk(source):
    """One period's bytes, or fewer once the writer has closed the FIFO."""
    chunk = b""
    while len(chunk) < CHUNK_BYTES:
        part = source.read(CHUNK_BYTES - len(chunk))
        if not part:
            break
        chunk += part
    return chunk


def drain(fifo, output):
    """Reads the FIFO until its writer closes it."""
    deadline = time.monotonic()
    with open(fifo, "rb", buffering=0) as source:
        while True:
            chunk = read_chunk(source)
            output.write(chunk)
            if len(chunk) < CHUNK_BYTES:
                return
            deadline += PERIOD_S
            pause = deadline - time.monotonic()
            if pause > 0:
                time.sleep(pause)


def main():
    fifo, output_path = sys.argv[1:3]
    with open(output_path, "ab", buffering=0) as output:
        while True:
            drain(fifo, output)


if __name__ == "__main__":
    sys.exit(main())
