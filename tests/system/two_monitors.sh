#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The clock on two monitors side by side, in GNOME's headless Wayland session through Xwayland: the
# main window's outer frame at the top-left corner of the primary monitor, the left one, and "?"
# opens the credits window with its frame in the top-right corner of that monitor, not of the whole
# desktop two monitors wide.
source "$(dirname "$0")/lib.sh"

start_wayland_session dbus-run-session -- mutter --wayland --headless \
    --virtual-monitor 1280x1024 --virtual-monitor 1280x1024
monitors=$(xrandr --listmonitors)
grep -q ' 1280/[0-9]*x1024/[0-9]*+0+0 ' <<<"$monitors" && grep -q ' 1280/[0-9]*x1024/[0-9]*+1280+0 ' <<<"$monitors" \
    || fail "not two 1280 x 1024 monitors side by side: $monitors"
[ "$(xwininfo -root | awk '/Width:/ {print $2}')" -eq 2560 ] || fail "the desktop is not 2560 pixels wide"
pass "two 1280 x 1024 monitors side by side, the desktop 2560 x 1024"

start_tiktora
wait_until 100 sh -c "xprop -id $window_id _NET_FRAME_EXTENTS | grep -q ="
main_window_in_corner() {
    read -r left top _ <<<"$(frame_edges "$window_id")"
    [ "$left $top" = "0 0" ]
}
wait_until 50 main_window_in_corner \
    || fail "the main window's frame at ($left, $top), not at the primary monitor's top-left corner"
pass "the main window's frame at the top-left corner of the primary monitor"

press "?"
credits_window() {
    program_windows | grep -vx "$window_id" | head -n 1
}
wait_until 100 credits_window || fail "\"?\" opened no credits window"
credits_id=$(credits_window)
wait_until 100 sh -c "xprop -id $credits_id _NET_FRAME_EXTENTS | grep -q ="
credits_in_corner() {
    read -r left top right <<<"$(frame_edges "$credits_id")"
    [ "$top" -eq 0 ] && [ "$right" -eq 1280 ]
}
wait_until 50 credits_in_corner \
    || fail "credits frame at left $left, top $top, right $right: not in the primary monitor's top-right corner (right 1280)"
pass "the credits window's frame in the primary monitor's top-right corner (left $left, right $right)"
