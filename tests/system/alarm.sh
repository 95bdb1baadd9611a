#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The alarm on the real program, at a faked wall-clock time, with no sound server: armed for 7:30
# and minimised, at 07:30 the window comes back, shakes and flashes the hour label; "Stop" ends it
# at once with the window back where it was.
source "$(dirname "$0")/lib.sh"

start_x_server
start_window_manager
fake_time_at "2026-12-12 07:29:30"
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent

arm_at 7 30
! label_opaque "hour label" || fail "hour label opaque before the alarm rings"
press _
wait_until 100 sh -c "xprop -id $window_id WM_STATE | grep -q Iconic" || fail "not minimised"
pass "armed for 7:30 and minimised"

wait_until 400 sh -c "xprop -id $window_id WM_STATE | grep -q 'window state: Normal'" \
    || fail "the window did not come back at 07:30"
pass "at 07:30 the window is back (WM_STATE Normal)"

# Each reading notes the frame's place, or the hour label's colour, and tells whether both of the
# ringing's looks have been seen.
origins="" colours=""
shaken() {
    origins+="$(frame_origin)|"
    [[ $origins == *"0 0|"* && $origins == *"1 1|"* ]]
}
flashed() {
    colours+="$(pixel_of "hour label")|"
    grep -q "ff8000" <<<"$colours" && grep -Eq "(^|\|)[0-9a-f]{6}\|" <<<"${colours//ff8000|/}"
}
wait_until 20 shaken || fail "no shake: $origins"
pass "the window shakes between (0, 0) and (1, 1)"
wait_until 20 flashed || fail "the hour label does not flash: $colours"
pass "the hour label flashes orange"

stop_ringing_at_place
pass "\"Stop\" ends the ringing at once, the window back at its place"
kill -0 "$tiktora_pid" || fail "the program died"
