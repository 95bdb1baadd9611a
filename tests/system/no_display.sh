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
title_form='^ {50}The time is   [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$'
wait_until 30 sh -c "xprop -id $window_id _NET_WM_NAME | sed -e 's/^[^\"]*\"//' -e 's/\"\$//' | grep -Eq '$title_form'" \
    || fail "no ticking title without a window manager: '$(window_title)'"
pass "runs without a window manager: '$(window_title)'"
