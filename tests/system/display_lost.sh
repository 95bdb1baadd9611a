#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server going away under the running program, killed while the clock ticks and terminated
# while the alarm rings and beeps: the program ends by itself within five seconds, adds one line
# naming the display to its stderr and exits with status 1, not by a signal.
source "$(dirname "$0")/lib.sh"

ring_the_alarm() {
    press Alarm # never stepped, it rings from 12:00:00
    wait_until 100 sh -c "xprop -id $window_id _NET_WM_NAME | grep -q 12:00:01" || fail "the alarm time never came"
}

# lose_display WHAT SIGNAL ACTION [NAME=VALUE...]: runs the program with that environment on a
# server of its own, runs ACTION, then sends SIGNAL to the server.
lose_display() {
    local what=$1 signal=$2 action=$3
    shift 3
    start_x_server
    local server_pid=${started_pids[-1]}
    start_window_manager
    tiktora_errors=$(mktemp)
    start_tiktora "$@"
    wait_for_ticking_title
    "$action"
    local lines_before status=0 message
    lines_before=$(wc -l <"$tiktora_errors")
    kill -s "$signal" "$server_pid"
    wait_until 50 has_ended "$tiktora_pid" || fail "$what: still running 5 s after the X server went away"
    wait "$tiktora_pid" || status=$?
    message=$(tail -n +$((lines_before + 1)) "$tiktora_errors")
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1; stderr: $message"
    [ "$(wc -l <<<"$message")" -eq 1 ] || fail "$what: more than one line: $message"
    grep -q "^tiktora: .*X display \"$DISPLAY\"" <<<"$message" || fail "$what: unclear message: $message"
    pass "$what: exit 1 with '$message'"
}

lose_display "X server killed while the clock ticks" KILL true
fake_time_at "2026-12-12 11:59:58"
lose_display "X server terminated while the alarm rings" TERM ring_the_alarm \
    "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent
