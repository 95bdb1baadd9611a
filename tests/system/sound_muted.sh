#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The alarm is heard whatever the user did to the system sounds, and silenced when the user mutes
# the clock itself, under sound server $2, with helper $3 (stream_restore) writing the volumes the
# server keeps as the desktops' sound settings do. With the system (event) sounds' entry muted, and
# again at volume 0, the ringing's first two seconds hold its first ten tones. With the clock's own
# beep muted while it plays, as a user does in the mixer, the beeps from then on are not heard while
# the ringing goes on. Each round starts a new clock armed three seconds before its alarm.
source "$(dirname "$0")/lib.sh"

stream_restore=${3:?usage: $0 TIKTORA SOUND_SERVER STREAM_RESTORE}
start_sound_server "$2"
start_x_server
start_window_manager

# Starts a clock at 11:59:57 and arms it: it rings from 12:00:00.
start_armed() {
    fake_time_at "2026-12-12 11:59:57"
    start_tiktora "${faked_time[@]}"
    press Alarm
}

close_clock() {
    wmctrl -i -c "$window_id"
    expect_clean_exit "closing the window while the alarm rings"
}

for setting in muted silent; do
    "$stream_restore" write sink-input-by-media-role:event "$setting" || fail "could not write the event sounds' entry"
    start_armed
    wait_until 100 title_shows 11:59:59 || fail "the clock did not reach 11:59:59"
    start_recording "$scratch_dir/$setting.raw"
    start_watching_moves "$scratch_dir/$setting.moves"
    wait_until 100 title_shows 12:00:02 || fail "the clock did not reach 12:00:02"
    stop_recording
    # Ten ring steps 200 ms apart fill 1.8 s from the first; the eleventh comes at 2 s.
    expect_tones --recording "$scratch_dir/$setting.raw" --within-ms 1950 --count 10 --asked "$scratch_dir/$setting.moves"
    pass "under $2, with the system sounds $setting, the ringing's first two seconds are heard as ten tones"
    close_clock
done

# A new server with its state empty again, so that the clock's own entry is muted on the server's
# defaults.
stop_sound_server
rm -rf "$XDG_STATE_HOME" "$XDG_CONFIG_HOME/pulse"
run_sound_server
start_armed
"$stream_restore" mute-next Tiktora >"$scratch_dir/muting" &
muter=$!
started_pids+=("$muter")
wait_until 50 grep -q watching "$scratch_dir/muting" || fail "stream_restore does not watch the streams"
wait_until 100 title_shows 12:00:00 || fail "the clock did not reach 12:00:00"
wait_until 30 grep -q muted "$scratch_dir/muting" || fail "no beep of the clock's was muted while it rang"
# The beep that was muted may still be playing: what plays once it has ended is recorded, from the
# start of the next beep's stream on, a ring step after the muted one, which lasts half as long.
start_watching_streams "$scratch_dir/own.started"
wait_until 10 has_lines "$scratch_dir/own.started" 1 || fail "the ringing does not go on after the beep that was muted"
start_recording "$scratch_dir/own.raw"
wait_until 30 has_lines "$scratch_dir/own.started" 11 || fail "the ringing does not go on"
stop_recording 1
expect_tones --recording "$scratch_dir/own.raw" --count 0
"$stream_restore" read | sed 's/^/the server keeps: /'
if [ "$sound_server" = pipewire ]; then
    sed -n 's/^Output.*media\.role/WirePlumber keeps: &/p' "$XDG_STATE_HOME/wireplumber/restore-stream"
fi
pass "under $2, with the clock's own beep muted while it rang, its next ten beeps are not heard"
close_clock
