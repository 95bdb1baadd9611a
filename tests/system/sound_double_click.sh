#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two quick clicks on "Alarm" (the second one's caption is "Stop") give two beeps, heard as two
# tones: at the first beep, when the sound module loads and the audio output opens, and again after
# a quiet spell long enough for the output to have closed.
source "$(dirname "$0")/lib.sh"

start_sound_server
start_x_server
start_window_manager
start_tiktora

recording=$(mktemp)
for when in "at the first beep" "after a quiet spell"; do
    start_recording "$recording"
    sleep 3 # quiet: an output opened before has closed by now
    xdotool mousemove --window "$window_id" 232 316 click --repeat 2 --delay 120 1 # "Alarm", "Stop"
    sleep 1.5
    stop_recording
    expect_tones "$recording" --count 2
    pass "a double click on \"Alarm\" $when is heard as two tones"
done

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window"
