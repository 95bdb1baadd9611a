#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The idle clock beside two yardsticks that show the same thing each second: bench/minimal_window
# (the least Qt program doing the clock's visible work) and xclock, on a private Xvfb with openbox.
#   window_ms     from exec to the first mapped (viewable) window: the median of 11 starts. The
#                 moment of mapping is when xev, listening on the root window, reports the map of a
#                 new top-level window (openbox's frame around the program's window), so no polling
#                 competes with the program for the CPU while it starts. The programs take turns, one
#                 start at a time, after an untimed warm-up round that puts their files in the page cache.
# Then the last start of each stays up and all three run side by side: first for a settling minute,
# in which every second of the dial is shown once and each program does what it does only the first
# time (its first paint of each hand's place, the first of each text, binding of its library calls),
# then for SECONDS, the figures of a program that runs all day. Both periods are reported, each
# program measured by its own pid over the same interval:
#   rss_kib       VmRSS at the end
#   cpu_ms/min    utime + stime, per minute. Counted in clock ticks of 10 ms and charged to
#                 whoever runs at a tick, it is coarse for a program that runs 1 ms a second.
#   sched_ms/min  the same from the scheduler's own clock (/proc/PID/task/*/schedstat): exact to
#                 the nanosecond, but a thread that ends during the interval is left out
#   core_%        sched_ms/min as a share of one CPU core
#   wakeups/s     voluntary + involuntary context switches of its threads, per second, in all and
#                 by thread name (a thread that ends during the interval is left out)
# Beside them over both periods runs bench/wake_only, waking once a second and reading as many pages
# of its own memory as one tick of either Qt program touches (footprint.sh): what the machine charges
# at that moment for the wake-up and for coming back to the pages, before any work.
# The targets printed under the ratios are for reading, not checked.
# Usage: bench/idle_profile/idle.sh BUILD_DIR [SECONDS=60]
set -euo pipefail
source "$(dirname "$0")/common.sh"

readonly timed_starts=11
readonly settling_s=60
readonly names=(tiktora minimal_window xclock)
readonly wake_only=$build_dir/bench/wake_only yardstick_pages=600
declare -A command_of=([tiktora]="$TIKTORA" [minimal_window]="$build_dir/bench/minimal_window"
    [xclock]="xclock -update 1")
require_built "${command_of[minimal_window]}" "$wake_only"

# Listens for windows mapped on the root window, that is top-level windows (or the window manager's
# frames around them): xev's report of each begins with a line "MapNotify event, ...".
listen_for_maps() {
    coproc map_events { exec stdbuf -oL xev -root -event substructure; }
    started_pids+=("$map_events_PID")
}

# Forgets the events reported so far.
drain_map_events() {
    while read -r -t 0.01 -u "${map_events[0]}" _; do :; done
}

# Waits for the next map of a top-level window; sets mapped_at to bash's clock at its report.
await_map_event() {
    local line
    while read -r -t 10 -u "${map_events[0]}" line; do
        if [[ $line == MapNotify* ]]; then
            mapped_at=$EPOCHREALTIME
            return 0
        fi
    done
    return 1
}

# Starts a program, waits for its first mapped window, sets started_pid and appends "NAME EXEC_TIME
# MAP_TIME" to the starts file. The program keeps the pid of the subshell that stamps the moment
# before its exec.
start_and_time() {
    local name=$1
    drain_map_events
    (
        echo "$EPOCHREALTIME" >"$work_dir/exec_time"
        # shellcheck disable=SC2086 # the command's words are its arguments
        exec ${command_of[$name]}
    ) >>"$work_dir/$name.log" 2>&1 &
    started_pid=$!
    started_pids+=("$started_pid")
    await_map_event || fail "$name (pid $started_pid) mapped no window; its output: $(<"$work_dir/$name.log")"
    wait_until 100 has_visible_window "$started_pid" \
        || fail "$name (pid $started_pid) showed no window; its output: $(<"$work_dir/$name.log")"
    echo "$name $(<"$work_dir/exec_time") $mapped_at" >>"$work_dir/starts"
}

# An untimed round to warm the caches, then timed rounds; the programs of the last round stay up and
# their NAME=PID go into running.
start_in_turns() {
    local round name
    for ((round = 0; round <= timed_starts; round++)); do
        for name in "${names[@]}"; do
            start_and_time "$name"
            ((round > 0)) || : >"$work_dir/starts" # the warm-up round is not timed
            if ((round < timed_starts)); then
                stop_started "$started_pid"
            else
                running+=("$name=$started_pid")
            fi
        done
    done
}

start_x_server
start_window_manager openbox
listen_for_maps
running=()
start_in_turns
"$wake_only" 1 "$yardstick_pages" &
started_pids+=("$!")
running+=("wake_only_${yardstick_pages}_pages=$!")
# Reports the figures from snapshot $1 to snapshot $2, with the ratios of the clock to the minimal window.
report_period() {
    figures report "$work_dir/$1.json" "$work_dir/$2.json" "$work_dir/starts"
    figures ratios "$work_dir/$1.json" "$work_dir/$2.json" "$work_dir/starts" tiktora minimal_window
    printf '%-40s %10s %10s %11s %13s %7s %10s\n' "target ratio: at most" 1.56 1.21 1.00 1.00 1.00 0.60
}

figures snapshot "${running[@]}" >"$work_dir/started.json"
sleep "$settling_s"
figures snapshot "${running[@]}" >"$work_dir/settled.json"
sleep "$duration_s"
figures snapshot "${running[@]}" >"$work_dir/after.json"
echo "Idle profile on Xvfb $DISPLAY with openbox: window_ms is the median of $timed_starts starts taken in turns."
echo "The first $settling_s s side by side, from the start:"
report_period started settled
echo
echo "The next $duration_s s side by side, once settled:"
report_period settled after
