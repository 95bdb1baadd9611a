#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the clock costs while its alarm rings, with and without libfaketime. On a private Xvfb with
# openbox and PulseAudio as the system tests start it (tests/system/lib.sh), the clock rings
# three times, each measured over SECONDS inside the alarm minute:
#   faked clock, PulseAudio  libfaketime starts its wall clock at 11:59:55 and the alarm, armed and
#                            never stepped, rings from 12:00:00; libfaketime answers every reading
#                            of the clock, and its work is part of the figure
#   real clock, PulseAudio   no libfaketime: the alarm is stepped to the coming minute of the real
#                            clock and rings through it
#   real clock, X bell       the same with no sound server, so that the beep is the X bell: what
#                            the ring step costs without the sound output
# For each, bench/idle_profile/figures.py reports core_%, the time its threads spent on a CPU (the
# scheduler's own count, /proc/PID/task/*/schedstat) as a share of one core, and wakeups/s, their
# context switches a second; then both by thread. Beside the clock, over the same seconds, runs
# bench/wake_only, which does nothing but wake on a timer 250 times a second, about as often as the
# ringing clock's threads together: its row is what the machine charges for the wake-ups alone.
# What a machine charges moves from minute to minute, so the three ringings can be repeated in
# ROUNDS; the last table gives each round's figures and their medians.
#
# Usage: bench/ringing_cost.sh path/to/tiktora [SECONDS=20] [ROUNDS=1], tiktora in a build directory
# that holds bench/wake_only
source "$(dirname "$0")/../tests/system/lib.sh"

readonly seconds=${2:-20} rounds=${3:-1}
[[ $seconds =~ ^[1-9][0-9]*$ && $seconds -le 50 ]] || fail "SECONDS must be 1 to 50"
[[ $rounds =~ ^[1-9][0-9]*$ ]] || fail "ROUNDS must be a whole number from 1"
readonly wake_only=$(dirname "$TIKTORA")/bench/wake_only wake_only_rate=250
[[ -x $wake_only ]] || fail "not built: $wake_only"

figures() {
    python3 "$(dirname "$0")/idle_profile/figures.py" "$@"
}

# Measures the program over `seconds` and prints its cost, whole and by thread, under label $1.
# The wake-only yardstick runs over the same seconds. The round's figures go to rounds.tsv.
measure() {
    echo "$1:"
    "$wake_only" "$wake_only_rate" &
    local yardstick=$!
    started_pids+=("$yardstick")
    figures snapshot "tiktora=$tiktora_pid" "wake_only=$yardstick" >"$scratch_dir/before.json"
    sleep "$seconds"
    figures snapshot "tiktora=$tiktora_pid" "wake_only=$yardstick" >"$scratch_dir/after.json"
    kill "$yardstick"
    wait "$yardstick" 2>/dev/null || true
    figures report "$scratch_dir/before.json" "$scratch_dir/after.json" | tee "$scratch_dir/report"
    awk -v label="$1" -v OFS='\t' '$2 == "(pid" { core[$1] = $8; wakeups[$1] = $9 }
        END { print label, core["tiktora"], wakeups["tiktora"], core["wake_only"] }' \
        "$scratch_dir/report" >>"$scratch_dir/rounds.tsv"
}

# Arms the alarm and steps it to the minute that begins next on the real clock. The alarm starts at
# 12:00, so 12 o'clock and the minute 0 take no step.
arm_for_coming_minute() {
    local hour minute
    read -r hour minute <<<"$(date -d '+1 minute' '+%-I %-M')"
    press Alarm
    ((hour % 12 == 0)) || press "Alarm hour" $((hour % 12))
    ((minute == 0)) || press "Alarm minutes" "$minute"
    wait_until 700 title_shows "$(date -d '+1 minute' '+%H:%M'):01" || fail "the coming minute did not come"
}

stop_tiktora() {
    kill "$tiktora_pid"
    wait "$tiktora_pid" 2>/dev/null || true
}

start_sound_server pulseaudio
start_x_server
start_window_manager
tiktora_errors=/dev/null

# Rings the clock the three ways, each measured.
ring_three_ways() {
    fake_time_at "2026-12-12 11:59:55"
    start_tiktora "${faked_time[@]}"
    press Alarm
    wait_until 100 title_shows 12:00:01 || fail "the faked clock did not reach 12:00:01"
    measure "faked clock, PulseAudio"
    stop_tiktora

    (( $(date +%-S) < 60 - seconds - 5 )) || sleep $((60 - $(date +%-S) + 1)) # the whole span inside one minute
    start_tiktora
    arm_for_coming_minute
    measure "real clock, PulseAudio"
    stop_tiktora

    start_tiktora PULSE_SERVER=unix:/nonexistent
    arm_for_coming_minute
    measure "real clock, X bell"
    stop_tiktora
}

for ((round = 1; round <= rounds; round++)); do
    echo "round $round of $rounds"
    ring_three_ways
done
figures rounds "$scratch_dir/rounds.tsv"
