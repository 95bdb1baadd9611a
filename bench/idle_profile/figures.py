#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The arithmetic of the idle profile: counters read from /proc, turned into rates and ratios.

  figures.py snapshot NAME=PID...            the counters of each program now, as JSON on stdout
  figures.py report BEFORE AFTER [STARTS]    the table of figures between two snapshots; STARTS
                                             holds lines "NAME EXEC_TIME MAP_TIME" (seconds) whose
                                             median start becomes window_ms
  figures.py ratios BEFORE AFTER STARTS A B  program A's figures over program B's
  figures.py rss PID                         VmRSS in KiB
  figures.py footprint A=FILE B=FILE         the medians of bench/tick_footprint's counts of the
                                             ticks in each FILE, A's over B's, and by file mapped
  figures.py rounds FILE                     per label, the figures of each round and their
                                             medians; FILE holds lines "LABEL<TAB>CORE_%<TAB>
                                             WAKEUPS/S<TAB>YARDSTICK_CORE_%", one per round

A program's wake-ups are the voluntary and involuntary context switches of its threads; a thread
that ends between the snapshots is left out, one born since counts from zero. Threads are also
grouped by name (/proc/PID/task/TID/comm), with the number of threads of that name.
"""

import json
import os
import statistics
import sys
import time

NANOSECONDS_PER_MS = 1_000_000
SECONDS_PER_MINUTE = 60
MS_PER_MINUTE_PER_PERCENT_OF_CORE = 600  # 1% of one core is 600 ms a minute


def read_status(path):
    fields = {}
    with open(path, encoding="utf-8") as status:
        for line in status:
            key, _, value = line.partition(":")
            fields[key] = value.split()
    return fields


def thread_counters(pid):
    """Per thread: its name, context switches and nanoseconds on a CPU; ended threads are skipped."""
    threads = {}
    task_dir = f"/proc/{pid}/task"
    for tid in os.listdir(task_dir):
        try:
            status = read_status(f"{task_dir}/{tid}/status")
            with open(f"{task_dir}/{tid}/schedstat", encoding="utf-8") as schedstat:
                on_cpu_ns = int(schedstat.read().split()[0])
            with open(f"{task_dir}/{tid}/comm", encoding="utf-8") as comm:
                name = comm.read().strip()
        except (FileNotFoundError, ProcessLookupError):
            continue
        switches = int(status["voluntary_ctxt_switches"][0]) + int(status["nonvoluntary_ctxt_switches"][0])
        threads[tid] = {"name": name, "switches": switches, "on_cpu_ns": on_cpu_ns}
    return threads


def cpu_ms(pid):
    """utime + stime, in milliseconds (counted in clock ticks)."""
    with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
        fields = stat.read().rpartition(")")[2].split()  # from field 3 on: the name may hold spaces
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1000 / os.sysconf("SC_CLK_TCK")


def rss_kib(pid):
    return int(read_status(f"/proc/{pid}/status")["VmRSS"][0])


def snapshot(assignments):
    programs = {}
    for assignment in assignments:
        name, _, pid = assignment.partition("=")
        programs[name] = {
            "pid": int(pid),
            "cpu_ms": cpu_ms(pid),
            "rss_kib": rss_kib(pid),
            "threads": thread_counters(pid),
        }
    return {"monotonic_ns": time.monotonic_ns(), "programs": programs}


def load(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def median_starts_ms(path):
    """The median time from exec to window of each program, in milliseconds."""
    starts = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            name, exec_time, map_time = line.split()
            starts.setdefault(name, []).append((float(map_time) - float(exec_time)) * 1000)
    return {name: statistics.median_low(values) for name, values in starts.items()}


def figures(before, after, name):
    """The figures of one program over the interval between two snapshots."""
    seconds = (after["monotonic_ns"] - before["monotonic_ns"]) / 1e9
    first, last = before["programs"][name], after["programs"][name]
    per_name = {}
    for tid, thread in last["threads"].items():
        start = first["threads"].get(tid, {"switches": 0, "on_cpu_ns": 0})
        group = per_name.setdefault(thread["name"], {"count": 0, "switches": 0, "on_cpu_ns": 0})
        group["count"] += 1
        group["switches"] += thread["switches"] - start["switches"]
        group["on_cpu_ns"] += thread["on_cpu_ns"] - start["on_cpu_ns"]
    per_minute = SECONDS_PER_MINUTE / seconds
    sched_ms = sum(group["on_cpu_ns"] for group in per_name.values()) / NANOSECONDS_PER_MS * per_minute
    return {
        "pid": last["pid"],
        "rss_kib": last["rss_kib"],
        "cpu_ms_per_min": (last["cpu_ms"] - first["cpu_ms"]) * per_minute,
        "sched_ms_per_min": sched_ms,
        "core_percent": sched_ms / MS_PER_MINUTE_PER_PERCENT_OF_CORE,
        "wakeups_per_s": sum(group["switches"] for group in per_name.values()) / seconds,
        "threads": {
            thread_name: (group["count"], group["switches"] / seconds,
                          group["on_cpu_ns"] / NANOSECONDS_PER_MS * per_minute / MS_PER_MINUTE_PER_PERCENT_OF_CORE)
            for thread_name, group in per_name.items()
        },
    }


ROW = "{:<40} {:>10} {:>10} {:>11} {:>13} {:>7} {:>10}"


def report(before_path, after_path, starts_path=None):
    before, after = load(before_path), load(after_path)
    window_ms = median_starts_ms(starts_path) if starts_path else {}
    print(ROW.format("program", "window_ms", "rss_kib", "cpu_ms/min", "sched_ms/min", "core_%", "wakeups/s"))
    per_thread = []
    for name in after["programs"]:
        each = figures(before, after, name)
        window = f"{window_ms[name]:.1f}" if name in window_ms else "-"
        print(ROW.format(f"{name} (pid {each['pid']})", window, each["rss_kib"], f"{each['cpu_ms_per_min']:.1f}",
                         f"{each['sched_ms_per_min']:.1f}", f"{each['core_percent']:.2f}",
                         f"{each['wakeups_per_s']:.2f}"))
        for thread_name, (count, rate, core) in sorted(each["threads"].items(), key=lambda item: -item[1][1]):
            per_thread.append(f"  {name}: {thread_name} (x{count}) {rate:.2f}/s, {core:.2f}% of a core")
    print("wake-ups per second and share of a core by thread name (x the number of threads of that name):")
    print("\n".join(per_thread))


def ratio(numerator, denominator):
    return f"{numerator / denominator:.2f}" if denominator else "n/a"


def ratios(before_path, after_path, starts_path, name, yardstick):
    before, after = load(before_path), load(after_path)
    window_ms = median_starts_ms(starts_path)
    mine, theirs = figures(before, after, name), figures(before, after, yardstick)
    sched = ratio(mine["sched_ms_per_min"], theirs["sched_ms_per_min"])
    print(ROW.format(f"{name}/{yardstick}", ratio(window_ms[name], window_ms[yardstick]),
                     ratio(mine["rss_kib"], theirs["rss_kib"]), ratio(mine["cpu_ms_per_min"], theirs["cpu_ms_per_min"]),
                     sched, sched, ratio(mine["wakeups_per_s"], theirs["wakeups_per_s"])))


FOOTPRINT_COUNTS = ("instructions", "code_pages", "data_pages")
MAPPINGS_SHOWN = 12


def tick_counts(path):
    """bench/tick_footprint's counts of each tick in the file: a line "burst N instructions I
    code_pages C data_pages D", then a line "  mapping NAME code_pages C data_pages D" for each file
    mapped where those pages lie."""
    ticks = []
    with open(path, encoding="utf-8") as file:
        for line in file:
            words = line.split()
            if words[0] == "burst":
                ticks.append({"counts": {count: int(words[words.index(count) + 1]) for count in FOOTPRINT_COUNTS},
                              "mappings": {}})
            else:
                ticks[-1]["mappings"][words[1]] = (int(words[-3]), int(words[-1]))
    return ticks


def median_footprint(ticks):
    """The median of each count over the ticks, and of each mapping's code and data pages (a tick
    that touched none of a mapping counts as 0)."""
    median = {count: statistics.median(tick["counts"][count] for tick in ticks) for count in FOOTPRINT_COUNTS}
    median["pages"] = statistics.median(tick["counts"]["code_pages"] + tick["counts"]["data_pages"] for tick in ticks)
    names = {name for tick in ticks for name in tick["mappings"]}
    median["mappings"] = {
        name: tuple(statistics.median(tick["mappings"].get(name, (0, 0))[kind] for tick in ticks) for kind in (0, 1))
        for name in names
    }
    return median


def footprint(*assignments):
    row = "{:<28} {:>12} {:>10} {:>10} {:>10}"
    columns = (*FOOTPRINT_COUNTS, "pages")
    print(row.format("program", *columns))
    medians = []
    for assignment in assignments:
        name, _, path = assignment.partition("=")
        median = median_footprint(tick_counts(path))
        medians.append((name, median))
        print(row.format(name, *(f"{median[count]:.0f}" for count in columns)))
    (name, mine), (yardstick, theirs) = medians[0], medians[1]
    print(row.format(f"{name}/{yardstick}", *(ratio(mine[count], theirs[count]) for count in columns)))
    print(f"code and data pages by file mapped, medians (the {MAPPINGS_SHOWN} largest of each program):")
    for name, median in medians:
        largest = sorted(median["mappings"].items(), key=lambda item: -sum(item[1]))[:MAPPINGS_SHOWN]
        print(f"  {name}: " + ", ".join(f"{mapping} {code:.0f}+{data:.0f}" for mapping, (code, data) in largest))


def rounds(path):
    """The figures of a measurement repeated in rounds: per label, in the order first met, each
    round's and the median."""
    by_label = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            label, *numbers = line.rstrip("\n").split("\t")
            by_label.setdefault(label, []).append([float(number) for number in numbers])
    row = "{:<30} {:>8} {:>10} {:>12}   {}"
    print(row.format("median over the rounds", "core_%", "wakeups/s", "yardstick_%", "each round: core_%/wakeups/s"))
    for label, measured in by_label.items():
        core, wakeups, yardstick = (statistics.median(column) for column in zip(*measured))
        each = " ".join(f"{round_core:.2f}/{round_wakeups:.0f}" for round_core, round_wakeups, _ in measured)
        print(row.format(label, f"{core:.2f}", f"{wakeups:.0f}", f"{yardstick:.2f}", each))


def main(arguments):
    command, rest = arguments[0], arguments[1:]
    if command == "snapshot":
        json.dump(snapshot(rest), sys.stdout)
    elif command == "report":
        report(*rest)
    elif command == "ratios":
        ratios(*rest)
    elif command == "footprint":
        footprint(*rest)
    elif command == "rounds":
        rounds(rest[0])
    elif command == "rss":
        print(rss_kib(rest[0]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
