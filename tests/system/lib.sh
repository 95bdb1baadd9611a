# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for tests that run the real program on a real X server (Xvfb, or the Xwayland of GNOME's
# session), with a window manager from tests/system/window-managers (openbox unless a test names
# another) where the test needs one. Sourced by each test script; everything started here is
# stopped when the script exits.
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

# Starts Xvfb on a display number it finds free itself and exports DISPLAY.
start_x_server() {
    local number_file
    number_file=$(mktemp)
    # -noreset: without it the server resets when its last client leaves, and a probe that connects and
    # disconnects can leave the next client (the window manager) facing a server in mid-reset.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    started_pids+=($!)
    wait_until 100 test -s "$number_file" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
    wait_until 100 xprop -root -len 0 _NET_SUPPORTED || fail "Xvfb on $DISPLAY does not answer"
}

# Starts a session bus of the test's own, as a desktop session has one, for the programs started
# after it.
start_session_bus() {
    local address_file
    address_file=$(mktemp)
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" 2>/dev/null &
    started_pids+=($!)
    wait_until 100 test -s "$address_file" || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

window_managers_list="$(dirname "${BASH_SOURCE[0]}")/window-managers"

# The names in the list of window managers that the window tests run under.
window_manager_names() {
    awk '!/^#/ && NF {print $1}' "$window_managers_list"
}

# Field $2 of the list's line for window manager $1: 2 the display it manages, 3 how it brings a
# window back, 4 whether the ringing clock is raised; 5 and on, its command.
window_manager_field() {
    awk -v name="$1" -v field="$2" '$1 == name {
        for (i = field; i <= (field < 5 ? field : NF); i++) printf "%s%s", $i, (i < NF && field == 5 ? " " : "\n") }' \
        "$window_managers_list"
}

window_manager_is_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}

# Starts window manager $1 from the list (openbox by default) in a process group of its own, with any
# further arguments added to its command, on the X server that start_x_server started.
start_window_manager() {
    local name=${1:-openbox} log
    shift || true
    [ -n "$(window_manager_field "$name" 5)" ] || fail "no window manager '$name' in $window_managers_list"
    log=$(mktemp)
    # shellcheck disable=SC2046 # the command's words are split as the list writes them
    setsid $(window_manager_field "$name" 5) "$@" >"$log" 2>&1 &
    started_pids+=("group:$!")
    wait_until 300 window_manager_is_up || fail "$name did not start on $DISPLAY: $(cat "$log")"
}

# Starts GNOME's Wayland session headless, as Debian's default desktop runs: mutter as the Wayland
# compositor, which starts Xwayland for X clients; exports the DISPLAY and XAUTHORITY it gives them.
# A command given as arguments starts the session instead of the list's (one with other monitors).
start_wayland_session() {
    local log number command=("$@")
    # shellcheck disable=SC2207 # the command's words are split as the list writes them
    [ ${#command[@]} -gt 0 ] || command=($(window_manager_field gnome-wayland 5))
    log=$(mktemp)
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    unset DISPLAY WAYLAND_DISPLAY
    setsid "${command[@]}" >"$log" 2>&1 &
    started_pids+=("group:$!")
    wait_until 300 grep -q "Using public X11 display" "$log" || fail "no Xwayland from GNOME's session: $(cat "$log")"
    number=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    export DISPLAY=$number
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n 1)
    export XAUTHORITY
    wait_until 300 window_manager_is_up || fail "GNOME's session manages no X display: $(cat "$log")"
}

# Starts the desktop of window manager $1: an Xvfb server with the window manager on it, or the
# session that brings its own X server.
start_desktop() {
    case $(window_manager_field "$1" 2) in
    own) start_wayland_session ;;
    xvfb)
        start_x_server
        start_window_manager "$1"
        ;;
    *) fail "no window manager '$1' in $window_managers_list" ;;
    esac
}

# Starts the program (with any extra environment given as NAME=VALUE arguments) and waits for its
# main window; sets tiktora_pid and window_id. The program's stderr goes to the file named by
# tiktora_errors where that is set, else to the script's; appended to, since opening the script's
# stderr afresh (/dev/stderr) with truncation would wipe what a log file holds so far.
start_tiktora() {
    env "$@" "$TIKTORA" 2>>"${tiktora_errors:-/dev/stderr}" &
    tiktora_pid=$!
    started_pids+=("$tiktora_pid")
    wait_until 300 program_windows || fail "no window from tiktora (pid $tiktora_pid)"
    window_id=$(program_windows | head -n 1)
}

# The program's shown windows, the main window first. Some window managers (icewm) copy the
# program's pid onto their frames, so a window counts only if it has the program's class too.
program_windows() {
    xdotool search --all --onlyvisible --pid "$tiktora_pid" --class '^tiktora$'
}

window_title() {
    xprop -id "$window_id" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//'
}

# The title a tick writes: fifty spaces, "The time is", three spaces and the time.
title_has_tick_form() {
    window_title | grep -Eq '^ {50}The time is   [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$'
}

title_differs_from() {
    [ "$(window_title)" != "$1" ]
}

# Waits for a title in the tick's form, then for the next tick to change it.
wait_for_ticking_title() {
    wait_until 100 title_has_tick_form || fail "title after the first tick: '$(window_title)'"
    local first
    first=$(window_title)
    wait_until 50 title_differs_from "$first" || fail "title stopped at '$first'"
}

# Notes the root window's events in file $1 from now on: its property changes, and those of the
# further kinds given as xev's -event names (substructure: the top-level windows shown). Returns once
# xev is seen to listen: a root property set until xev reports the change.
watch_root_events() {
    local file=$1 masks=(-event property) mask
    shift
    for mask in "$@"; do
        masks+=(-event "$mask")
    done
    xev -root "${masks[@]}" >"$file" &
    started_pids+=("$!")
    wait_until 100 root_events_noted "$file" || fail "xev does not report the root window's events"
}

root_events_noted() {
    xprop -root -f _TIKTORA_TEST 8s -set _TIKTORA_TEST listening
    grep -q _TIKTORA_TEST "$1"
}

# Whether a started process has ended: gone, or a zombie its parent has not waited for yet.
has_ended() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}

# Waits for the clock to end after what $1 says was done, and fails unless it ended with status 0.
expect_clean_exit() {
    local what=$1 status=0
    wait "$tiktora_pid" || status=$?
    [ "$status" -eq 0 ] || fail "$what ended the program with status $status"
    pass "$what ends the program with status 0"
}

# Clicks at a point of the main window's client area, in pixels.
click_at() {
    xdotool mousemove --window "$window_id" "$1" "$2" click 1
}

# The main window's left edge on the screen.
window_left() {
    xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {print $4}'
}

# Returns as soon as the main window moves, asked again and again without a pause, or fails after
# $1 seconds. Each ring step beeps and then moves the window, so when it returns a ring step has
# just beeped.
wait_for_ring_step() {
    local left deadline=$((SECONDS + $1))
    left=$(window_left)
    while [ "$(window_left)" = "$left" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the window does not shake"
    done
}

# The main window's state as the window manager writes it in WM_STATE: Normal or Iconic.
window_state() {
    xprop -id "$window_id" WM_STATE | sed -n 's/.*window state: //p'
}

has_window_state() {
    [ "$(window_state)" = "$1" ]
}

# Whether the title holds the text of a glob pattern.
title_shows() {
    [[ $(window_title) == *$1* ]]
}

# The outer frame of a window (the main window by default) as "left top right": the client area's
# place on the screen widened by the decorations.
frame_edges() {
    local id=${1:-$window_id} extents x y width frame_left frame_right frame_top
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r frame_left frame_right frame_top _ <<<"$extents"
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    width=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    echo "$((x - frame_left)) $((y - frame_top)) $((x + width + frame_right))"
}

# The outer frame's left and top edge on the screen.
frame_origin() {
    local left top
    read -r left top _ <<<"$(frame_edges "$@")"
    echo "$left $top"
}

# Window ids from bottom to top, as the window manager stacks its clients.
stacking_order() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g'); do
        echo $((id))
    done
}

# Whether window $1 stands above window $2.
stands_above() {
    local order
    order=$(stacking_order)
    [ "$(grep -nx "$1" <<<"$order" | cut -d: -f1)" -gt "$(grep -nx "$2" <<<"$order" | cut -d: -f1)" ]
}

frame_is_at() {
    [ "$(frame_origin)" = "$1" ]
}

# The libfaketime library that LD_PRELOAD loads.
faketime_library() {
    dpkg -L libfaketime | grep '/libfaketime.so.1$' | head -n 1
}

frame_origin_is_not() {
    [ "$(frame_origin)" != "$1" ]
}

# Whether the main window's frame moves within $1 tenths of a second, as the ringing shakes it.
window_moves_within() {
    wait_until "$1" frame_origin_is_not "$(frame_origin)"
}

# The main window's frame origin $1 times, a tenth of a second apart, as "left top|left top|...|".
frame_origins() {
    local samples=""
    for _ in $(seq "$1"); do
        samples+="$(frame_origin)|"
        sleep 0.1
    done
    echo "$samples"
}

# Arms the alarm and steps it from its start (12 o'clock) to hour $1 and minutes $2, as a user does:
# "Alarm", then "Alarm hour" and "Alarm minutes" as often as it takes.
arm_at() {
    click_at 232 316 # "Alarm"
    wait_until 20 alarm_row_shown || fail "the click on \"Alarm\" did not arm the alarm: its row is not shown"
    xdotool mousemove --window "$window_id" 88 316 click --repeat "$1" --delay 40 1  # "Alarm hour"
    xdotool mousemove --window "$window_id" 376 316 click --repeat "$2" --delay 40 1 # "Alarm minutes"
}

alarm_row_shown() {
    [ "$(pixel_at 300 310)" = ffff80 ] # the alarm row's pale yellow, beside "minutes"
}

# Clicks "Stop" on a ringing main window and expects the ringing to end at once: the window back at
# its place, (0, 0), and staying there, and the hour label no longer orange.
stop_ringing_at_place() {
    click_at 232 316 # "Stop"
    wait_until 20 frame_is_at_place || fail "after \"Stop\" the window is not back at its place but at $(frame_origin)"
    local origins
    origins=$(frame_origins 5)
    [ "$origins" = "0 0|0 0|0 0|0 0|0 0|" ] || fail "after \"Stop\" the window does not stay at its place: $origins"
    ! hour_label_is_opaque || fail "the hour label is still orange after \"Stop\""
}

frame_is_at_place() {
    [ "$(frame_origin)" = "0 0" ] && ! hour_label_is_opaque
}

# Sets faked_time to the environment that starts the program at a faked wall-clock time that then
# runs on; Qt's timers keep the real monotonic clock. Files keep their real times (NO_FAKE_STAT):
# with faked ones fontconfig finds its caches stale and rewrites them, and the next program to start
# rebuilds them again, slowly enough that now and then its main window is never mapped.
fake_time_at() {
    faked_time=("LD_PRELOAD=$(faketime_library)" "FAKETIME=@$1" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
}

# Sets faked_time to the environment that gives the program the wall clock that file $1 sets: it holds
# an offset from the real clock ("+3600"), read afresh at every reading of the clock, so that a test
# can move the wall clock while the program runs; its timers keep real time.
fake_time_from_file() {
    faked_time=("LD_PRELOAD=$(faketime_library)" "FAKETIME_TIMESTAMP_FILE=$1" FAKETIME_NO_CACHE=1
        FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
}

# Sets faked_time to the environment that starts the program at faked wall-clock time $1, which then
# runs on until set_faked_time sets it again: a test that must not ring before it is ready sets the
# time of the ringing when it is.
fake_settable_time() {
    faked_time_file=$(mktemp)
    set_faked_time "$1"
    fake_time_from_file "$faked_time_file"
}

# Sets the faked wall clock of fake_settable_time to $1 ("YYYY-MM-DD hh:mm:ss", local time) from now on.
set_faked_time() {
    printf '%+d\n' $(($(date -d "$1" +%s) - $(date +%s))) >"$faked_time_file.next"
    mv -f "$faked_time_file.next" "$faked_time_file"
}

# The colour of one pixel of the main window's client area, as rrggbb. The X server refuses to read a
# window that is being unmapped or moved at that instant (BadMatch), so a failed read is tried again.
pixel_at() {
    local attempt colour
    for attempt in $(seq 20); do
        if colour=$(xwd -silent -id "$window_id" 2>/dev/null | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
            | awk 'NR == 2 {print tolower(substr($3, 2, 6))}') && [ -n "$colour" ]; then
            echo "$colour"
            return 0
        fi
        sleep 0.05
    done
    fail "could not read pixel ($1, $2) of window $window_id in $attempt tries"
}

# Whether the alarm hour label is opaque (orange behind its digits), as the ringing makes it by turns.
hour_label_is_opaque() {
    [ "$(pixel_at 143 313)" = ff8000 ]
}

# Starts sound server $1 (pulseaudio or pipewire) as a desktop runs it, in a runtime directory of
# its own and with its state (the volumes it restores) starting empty in the scratch directory, with
# one output, sound_sink, as the default output of the programs started after it. PulseAudio runs
# the modules of Debian's default.pa that act on a stream (the hardware detection has nothing to
# find here), and plays into a pipe sink timed by the system clock, which the test drains at
# real-time pace as a sound card would (paced_drain.py, into sound_sink_file): the sink then plays as
# into a card, and no client asks the server for any latency. PipeWire runs with WirePlumber's
# defaults and a null sink. Nothing else plays, so it runs as it does for a desktop on which the
# clock is the only sound.
start_sound_server() {
    sound_server=$1
    sound_sink=tiktora_test
    # How much later than its stream the server may start a tone, beyond the first, 2048 samples:
    # under PipeWire two quanta of 1024, the cycle in which WirePlumber links the new stream and the
    # one in which it starts to play (measured: up to 39.8 ms); under PulseAudio the block that its
    # pipe sink writes at once, PIPE_BUF (4096 bytes).
    sound_cycle_ms=42.7
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR XDG_STATE_HOME=$scratch_dir/state
    if [ "$sound_server" = pulseaudio ]; then
        sound_sink_fifo=$scratch_dir/sink.fifo
        sound_sink_file=$scratch_dir/sink.raw
        mkfifo "$sound_sink_fifo"
        : >"$sound_sink_file"
        setsid python3 "$(dirname "${BASH_SOURCE[0]}")/paced_drain.py" "$sound_sink_fifo" "$sound_sink_file" &
        started_pids+=("group:$!")
    fi
    run_sound_server
}

# The modules of Debian's default.pa (PulseAudio 16) that act on a stream or choose its output.
pulseaudio_policy_modules=(module-device-restore module-stream-restore module-card-restore module-augment-properties
    module-default-device-restore module-always-sink module-intended-roles module-suspend-on-idle
    module-position-event-sounds module-role-cork module-filter-heuristics module-filter-apply)

# Runs the sound server in a process group of its own (sound_server_group) with its output, and
# notes when it was ready to play (sound_server_ready_at, the wall clock in seconds).
run_sound_server() {
    local modules=() module
    case $sound_server in
    pulseaudio)
        for module in "${pulseaudio_policy_modules[@]}"; do modules+=("--load=$module"); done
        setsid pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
            --load="module-pipe-sink file=$sound_sink_fifo sink_name=$sound_sink format=s16le rate=48000 channels=1 use_system_clock_for_timing=yes" \
            --load=module-native-protocol-unix "${modules[@]}" >/dev/null 2>&1 &
        ;;
    pipewire)
        # WirePlumber and pipewire-pulse connect to PipeWire once its socket is there.
        setsid dbus-run-session -- sh -c 'pipewire & until [ -S "$XDG_RUNTIME_DIR/pipewire-0" ]; do sleep 0.05; done
            wireplumber & pipewire-pulse & wait' >/dev/null 2>&1 &
        ;;
    *) fail "no sound server '$sound_server'" ;;
    esac
    sound_server_group=$!
    started_pids+=("group:$sound_server_group")
    wait_until 100 pactl info || fail "$sound_server did not start"
    if [ "$sound_server" = pipewire ]; then
        pactl load-module module-null-sink sink_name="$sound_sink" >/dev/null
    fi
    wait_until 50 sh -c "pactl list short sinks | grep -q '$sound_sink'" || fail "$sound_server has no sink $sound_sink"
    pactl set-default-sink "$sound_sink"
    sound_server_ready_at=$EPOCHREALTIME
}

# Ends the sound server, as a crash or the end of an audio session would.
stop_sound_server() {
    stop_group "$sound_server_group"
    wait_until 50 sh -c '! pactl info' || fail "$sound_server is still there"
}

# The process that serves the program's connection: PulseAudio, or PipeWire's pulse service.
sound_service_pid() {
    case $sound_server in
    pulseaudio) echo "$sound_server_group" ;;
    pipewire) pgrep -g "$sound_server_group" -x pipewire-pulse ;;
    esac
}

# Holds the service that answers the program's connection still (SIGSTOP) for $1 seconds in the
# background, as a busy machine can, then lets it run on.
hold_sound_service() {
    local pid
    pid=$(sound_service_pid)
    kill -STOP "$pid"
    (
        sleep "$1"
        kill -CONT "$pid"
    ) &
    started_pids+=("$!")
}

# Notes in file $2, as wall-clock seconds, each moment the sound server reports an event that matches
# pattern $1 (the server's own words, as `pactl subscribe` prints them) to a client that asked for
# them. Asking for notices changes nothing in how the server plays.
start_watching_server() {
    local watchers
    watchers=$(server_watchers)
    setsid python3 "$(dirname "${BASH_SOURCE[0]}")/stamp.py" "$1" "$2" -- pactl subscribe &
    started_pids+=("group:$!")
    wait_until 50 sh -c "[ \$(pactl list clients | grep -c 'application.process.binary = \"pactl\"') -gt $watchers ]" \
        || fail "pactl subscribe did not connect"
}

# Notes in file $1 each moment the sound server starts playing a stream.
start_watching_streams() {
    start_watching_server "'new' on sink-input" "$1"
}

# How many clients watch the sound server's events.
server_watchers() {
    pactl list clients | grep -c 'application.process.binary = "pactl"' || true
}

# Notes in file $1, as wall-clock seconds, each moment the main window is seen to move: each ring
# step beeps and then moves it.
start_watching_moves() {
    local place
    place=$(xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {print "(" x "," $4 ")"}')
    setsid python3 "$(dirname "${BASH_SOURCE[0]}")/stamp.py" --changes-from "$place" '^ +event .*(\([-0-9]+,[-0-9]+\))' \
        "$1" -- xev -id "$window_id" -event structure &
    started_pids+=("group:$!")
}

# Notes in file $1 each title the main window shows, as it changes.
start_watching_titles() {
    stdbuf -oL xprop -spy -id "$window_id" _NET_WM_NAME >"$1" &
    started_pids+=("$!")
}

# Whether file $1 has at least $2 lines.
has_lines() {
    [ "$(wc -l <"$1")" -ge "$2" ]
}

# Clicks where the pointer is, and notes the moment in file $1: when xdotool is done, for it takes
# some milliseconds to start and then clicks at once (with no pause after the click, which it
# otherwise makes).
click_noted() {
    xdotool click --delay 0 1
    echo "$EPOCHREALTIME" >>"$1"
}

# Records what the output plays into file $1 (16-bit mono at 48 kHz) from now until stop_recording.
# Under PulseAudio that is what the pipe sink's drain reads from now on; under PipeWire, a recorder
# of the null sink's monitor at the server's own buffer sizes.
start_recording() {
    recording_file=$1
    if [ "$sound_server" = pulseaudio ]; then
        recording_from=$(stat -c %s "$sound_sink_file")
        return
    fi
    parec -d "$sound_sink.monitor" --raw --format=s16le --rate=48000 --channels=1 >"$1" &
    recording_pid=$!
    started_pids+=("$recording_pid")
    wait_until 100 test -s "$1" || fail "parec records nothing"
}

# How many bytes of the output are recorded so far.
recorded_bytes() {
    if [ "$sound_server" = pulseaudio ]; then
        echo $(($(stat -c %s "$sound_sink_file") - recording_from))
    else
        stat -c %s "$recording_file"
    fi
}

# Whether the output is suspended, as the server does with an output that has been idle a while:
# then it plays nothing, and its recording does not grow.
output_suspended() {
    pactl list short sinks | awk -v sink="$sound_sink" '$2 == sink {print $NF}' | grep -qx SUSPENDED
}

# Whether the recording holds $1 bytes, or the output was suspended after playing what was asked.
recording_done() {
    [ "$(recorded_bytes)" -ge "$1" ] || output_suspended
}

# Waits until what was played before the call has reached the recording: until it holds 4 s more
# than when called (4 unless $1 says), or the output has gone idle and been suspended. Then stops it.
stop_recording() {
    local bytes
    bytes=$(($(recorded_bytes) + ${1:-4} * 96000))
    wait_until 150 recording_done "$bytes" || fail "the recording does not drain"
    if [ "$sound_server" = pulseaudio ]; then
        tail -c +$((recording_from + 1)) "$sound_sink_file" >"$recording_file"
        return
    fi
    kill "$recording_pid"
    wait "$recording_pid" 2>/dev/null || true
}

# Checks the tones of a recording with tones.py; its options follow the file.
expect_tones() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/tones.py" "$@" || fail "the tones heard are not the ones asked for"
}

# Starts sound server $2, the desktop and the program at faked wall-clock time $1, and arms the
# alarm: never stepped, it stands at 12 o'clock and rings from 12:00:00.
start_armed_with_sound() {
    start_sound_server "$2"
    start_x_server
    start_window_manager
    fake_time_at "$1"
    start_tiktora "${faked_time[@]}"
    click_at 232 316 # "Alarm"
}
