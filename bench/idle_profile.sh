#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what the clock costs while it sits on the desktop, in three phases, each on an X server of
# its own (each can also be run alone; its header says what it measures):
#   bench/idle_profile/idle.sh     the idle clock beside bench/minimal_window and xclock: time to
#                                  window, memory, CPU and wake-ups, in all and by thread
#   bench/idle_profile/ringing.sh  the clock while its alarm rings, and after "Stop"
#   bench/idle_profile/memory.sh   its resident memory over a faked hour and over a long ringing
#   bench/idle_profile/footprint.sh what one idle tick runs and touches, beside bench/minimal_window's,
#                                  counted under valgrind (SECONDS ticks)
# The scripts fail only when they cannot measure.
# Usage: bench/idle_profile.sh BUILD_DIR [SECONDS=60]
set -euo pipefail

readonly phases_dir=$(dirname "$0")/idle_profile
for phase in idle ringing memory footprint; do
    bash "$phases_dir/$phase.sh" "$@"
    echo
done
