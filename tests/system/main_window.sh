#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Xvfb with openbox: placed at the top-left corner, kept above other
# windows, named for its desktop entry, ticking in its title, minimised by "_", ended with status 0
# by closing it.
source "$(dirname "$0")/lib.sh"

start_x_server
start_window_manager
start_tiktora

geometry=$(xwininfo -id "$window_id")
grep -q "Width: 523" <<<"$geometry" && grep -q "Height: 353" <<<"$geometry" \
    || fail "client area is not 523 x 353: $geometry"
pass "client area 523 x 353"

wait_until 100 sh -c "xprop -id $window_id _NET_FRAME_EXTENTS | grep -q ="
[ "$(frame_origin)" = "0 0" ] || fail "outer frame at $(frame_origin), not at the top-left corner"
pass "outer frame at the top-left corner"

xprop -id "$window_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not kept above other windows"
pass "_NET_WM_STATE_ABOVE set"

# The window names its desktop entry as KDE and GNOME read it, so that a task bar need not guess the
# entry from WM_CLASS.
entries_dir="$(dirname "$0")/../../packaging"
for property in _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID; do
    named=$(xprop -id "$window_id" "$property")
    [[ $named =~ ^$property\(UTF8_STRING\)\ =\ \"([^\"]+)\"$ ]] && [ -f "$entries_dir/${BASH_REMATCH[1]}.desktop" ] \
        || fail "$property does not name the program's desktop entry: $named"
    pass "$named"
done

wait_for_ticking_title
pass "title ticks: '$(window_title)'"

press _
wait_until 100 sh -c "xprop -id $window_id WM_STATE | grep -q 'window state: Iconic'" || fail "\"_\" did not minimise"
pass "\"_\" gives WM_STATE Iconic"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window"
