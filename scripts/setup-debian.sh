#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Tiktora need, skipping the ones
# already installed. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    # build
    cmake g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    # the fonts that "MS Sans Serif" and "Arial" resolve to, with Cyrillic
    fonts-dejavu-core fonts-liberation2
    # tests and benchmarks
    libgtest-dev libbenchmark-dev xvfb xdotool wmctrl x11-utils x11-apps imagemagick libfaketime
    pulseaudio pulseaudio-utils socat python3 valgrind
    at-spi2-core     # the accessibility bus that a screen reader reads (tests/system/screen_reader.sh)
    python3-pyatspi  # reading it as Orca does
    x11-xserver-utils # xrandr: the monitors of GNOME's two-monitor session (tests/system/two_monitors.sh)
    # the window managers that the window tests run under (tests/system/window-managers), GNOME's
    # Wayland session with its Xwayland among them, and the D-Bus session that some of them need
    openbox mutter xwayland kwin-x11 kwin-style-breeze xfwm4 icewm dbus
    # source checks, and the checks of the install tree and the Debian package
    git clang-format clang-tidy reuse desktop-file-utils appstream man-db file dpkg-dev lintian devscripts
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
