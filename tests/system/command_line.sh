#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line: --help and --version print what the manual page says and end with status 0,
# with no display and with one, where they show no window; any other argument of the program's own
# is one line on standard error and status 2, with no window; Qt's own options are Qt's (-display).
# Usage: command_line.sh path/to/tiktora path/to/tiktora.1
source "$(dirname "$0")/lib.sh"
manual_page=${2:?usage: $0 path/to/tiktora path/to/tiktora.1}

# The manual page as man shows it, in plain text, with its lines joined: a description wraps there.
manual_text() {
    man -l -Tutf8 "$manual_page" 2>/dev/null | col -bx | tr -s ' \n' ' '
}

# Runs the program with the arguments given; sets status, output and errors.
run_tiktora() {
    status=0
    "$TIKTORA" "$@" >"$scratch_dir/out" 2>"$scratch_dir/err" || status=$?
    output=$(<"$scratch_dir/out") errors=$(grep -v '^QStandardPaths: ' "$scratch_dir/err" || true)
}

# Each option line of --help ("  -h, --help  Prints this help and exits.") is on the manual page:
# the option names and the sentence that follows them.
expect_help_on_manual_page() {
    local line names sentence page
    page=$(manual_text)
    while read -r line; do
        names=$(sed -E 's/^(-[a-z], --[a-z]+) .*/\1/' <<<"$line")
        sentence=$(sed -E 's/^-[a-z], --[a-z]+ +//' <<<"$line")
        [[ $page == *"$names $sentence"* ]] || fail "the manual page does not say '$names $sentence'"
    done < <(grep -E '^ +-[a-z], --' <<<"$output")
}

check_answers() {
    local where=$1
    run_tiktora --help
    [ "$status" -eq 0 ] && [ -z "$errors" ] || fail "--help $where: status $status, errors '$errors'"
    head -n 1 <<<"$output" | grep -qx 'Usage: tiktora \[options\]' || fail "--help $where: $output"
    [ "$(grep -cE '^ +-[a-z], --' <<<"$output")" -eq 2 ] || fail "--help $where lists not two options: $output"
    expect_help_on_manual_page
    pass "--help $where: status 0, the manual page's options"
    for option in --version -v; do
        run_tiktora "$option"
        [ "$status" -eq 0 ] && [ -z "$errors" ] || fail "$option $where: status $status, errors '$errors'"
        [[ $output =~ ^tiktora\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$option $where: '$output'"
        [[ $(manual_text) == *"Tiktora ${output#tiktora }"* ]] || fail "$option $where: not the manual page's version"
        pass "$option $where: status 0, '$output', the manual page's version"
    done
}

(
    unset DISPLAY
    check_answers "with no display"
)

start_x_server
start_window_manager
# Every window shown on the display, as the window manager maps it, is noted from here on.
watch_root_events "$scratch_dir/root-events" substructure
check_answers "with a display"

for wrong in --alarm -x extra; do
    run_tiktora "$wrong"
    [ "$status" -eq 2 ] || fail "'$wrong': status $status, not 2"
    [ -z "$output" ] && [ "$(wc -l <<<"$errors")" -eq 1 ] && [[ $errors == tiktora:*"'${wrong#"${wrong%%[!-]*}"}'"* ]] \
        || fail "'$wrong': not one line on standard error that names it: '$errors', output '$output'"
    pass "'$wrong': status 2, '$errors'"
done

# Nothing above showed a window; the program that follows does, and its map is the first one noted.
! grep -q '^MapNotify' "$scratch_dir/root-events" || fail "a window was shown: $(grep '^MapNotify' "$scratch_dir/root-events")"
pass "no window shown by --help, --version or a wrong argument"

# Qt takes its own options: -display opens the window on the display it names.
env -u DISPLAY "$TIKTORA" -display "$DISPLAY" &
tiktora_pid=$!
started_pids+=("$tiktora_pid")
wait_until 300 program_windows || fail "no window from tiktora -display $DISPLAY with DISPLAY unset"
window_id=$(program_windows | head -n 1)
pass "Qt's -display $DISPLAY opens the clock's window there, with DISPLAY unset"
grep -q '^MapNotify' "$scratch_dir/root-events" || fail "xev noted no map of the clock's window, so it could have missed one above"
wmctrl -i -c "$window_id"
expect_clean_exit "closing the clock started with -display"
