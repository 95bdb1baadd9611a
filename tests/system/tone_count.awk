# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads 16-bit samples at 48 kHz, one per line, and prints the beeps heard in them: how many, how
# many a second from the first to the last, how long each lasts on average, and their pitch.
BEGIN {
    rate = 48000; window = 480 # 10 ms windows
    loud_level = 2000          # mean absolute sample of a window with some tone in it
    full_level = 8000          # ... of a window wholly inside a tone, where the pitch is measured
}
{
    sum += ($1 < 0 ? -$1 : $1)
    if (previous < 0 && $1 >= 0) window_crossings++
    previous = $1
    if (++in_window < window) next
    loud = sum / window > loud_level
    if (loud && !was_loud) { onsets++; if (!first) first = windows; last = windows }
    if (loud) loud_windows++
    if (sum / window > full_level) { full_windows++; crossings += window_crossings }
    was_loud = loud; windows++; sum = 0; in_window = 0; window_crossings = 0
}
END {
    span = (last - first) * window / rate
    printf "%d %.2f %.0f %.0f\n", onsets, (onsets > 1 ? (onsets - 1) / span : 0),
        (onsets ? loud_windows * 1000 * window / rate / onsets : 0),
        (full_windows ? crossings / (full_windows * window / rate) : 0)
}
