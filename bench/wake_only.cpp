// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A yardstick for the cost of a wake-up: a program that does nothing but wake on a timer, a given
// number of times a second, as the threads of a ringing clock do, and at each wake-up reads one byte
// of each of a given number of 4 KiB pages of its own memory, as an idle program's tick reads its
// code and data. What the machine charges it is what any program pays for that many wake-ups, and
// for coming back to that many pages after a sleep, before it does any work.

#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t PageBytes = 4096;

bool readCount(const char* argument, int& count)
{
    const std::string_view text(argument);
    return std::from_chars(text.data(), text.data() + text.size(), count).ec == std::errc() && count >= 0;
}

} // namespace

int main(int argc, char* argv[])
{
    int rate = 0;
    int pages = 0;
    if (argc < 2 || argc > 3 || !readCount(argv[1], rate) || rate == 0 || (argc == 3 && !readCount(argv[2], pages))) {
        std::fputs("usage: wake_only WAKE-UPS-A-SECOND [PAGES-READ-AT-EACH]\n", stderr);
        return 2;
    }
    // Written once, so that every page is the program's own before the first wake-up.
    std::vector<unsigned char> memory(static_cast<std::size_t>(pages) * PageBytes, 1);
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    auto next = std::chrono::steady_clock::now();
    [[maybe_unused]] volatile unsigned char lastRead = 0; // a volatile store keeps every read
    for (;;) {
        next += period;
        std::this_thread::sleep_until(next);
        for (std::size_t offset = 0; offset < memory.size(); offset += PageBytes) {
            lastRead = memory[offset];
        }
    }
}
