#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The events the main window keeps, read from the X server on a display with no window manager,
# where the program is the only client that selects events on its window: no property changes,
# which would wake the program four times a second for the title it writes itself and the window
# manager's answers to it, and still the structure events that tell Qt where the window stands and
# whether it is shown.
source "$(dirname "$0")/lib.sh"

start_x_server
start_tiktora
wait_for_ticking_title

# The events that some client has selected on the window, one name a line.
selected_events() {
    xwininfo -all -id "$window_id" | sed -n '/Someone wants these events:/,/Do not propagate/p' \
        | sed '1d;$d' | tr -s ' ' '\n' | sed '/^$/d'
}
events=$(selected_events)
grep -qx StructureNotify <<<"$events" || fail "the window does not select StructureNotify: $events"
grep -qx Exposure <<<"$events" || fail "the window does not select Exposure: $events"
grep -qx PropertyChange <<<"$events" && fail "the window selects PropertyChange: $events"
pass "the window selects structure and expose events, and no property changes ($(tr '\n' ' ' <<<"$events"))"
