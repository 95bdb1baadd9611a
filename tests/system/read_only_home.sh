#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A home the program cannot write to, with its configuration, cache, data and runtime directories
# inside: the program starts, ticks, rings an alarm at a faked time, closes with status 0 and
# reports no failure. Root writes through any permission bits, so as root the test runs in a mount
# namespace of its own where the home is mounted read-only.
if [ "$(id -u)" -eq 0 ] && [ -z "${READ_ONLY_HOME_NAMESPACE:-}" ]; then
    exec env READ_ONLY_HOME_NAMESPACE=1 unshare --mount bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

home=$(mktemp -d)
mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/runtime"
chmod 700 "$home/runtime"
if [ "$(id -u)" -eq 0 ]; then
    mount --bind -o ro "$home" "$home"
else
    chmod -R a-w "$home"
fi

unprotect_home() {
    if [ "$(id -u)" -eq 0 ]; then umount "$home"; else chmod -R u+w "$home"; fi
}
trap 'finish unprotect_home' EXIT

for directory in "$home" "$home/.config" "$home/.cache" "$home/.local/share" "$home/runtime"; do
    ! touch "$directory/probe" 2>/dev/null || fail "$directory can be written"
done
pass "the home and the directories in it cannot be written"

start_x_server
start_window_manager
fake_time_at "2026-12-12 11:59:57"
tiktora_errors=$(mktemp)
start_tiktora -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent
wait_for_ticking_title
pass "ticks: '$(window_title)'"

press Alarm # never stepped, it rings from 12:00:00
wait_until 100 label_opaque "hour label" || fail "no ringing by $(window_title)"
pass "rings at '$(window_title)'"

wmctrl -i -c "$window_id"
status=0
wait "$tiktora_pid" || status=$?
errors=$(cat "$tiktora_errors")
[ "$status" -eq 0 ] || fail "closing ended the program with status $status; stderr: $errors"
! grep -Eiq "^tiktora:|fatal|abort|segmentation|core dumped" <<<"$errors" || fail "a failure on stderr: $errors"
pass "closing ends the program with status 0; stderr: ${errors//$'\n'/ | }"
