#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The clock as a screen reader meets it, under window manager $2: its objects read over the desktop's
# accessibility bus (AT-SPI, as Orca reads them), the focus where the tab order begins, the alarm
# time on the alarm buttons as it is stepped, and the window asking for attention while it rings and
# another program has the keyboard focus, until "Stop".
# Usage: screen_reader.sh path/to/tiktora WINDOW_MANAGER
source "$(dirname "$0")/lib.sh"
window_manager=${2:?usage: $0 path/to/tiktora WINDOW_MANAGER}
reader="$(dirname "$0")/screen_reader.py"

# A session bus of the test's own, and the accessibility bus on it, as a desktop session starts them.
start_accessibility_bus() {
    start_session_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    started_pids+=($!)
    wait_until 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        || fail "no accessibility bus"
}

# The program's objects, one a line: role, name, description, and "focused" on the one with the
# keyboard focus.
objects() {
    "$reader" tree "$tiktora_pid"
}

# Whether an object reads $1: role, name and description, separated by tabs.
object_reads() {
    objects | cut -f 1-3 | grep -qxF "$1"
}

expect_object() {
    wait_until 50 object_reads "$1" || fail "no object reads '$1'; the objects: $(objects)"
}

# Whether the main window asks for attention: the demands-attention state, which the window manager
# keeps, or the urgency flag of WM_HINTS (bit 8 of its first item), which the program keeps.
asks_for_attention() {
    xprop -id "$window_id" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION && return 0
    local flags
    flags=$(xprop -id "$window_id" -notype -f WM_HINTS 32c ' $0' WM_HINTS | awk '{print $2}')
    [ -n "$flags" ] && (((flags & 256) != 0))
}

asks_for_no_attention() {
    ! asks_for_attention
}

holds_focus() {
    [ "$(xdotool getwindowfocus)" = "$1" ]
}

start_desktop "$window_manager"
start_accessibility_bus
fake_settable_time "2026-12-12 07:00:00"
# Qt serves its objects over the accessibility bus only once it learns that a screen reader runs: on
# a desktop, Orca sets that in the bus's status as it starts. No screen reader runs here, so the
# variable makes Qt serve them as Orca's presence would.
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for_ticking_title

expect_object $'image\tEmpty picture\tShows nothing: it lies beyond the window\'s edge.'
focused=$(objects | grep -P '\tfocused$' | cut -f 1,2)
[ "$focused" = $'image\tEmpty picture' ] || fail "the focus is on '$focused', not on Picture1"
pass "the focus starts on Picture1, named \"Empty picture\""
expect_object $'push button\tMinimise\t'
expect_object $'push button\tAlarm\tAlarm time 0:00'
pass "\"_\" is named \"Minimise\"; \"Alarm\" tells the alarm time, 0:00"

events=$(mktemp)
"$reader" listen "$tiktora_pid" "$events" 2>/dev/null &
started_pids+=($!)
wait_until 100 grep -q listening "$events" || fail "the screen reader's listener did not start"

arm_at 7 30
expect_object $'push button\tStop\tAlarm time 7:30'
expect_object $'push button\tAlarm hour\tAlarm time 7:30'
expect_object $'push button\tAlarm minutes\tAlarm time 7:30'
pass "after 7 hour and 30 minute steps the alarm buttons say \"Alarm time 7:30\""
wait_until 50 grep -qxF $'object:property-change:accessible-description\tAlarm minutes\tAlarm time 7:30' "$events" \
    || fail "no description-changed event for \"Alarm minutes\" at 7:30: $(tail -n 5 "$events")"
pass "each step sends the button's description-changed event"

xmessage -geometry +600+500 "another program" &
started_pids+=($!)
wait_until 100 xdotool search --name '^xmessage$' || fail "no xmessage window"
other=$(xdotool search --name '^xmessage$' | head -n 1)
xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus --sync "$other"
wait_until 50 holds_focus "$other" || fail "xmessage does not get the focus"
asks_for_attention && fail "the window asks for attention before the alarm rings"

set_faked_time "2026-12-12 07:29:59"
wait_until 100 asks_for_attention || fail "the ringing window does not ask for attention: $(xprop -id "$window_id")"
holds_focus "$other" || fail "the focus left xmessage for $(xdotool getwindowfocus)"
pass "while it rings and xmessage has the focus, the window asks for attention"

"$reader" press "$tiktora_pid" Stop
wait_until 30 asks_for_no_attention || fail "after \"Stop\" the window still asks for attention"
holds_focus "$other" || fail "the focus left xmessage for $(xdotool getwindowfocus)"
pass "after \"Stop\", pressed through the screen reader, the window no longer asks for attention"
