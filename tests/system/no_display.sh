#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With no X display to reach, the program says what is missing in one line and exits with status 1,
# also when the display goes away between the program's own check and Qt's connection;
# with an X server but no window manager it runs, survives "_" and rings an alarm at a faked time.
source "$(dirname "$0")/lib.sh"

check_refused() {
    local what=$1
    shift
    local status=0 message
    message=$(env "$@" "$TIKTORA" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    [ "$(wc -l <<<"$message")" -eq 1 ] || fail "$what: more than one line: $message"
    grep -q "^tiktora: .*display" <<<"$message" || fail "$what: unclear message: $message"
    pass "$what: exit 1 with '$message'"
}

check_refused "DISPLAY unset" -u DISPLAY
check_refused "DISPLAY names no server" DISPLAY=:239

start_x_server

# A display that is there for the program's own check and gone when Qt connects: its socket relays
# one connection to the real server, then closes.
relay_number=$((400 + $$ % 500))
relay_socket=/tmp/.X11-unix/X$relay_number
rm -f "$relay_socket"
socat "UNIX-LISTEN:$relay_socket" "UNIX-CONNECT:/tmp/.X11-unix/X${DISPLAY#:}" &
started_pids+=($!)
wait_until 50 test -S "$relay_socket" || fail "no relay socket $relay_socket"
check_refused "display gone between the program's check and Qt's connection" DISPLAY=":$relay_number"

fake_time_at "2026-12-12 11:59:57"
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent
wait_for_ticking_title
pass "runs without a window manager: '$(window_title)'"
press _ # no window manager to minimise it
press Alarm # never stepped, it rings from 12:00:00
wait_until 100 label_opaque "hour label" || fail "no ringing without a window manager by '$(window_title)'"
kill -0 "$tiktora_pid" || fail "the program died"
pass "after \"_\", rings without a window manager at '$(window_title)'"
