#!/usr/bin/env bash
# With no X display to reach, the program says what is missing in one line and exits with status 1;
# with an X server but no window manager it runs.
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
start_tiktora
wait_for_ticking_title
pass "runs without a window manager: '$(window_title)'"
