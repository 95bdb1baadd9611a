#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A thousand clicks a second for ten seconds on each button, through the X server with openbox: the
# title never stands still for more than two seconds, the program lives on, and what it shows
# afterwards holds together. Openbox's grab swallows about one rapid click in a hundred (a plain xev
# window got 989 of 1000), so the number of clicks the program got is not known: the checks compare
# its state with itself.
source "$(dirname "$0")/lib.sh"

alarm_hand_colour=ffff80

# The alarm row of the main window as one checksum.
alarm_row() {
    xwd -silent -id "$window_id" | convert xwd:- -crop "$alarm_row_area" rgb:- | md5sum
}

# Whether the alarm row shows something other than $1, alike in two readings running (a repaint is
# over); sets row to it.
alarm_row_settled_other_than() {
    row=$(alarm_row)
    [ "$row" != "$1" ] && [ "$row" = "$(alarm_row)" ]
}

# Waits until the alarm row shows something other than $1, and sets row to it.
wait_for_alarm_row_other_than() {
    wait_until 50 alarm_row_settled_other_than "$1" || fail "the alarm row does not change from its look before the click"
}

# The hours (0 for 12 o'clock) at which the alarm hand, stepped by whole hours, is seen.
alarm_hand_hours() {
    local format="" hour colours x y
    for hour in 12 {1..11}; do
        point_of "alarm hand at $hour o'clock"
        format+="%[hex:p{$x,$y}] "
    done
    read -ra colours < <(xwd -silent -id "$window_id" | convert xwd:- -format "$format" info:)
    for hour in "${!colours[@]}"; do
        [ "${colours[hour],,}" = "$alarm_hand_colour" ] && echo "$hour"
    done
    return 0
}

# The position of the alarm row as it is now among the given checksums, counted from 0; fails if it
# is none of them.
alarm_row_among() {
    local row i
    row=$(alarm_row)
    for ((i = 1; i <= $#; i++)); do
        [ "${!i}" = "$row" ] && echo "$((i - 1))" && return 0
    done
    return 1
}

# Writes the time and the title five times a second until it is killed.
record_titles() {
    while :; do
        echo "$EPOCHREALTIME $(window_title | tr -d ' ')"
        sleep 0.2
    done
}

# The longest time, in seconds, that one title stood in a recording.
longest_title_pause() {
    awk '$2 != title { if (since != "" && $1 - since > longest) longest = $1 - since; since = $1; title = $2 }
         END { if ($1 - since > longest) longest = $1 - since; printf "%.1f\n", longest }' "$1"
}

# click_storm CAPTION: clicks that control of the main window a thousand times a second for ten
# seconds, in bursts of a hundred, then waits for the title to tick again; fails if the title stood
# still for more than two seconds. Sets storm_report to the clicks sent and the rate reached.
click_storm() {
    local name="\"$1\"" titles recorder start now sent=0 pause
    titles=$(mktemp)
    move_pointer_to "$1"
    record_titles >"$titles" &
    recorder=$!
    started_pids+=("$recorder")
    start=${EPOCHREALTIME/./}
    while ((now = ${EPOCHREALTIME/./} - start, now < 10000000)); do
        if ((sent * 1000 <= now)); then
            xdotool click --repeat 100 --delay 0 1
            sent=$((sent + 100))
        else
            sleep 0.01
        fi
    done
    storm_report="$sent clicks on $name in $((now / 1000)) ms, $((sent * 1000000 / now)) a second"
    wait_for_ticking_title
    kill "$recorder"
    pause=$(longest_title_pause "$titles")
    echo "$storm_report; the title stood still for $pause s at the most"
    awk -v p="$pause" 'BEGIN { exit !(p <= 2) }' || fail "the title stood still for $pause s"
    kill -0 "$tiktora_pid" || fail "the program died under the clicks on $name"
}

start_x_server
# Openbox animates minimising and bringing back by moving the frame, whose close button would then
# pass under the clicks meant for "_".
openbox_config=$(mktemp)
sed 's|<animateIconify>yes<|<animateIconify>no<|' /etc/xdg/openbox/rc.xml >"$openbox_config"
grep -q '<animateIconify>no<' "$openbox_config" || fail "cannot turn off openbox's animation"
start_window_manager openbox --config-file "$openbox_config"
# The alarm rings where the hour hand (at 100 degrees at 03:20) meets it: never at a whole hour.
fake_time_at "2026-12-12 03:20:00"
tiktora_errors=$(mktemp)
start_tiktora "${faked_time[@]}" PULSE_SERVER=unix:/nonexistent
wait_for_ticking_title

# "Alarm": whichever way the last click went, the caption, the row and the alarm hand agree.
row=$(alarm_row)
press Alarm
wait_for_alarm_row_other_than "$row"
armed_row=$row
press Stop
wait_for_alarm_row_other_than "$armed_row"
disarmed_row=$row
click_storm Alarm
wait_until 100 alarm_row_among "$armed_row" "$disarmed_row" \
    || fail "after the clicks the alarm row is neither armed nor disarmed"
state=disarmed hand=""
[ "$(alarm_row_among "$armed_row" "$disarmed_row")" -eq 1 ] || state=armed hand=0
[ "$(alarm_hand_hours)" = "$hand" ] || fail "$state, but the alarm hand is seen at '$(alarm_hand_hours)'"
pass "after $storm_report: $state, the caption, the row and the alarm hand in step"
if [ "$state" = disarmed ]; then
    press Alarm
    wait_until 100 alarm_row_among "$armed_row" || fail "not armed again"
fi

# "Alarm hour": the row shows one of the twelve hours, and the alarm hand points at it.
hour_rows=()
row=$(alarm_row)
for _ in $(seq 12); do
    press "Alarm hour"
    wait_for_alarm_row_other_than "$row"
    hour_rows+=("$row")
done
[ "$(printf '%s\n' "${hour_rows[@]}" | sort -u | wc -l)" -eq 12 ] || fail "the twelve hours do not give twelve rows"
click_storm "Alarm hour"
wait_until 100 alarm_row_among "${hour_rows[@]}" || fail "after the clicks the alarm row shows none of the twelve hours"
hour=$(($(alarm_row_among "${hour_rows[@]}") + 1))
[ "$(alarm_hand_hours)" = "$((hour % 12))" ] || fail "hour $hour shown, alarm hand seen at '$(alarm_hand_hours)'"
pass "after $storm_report: hour $hour shown and the alarm hand at $hour o'clock"

# "?": one credits window, however many clicks.
click_storm "?"
credits=$(program_windows | grep -vx "$window_id" || true)
[ "$(grep -c . <<<"$credits")" -eq 1 ] || fail "credits windows: '$credits'"
pass "after $storm_report: one credits window"

# "_", with the window brought back ten times a second: afterwards it is still kept above at its
# place, and "_" still minimises it.
(while :; do xdotool windowactivate "$window_id" 2>/dev/null; sleep 0.1; done) &
bringing_back=$!
started_pids+=("$bringing_back")
click_storm _
kill "$bringing_back"
xdotool windowactivate --sync "$window_id"
wait_until 100 sh -c "xprop -id $window_id WM_STATE | grep -q 'window state: Normal'" || fail "not brought back"
[ "$(frame_origin)" = "0 0" ] || fail "the window moved to $(frame_origin)"
xprop -id "$window_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "no longer kept above"
# The user's pause before the next click: openbox swallows a click that comes too soon (seen up to
# 0.4 s) after the last one on a window it has just brought back.
sleep 0.6
press _
wait_until 100 sh -c "xprop -id $window_id WM_STATE | grep -q Iconic" || fail "\"_\" no longer minimises"
pass "after $storm_report: at its place, kept above, and \"_\" minimises it"
xdotool windowactivate --sync "$window_id"

# "Alarm minutes": the program lives on and ticks; then it closes as ever.
click_storm "Alarm minutes"
pass "after $storm_report: ticking"

! grep -q "^tiktora:" "$tiktora_errors" || fail "errors reported: $(cat "$tiktora_errors")"
wmctrl -i -c "$window_id"
wmctrl -i -c "$credits"
expect_clean_exit "closing both windows"
