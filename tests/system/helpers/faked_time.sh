# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that lib.sh and its helpers share

# The wall clock that libfaketime fakes for the program, while its timers keep the real monotonic
# clock: each helper sets faked_time to the environment that start_tiktora is given. Sourced by
# tests/system/lib.sh.

# The libfaketime library that LD_PRELOAD loads.
faketime_library() {
    dpkg -L libfaketime | grep '/libfaketime.so.1$' | head -n 1
}

# Sets faked_time to the environment that starts the program at a faked wall-clock time that then
# runs on; Qt's timers keep the real monotonic clock. Files keep their real times (NO_FAKE_STAT):
# with faked ones fontconfig finds its caches stale and rewrites them, and the next program to start
# rebuilds them again, slowly enough that now and then its main window is never mapped.
fake_time_at() {
    faked_time=("LD_PRELOAD=$(faketime_library)" "FAKETIME=@$1" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
}

# Sets faked_time to the environment that gives the program the wall clock that file $1 sets: it holds
# an offset from the real clock ("+3600"), read afresh at every reading of the clock, so that a test
# can move the wall clock while the program runs; its timers keep real time.
fake_time_from_file() {
    faked_time=("LD_PRELOAD=$(faketime_library)" "FAKETIME_TIMESTAMP_FILE=$1" FAKETIME_NO_CACHE=1
        FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
}

# Sets faked_time to the environment that starts the program at faked wall-clock time $1, which then
# runs on until set_faked_time sets it again: a test that must not ring before it is ready sets the
# time of the ringing when it is.
fake_settable_time() {
    faked_time_file=$(mktemp)
    set_faked_time "$1"
    fake_time_from_file "$faked_time_file"
}

# Sets the faked wall clock of fake_settable_time to $1 ("YYYY-MM-DD hh:mm:ss", local time) from now on.
set_faked_time() {
    printf '%+d\n' $(($(date -d "$1" +%s) - $(date +%s))) >"$faked_time_file.next"
    mv -f "$faked_time_file.next" "$faked_time_file"
}
