#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The ringing's beeps, each at its ring step, under sound server $2: the clock rings from 12:00:00,
# and "Stop" is clicked once ten ring steps (two seconds) have been seen as the window's moves. The
# server starts a stream for each ring step and one for "Stop", each within 80 ms of its step or its
# click, and nothing after. Then, armed again inside the alarm minute, it rings again with the sound
# server's output recorded: the arming beep, each ring step and "Stop" are heard as tones, each
# where its stream started, and nothing after.
# The first round watches the streams alone; the second also hears the server's output.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57" "${2:?usage: $0 TIKTORA SOUND_SERVER}"
move_pointer_to Stop # the "Alarm" button, which reads "Stop" while armed: each round clicks it there

# Starts watching round $1: the moments go in files named $1.started (the streams' starts),
# $1.moves (the window's moves) and $1.asked (the beeps asked for: ring steps and clicks).
watch_round() {
    start_watching_streams "$1.started"
    start_watching_moves "$1.moves"
}

# Whether file $1 notes no move of the window later than 250 ms after moment $2.
no_move_after() {
    awk -v stop="$2" '$1 > stop + 0.25 { late++ } END { exit late > 0 }' "$1"
}

# Waits for a ringing until ten ring steps have moved the window, then clicks "Stop", and checks
# for a second that the window moves no more. A ring step under way when "Stop" came, or a move
# noted late on a busy machine, may be noted up to 250 ms after the click; a ringing that went on
# would move the window every 200 ms of that second. The moves up to then are ring steps asked for.
ring_ten_steps_and_stop() {
    wait_until 100 has_lines "$1.moves" 1 || fail "the clock does not ring"
    local deadline=$((SECONDS + 4))
    until has_lines "$1.moves" 10; do
        [ "$SECONDS" -lt "$deadline" ] || fail "ten ring steps did not come within 3 s"
        sleep 0.01
    done
    # "Stop" beeps about halfway to the next ring step: after the tenth step's tone, 100 ms long, has
    # ended even where the server starts it a quantum (21 ms under PipeWire) late, and before the
    # next step. Clicked 100 ms after the move was seen, "Stop" came 113 ms after the step and its
    # tone was once heard run into the step's.
    sleep 0.13
    click_noted "$1.asked"
    local stop
    stop=$(tail -n 1 "$1.asked")
    holds_for 1 s no_move_after "$1.moves" "$stop" \
        || fail "the ringing goes on after \"Stop\": $(awk -v stop="$stop" '{ printf "%+.0f ms ", ($1 - stop) * 1000 }' "$1.moves")"
    awk -v stop="$stop" '$1 <= stop + 0.25' "$1.moves" >>"$1.asked"
}

# How many beeps were asked for in round $1.
asked_beeps() {
    wc -l <"$1.asked"
}

round=$scratch_dir/quiet
wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
watch_round "$round"
ring_ten_steps_and_stop "$round"
expect_tones --asked "$round.asked" --started "$round.started" --count "$(asked_beeps "$round")"
pass "under $2, each ring step and \"Stop\" starts a stream of its own within 80 ms"

round=$scratch_dir/recorded
start_recording "$round.raw"
watch_round "$round"
click_noted "$round.asked" # "Alarm": armed again inside the alarm minute, it rings at the next tick
ring_ten_steps_and_stop "$round"
stop_recording
expect_tones --recording "$round.raw" --asked "$round.asked" --started "$round.started" --count "$(asked_beeps "$round")" \
    --cycle-ms "$sound_cycle_ms"
pass "under $2, the arming beep, each ring step and \"Stop\" are heard as tones where their streams start, then nothing"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window"
