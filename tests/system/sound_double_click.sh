#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two clicks on "Alarm" 150 ms apart (the second one's caption is "Stop") give two beeps, heard as
# two tones 150 ms apart under sound server $2: at the first beep, which loads the sound module and
# connects to the server, and again after a quiet spell. After the quiet spell each beep's stream
# also starts within 30 ms of its click; the first beeps wait for the connection, and keep their
# distance.
source "$(dirname "$0")/lib.sh"

start_sound_server "${2:?usage: $0 TIKTORA SOUND_SERVER}"
start_x_server
start_window_manager
start_tiktora
xdotool mousemove --window "$window_id" 232 316 # over "Alarm"

# Clicks twice, 150 ms apart, noting the moments in file $1.
click_twice() {
    click_noted "$1"
    sleep 0.15
    click_noted "$1"
}

for when in first quiet; do
    round=$scratch_dir/$when
    start_recording "$round.raw"
    wait_until 30 recording_holds 96000 || fail "the recording does not grow"
    start_watching_streams "$round.started"
    if [ "$when" = quiet ]; then
        quiet_until=$(($(stat -c %s "$round.raw") + 3 * 96000))
        wait_until 100 recording_holds "$quiet_until" || fail "the recording does not grow"
    fi
    click_twice "$round.asked"
    stop_recording
    if [ "$when" = first ]; then
        expect_tones --recording "$round.raw" --started "$round.started" --count 2
        python3 - "$round.asked" "$round.started" <<'PYTHON' || fail "the two beeps' streams are not as far apart as the clicks"
import sys
clicks, starts = ([float(line) for line in open(path)] for path in sys.argv[1:])
apart = (starts[1] - starts[0]) - (clicks[1] - clicks[0])
print(f"the streams are {apart * 1000:+.0f} ms further apart than the clicks")
sys.exit(abs(apart) > 0.030)
PYTHON
        pass "under $2, a double click on \"Alarm\" at the first beep is heard as two tones as far apart as the clicks"
    else
        expect_tones --recording "$round.raw" --asked "$round.asked" --started "$round.started" --count 2
        pass "under $2, a double click on \"Alarm\" after a quiet spell is heard as two tones, each within 30 ms of its click"
    fi
done

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window"
