# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every phase of the idle profile shares: its arguments, the system tests' helpers (tests/system/
# lib.sh: X server, window manager, faked clock, the program and its controls), a working directory,
# and the arithmetic, which figures.py does. Sourced by each phase; everything started is stopped at its exit.
readonly usage="usage: $0 BUILD_DIR [SECONDS=60]"
readonly build_dir=${1:?$usage}
readonly duration_s=${2:-60}
[[ $duration_s =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
profile_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly profile_dir
# shellcheck source=../../tests/system/lib.sh
source "$profile_dir/../../tests/system/lib.sh" "$build_dir/tiktora"
# A session bus of the profile's own, as a desktop has one: the clock holds its name there.
start_session_bus

# Fails unless every program given is built.
require_built() {
    local program
    for program in "$@"; do
        [[ -x $program ]] || fail "not built: $program"
    done
}
require_built "$TIKTORA"

work_dir=$(mktemp -d)
readonly work_dir
trap 'exit 130' INT TERM

unset WAYLAND_DISPLAY FAKETIME
export QT_QPA_PLATFORM=xcb # every Qt program on the same X server, whatever the session is
readonly no_sound_server=PULSE_SERVER=unix:/nonexistent
readonly shake_tenths=20 # the ringing moves the window five times a second

# Stops a program started here and forgets its pid, which the system may give to another process.
stop_started() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    local -a still_running=()
    local pid
    for pid in "${started_pids[@]}"; do
        [[ $pid == "$1" ]] || still_running+=("$pid")
    done
    started_pids=("${still_running[@]}")
}

# Whether process $1 runs and shows a window.
has_visible_window() {
    kill -0 "$1" && xdotool search --onlyvisible --pid "$1"
}

figures() {
    python3 "$profile_dir/figures.py" "$@"
}

# Measures the programs given as NAME=PID over $1 seconds and prints their figures.
measure() {
    local seconds=$1
    shift
    figures snapshot "$@" >"$work_dir/before.json"
    sleep "$seconds"
    figures snapshot "$@" >"$work_dir/after.json"
    figures report "$work_dir/before.json" "$work_dir/after.json"
}
