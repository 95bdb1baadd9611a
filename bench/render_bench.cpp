// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/pictures.h"
#include "paint_counter.h"
#include "shown_main_window.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using tiktora::bench::PaintCounter;
using tiktora::bench::ShownMainWindow;

// Paint events and painted pixels per iteration, beside the time.
void reportRepainting(benchmark::State& state, const PaintCounter& counter)
{
    state.counters["paint_events"] =
        benchmark::Counter(static_cast<double>(counter.paintEvents()), benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] =
        benchmark::Counter(static_cast<double>(counter.paintedPixels()), benchmark::Counter::kAvgIterations);
}

// One tick as the desktop runs it: the handler and the window brought in step, then the event loop
// delivers the update request those changes posted, which repaints the changed region into the
// window's backing store and flushes it. The clock moves on a second at each tick, so the second
// hand moves every time, the minute hand every sixtieth time.
void tickAndRepaint(benchmark::State& state)
{
    ShownMainWindow clock;
    const PaintCounter counter;
    for (auto _ : state) {
        clock.tick();
        QCoreApplication::processEvents();
    }
    reportRepainting(state, counter);
}
BENCHMARK(tickAndRepaint);

// Bringing the window in step when no handler changed anything: what sync() costs for its own sake,
// on every tick, before any repaint.
void syncWithNothingChanged(benchmark::State& state)
{
    ShownMainWindow clock;
    const PaintCounter counter;
    for (auto _ : state) {
        clock.window().sync();
        QCoreApplication::processEvents();
    }
    reportRepainting(state, counter);
}
BENCHMARK(syncWithNothingChanged);

// The whole window, with every child widget, rendered into an image: the most one paint can cost.
void renderWholeWindow(benchmark::State& state)
{
    ShownMainWindow clock;
    QImage image(clock.window().size(), QImage::Format_ARGB32_Premultiplied);
    const PaintCounter counter;
    for (auto _ : state) {
        clock.window().render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    reportRepainting(state, counter);
}
BENCHMARK(renderWholeWindow);

// The face picture read from the resources, as the main window does before it first shows: its
// bytes inflated, decoded and kept with its colour table.
void readFacePicture(benchmark::State& state)
{
    for (auto _ : state) {
        const QImage face = tiktora::readFewColourPicture("face.bmp");
        benchmark::DoNotOptimize(face.constBits());
    }
}
BENCHMARK(readFacePicture);

} // namespace
