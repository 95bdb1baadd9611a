#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window on one desktop (a window manager from tests/system/window-managers) looks as the
# program's own renderer draws it: at a wall clock held at 10:08:36, the window's pixels on the X
# server are docs/screenshot.png's, pixel for pixel. The clock sends its pixels inside its X requests,
# not through shared memory (no segment of the server's is mapped), and its title, which it writes
# without listening to the change, reaches the window manager.
# Usage: look.sh path/to/tiktora WINDOW-MANAGER
source "$(dirname "$0")/lib.sh"
window_manager=${2:?usage: $0 path/to/tiktora WINDOW-MANAGER}
screenshot="$(dirname "$0")/../../docs/screenshot.png"

start_desktop "$window_manager"
echo "window manager: $window_manager on $DISPLAY"
start_tiktora "LD_PRELOAD=$(faketime_library)" "FAKETIME=2026-12-12 10:08:36" NO_FAKE_STAT=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 PULSE_SERVER=unix:/nonexistent
wait_until 50 title_shows "The time is   10:08:36" || fail "title: '$(window_title)'"
pass "the title written each second reaches the window manager: '$(window_title)'"

! grep -q /memfd: "/proc/$tiktora_pid/maps" || fail "a shared-memory segment is mapped: $(grep /memfd: "/proc/$tiktora_pid/maps")"
pass "no shared-memory segment: the pixels go inside the requests"

# The number of pixels of the window that differ from the screenshot.
pixels_unlike_screenshot() {
    xwd -silent -id "$window_id" | convert xwd:- png:- | compare -metric AE png:- "$screenshot" null: 2>&1 || true
}
window_like_screenshot() {
    [ "$(pixels_unlike_screenshot)" = 0 ]
}
wait_until 50 window_like_screenshot || fail "$(pixels_unlike_screenshot) pixels differ from docs/screenshot.png"
pass "the window's pixels are docs/screenshot.png's"
