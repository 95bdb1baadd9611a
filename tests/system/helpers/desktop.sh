# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154 # the variables that lib.sh and its helpers share

# The desktop the program runs on: an X server (Xvfb, or the Xwayland of GNOME's session), a session
# bus, a window manager from tests/system/window-managers, and what they report of the windows on
# it: frames, states and stacking. Sourced by tests/system/lib.sh.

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

window_managers_list="$system_tests_dir/window-managers"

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

# The main window's state as the window manager writes it in WM_STATE: Normal or Iconic.
window_state() {
    xprop -id "$window_id" WM_STATE | sed -n 's/.*window state: //p'
}

has_window_state() {
    [ "$(window_state)" = "$1" ]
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

frame_origin_is_not() {
    [ "$(frame_origin)" != "$1" ]
}

# Whether the main window's frame moves within $1 tenths of a second, as the ringing shakes it.
window_moves_within() {
    wait_until "$1" frame_origin_is_not "$(frame_origin)"
}
