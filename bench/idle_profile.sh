#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what the clock costs while it sits on the desktop, beside two yardsticks that show the
# same thing each second: bench/minimal_window (the least Qt program doing the clock's visible work)
# and xclock. All three run on a private Xvfb with openbox:
#   window_ms     from exec to the first mapped (viewable) window: the median of several starts.
#                 The moment of mapping is when xev, listening on the root window, reports the map of
#                 a new top-level window (openbox's frame around the program's window), so no polling
#                 competes with the program for the CPU while it starts. The programs take turns, one
#                 start at a time, after an untimed warm-up round that puts their files in the page cache.
# Then the last start of each stays up and all three run side by side for SECONDS, each measured by
# its own pid over the same interval:
#   rss_kib       VmRSS at the end
#   cpu_ms/min    utime + stime, per minute. Counted in clock ticks of 10 ms and charged to
#                 whoever runs at a tick, it is coarse for a program that runs 1 ms a second.
#   sched_ms/min  the same from the scheduler's own clock (/proc/PID/task/*/schedstat): exact to
#                 the nanosecond, but a thread that ends during the interval is left out
#   core_%        sched_ms/min as a share of one CPU core
#   wakeups/s     voluntary + involuntary context switches of its threads, per second (a thread
#                 that ends during the interval is left out)
# Then the clock alone while its alarm rings, twice: with no sound server, so that the beep is the X
# bell, and with a PulseAudio null sink. libfaketime starts its wall clock at 11:59:50; the alarm,
# armed and never stepped, rings through the minute from 12:00:00, and the same figures are taken over
# up to 40 s inside that minute (that start is not timed). Once more with the null sink, "Stop" is
# clicked while it rings and the figures are taken after the sound output has closed: its wake-ups
# should be the idle clock's again. The CPU of these runs includes libfaketime's own, which answers
# every clock reading: on this machine it more than doubles the idle clock's CPU.
# Last, the clock's resident memory at the start and the end of two runs of SECONDS, armed and
# minimised, on a wall clock that this script sets through libfaketime's timestamp file while the
# program's timers keep real time:
#   faked hour    a faked minute each real second (SECONDS = 60 makes an hour), passing 12:00, where
#                 the ringing brings the window back and ends a second later
#   ringing       kept inside the alarm minute, set back from 12:00:49 to 12:00:05, so that the
#                 alarm rings through the whole run
# libfaketime's own speed-up ("x60") is not used: it shortens poll and sleep timeouts by the same
# factor, and Qt's event loop, which times on the real monotonic clock, then polls again and again
# until each timer is due.
# The targets printed under the figures are for reading, not checked: the script fails only when it
# cannot measure.
#
# Usage: bench/idle_profile.sh BUILD_DIR [SECONDS=60]
set -euo pipefail

readonly usage="usage: $0 BUILD_DIR [SECONDS=60]"
readonly build_dir=${1:?$usage}
readonly duration_s=${2:-60}
[[ $duration_s =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }

readonly first_display=150
readonly last_display=199
readonly timed_starts=11
readonly start_timeout_us=10000000
readonly poll_interval_s=0.002
readonly milliseconds_per_s=1000
readonly microseconds_per_ms=1000
readonly microseconds_per_s=1000000
readonly microseconds_per_min=60000000
readonly nanoseconds_per_ms=1000000
readonly tenth_ms_per_min_per_percent_of_core=6000 # 1% of one core is 600 ms a minute
clock_ticks_per_s=$(getconf CLK_TCK)
readonly clock_ticks_per_s

readonly ringing_span_s=$((duration_s < 40 ? duration_s : 40))
readonly ring_check_us=2000000   # the ringing moves the window five times a second
readonly sound_quiet_s=4         # the clock closes its sound output two seconds after the last beep
readonly noon_wait_us=20000000   # from the faked start at 11:59:50 to the ringing's first second
readonly alarm_x=232 alarm_y=316 # "Alarm", in pixels of the main window's client area
readonly minimise_x=512 minimise_y=9 # "_"
readonly faked_seconds_per_s=60
readonly ringing_minute_first_s=5
readonly ringing_minute_span_s=45
noon_s=$(date -d "2026-12-12 12:00:00" +%s) # where the alarm stands until it is stepped
readonly noon_s
readonly faked_hour_start_s=$((noon_s + 30 - faked_seconds_per_s * (duration_s / 2)))

readonly names=(tiktora minimal_window xclock)
declare -A command_of=(
    [tiktora]="$build_dir/tiktora"
    [minimal_window]="$build_dir/bench/minimal_window"
    [xclock]="xclock -update 1"
    [ringing_x_bell]="$build_dir/tiktora"
    [ringing_null_sink]="$build_dir/tiktora"
    [after_ringing]="$build_dir/tiktora"
    [faked_hour]="$build_dir/tiktora"
    [ringing_throughout]="$build_dir/tiktora"
)
declare -A label_of=(
    [tiktora]=tiktora
    [minimal_window]=minimal_window
    [xclock]=xclock
    [ringing_x_bell]="tiktora ringing, X bell"
    [ringing_null_sink]="tiktora ringing, null sink"
    [after_ringing]="tiktora stopped, null sink"
    [faked_hour]="faked hour"
    [ringing_throughout]="ringing throughout"
)
for name in tiktora minimal_window; do
    [[ -x ${command_of[$name]} ]] || { echo "not built: ${command_of[$name]}" >&2; exit 1; }
done
faketime_library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime.so.1$' | head -n 1 || true)
readonly faketime_library
[[ -n $faketime_library ]] || { echo "libfaketime is not installed" >&2; exit 1; }
for tool in pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "not installed: $tool" >&2; exit 1; }
done

work_dir=$(mktemp -d)
readonly faked_clock_file=$work_dir/faked_clock
readonly no_sound_server=PULSE_SERVER=unix:/nonexistent
# The faked clock is the wall clock only: with file times faked too (NO_FAKE_STAT unset), fontconfig
# takes its caches for stale and rewrites them, and the next start builds them again.
readonly faked_clock_environment=("LD_PRELOAD=$faketime_library" "FAKETIME_TIMESTAMP_FILE=$faked_clock_file"
    FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$no_sound_server")
started_pids=()

stop_everything() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work_dir"
}
trap stop_everything EXIT
trap 'exit 130' INT TERM

fail() {
    echo "idle_profile: $*" >&2
    exit 1
}

# A "seconds.microseconds" time of bash's clock, into clock_us in microseconds.
to_microseconds() {
    clock_us=$((10#${1//[.,]/}))
}

# The wall clock in microseconds, into clock_us. Bash's own clock, not date: a fork per reading would
# slow the polling and land inside the measured span.
read_clock() {
    to_microseconds "$EPOCHREALTIME"
}

# A pause without forking sleep: a read that times out on a pipe nobody writes to.
mkfifo "$work_dir/never_written"
exec {never_written_fd}<>"$work_dir/never_written"
pause_for() {
    read -rt "$1" -u "$never_written_fd" _ || true
}

pause_briefly() {
    pause_for "$poll_interval_s"
}

# A longer wait, in the background so that an interrupt stops the run at once.
wait_seconds() {
    sleep "$1" &
    wait $!
}

# Runs a command until it succeeds, for at most $1 microseconds.
poll_until() {
    read_clock
    local deadline=$((clock_us + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        read_clock
        ((clock_us < deadline)) || return 1
        pause_briefly
    done
}

start_x_server() {
    local display
    for ((display = first_display; display <= last_display; display++)); do
        [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work_dir/xvfb.log" 2>&1 &
        started_pids+=($!)
        export DISPLAY=":$display"
        poll_until "$start_timeout_us" xdpyinfo && return 0
        fail "Xvfb did not start on :$display: $(<"$work_dir/xvfb.log")"
    done
    fail "no free X display number from $first_display to $last_display"
}

window_manager_is_up() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]
}

start_window_manager() {
    openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
    started_pids+=($!)
    poll_until "$start_timeout_us" window_manager_is_up || fail "openbox did not start: $(<"$work_dir/openbox.log")"
}

# A PulseAudio server with a null sink, on a socket of its own; sets sound_server to its address.
start_sound_server() {
    local runtime_dir=$work_dir/pulse
    mkdir -m 700 "$runtime_dir"
    XDG_RUNTIME_DIR=$runtime_dir pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --load="module-null-sink sink_name=tiktora_bench" --load=module-native-protocol-unix \
        >"$work_dir/pulseaudio.log" 2>&1 &
    started_pids+=($!)
    sound_server=unix:$runtime_dir/pulse/native
    poll_until "$start_timeout_us" env PULSE_SERVER="$sound_server" pactl info \
        || fail "PulseAudio did not start: $(<"$work_dir/pulseaudio.log")"
    PULSE_SERVER=$sound_server pactl set-default-sink tiktora_bench
}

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

# Waits for the next map of a top-level window; sets clock_us to the moment it was reported.
await_map_event() {
    local line
    while read -r -t "$((start_timeout_us / microseconds_per_s))" -u "${map_events[0]}" line; do
        if [[ $line == MapNotify* ]]; then
            read_clock
            return 0
        fi
    done
    return 1
}

has_visible_window() {
    kill -0 "$1" && xdotool search --onlyvisible --pid "$1"
}

# Starts a program, with any extra environment given as NAME=VALUE arguments, waits for its first
# mapped window and sets started_pid and start_us to its pid and the time from its exec to that
# window. The program keeps the pid of the subshell that stamps the moment before its exec.
start_and_time() {
    local name=$1
    shift
    drain_map_events
    (
        # shellcheck disable=SC2163 # the arguments are NAME=VALUE assignments
        (($# == 0)) || export "$@"
        echo "$EPOCHREALTIME" >"$work_dir/exec_time"
        exec {never_written_fd}>&-
        # shellcheck disable=SC2086 # the command's words are its arguments
        exec ${command_of[$name]}
    ) >>"$work_dir/$name.log" 2>&1 &
    started_pid=$!
    started_pids+=("$started_pid")
    await_map_event || fail "$name (pid $started_pid) mapped no window; its output: $(<"$work_dir/$name.log")"
    local mapped_us=$clock_us
    # The window mapped must be this program's.
    poll_until "$start_timeout_us" has_visible_window "$started_pid" \
        || fail "$name (pid $started_pid) showed no window; its output: $(<"$work_dir/$name.log")"
    to_microseconds "$(<"$work_dir/exec_time")"
    start_us=$((mapped_us - clock_us))
}

# Stops a program started here and forgets its pid, which the system may give to another process.
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    local -a still_running=()
    local pid
    for pid in "${started_pids[@]}"; do
        [[ $pid == "$1" ]] || still_running+=("$pid")
    done
    started_pids=("${still_running[@]}")
}

# An untimed round to warm the caches, then timed rounds; the programs of the last round stay up.
# Sets pid_of and window_us_of (the median start).
start_in_turns() {
    local round name
    local -A starts_of
    for ((round = 0; round <= timed_starts; round++)); do
        for name in "${names[@]}"; do
            start_and_time "$name"
            ((round == 0)) || starts_of[$name]+="$start_us "
            if ((round < timed_starts)); then
                stop "$started_pid"
            else
                pid_of[$name]=$started_pid
            fi
        done
    done
    for name in "${names[@]}"; do
        local -a sorted
        # shellcheck disable=SC2086 # one start per word
        mapfile -t sorted < <(printf '%s\n' ${starts_of[$name]} | sort -n)
        window_us_of[$name]=${sorted[timed_starts / 2]}
    done
}

# Starts tiktora alone with the extra environment given as NAME=VALUE arguments; sets pid_of and
# main_window to its pid and its main window's id.
start_clock() {
    start_and_time "$@"
    pid_of[$1]=$started_pid
    main_window=$(xdotool search --onlyvisible --pid "$started_pid" --name . | head -n 1)
}

click_at() {
    xdotool mousemove --window "$main_window" "$1" "$2" click 1
}

window_title() {
    xprop -id "$main_window" _NET_WM_NAME
}

# Whether the title holds the text of a glob pattern.
title_shows() {
    [[ $(window_title) == *$1* ]]
}

window_state_is() {
    [[ $(xprop -id "$main_window" WM_STATE) == *"window state: $1"* ]]
}

minimise() {
    click_at "$minimise_x" "$minimise_y"
    poll_until "$start_timeout_us" window_state_is Iconic || fail "the clock's window did not minimise"
}

client_left() {
    xwininfo -id "$main_window" | awk '/Absolute upper-left X/ {print $4}'
}

window_left_differs_from() {
    [[ $(client_left) != "$1" ]]
}

# Whether the window moves within two seconds, as a ringing alarm shakes it.
window_shakes() {
    local resting_left
    resting_left=$(client_left)
    poll_until "$ring_check_us" window_left_differs_from "$resting_left"
}

# A time in seconds since the epoch as local time, by default in libfaketime's "YYYY-MM-DD hh:mm:ss".
local_time_text() {
    printf "%(${2:-%F %T})T" "$1"
}

cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    local -a fields
    read -ra fields <<<"${stat##*) }" # from field 3 on: the command name may hold spaces
    local utime=${fields[11]} stime=${fields[12]}
    echo $((utime + stime))
}

# Prints "tid switches on_cpu_ns" for each thread of a process: its voluntary and involuntary
# context switches, and its time on a CPU by the scheduler's statistics, in nanoseconds.
thread_counters() {
    local task key value switches on_cpu_ns
    for task in /proc/"$1"/task/*; do
        switches=0
        while read -r key value _; do
            case $key in
            voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) switches=$((switches + value)) ;;
            esac
        done <"$task/status" 2>/dev/null || continue # the thread has ended
        read -r on_cpu_ns _ <"$task/schedstat" 2>/dev/null || continue
        echo "${task##*/} $switches $on_cpu_ns"
    done
}

# Remembers the counters of a program's threads at the start of the interval.
snapshot_threads() {
    local name=$1 pid=$2 tid switches on_cpu_ns
    while read -r tid switches on_cpu_ns; do
        switches_start_of[$name/$tid]=$switches
        on_cpu_ns_start_of[$name/$tid]=$on_cpu_ns
    done < <(thread_counters "$pid")
}

# Sets switches_since and on_cpu_ns_since over the threads of a program alive now, since its
# snapshot; a thread born since then counts from zero.
threads_since_snapshot() {
    local name=$1 pid=$2 tid switches on_cpu_ns
    switches_since=0
    on_cpu_ns_since=0
    while read -r tid switches on_cpu_ns; do
        switches_since=$((switches_since + switches - ${switches_start_of[$name/$tid]:-0}))
        on_cpu_ns_since=$((on_cpu_ns_since + on_cpu_ns - ${on_cpu_ns_start_of[$name/$tid]:-0}))
    done < <(thread_counters "$pid")
}

rss_kib() {
    local key value
    while read -r key value _; do
        [[ $key == VmRSS: ]] && { echo "$value"; return; }
    done <"/proc/$1/status"
}

# Takes the counters of the named programs at the start of an interval.
begin_interval() {
    local name
    for name; do
        snapshot_threads "$name" "${pid_of[$name]}"
        cpu_start_of[$name]=$(cpu_ticks "${pid_of[$name]}")
    done
    read_clock
    interval_start=$clock_us
}

# Ends the interval and sets the figures of the named programs over it.
end_interval() {
    read_clock
    interval_us=$((clock_us - interval_start))
    local name pid cpu_ms on_cpu_tenth_ms
    for name; do
        pid=${pid_of[$name]}
        kill -0 "$pid" 2>/dev/null || fail "$name (pid $pid) ended during the run"
        cpu_ms=$((($(cpu_ticks "$pid") - cpu_start_of[$name]) * milliseconds_per_s / clock_ticks_per_s))
        threads_since_snapshot "$name" "$pid"
        rss_of[$name]=$(rss_kib "$pid")
        cpu_tenth_ms_per_min_of[$name]=$((cpu_ms * 10 * microseconds_per_min / interval_us))
        on_cpu_tenth_ms=$((on_cpu_ns_since * 10 / nanoseconds_per_ms))
        on_cpu_tenth_ms_per_min_of[$name]=$((on_cpu_tenth_ms * microseconds_per_min / interval_us))
        wakeups_centi_per_s_of[$name]=$((switches_since * 100 * microseconds_per_s / interval_us))
    done
}

# Starts the clock alone at a faked wall-clock time ten seconds before noon, with the extra
# environment given as NAME=VALUE arguments, arms the alarm and waits until it rings: never stepped,
# the alarm rings through the minute from 12:00:00.
start_ringing() {
    local name=$1
    shift
    start_clock "$name" "LD_PRELOAD=$faketime_library" "FAKETIME=@$(local_time_text $((noon_s - 10)))" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$@"
    click_at "$alarm_x" "$alarm_y"
    poll_until "$noon_wait_us" title_shows " 12:00:0[1-9]" || fail "$name did not reach 12:00:01: $(window_title)"
    window_shakes || fail "$name does not ring at 12:00"
}

# Measures the clock over ringing_span_s while its alarm rings.
profile_ringing() {
    local name=$1
    shift
    start_ringing "$name" "$@"
    begin_interval "$name"
    wait_seconds "$ringing_span_s"
    end_interval "$name"
    { title_shows " 12:00:" && window_shakes; } || fail "$name did not ring through the measured span: $(window_title)"
    stop "${pid_of[$name]}"
}

# Measures the clock over ringing_span_s after its alarm has rung and "Stop" has ended the ringing,
# once the quiet time after the last beep has passed: the sound output is closed by then.
profile_after_ringing() {
    local name=$1
    shift
    start_ringing "$name" "$@"
    click_at "$alarm_x" "$alarm_y" # "Stop"
    wait_seconds "$sound_quiet_s"
    window_shakes && fail "$name still rings after \"Stop\""
    begin_interval "$name"
    wait_seconds "$ringing_span_s"
    end_interval "$name"
    stop "${pid_of[$name]}"
}

# Sets the wall clock of a program started with faked_clock_environment to a time in seconds since
# the epoch, from where it runs on at real speed. The file holds the offset from the real clock and is
# replaced whole, so that no reading finds it half written.
set_faked_clock() {
    read_clock
    printf '%+d\n' $(($1 - clock_us / microseconds_per_s)) >"$faked_clock_file.next"
    mv -f "$faked_clock_file.next" "$faked_clock_file"
}

# For duration_s, once a real second, half a second after it (away from the clock's tick just after
# each second), sets the faked clock to what the function named by $1 gives for the seconds run so far.
drive_faked_clock() {
    local faked_time_after=$1 elapsed_s
    local -r half_second_us=$((microseconds_per_s / 2))
    for ((elapsed_s = 1; elapsed_s <= duration_s; elapsed_s++)); do
        read_clock
        pause_for "$(fixed $((microseconds_per_s - (clock_us - half_second_us) % microseconds_per_s)) 6)"
        set_faked_clock "$("$faked_time_after" "$elapsed_s")"
    done
}

# A faked minute each real second, passing 12:00:30 half way through the run.
faked_hour_time() {
    echo $((faked_hour_start_s + faked_seconds_per_s * $1))
}

# Half a minute before noon until the clock is armed and minimised; then inside the alarm minute,
# from 12:00:05 to 12:00:49 and back to 12:00:05 again.
ringing_minute_time() {
    if (($1 == 0)); then
        echo $((noon_s - 30))
    else
        echo $((noon_s + ringing_minute_first_s + ($1 - 1) % ringing_minute_span_s))
    fi
}

# Starts the clock alone on the faked clock that the function named by $2 drives, arms the alarm,
# minimises the window and runs for duration_s; sets rss_start_of and rss_of. The ringing must have
# brought the window back and, as $3 says (yes or no), still be shaking it at the end.
profile_memory() {
    local name=$1 faked_time_after=$2 rings_at_end=$3 rang_to_the_end=no
    set_faked_clock "$("$faked_time_after" 0)"
    start_clock "$name" "${faked_clock_environment[@]}"
    click_at "$alarm_x" "$alarm_y"
    minimise
    rss_start_of[$name]=$(rss_kib "${pid_of[$name]}")
    drive_faked_clock "$faked_time_after"
    rss_of[$name]=$(rss_kib "${pid_of[$name]}")
    poll_until "$ring_check_us" title_shows " $(local_time_text "$("$faked_time_after" "$duration_s")" %H:%M):" \
        || fail "$name did not follow the faked clock: $(window_title)"
    window_state_is Normal || fail "$name did not ring: its window is still minimised"
    window_shakes && rang_to_the_end=yes
    [[ $rang_to_the_end == "$rings_at_end" ]] || fail "$name ringing at the end: $rang_to_the_end, not $rings_at_end"
    stop "${pid_of[$name]}"
}

# An integer scaled by 10^digits, printed with that many decimals.
fixed() {
    local scaled=$1 digits=$2
    local unit=$((10 ** digits))
    printf '%d.%0*d' $((scaled / unit)) "$digits" $((scaled % unit))
}

# numerator / denominator to two decimals, rounded; "n/a" when the denominator is zero.
ratio() {
    (($2 == 0)) && { echo "n/a"; return; }
    fixed $(((200 * $1 / $2 + 1) / 2)) 2
}

print_row() {
    printf '%-40s %10s %10s %11s %13s %7s %10s\n' "$@"
}

# The figures of one program; $2 is its window_ms.
print_figures() {
    local name=$1
    print_row "${label_of[$name]} (pid ${pid_of[$name]})" "$2" "${rss_of[$name]}" \
        "$(fixed "${cpu_tenth_ms_per_min_of[$name]}" 1)" "$(fixed "${on_cpu_tenth_ms_per_min_of[$name]}" 1)" \
        "$(ratio "${on_cpu_tenth_ms_per_min_of[$name]}" "$tenth_ms_per_min_per_percent_of_core")" \
        "$(fixed "${wakeups_centi_per_s_of[$name]}" 2)"
}

print_idle_table() {
    local sched_ratio
    sched_ratio=$(ratio "${on_cpu_tenth_ms_per_min_of[tiktora]}" "${on_cpu_tenth_ms_per_min_of[minimal_window]}")
    echo "Idle profile on Xvfb $DISPLAY with openbox: window_ms is the median of $timed_starts starts taken in" \
        "turns; the rest is $(fixed $((interval_us / microseconds_per_ms)) 3) s side by side."
    print_row program window_ms rss_kib cpu_ms/min sched_ms/min core_% wakeups/s
    for name in "${names[@]}"; do
        print_figures "$name" "$(fixed $((window_us_of[$name] / 100)) 1)"
    done
    print_row tiktora/minimal_window \
        "$(ratio "${window_us_of[tiktora]}" "${window_us_of[minimal_window]}")" \
        "$(ratio "${rss_of[tiktora]}" "${rss_of[minimal_window]}")" \
        "$(ratio "${cpu_tenth_ms_per_min_of[tiktora]}" "${cpu_tenth_ms_per_min_of[minimal_window]}")" \
        "$sched_ratio" "$sched_ratio" \
        "$(ratio "${wakeups_centi_per_s_of[tiktora]}" "${wakeups_centi_per_s_of[minimal_window]}")"
    print_row "target ratio: at most" 1.20 1.15 1.00 1.00 1.00 1.00
}

print_memory_row() {
    printf '%-34s %-58s %9s %9s\n' "$@"
}

print_memory_table() {
    echo "Resident memory over $duration_s s, armed and minimised, on a wall clock faked with libfaketime's" \
        "timestamp file (the program's timers keep real time):"
    print_memory_row run "faked wall clock" kib_start kib_end
    local first last
    first=$(local_time_text "$(faked_hour_time 0)" %T)
    last=$(local_time_text "$(faked_hour_time "$duration_s")" %T)
    print_memory_row "${label_of[faked_hour]} (pid ${pid_of[faked_hour]})" \
        "$first to $last, a minute a second; rings at 12:00:30" \
        "${rss_start_of[faked_hour]}" "${rss_of[faked_hour]}"
    print_memory_row "${label_of[ringing_throughout]} (pid ${pid_of[ringing_throughout]})" \
        "12:00:05 to 12:00:49 over and over; rings all the time" \
        "${rss_start_of[ringing_throughout]}" "${rss_of[ringing_throughout]}"
}

unset WAYLAND_DISPLAY FAKETIME
export QT_QPA_PLATFORM=xcb # both Qt programs on the same X server, whatever the session is

start_x_server
start_window_manager
listen_for_maps

declare -A pid_of window_us_of cpu_start_of switches_start_of on_cpu_ns_start_of rss_start_of
declare -A rss_of cpu_tenth_ms_per_min_of on_cpu_tenth_ms_per_min_of wakeups_centi_per_s_of
start_in_turns
begin_interval "${names[@]}"
wait_seconds "$duration_s"
end_interval "${names[@]}"
print_idle_table
for name in "${names[@]}"; do
    stop "${pid_of[$name]}"
done

profile_ringing ringing_x_bell "$no_sound_server"
start_sound_server
profile_ringing ringing_null_sink "PULSE_SERVER=$sound_server"
profile_after_ringing after_ringing "PULSE_SERVER=$sound_server"
echo "Ringing: tiktora alone, its wall clock started by libfaketime at 11:59:50, the alarm armed for 12:00;" \
    "each measured over $ringing_span_s s from 12:00:01 on."
for name in ringing_x_bell ringing_null_sink; do
    print_figures "$name" -
done
print_row "target while ringing: under" - - - - 2.00 -
echo "After ringing: the same, \"Stop\" clicked while it rings, measured over $ringing_span_s s from" \
    "${sound_quiet_s} s later, when its sound output has closed. Its wake-ups should be the idle tiktora's" \
    "above; its CPU, like the ringing rows', includes libfaketime's, which the idle run does without."
print_figures after_ringing -

profile_memory faked_hour faked_hour_time no
profile_memory ringing_throughout ringing_minute_time yes
echo
print_memory_table
