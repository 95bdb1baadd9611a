#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The beep heard under sound server $2: the idle clock maps no sound library until its first beep;
# while the alarm rings, the recording of the server's output holds a tone of about 880 Hz, about
# 100 ms long, five times a second; the tone is uploaded into the server's sample cache once, at the
# first beep, not again for each beep; and each beep's stream shows in the desktop's sound settings
# under the clock's name and icon, as an alarm.
source "$(dirname "$0")/lib.sh"

start_sound_server "${2:?usage: $0 TIKTORA SOUND_SERVER}"
start_x_server
start_window_manager
fake_time_at "2026-12-12 11:59:57"
start_tiktora "${faked_time[@]}"

# Whether the clock has mapped its sound module and the sound server's client library.
maps_sound_libraries() {
    grep -q '/libtiktora-sound\.so' "/proc/$tiktora_pid/maps" && grep -q '/libpulse\.so' "/proc/$tiktora_pid/maps"
}
if grep -E '/lib(tiktora-sound|pulse)\.so' "/proc/$tiktora_pid/maps"; then
    fail "the idle clock maps a sound library before its first beep"
fi
start_watching_server "on sample-cache" "$scratch_dir/uploads"
press Alarm # the first beep
wait_until 50 maps_sound_libraries || fail "after its first beep the clock maps no sound module or no libpulse"
pass "under $2, the idle clock maps no sound library until its first beep, and maps them at it"

recording=$scratch_dir/ringing.raw
wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
start_recording "$recording"
wait_until 100 title_shows 12:00:03 || fail "the clock did not reach 12:00:03"
stop_recording
expect_tones --recording "$recording" --min-count 10 --spacing-ms 200 --length-ms 100 --hertz 880
pass "under $2, the ringing is heard five times a second, each tone 100 ms at 880 Hz"

uploads=$(wc -l <"$scratch_dir/uploads")
echo "$uploads sample-cache events from the first beep to the ringing's fourth second"
[ "$uploads" -eq 1 ] || fail "the tone was uploaded $uploads times, not once, for one connection"
pass "under $2, the tone is uploaded into the sample cache once for all the beeps of one connection"

# A beep's stream lives for about a tenth of a second: its properties are read while one plays.
beep_properties() {
    pactl list sink-inputs | awk -v pid="application.process.id = \"$tiktora_pid\"" '
        /^Sink Input #/ { if (mine) exit; block = "" }
        { block = block $0 "\n" }
        index($0, pid) { mine = 1 }
        END { if (mine) printf "%s", block }' >"$scratch_dir/properties" && [ -s "$scratch_dir/properties" ]
}
wait_until 100 beep_properties || fail "no beep's stream seen while the alarm rings"
for property in 'application.name = "Tiktora"' 'application.icon_name = "tiktora"' 'media.role = "alarm"' \
    'event.description = "Tiktora alarm"'; do
    grep -qF "$property" "$scratch_dir/properties" || fail "the beep's stream has no $property: $(cat "$scratch_dir/properties")"
done
pass "under $2, the beep's stream shows as the clock's alarm, with its name and icon"

wmctrl -i -c "$window_id"
expect_clean_exit "closing the window while the alarm rings"
