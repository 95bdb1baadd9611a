// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/sound/beep_routing.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

struct pa_context;
struct pa_proplist;
struct pa_stream;
struct pa_threaded_mainloop;

namespace tiktora {

// Plays the beep as an alarm sound of the desktop's sound server (PulseAudio, or PipeWire through
// its PulseAudio service): the tone is uploaded into the server's sample cache once a connection,
// and each beep asks the server to play it, which it starts at once. The connection is the
// program's own: when the server goes away, the next beep connects again.
//
// The client library runs its main loop on a thread of its own, which sleeps until the server
// sends something or a beep kept back for its distance from the one before is due. A call to play() takes
// that loop's lock for a moment and never waits on the server.
class SampleCachePlayer final {
public:
    SampleCachePlayer();
    ~SampleCachePlayer();
    SampleCachePlayer(const SampleCachePlayer&) = delete;
    SampleCachePlayer& operator=(const SampleCachePlayer&) = delete;
    SampleCachePlayer(SampleCachePlayer&&) = delete;
    SampleCachePlayer& operator=(SampleCachePlayer&&) = delete;

    // Plays one beep asked for at `asked`, or has it wait for the first connection; false when no
    // server is there to play it.
    bool play(BeepRouting::Clock::time_point asked);

private:
    struct LoopDeleter {
        void operator()(pa_threaded_mainloop* loop) const;
    };
    struct PropertiesDeleter {
        void operator()(pa_proplist* properties) const;
    };

    // Each of these runs on the main loop's thread, or with its lock held.
    bool connect();
    void dropConnection();
    void uploadTone();
    void playNow();
    void playAfter(BeepRouting::Clock::duration delay);
    void toneOnServer();
    static void contextChanged(pa_context* context, void* player);
    static void uploadChanged(pa_stream* upload, void* player);

    const std::vector<std::int16_t> tone;
    const std::unique_ptr<pa_proplist, PropertiesDeleter> beepProperties;
    BeepRouting routing;
    std::unique_ptr<pa_threaded_mainloop, LoopDeleter> loop;
    pa_context* context = nullptr;
    pa_stream* upload = nullptr;
};

} // namespace tiktora
