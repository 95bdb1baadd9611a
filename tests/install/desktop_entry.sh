#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The clock started from the desktop entry of the unpacked Debian package, as a desktop starts it:
# the entry's Exec line run with the package's bin directory on the PATH. Its window must appear,
# its WM_CLASS must name the entry so that docks and task bars match the two, and its first beep must
# load the package's sound module.
# Usage: desktop_entry.sh ROOT/usr/bin/tiktora
source "$(dirname "$0")/../system/lib.sh"

root=$(dirname "$(dirname "$(dirname "$TIKTORA")")")
entry="$root/usr/share/applications/tiktora.desktop"
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$(PATH="$root/usr/bin:$PATH" command -v "$command")" = "$TIKTORA" ] \
    || fail "Exec=$command does not find the package's tiktora"

start_x_server
start_window_manager
PATH="$root/usr/bin:$PATH" sh -c "exec $command" &
tiktora_pid=$!
started_pids+=("$tiktora_pid")
wait_until 100 program_windows || fail "no window from Exec=$command"
window_id=$(program_windows | head -n 1)
pass "Exec=$command opens the clock's window"

xprop -id "$window_id" WM_CLASS | grep -q '"tiktora"$' \
    || fail "WM_CLASS does not name tiktora.desktop: $(xprop -id "$window_id" WM_CLASS)"
pass "$(xprop -id "$window_id" WM_CLASS)"

# The sound module is the package's own, loaded at the first beep and not before: the sound
# libraries cost nothing until the alarm sounds.
module=$(echo "$root"/usr/lib/*/tiktora/libtiktora-sound.so)
[ -f "$module" ] || fail "the package holds no sound module"
! grep -q 'libpulse\|libtiktora-sound' "/proc/$tiktora_pid/maps" \
    || fail "the sound libraries are loaded before the first beep"
press Alarm # the first beep
wait_until 100 grep -qF "$module" "/proc/$tiktora_pid/maps" || fail "the first beep did not load $module"
pass "the first beep loads the package's sound module"
