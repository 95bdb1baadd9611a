#!/usr/bin/env bash
# Measures what the clock costs while it sits on the desktop, beside two yardsticks that show the
# same thing each second: bench/minimal_window (the least Qt program doing the clock's visible work)
# and xclock. All three run on a private Xvfb with openbox:
#   window_ms     from exec to the first mapped (viewable) window: the median of several starts.
#                 The programs take turns, one start at a time, after an untimed warm-up round that
#                 puts their files in the page cache.
# Then the last start of each stays up and all three run side by side for SECONDS, each measured by
# its own pid over the same interval:
#   rss_kib       VmRSS at the end
#   cpu_ms/min    utime + stime, per minute. Counted in clock ticks of 10 ms and charged to
#                 whoever runs at a tick, it is coarse for a program that runs 1 ms a second.
#   sched_ms/min  the same from the scheduler's own clock (/proc/PID/task/*/schedstat): exact to
#                 the nanosecond, but a thread that ends during the interval is left out
#   wakeups/s     voluntary + involuntary context switches of its threads, per second (a thread
#                 that ends during the interval is left out)
# The targets printed under the ratios are for reading, not checked: the script fails only when it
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
readonly timed_starts=5
readonly start_timeout_us=10000000
readonly poll_interval_s=0.002
readonly milliseconds_per_s=1000
readonly microseconds_per_ms=1000
readonly microseconds_per_s=1000000
readonly microseconds_per_min=60000000
readonly nanoseconds_per_ms=1000000
clock_ticks_per_s=$(getconf CLK_TCK)
readonly clock_ticks_per_s

readonly names=(tiktora minimal_window xclock)
declare -A command_of=(
    [tiktora]="$build_dir/tiktora"
    [minimal_window]="$build_dir/bench/minimal_window"
    [xclock]="xclock -update 1"
)
for name in tiktora minimal_window; do
    [[ -x ${command_of[$name]} ]] || { echo "not built: ${command_of[$name]}" >&2; exit 1; }
done

work_dir=$(mktemp -d)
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
pause_briefly() {
    read -rt "$poll_interval_s" -u "$never_written_fd" _ || true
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

has_visible_window() {
    kill -0 "$1" && xdotool search --onlyvisible --pid "$1"
}

# Starts a program, waits for its first mapped window and sets started_pid and start_us to its
# pid and the time from its exec to that window. The program keeps the pid of the subshell that
# stamps the moment before its exec.
start_and_time() {
    local name=$1
    # shellcheck disable=SC2086 # the command's words are its arguments
    (echo "$EPOCHREALTIME" >"$work_dir/exec_time" && exec {never_written_fd}>&- && exec ${command_of[$name]}) \
        >>"$work_dir/$name.log" 2>&1 &
    started_pid=$!
    started_pids+=("$started_pid")
    poll_until "$start_timeout_us" has_visible_window "$started_pid" \
        || fail "$name (pid $started_pid) showed no window; its output: $(<"$work_dir/$name.log")"
    read_clock
    local mapped_us=$clock_us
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
    printf '%-30s %10s %10s %11s %13s %10s\n' "$@"
}

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb # both Qt programs on the same X server, whatever the session is

start_x_server
start_window_manager

declare -A pid_of window_us_of cpu_start_of switches_start_of on_cpu_ns_start_of
start_in_turns

for name in "${names[@]}"; do
    snapshot_threads "$name" "${pid_of[$name]}"
    cpu_start_of[$name]=$(cpu_ticks "${pid_of[$name]}")
done
read_clock
interval_start=$clock_us
sleep "$duration_s" &
wait $! # in the background, so that an interrupt stops the run at once
read_clock
interval_us=$((clock_us - interval_start))

declare -A rss_of cpu_tenth_ms_per_min_of on_cpu_tenth_ms_per_min_of wakeups_centi_per_s_of
for name in "${names[@]}"; do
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

echo "Idle profile on Xvfb $DISPLAY with openbox: window_ms is the median of $timed_starts starts taken in" \
    "turns; the rest is $(fixed $((interval_us / microseconds_per_ms)) 3) s side by side."
print_row program window_ms rss_kib cpu_ms/min sched_ms/min wakeups/s
for name in "${names[@]}"; do
    print_row "${command_of[$name]##*/} (pid ${pid_of[$name]})" \
        "$(fixed $((window_us_of[$name] / 100)) 1)" "${rss_of[$name]}" \
        "$(fixed "${cpu_tenth_ms_per_min_of[$name]}" 1)" "$(fixed "${on_cpu_tenth_ms_per_min_of[$name]}" 1)" \
        "$(fixed "${wakeups_centi_per_s_of[$name]}" 2)"
done
print_row tiktora/minimal_window \
    "$(ratio "${window_us_of[tiktora]}" "${window_us_of[minimal_window]}")" \
    "$(ratio "${rss_of[tiktora]}" "${rss_of[minimal_window]}")" \
    "$(ratio "${cpu_tenth_ms_per_min_of[tiktora]}" "${cpu_tenth_ms_per_min_of[minimal_window]}")" \
    "$(ratio "${on_cpu_tenth_ms_per_min_of[tiktora]}" "${on_cpu_tenth_ms_per_min_of[minimal_window]}")" \
    "$(ratio "${wakeups_centi_per_s_of[tiktora]}" "${wakeups_centi_per_s_of[minimal_window]}")"
print_row "target ratio: at most" 1.20 1.15 1.00 1.00 1.00
