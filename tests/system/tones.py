#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds the beeps in a recording of the sound server's output, to the sample, and checks them
against the moments the program was asked to beep and the moments the server started each beep.

The recording is raw 16-bit signed little-endian mono at 48 kHz. Silence is digital silence there
(nothing else plays), and every beep is the same samples: a tone begins at the first sample above a
low level after at least 2 ms below it, and ends at the last before the next such quiet. The level
is crossed at the same place of every beep's fade-in, so the onsets are as far apart as the beeps,
to the sample.

The moments are files of wall-clock times in seconds, one a line: --asked, each moment a beep was
asked for (a click, or a ring step seen as the window's move); --started, each moment the server
told a listening client that it started a stream. The recording has no place of its own on the
wall clock, so it is placed where its tones best meet the streams' starts. A server starts playing
a stream at its next cycle (--cycle-ms: PipeWire's quantum is 1024 samples, 21.3 ms), and the
notices reach the listener some milliseconds late on a busy machine (--notice-ms), so each tone
must begin within those limits of its stream, which holds only if the tones are as far apart as the
streams.

Prints what it found, then checks what the options ask and exits 1 when a check fails.
"""

import argparse
import array
import statistics
import sys

SAMPLE_RATE = 48000
SAMPLES_PER_MS = SAMPLE_RATE / 1000
LEVEL = 200  # a beep's fade-in passes it within its first millisecond; silence is 0
QUIET_SAMPLES = 96  # 2 ms: longer than any run of small samples inside an 880 Hz tone
BODY_MS = 10  # a beep's fade in and out, left out where its pitch is measured
SPACING_TOLERANCE_MS = 30
LENGTH_TOLERANCE_MS = 15
PITCH_TOLERANCE_HZ = 20
SAME_STEP_MS = 50  # moments this close are one step noted twice


def read_samples(path):
    samples = array.array("h")
    with open(path, "rb") as recording:
        data = recording.read()
    samples.frombytes(data[: len(data) - len(data) % samples.itemsize])
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def tones(samples):
    """The tones as (first, last) sample indices."""
    found = []
    quiet = QUIET_SAMPLES
    for index, sample in enumerate(samples):
        if abs(sample) <= LEVEL:
            quiet += 1
            continue
        if quiet >= QUIET_SAMPLES:
            found.append([index, index])
        found[-1][1] = index
        quiet = 0
    return [tuple(tone) for tone in found]


def pitch(samples, found):
    """The mean frequency of the tones' bodies, from their sign changes."""
    changes = 0
    length = 0
    body = int(BODY_MS * SAMPLES_PER_MS)
    for first, last in found:
        inside = samples[first + body : last - body]
        changes += sum(1 for a, b in zip(inside, inside[1:]) if (a < 0) != (b < 0))
        length += max(len(inside) - 1, 0)
    return changes / 2 / (length / SAMPLE_RATE) if length else 0


def read_moments(path):
    """Wall-clock times in milliseconds."""
    with open(path) as moments:
        return [float(line) * 1000 for line in moments if line.strip()]


def nearest(moments, moment):
    return min(moments, key=lambda candidate: abs(candidate - moment))


def ms(samples):
    return samples / SAMPLES_PER_MS


def placement(onsets, started):
    """How far each tone begins after its stream's start, the earliest at 0."""
    late = [onset - start for onset, start in zip(onsets, started)]
    return [each - min(late) for each in late]


def beep_problems(found, samples, arguments):
    """How the tones differ from the beeps the options describe."""
    if arguments.min_count is not None and len(found) < arguments.min_count:
        yield f"{len(found)} tones heard, fewer than {arguments.min_count}"
    if not found:
        return
    onsets = [ms(first) for first, _ in found]
    if arguments.spacing_ms is not None and len(onsets) > 1:
        spacing = statistics.median(b - a for a, b in zip(onsets, onsets[1:]))
        if abs(spacing - arguments.spacing_ms) > SPACING_TOLERANCE_MS:
            yield f"the tones are {spacing:.1f} ms apart, not {arguments.spacing_ms:.0f}"
    if arguments.length_ms is not None:
        length = statistics.median(ms(last - first) for first, last in found)
        if abs(length - arguments.length_ms) > LENGTH_TOLERANCE_MS:
            yield f"the tones last {length:.1f} ms, not {arguments.length_ms:.0f}"
    if arguments.hertz is not None:
        heard = pitch(samples, found)
        if abs(heard - arguments.hertz) > PITCH_TOLERANCE_HZ:
            yield f"the tones' pitch is {heard:.0f} Hz, not {arguments.hertz:.0f}"


def spacing_problems(what, moments, spaced_as, arguments):
    """How far the tones, or the streams' starts, are from being as far apart as the moments asked."""
    if len(moments) != len(spaced_as):
        yield f"{len(moments)} {what} for {len(spaced_as)} moments to be spaced as"
        return
    limit = (arguments.cycle_ms if what == "tones" else 0) + arguments.slack_ms
    for index in range(1, len(moments)):
        apart = moments[index] - moments[index - 1]
        asked = spaced_as[index] - spaced_as[index - 1]
        print(f"{what} {index} and {index + 1} are {apart:.1f} ms apart, asked {asked:.1f} ms apart")
        if abs(apart - asked) > limit:
            yield f"{what} {index} and {index + 1} are {apart - asked:+.1f} ms further apart than asked (limit {limit:.1f} ms)"


def problems(onsets, asked, started, arguments):
    """What the options ask for and the tones and streams do not give."""
    if arguments.count is not None:
        for what, moments in (("tones heard", onsets), ("streams started", started)):
            if moments is not None and len(moments) != arguments.count:
                yield f"{len(moments)} {what}, not {arguments.count}"
    if arguments.spaced_as is not None:
        spaced = started if arguments.spacing_of == "streams" else onsets
        if spaced is not None:
            yield from spacing_problems(arguments.spacing_of, spaced, read_moments(arguments.spaced_as), arguments)
    if started is None:
        return
    if asked is not None:
        for index, start in enumerate(started):
            late = start - nearest(asked, start)
            if not -arguments.tolerance_ms <= late <= arguments.tolerance_ms:
                yield f"stream {index + 1} starts {late:+.0f} ms from its beep's asking"
    if onsets is None:
        return
    if len(started) != len(onsets):
        yield f"{len(started)} streams started for {len(onsets)} tones: each beep is not a stream of its own"
        return
    limit = arguments.cycle_ms + arguments.notice_ms
    for index, late in enumerate(placement(onsets, started)):
        if late > limit:
            yield (f"tone {index + 1} is heard {late:.1f} ms later after its stream's start than the earliest,"
                   f" more than a cycle and a notice's delay ({limit:.1f} ms)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--recording", help="the recording to find the tones in; without it, only the streams are checked")
    parser.add_argument("--within-ms", type=float,
                        help="only the tones that begin this long from the first tone's onset count")
    parser.add_argument("--count", type=int, help="how many tones there must be")
    parser.add_argument("--min-count", type=int, help="how many tones there must be at least")
    parser.add_argument("--spacing-ms", type=float, help="how far apart the tones must be, to 30 ms (the median)")
    parser.add_argument("--length-ms", type=float, help="how long each tone must last, to 15 ms (the median)")
    parser.add_argument("--hertz", type=float, help="the tones' pitch, to 20 Hz")
    parser.add_argument("--asked", help="the file of the moments the beeps were asked for")
    parser.add_argument("--started", help="the file of the moments the server started the beeps' streams")
    parser.add_argument("--spaced-as", help="the file of moments the tones must be as far apart as")
    parser.add_argument("--spacing-of", choices=("tones", "streams"), default="tones",
                        help="what must be as far apart as --spaced-as: the tones, or the streams' starts")
    parser.add_argument("--slack-ms", type=float, default=50,
                        help="how far the tones' spacing may be from the moments' beyond a cycle (on a busy machine"
                             " the clock may take the second of two clicks late while it loads its sound module)")
    parser.add_argument("--tolerance-ms", type=float, default=80,
                        help="how far a stream's start may be from its beep's asking (on a machine whose cores are all"
                             " busy, each of the processes between a click and the notice of its stream may wait for one)")
    parser.add_argument("--cycle-ms", type=float, default=0, help="how late after its stream the server may start a tone")
    parser.add_argument("--notice-ms", type=float, default=25,
                        help="how much later the notice of a stream's start may come than the others' on a busy machine")
    arguments = parser.parse_args()

    onsets = None
    failed = False
    if arguments.recording:
        samples = read_samples(arguments.recording)
        found = tones(samples)
        if arguments.within_ms is not None and found:
            found = [tone for tone in found if ms(tone[0] - found[0][0]) < arguments.within_ms]
        onsets = [ms(first) for first, _ in found]
        lengths = [ms(last - first) for first, last in found]
        print(f"{len(found)} tones, onset/length in ms from the first: "
              + " ".join(f"{onset - onsets[0]:.3f}/{length:.1f}" for onset, length in zip(onsets, lengths)))
        print(f"the recording lasts {ms(len(samples)):.0f} ms")
        if found:
            print(f"pitch {pitch(samples, found):.0f} Hz")
        for problem in beep_problems(found, samples, arguments):
            print(f"FAIL: {problem}", file=sys.stderr)
            failed = True
    asked = read_moments(arguments.asked) if arguments.asked else None
    started = read_moments(arguments.started) if arguments.started else None
    if started:
        base = started[0]
        print("streams started at (ms after the first): " + " ".join(f"{start - base:.1f}" for start in started))
        if asked:
            print("each from its asking (ms): " + " ".join(f"{start - nearest(asked, start):+.1f}" for start in started))
        if onsets and len(onsets) == len(started):
            print("each tone after its stream's start, the earliest at 0 (ms): "
                  + " ".join(f"{late:.1f}" for late in placement(onsets, started)))
            if asked:
                offset = statistics.median(start - onset for start, onset in zip(started, onsets))
                print("each tone from its asking, the recording placed by the streams' starts (ms): "
                      + " ".join(f"{onset + offset - nearest(asked, start):+.1f}" for onset, start in zip(onsets, started)))
    elif onsets and asked:
        steps = []
        for moment in sorted(asked):  # a move that the window manager reports twice is one step
            if not steps or moment - steps[-1] > SAME_STEP_MS:
                steps.append(moment)
        print("each tone from the first against each asking from the first (ms): "
              + " ".join(f"{(onset - onsets[0]) - (step - steps[0]):+.1f}" for onset, step in zip(onsets, steps)))
    for problem in problems(onsets, asked, started, arguments):
        print(f"FAIL: {problem}", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
