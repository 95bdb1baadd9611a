#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With no session bus, a second start of the program runs a second clock, each with its window, and
# each ends with status 0 when its window is closed.
source "$(dirname "$0")/lib.sh"

start_x_server
start_window_manager
start_tiktora PULSE_SERVER=unix:/nonexistent
first_pid=$tiktora_pid first_window=$window_id
start_tiktora PULSE_SERVER=unix:/nonexistent
[ "$window_id" != "$first_window" ] || fail "the second clock shows the first clock's window"
kill -0 "$first_pid" || fail "the first clock ended when the second started"
pass "two clocks, each with its window ($first_window, $window_id)"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the second clock"
tiktora_pid=$first_pid window_id=$first_window
wmctrl -i -c "$window_id"
expect_clean_exit "closing the first clock"
