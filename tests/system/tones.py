#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds the beeps in a recording of the sound server's output and checks them.

The recording is raw 16-bit signed little-endian mono at 48 kHz, as parec writes it. It is cut into
10 ms windows; a window is loud when its mean absolute sample is above a level that a 880 Hz tone at
half of full scale passes with a wide margin and silence never reaches. A tone begins at a loud
window that follows a quiet one, so two tones with no quiet window between them count as one.

Prints the tones found, then checks what the options ask and exits 1 when a check fails.
"""

import argparse
import array
import sys

SAMPLE_RATE = 48000
WINDOW_MS = 10
WINDOW_SAMPLES = SAMPLE_RATE * WINDOW_MS // 1000
LOUD_LEVEL = 2000  # a tone at half of full scale averages about 10,000 once faded in


def read_samples(path):
    samples = array.array("h")
    with open(path, "rb") as recording:
        data = recording.read()
    samples.frombytes(data[: len(data) - len(data) % samples.itemsize])
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def loud_windows(samples):
    for start in range(0, len(samples) - WINDOW_SAMPLES + 1, WINDOW_SAMPLES):
        window = samples[start : start + WINDOW_SAMPLES]
        yield sum(abs(sample) for sample in window) / WINDOW_SAMPLES > LOUD_LEVEL


def tones(samples):
    """The tones as (onset, length) pairs in milliseconds from the start of the recording."""
    found = []
    was_loud = False
    for index, loud in enumerate(loud_windows(samples)):
        if loud and not was_loud:
            found.append([index * WINDOW_MS, 0])
        if loud:
            found[-1][1] += WINDOW_MS
        was_loud = loud
    return [tuple(tone) for tone in found]


def grid_origin(found, spacing_ms):
    """The first tone's place, when each tone's place is spacing_ms after the one before.

    A tone can be held up (the first waits for the output to open), so the places are fitted to the
    tones that came on time: the origin is the median of each tone's onset less its index times the
    spacing. One late tone, the first included, then moves no other tone's place.
    """
    offsets = sorted(onset - index * spacing_ms for index, (onset, _) in enumerate(found))
    return offsets[len(offsets) // 2]


def problems(found, origin, mark_ms, arguments):
    """What the options ask for and the tones do not give."""
    if arguments.count is not None and len(found) != arguments.count:
        yield f"{len(found)} tones, not {arguments.count}"
    if arguments.first_by_ms is not None and found and found[0][0] > mark_ms + arguments.first_by_ms:
        yield f"the first tone begins at {found[0][0]} ms, over {arguments.first_by_ms} ms after {mark_ms} ms"
    if arguments.spacing_ms is not None:
        for index, (onset, _) in enumerate(found):
            due = origin + index * arguments.spacing_ms
            if not due - arguments.early_ms <= onset <= due + arguments.late_ms:
                yield (f"tone {index + 1} begins at {onset} ms, not between {arguments.early_ms} ms before and "
                       f"{arguments.late_ms} ms after {due} ms, its place {arguments.spacing_ms} ms apart from the others")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recording")
    parser.add_argument("--count", type=int, help="how many tones there must be")
    parser.add_argument("--mark-bytes", type=int, default=0,
                        help="a moment, given as the size the recording file had then")
    parser.add_argument("--from-ms", type=int, default=0,
                        help="look only at the tones that begin this long after that moment (before it when negative)")
    parser.add_argument("--first-by-ms", type=int, help="the first tone must begin no later than this after that moment")
    parser.add_argument("--first-ms", type=int,
                        help="look only at the tones that begin less than this long after the first tone's place")
    parser.add_argument("--spacing-ms", type=int,
                        help="each tone's place: this far after the one before, fitted to all the tones looked at")
    parser.add_argument("--early-ms", type=int, default=0, help="how far before its place a tone may begin")
    parser.add_argument("--late-ms", type=int, default=0, help="how far after its place a tone may begin")
    arguments = parser.parse_args()

    mark_ms = arguments.mark_bytes * 1000 // (SAMPLE_RATE * 2)
    found = [tone for tone in tones(read_samples(arguments.recording)) if tone[0] >= mark_ms + arguments.from_ms]
    origin = None
    if found:
        origin = found[0][0] if arguments.spacing_ms is None else grid_origin(found, arguments.spacing_ms)
    if arguments.first_ms is not None:
        found = [tone for tone in found if tone[0] - origin < arguments.first_ms]
    print(f"the moment at {mark_ms} ms; {len(found)} tones (onset/length in ms): "
          + " ".join(f"{onset}/{length}" for onset, length in found))
    failed = False
    for problem in problems(found, origin, mark_ms, arguments):
        print(f"FAIL: {problem}", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
