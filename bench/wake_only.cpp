// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A yardstick for the cost of a wake-up: a program that does nothing but wake on a timer, a given
// number of times a second, as the threads of a ringing clock do. What the machine charges it is
// what any program pays for that many wake-ups before it does any work.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <thread>

int main(int argc, char* argv[])
{
    int rate = 0;
    const std::string_view text = argc == 2 ? argv[1] : "";
    if (std::from_chars(text.data(), text.data() + text.size(), rate).ec != std::errc() || rate <= 0) {
        std::fputs("usage: wake_only WAKE-UPS-A-SECOND\n", stderr);
        return 2;
    }
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        next += period;
        std::this_thread::sleep_until(next);
    }
}
