// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each tick of an idle program reads and runs, counted from the memory trace that valgrind's
// lackey tool writes (valgrind --tool=lackey --trace-mem=yes): one line per instruction ("I  ADDR,SIZE")
// and per data access (" L", " S" or " M" and the same). An idle program's trace comes in bursts, one
// per tick, with silence between them; a burst ends when nothing has come for GAP-MS milliseconds.
// For each burst it prints the instructions run and the distinct 4 KiB pages of code and of data
// touched, then those pages by the file mapped there (by name; "[anonymous]" for memory of no file),
// as the traced process's /proc/PID/maps gives them, PID read from PID-FILE. A wake-up after a
// second's sleep finds few of those pages in the processor's caches and translation buffers, so on a
// busy or virtual machine a tick's time follows its pages as much as its instructions.
// Usage: valgrind --tool=lackey --trace-mem=yes --log-fd=3 PROGRAM 3>&1 >/dev/null
//            | tick_footprint GAP-MS PID-FILE

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {

constexpr int PageShift = 12; // 4 KiB pages
// Valgrind writes the trace a line at a time. Read as it comes, each line would wake this program
// and slow the traced one so much that a tick would run into the next. A large pipe, left to fill
// for a while whenever it has been emptied, keeps both fast.
constexpr int PipeBytes = 1 << 20;
constexpr std::chrono::milliseconds FillTime{5};

using Pages = std::unordered_set<std::uint64_t>;

// The traced process's address space: each mapping's first address and the name of its file.
class AddressSpace {
public:
    explicit AddressSpace(const std::string& pidFile)
    {
        std::string pid;
        std::ifstream(pidFile) >> pid;
        std::ifstream maps("/proc/" + pid + "/maps");
        for (std::string line; std::getline(maps, line);) {
            std::istringstream fields(line);
            std::string range, permissions, offset, device, inode, path;
            fields >> range >> permissions >> offset >> device >> inode >> path;
            const std::string_view first = std::string_view(range).substr(0, range.find('-'));
            const std::string_view end = std::string_view(range).substr(range.find('-') + 1);
            Mapping mapping;
            std::from_chars(first.data(), first.data() + first.size(), mapping.first, 16);
            std::from_chars(end.data(), end.data() + end.size(), mapping.end, 16);
            mapping.name = path.starts_with('/') ? path.substr(path.rfind('/') + 1) : "[anonymous]";
            mappings.push_back(std::move(mapping));
        }
    }

    [[nodiscard]] std::string nameAt(std::uint64_t page) const
    {
        const std::uint64_t address = page << PageShift;
        const auto after =
            std::upper_bound(mappings.begin(), mappings.end(), address,
                             [](std::uint64_t value, const Mapping& each) { return value < each.first; });
        if (after == mappings.begin() || address >= std::prev(after)->end) {
            return "[unmapped]"; // a page of a mapping undone since the tick
        }
        return std::prev(after)->name;
    }

private:
    struct Mapping {
        std::uint64_t first = 0;
        std::uint64_t end = 0;
        std::string name;
    };
    std::vector<Mapping> mappings; // in address order, as /proc lists them
};

class Burst {
public:
    // Takes one line of the trace; lines that are not an access (valgrind's own messages) are skipped.
    void take(std::string_view line)
    {
        if (line.size() < 4) {
            return;
        }
        const bool instruction = line.starts_with("I ");
        const bool data = line[0] == ' ' && (line[1] == 'L' || line[1] == 'S' || line[1] == 'M');
        std::uint64_t address = 0;
        const std::string_view digits = line.substr(3);
        if (!(instruction || data)
            || std::from_chars(digits.data(), digits.data() + digits.size(), address, 16).ec != std::errc()) {
            return;
        }
        if (instruction) {
            ++instructions;
            codePages.insert(address >> PageShift);
        } else {
            dataPages.insert(address >> PageShift);
        }
    }

    [[nodiscard]] bool empty() const { return instructions == 0 && dataPages.empty(); }

    void report(int number, const AddressSpace& space) const
    {
        std::printf("burst %d instructions %llu code_pages %zu data_pages %zu\n", number,
                    static_cast<unsigned long long>(instructions), codePages.size(), dataPages.size());
        std::map<std::string, std::pair<int, int>> byName; // code pages, data pages
        for (const std::uint64_t page : codePages) {
            ++byName[space.nameAt(page)].first;
        }
        for (const std::uint64_t page : dataPages) {
            ++byName[space.nameAt(page)].second;
        }
        for (const auto& [name, pages] : byName) {
            std::printf("  mapping %s code_pages %d data_pages %d\n", name.c_str(), pages.first, pages.second);
        }
        std::fflush(stdout);
    }

private:
    std::uint64_t instructions = 0;
    Pages codePages;
    Pages dataPages;
};

} // namespace

int main(int argc, char* argv[])
{
    int gapMs = 0;
    const std::string_view gapText = argc == 3 ? argv[1] : "";
    if (std::from_chars(gapText.data(), gapText.data() + gapText.size(), gapMs).ec != std::errc() || gapMs <= 0) {
        std::fputs("usage: tick_footprint GAP-MS PID-FILE < lackey-trace\n", stderr);
        return 2;
    }
    const std::string pidFile = argv[2];
    Burst burst;
    int bursts = 0;
    std::string partialLine;
    std::vector<char> chunk(PipeBytes);
    fcntl(STDIN_FILENO, F_SETPIPE_SZ, PipeBytes); // where the limit is lower, the pipe keeps its size
    pollfd input{STDIN_FILENO, POLLIN, 0};
    for (;;) {
        const int ready = poll(&input, 1, gapMs);
        if (ready == 0) { // quiet for the gap: the burst is over
            if (!burst.empty()) {
                burst.report(++bursts, AddressSpace(pidFile));
                burst = Burst();
            }
            continue;
        }
        if (ready < 0) {
            continue; // interrupted by a signal: wait again
        }
        const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count <= 0) {
            return 0; // the traced program ended: its last burst may be cut short, so it is not reported
        }
        if (static_cast<std::size_t>(count) < chunk.size()) {
            std::this_thread::sleep_for(FillTime);
        }
        for (const char c : std::string_view(chunk.data(), static_cast<std::size_t>(count))) {
            if (c == '\n') {
                burst.take(partialLine);
                partialLine.clear();
            } else {
                partialLine += c;
            }
        }
    }
}
