# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash source-path=SCRIPTDIR

# Helpers for tests that run the real program on a real X server (Xvfb, or the Xwayland of GNOME's
# session), with a window manager from tests/system/window-managers (openbox unless a test names
# another) where the test needs one. The one file a test sources, with the program as its first
# argument: it holds what every test needs (a scratch directory, the end of what was started,
# failing, waiting and watching) and sources the helpers by concern from tests/system/helpers:
#   desktop.sh      the X server, the session bus, the window managers, windows, frames and stacking
#   faked_time.sh   the wall clock that libfaketime fakes for the program
#   clock.sh        the program itself: started, its window and title, pressed, read, ringing
#   controls.sh     the places of the main window that clock.sh presses and reads, by name
#   sound.sh        the sound servers, and what they play and record
# Everything started here is stopped when the script exits.
set -euo pipefail

TIKTORA=${1:?usage: $0 path/to/tiktora}
unset QT_QPA_PLATFORM
export LC_ALL=C LANG=C
started_pids=()
# Every file a test makes goes in one scratch directory that is removed when the test ends, and the
# window managers keep their settings there, not in the user's own configuration.
scratch_dir=$(mktemp -d)
export TMPDIR=$scratch_dir XDG_CONFIG_HOME=$scratch_dir/config
# The program meets the session bus that a test starts for it (start_session_bus), and none until
# then: on the user's own desktop, a clock running there would take the tests' clocks for second
# starts of its own and end them. With no session bus each start runs a clock of its own, as it
# does on a desktop without one; tests/system/single_clock.sh covers a session with a bus.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch_dir/no-session-bus
system_tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Stops process group $1 and waits until none of its processes is left, killing any that is still
# there after 5 s. Waiting for the leader is not enough: a window manager that a crash handler
# restarts (KWin does) would outlive the test, and connect to the next test's X server when that one
# gets the same display number.
stop_group() {
    kill -- "-$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    wait_until 50 sh -c "! pgrep -g $1" || kill -KILL -- "-$1" 2>/dev/null || true
}

# Stops what was started, the last first: the program, then the window manager, then the server.
# A window manager started in a process group of its own ("group:PID") is stopped with its group:
# its D-Bus session, and the Xwayland that GNOME's session starts, go with it.
stop_everything() {
    local i entry
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        entry=${started_pids[i]}
        if [[ $entry == group:* ]]; then
            stop_group "${entry#group:}"
        else
            kill "$entry" 2>/dev/null || true
            wait "$entry" 2>/dev/null || true
        fi
    done
}

# Stops everything, runs the command given (a test's own undoing, such as a mount), and removes the
# scratch directory.
finish() {
    stop_everything
    "$@"
    rm -rf "$scratch_dir"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "ok: $*"
}

# Waits until a command succeeds, for at most $1 tenths of a second.
wait_until() {
    local tenths=$1
    shift
    local i
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# holds_for SECONDS s COMMAND...: watches that something does not happen. Runs the command every
# tenth of a second for that many seconds (a decimal fraction allowed), the last time at their end,
# and returns 1 the first time it fails.
holds_for() {
    local microseconds deadline
    [ "$2" = s ] || fail "holds_for $1 $2: the time is in seconds, as 'holds_for $1 s COMMAND'"
    microseconds=$(awk -v seconds="$1" 'BEGIN { printf "%d", seconds * 1000000 }')
    deadline=$((${EPOCHREALTIME/./} + microseconds))
    shift 2
    while "$@" >/dev/null 2>&1; do
        ((${EPOCHREALTIME/./} < deadline)) || return 0
        sleep 0.1
    done
    return 1
}

# Whether a started process has ended: gone, or a zombie its parent has not waited for yet.
has_ended() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}

# Whether file $1 has at least $2 lines.
has_lines() {
    [ "$(wc -l <"$1")" -ge "$2" ]
}

# shellcheck source=helpers/desktop.sh
source "$system_tests_dir/helpers/desktop.sh"
# shellcheck source=helpers/faked_time.sh
source "$system_tests_dir/helpers/faked_time.sh"
# shellcheck source=helpers/clock.sh
source "$system_tests_dir/helpers/clock.sh"
# shellcheck source=helpers/controls.sh
source "$system_tests_dir/helpers/controls.sh"
# shellcheck source=helpers/sound.sh
source "$system_tests_dir/helpers/sound.sh"
