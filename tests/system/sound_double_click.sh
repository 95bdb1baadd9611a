#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two clicks on "Alarm" 150 ms apart (the second one's caption is "Stop") give two beeps, heard as
# two tones 150 ms apart under sound server $2, at the clock's first beep, which loads the sound
# module and connects to the server. The server is held still for a while at that moment, as a busy
# machine can hold it: for 300 ms, so that both beeps wait for the connection, and for 80 ms, so
# that the first waits and the second comes once the connection is ready. Each round starts a new
# clock. Then, after a quiet spell, each beep's stream also starts within 80 ms of its click.
source "$(dirname "$0")/lib.sh"

start_sound_server "${2:?usage: $0 TIKTORA SOUND_SERVER}"
start_x_server
start_window_manager

# Clicks twice, 150 ms apart, noting the moments in file $1.
click_twice() {
    click_noted "$1"
    sleep 0.15 # the user's pace
    click_noted "$1"
}

# Checks that recording $1 holds two tones as far apart as the clicks of file $2, to the server's
# cycle and 50 ms for the clicks' and the beeps' own delays, and that each stream, whose starts file
# $3 holds, started within 80 ms of its click.
expect_tones_as_far_apart_as_clicks() {
    expect_tones --recording "$1" --count 2 --spaced-as "$2" --cycle-ms "$sound_cycle_ms" --asked "$2" --started "$3"
}

# The same for a server that was held still: PulseAudio's pipe sink makes up for the time it stood
# still by writing at once what it missed, so there the recording's tones show only that they are
# two, and the streams' starts that they are as far apart as the clicks.
expect_held_beeps_as_far_apart_as_clicks() {
    if [ "$sound_server" = pipewire ]; then
        expect_tones --recording "$1" --count 2 --spaced-as "$2" --cycle-ms "$sound_cycle_ms"
    else
        expect_tones --recording "$1" --count 2
        expect_tones --started "$3" --count 2 --spaced-as "$2" --spacing-of streams
    fi
}

for hold in 0.3 0.08; do
    start_tiktora
    move_pointer_to Alarm
    round=$scratch_dir/held$hold
    start_recording "$round.raw"
    start_watching_streams "$round.started"
    hold_sound_service "$hold"
    click_twice "$round.asked"
    wait_until 30 has_lines "$round.started" 2 || fail "the two beeps' streams did not start"
    stop_recording
    expect_held_beeps_as_far_apart_as_clicks "$round.raw" "$round.asked" "$round.started"
    pass "under $2, held still for $hold s at the first beep, a double click on \"Alarm\" is heard as two tones as far apart as the clicks"
    wmctrl -i -c "$window_id"
    expect_clean_exit "closing the window"
done

start_tiktora
move_pointer_to Alarm
click_twice "$scratch_dir/first"
sleep 3 # the quiet spell: the user does nothing for three seconds
round=$scratch_dir/quiet
start_recording "$round.raw"
start_watching_streams "$round.started"
click_twice "$round.asked"
stop_recording
expect_tones_as_far_apart_as_clicks "$round.raw" "$round.asked" "$round.started"
pass "under $2, a double click on \"Alarm\" after a quiet spell is heard as two tones as far apart as the clicks, each stream within 80 ms of its click"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window"
