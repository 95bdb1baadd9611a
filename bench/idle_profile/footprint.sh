#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What one idle tick of the clock runs and touches, beside bench/minimal_window's, counted by valgrind
# rather than timed, so that the figures are the same on a quiet machine and a busy one. The programs
# run one after the other under valgrind's lackey tool on a private Xvfb with openbox (side by side,
# a traced tick can outlast its second and run into the next), each trace read by
# bench/tick_footprint, which splits it into ticks at its silences. Once the window has shown and a
# settling minute has passed (as in idle.sh), for each of TICKS ticks (the second argument, 60 unless
# given: every place of the second hand once) it counts:
#   instructions   the instructions run, in all threads
#   code_pages     the distinct 4 KiB pages of code they came from
#   data_pages     the distinct 4 KiB pages of data read or written
# and prints the median of each, then the medians by file mapped ("[anonymous]": the heap, the
# images, the stacks). A wake-up after a second's sleep finds few of those pages in the processor's
# caches and translation buffers; bench/wake_only, reading as many pages of its own memory once a
# second beside the programs in idle.sh, shows what the machine charges for that alone.
# Usage: bench/idle_profile/footprint.sh BUILD_DIR [TICKS=60]
set -euo pipefail
source "$(dirname "$0")/common.sh"

readonly ticks=$duration_s
readonly settling_s=60
readonly quiet_ms=100 # a traced tick runs without a pause this long; the programs sleep ~900 ms between ticks
readonly start_up_tenths=3000
readonly footprint=$build_dir/bench/tick_footprint
readonly names=(tiktora minimal_window)
declare -A command_of=([tiktora]="$TIKTORA" [minimal_window]="$build_dir/bench/minimal_window")
require_built "$footprint" "${command_of[minimal_window]}"

bursts_of() {
    grep -c '^burst' "$work_dir/$1.bursts" || true
}

has_bursts() {
    (($(bursts_of "$1") >= $2))
}

# Runs program $1 under lackey, its trace going to tick_footprint, until $ticks ticks after the
# settling minute have been counted; their lines go to $1.ticks.
trace_ticks() {
    local name=$1 traced_pid skipped
    (
        echo "$BASHPID" >"$work_dir/$name.pid"
        # shellcheck disable=SC2086 # the command's words are its arguments
        exec valgrind --tool=lackey --trace-mem=yes --log-fd=3 ${command_of[$name]} \
            3> >(exec "$footprint" "$quiet_ms" "$work_dir/$name.pid" >"$work_dir/$name.bursts")
    ) >"$work_dir/$name.log" 2>&1 &
    traced_pid=$!
    started_pids+=("$traced_pid")
    wait_until "$start_up_tenths" has_visible_window "$traced_pid" \
        || fail "$name showed no window under valgrind; its output: $(<"$work_dir/$name.log")"
    sleep "$settling_s"
    skipped=$(bursts_of "$name")
    wait_until $(((ticks + settling_s) * 10)) has_bursts "$name" $((skipped + ticks)) \
        || fail "$name showed fewer than $ticks ticks under valgrind; its output: $(<"$work_dir/$name.log")"
    stop_started "$traced_pid"
    awk -v first=$((skipped + 1)) -v last=$((skipped + ticks)) \
        '/^burst/ { number = $2 } number >= first && number <= last' "$work_dir/$name.bursts" >"$work_dir/$name.ticks"
}

start_x_server
start_window_manager openbox
for name in "${names[@]}"; do
    trace_ticks "$name"
done
echo "One idle tick on Xvfb $DISPLAY with openbox under valgrind's lackey: medians of $ticks ticks after a settling minute."
figures footprint "tiktora=$work_dir/tiktora.ticks" "minimal_window=$work_dir/minimal_window.ticks"
