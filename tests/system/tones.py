#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds the beeps in a recording of the sound server's output and checks them against the moments
the program was asked to beep and the moments the server started playing each beep.

The recording is raw 16-bit signed little-endian mono at 48 kHz, as parec writes it. It is cut into
10 ms windows; a window is loud when its mean absolute sample is above a level that a 880 Hz tone at
half of full scale passes with a wide margin and silence never reaches. A tone begins at a loud
window that follows a quiet one, so two tones with no quiet window between them count as one.

The moments are files of wall-clock times in seconds, one a line: --asked, each moment a beep was
asked for (a click, or a ring step seen as the window's move); --started, each moment the server
told a listening client that it started a stream. The recording has no place of its own on the
wall clock (a sound server's monitor reports none that holds while its sink rewinds), so it is
placed where its tones best meet the streams' starts: each tone must then begin within the
tolerance of its stream's start, which holds only if the tones are as far apart as the starts.

Prints what it found, then checks what the options ask and exits 1 when a check fails.
"""

import argparse
import array
import statistics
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


def read_moments(path):
    """Wall-clock times in milliseconds."""
    with open(path) as moments:
        return [float(line) * 1000 for line in moments if line.strip()]


def nearest(moments, moment):
    return min(moments, key=lambda candidate: abs(candidate - moment))


def problems(found, asked, started, arguments):
    """What the options ask for and the tones and streams do not give."""
    if arguments.count is not None:
        for what, moments in (("tones heard", found), ("streams started", started)):
            if moments is not None and len(moments) != arguments.count:
                yield f"{len(moments)} {what}, not {arguments.count}"
    if started is None:
        return
    if asked is not None:
        for index, start in enumerate(started):
            late = start - nearest(asked, start)
            if not -arguments.tolerance_ms <= late <= arguments.tolerance_ms:
                yield f"stream {index + 1} starts {late:+.0f} ms from its beep's asking"
    if found is None:
        return
    if len(started) != len(found):
        yield f"{len(started)} streams started for {len(found)} tones: each beep is not a stream of its own"
        return
    offset = statistics.median(start - onset for start, (onset, _) in zip(started, found))
    for index, (start, (onset, _)) in enumerate(zip(started, found)):
        off = onset + offset - start
        if not -arguments.tolerance_ms <= off <= arguments.tolerance_ms:
            yield f"tone {index + 1} is heard {off:+.0f} ms from its stream's start, placed by the others"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--recording", help="the recording to find the tones in; without it, only the streams are checked")
    parser.add_argument("--count", type=int, help="how many tones there must be")
    parser.add_argument("--asked", help="the file of the moments the beeps were asked for")
    parser.add_argument("--started", help="the file of the moments the server started the beeps' streams")
    parser.add_argument("--tolerance-ms", type=float, default=30,
                        help="how far a stream's start may be from its beep's asking, and a tone from its start")
    arguments = parser.parse_args()

    found = tones(read_samples(arguments.recording)) if arguments.recording else None
    asked = read_moments(arguments.asked) if arguments.asked else None
    started = read_moments(arguments.started) if arguments.started else None
    if found is not None:
        print(f"{len(found)} tones (onset/length in ms): " + " ".join(f"{onset}/{length}" for onset, length in found))
    if started:
        base = started[0]
        print("streams started at (ms after the first): " + " ".join(f"{start - base:.0f}" for start in started))
        if asked:
            print("each from its asking (ms): " + " ".join(f"{start - nearest(asked, start):+.0f}" for start in started))
    failed = False
    for problem in problems(found, asked, started, arguments):
        print(f"FAIL: {problem}", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
