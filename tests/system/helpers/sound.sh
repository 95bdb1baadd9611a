# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that lib.sh and its helpers share

# The sound servers that the desktops run, PulseAudio and PipeWire, started as a desktop runs them;
# what they report of the streams played; and what their output plays, recorded and checked for
# tones. Sourced by tests/system/lib.sh.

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
        setsid python3 "$system_tests_dir/paced_drain.py" "$sound_sink_fifo" "$sound_sink_file" &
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
    setsid python3 "$system_tests_dir/stamp.py" "$1" "$2" -- pactl subscribe &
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
    python3 "$system_tests_dir/tones.py" "$@" || fail "the tones heard are not the ones asked for"
}

# Starts sound server $2, the desktop and the program at faked wall-clock time $1, and arms the
# alarm: never stepped, it stands at 12 o'clock and rings from 12:00:00.
start_armed_with_sound() {
    start_sound_server "$2"
    start_x_server
    start_window_manager
    fake_time_at "$1"
    start_tiktora "${faked_time[@]}"
    press Alarm
}
