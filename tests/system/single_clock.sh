#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One clock per desktop session, under window manager $2: in a session with a bus, the program
# started again while the clock runs, armed and minimised, brings that clock's window back and to
# the front at its place and ends with status 0 within a second, ending its launcher's start-up
# notification; there is still one window, whose alarm rings when it was set to. Started again
# while the window is shown, it leaves it as it is. Once the clock's main window has closed, a start
# runs a clock of its own.
# Usage: single_clock.sh path/to/tiktora WINDOW-MANAGER
source "$(dirname "$0")/lib.sh"
window_manager=${2:?usage: $0 path/to/tiktora WINDOW-MANAGER}

start_session_bus
start_desktop "$window_manager"
echo "window manager: $window_manager on $DISPLAY"
# Away from every alarm time that the steps pass through on their way to 7:30.
fake_settable_time "2026-12-12 09:45:00"
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent

# The clock's shown windows, whichever process they belong to.
clock_windows() {
    xdotool search --all --onlyvisible --class '^tiktora$' || true
}

# Starts the program again as a user does, with the same environment and any given as NAME=VALUE
# arguments, and expects it to end with status 0 within a second.
start_again() {
    local again_pid status=0
    env "$@" "$TIKTORA" 2>>"${tiktora_errors:-/dev/stderr}" &
    again_pid=$!
    started_pids+=("$again_pid")
    wait_until 10 has_ended "$again_pid" || fail "the second start has not ended after a second"
    wait "$again_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the second start ended with status $status"
    pass "the second start ends with status 0 within a second"
}

# Expects the clock's window, shown, to be the only window of tiktora.
expect_one_window() {
    [ "$(clock_windows)" = "$window_id" ] || fail "shown windows of tiktora: $(clock_windows | xargs), not $window_id alone"
    pass "one window of tiktora, the clock's"
}

wait_until 100 sh -c "xprop -id $window_id _NET_FRAME_EXTENTS | grep -q ="
wait_until 50 frame_is_at "0 0" || fail "the frame is at $(frame_origin), not at the top-left corner"
xdotool windowactivate "$window_id"
wait_until 50 sh -c "[ \"\$(xdotool getwindowfocus)\" = $window_id ]" || fail "the clock's window takes no focus"
arm_at 7 30
press _
wait_until 100 has_window_state Iconic || fail "\"_\" did not minimise: WM_STATE $(window_state)"
pass "armed for 7:30 and minimised"

# Another program's window, kept above as the clock is, holds the focus.
xmessage -geometry +560+420 "another program" &
started_pids+=($!)
wait_until 100 xdotool search --onlyvisible --class Xmessage || fail "no window from xmessage"
other_id=$(xdotool search --onlyvisible --class Xmessage | head -n 1)
wmctrl -i -r "$other_id" -b add,above
xdotool windowactivate "$other_id"
wait_until 50 sh -c "xprop -id $other_id _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || fail "the other window is not kept above"

# Started as a launcher that follows the desktop entry's StartupNotify starts it, with a start-up id:
# the start must end the launcher's busy cursor ("remove: ID=tiktora-again_TIME0", 26 bytes with its
# NUL: two client messages to the root window), though it shows no window of its own.
watch_root_events "$scratch_dir/root-events"
start_again DESKTOP_STARTUP_ID=tiktora-again_TIME0
startup_messages() {
    [ "$(grep -c '(_NET_STARTUP_INFO_BEGIN)' "$scratch_dir/root-events")" -eq 1 ] \
        && [ "$(grep -c '(_NET_STARTUP_INFO)' "$scratch_dir/root-events")" -eq 1 ]
}
wait_until 20 startup_messages || fail "no end of the launcher's start-up: $(grep -A1 ClientMessage "$scratch_dir/root-events")"
pass "the second start tells its launcher that its start-up is over"
wait_until 50 has_window_state Normal || fail "the clock's window is still minimised: WM_STATE $(window_state)"
# Openbox slides the frame from its icon to its place.
wait_until 20 frame_is_at "0 0" || fail "the clock's window came back at $(frame_origin), not at its place"
alarm_row_shown || fail "the alarm row is no longer shown"
pass "the clock's window is back at its place, its alarm row shown"
expect_one_window
if [ "$(window_manager_field "$window_manager" 4)" = raised ]; then
    wait_until 20 stands_above "$window_id" "$other_id" || fail "the clock's window is not brought to the front"
    pass "the clock's window is brought to the front, above the other program's"
fi

start_again
frame_is_at "0 0" && has_window_state Normal || fail "a start while the window is shown moved it or changed its state"
pass "a start while the window is shown leaves it where it is"
expect_one_window

# The alarm is still armed for 7:30: the clock rings then.
set_faked_time "2026-12-12 07:29:58"
wait_until 100 label_opaque "hour label" || fail "no ringing at 07:30: title '$(window_title)'"
pass "the alarm still rings at 7:30"
stop_ringing_at_place

# The main window closed while the credits window stays open, the program gives its place in the
# session up: a start then runs a clock of its own.
has_windows() {
    [ "$(program_windows | wc -l)" -eq "$1" ]
}
press "?"
wait_until 100 has_windows 2 || fail "\"?\" opened no credits window"
credits_id=$(program_windows | grep -vx "$window_id" | head -n 1)
wmctrl -i -c "$window_id"
wait_until 50 has_windows 1 || fail "the main window did not close"
first_pid=$tiktora_pid
start_tiktora PULSE_SERVER=unix:/nonexistent
kill -0 "$first_pid" || fail "the first program ended with its credits window open"
pass "with the first clock's main window closed and its credits window open, a start runs a clock of its own"
wmctrl -i -c "$window_id"
expect_clean_exit "closing the second clock"
tiktora_pid=$first_pid
wmctrl -i -c "$credits_id"
expect_clean_exit "closing the first program's credits window"
