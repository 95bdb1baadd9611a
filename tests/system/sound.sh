#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The beep heard under sound server $2: while the alarm rings, the recording of the server's output
# holds a tone of about 880 Hz, about 100 ms long, about five times a second; and each beep's stream
# shows in the desktop's sound settings under the clock's name and icon, as an event sound.
source "$(dirname "$0")/lib.sh"

start_armed_with_sound "2026-12-12 11:59:57" "${2:?usage: $0 TIKTORA SOUND_SERVER}"

recording=$scratch_dir/ringing.raw
wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
start_recording "$recording"
wait_until 100 title_shows 12:00:03 || fail "the clock did not reach 12:00:03"
stop_recording

read -r tones per_second milliseconds hertz < <(od -An -v -td2 -w2 "$recording" | awk -f "$(dirname "$0")/tone_count.awk")
echo "heard $tones tones, $per_second a second, $milliseconds ms each, at $hertz Hz"
[ "$tones" -ge 10 ] || fail "too few tones"
awk -v r="$per_second" 'BEGIN { exit !(r >= 4 && r <= 6) }' || fail "not about five tones a second"
awk -v m="$milliseconds" 'BEGIN { exit !(m >= 70 && m <= 130) }' || fail "tones not about 100 ms long"
awk -v f="$hertz" 'BEGIN { exit !(f >= 850 && f <= 910) }' || fail "pitch not about 880 Hz"
pass "under $2, the ringing is heard about five times a second"

# A beep's stream lives for about a tenth of a second: its properties are read while one plays.
beep_properties() {
    pactl list sink-inputs | awk -v pid="application.process.id = \"$tiktora_pid\"" '
        /^Sink Input #/ { if (mine) exit; block = "" }
        { block = block $0 "\n" }
        index($0, pid) { mine = 1 }
        END { if (mine) printf "%s", block }' >"$scratch_dir/properties" && [ -s "$scratch_dir/properties" ]
}
wait_until 100 beep_properties || fail "no beep's stream seen while the alarm rings"
for property in 'application.name = "Tiktora"' 'application.icon_name = "tiktora"' 'media.role = "event"'; do
    grep -qF "$property" "$scratch_dir/properties" || fail "the beep's stream has no $property"
done
pass "under $2, the beep's stream shows as the clock's event sound, with its name and icon"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window while the alarm rings"
