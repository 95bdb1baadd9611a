#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the wall clock of a program started with libfaketime's timestamp file, while its timers keep
real time. The file holds the offset of the faked clock from the real one and is replaced whole, so
that no reading finds it half written. Two courses, each a function of the real seconds run so far:

  hour      a faked minute each real second, passing 12:00:30 half way through the run
  ringing   half a minute before noon at the start; then inside the alarm minute, from 12:00:05 to
            12:00:49 and back to 12:00:05 again

  faked_clock.py set FILE COURSE SECONDS         sets the faked clock to the course's start
  faked_clock.py drive FILE COURSE SECONDS       once a real second for SECONDS, half a second after
                                                 it (away from the clock's tick just after each second),
                                                 sets the faked clock to the course's time
  faked_clock.py time COURSE SECONDS ELAPSED     the course's time after ELAPSED seconds, in seconds
                                                 since the epoch

NOON is 2026-12-12 12:00:00 local time, where the alarm stands until it is stepped. libfaketime's own
speed-up ("x60") is not used: it shortens poll and sleep timeouts by the same factor, and Qt's event
loop, which times on the real monotonic clock, then polls again and again until each timer is due.
"""

import datetime
import os
import sys
import time

NOON = datetime.datetime(2026, 12, 12, 12, 0, 0).timestamp()
FAKED_SECONDS_PER_SECOND = 60
RINGING_MINUTE_FIRST_S = 5
RINGING_MINUTE_SPAN_S = 45


def faked_time(course, seconds, elapsed):
    if course == "hour":
        start = NOON + 30 - FAKED_SECONDS_PER_SECOND * (seconds // 2)
        return start + FAKED_SECONDS_PER_SECOND * elapsed
    if elapsed == 0:
        return NOON - 30
    return NOON + RINGING_MINUTE_FIRST_S + (elapsed - 1) % RINGING_MINUTE_SPAN_S


def set_clock(path, faked):
    with open(path + ".next", "w", encoding="utf-8") as file:
        file.write(f"{int(faked) - int(time.time()):+d}\n")
    os.replace(path + ".next", path)


def drive(path, course, seconds):
    for elapsed in range(1, seconds + 1):
        time.sleep(1 - (time.time() - 0.5) % 1)
        set_clock(path, faked_time(course, seconds, elapsed))


def main(arguments):
    command = arguments[0]
    if command == "set":
        set_clock(arguments[1], faked_time(arguments[2], int(arguments[3]), 0))
    elif command == "drive":
        drive(arguments[1], arguments[2], int(arguments[3]))
    elif command == "time":
        print(int(faked_time(arguments[1], int(arguments[2]), int(arguments[3]))))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
