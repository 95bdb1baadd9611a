#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With no X display to reach, the program says what is missing in one line and exits with status 1;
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
fake_time_at "2026-12-12 11:59:57"
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent
wait_for_ticking_title
pass "runs without a window manager: '$(window_title)'"
click_at 512 9   # "_": no window manager to minimise it
click_at 232 316 # "Alarm": never stepped, it rings from 12:00:00
wait_until 100 hour_label_is_opaque || fail "no ringing without a window manager by '$(window_title)'"
kill -0 "$tiktora_pid" || fail "the program died"
pass "after \"_\", rings without a window manager at '$(window_title)'"
