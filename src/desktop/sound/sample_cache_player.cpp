// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/sound/sample_cache_player.h"

#include "desktop/sound/beep_tone.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <initializer_list>
#include <utility>

namespace tiktora {

namespace {

using Route = BeepRouting::Route;

// The tone's name in the server's sample cache, which the server takes from its event id. The cache
// is the server's, shared by every program: the name is the clock's own, for a sound theme's name
// there would have other programs play this tone. The tone stays there after the program ends, and
// a clock started again replaces it with the same samples.
constexpr const char* SampleName = "tiktora-beep";

// How the sound settings of the desktop show the program and its beep.
constexpr const char* ApplicationName = "Tiktora";
constexpr const char* ApplicationIconName = "tiktora";
constexpr const char* BeepName = "Tiktora alarm";
// An alarm's role, not an event sound's: the volume and mute that the desktop keeps for its system
// (event) sounds leave the alarm as loud as the output, and the clock's own entry, which the sound
// settings write when its beep is turned down while it plays, decides instead.
constexpr const char* AlarmRole = "alarm";

using Properties = std::initializer_list<std::pair<const char*, const char*>>;

pa_proplist* newProperties(Properties entries)
{
    pa_proplist* properties = pa_proplist_new();
    for (const auto& [key, value] : entries) {
        pa_proplist_sets(properties, key, value);
    }
    return properties;
}

// Holds the main loop's lock, from a thread other than the loop's own.
class LoopLock final {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;
    LoopLock(LoopLock&&) = delete;
    LoopLock& operator=(LoopLock&&) = delete;

private:
    pa_threaded_mainloop* loop;
};

} // namespace

void SampleCachePlayer::LoopDeleter::operator()(pa_threaded_mainloop* loop) const
{
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

void SampleCachePlayer::PropertiesDeleter::operator()(pa_proplist* properties) const
{
    pa_proplist_free(properties);
}

SampleCachePlayer::SampleCachePlayer()
    : tone(beepTone()),
      beepProperties(newProperties({{PA_PROP_MEDIA_ROLE, AlarmRole},
                                    {PA_PROP_EVENT_ID, SampleName},
                                    {PA_PROP_MEDIA_NAME, BeepName},
                                    {PA_PROP_EVENT_DESCRIPTION, BeepName}}))
{
    pa_threaded_mainloop* newLoop = pa_threaded_mainloop_new();
    if (newLoop == nullptr) {
        return;
    }
    pa_threaded_mainloop_set_name(newLoop, "tiktora-sound");
    if (pa_threaded_mainloop_start(newLoop) < 0) {
        pa_threaded_mainloop_free(newLoop);
        return;
    }
    loop.reset(newLoop);
}

SampleCachePlayer::~SampleCachePlayer()
{
    if (loop) {
        const LoopLock lock(loop.get());
        dropConnection();
    }
}

bool SampleCachePlayer::play(BeepRouting::Clock::time_point asked)
{
    if (!loop) {
        return false;
    }
    const LoopLock lock(loop.get());
    const BeepRouting::Decision decision = routing.ask(asked, BeepRouting::Clock::now());
    if (decision.connect && !connect()) {
        return false;
    }
    if (decision.route == Route::Play) {
        playAfter(decision.after);
    }
    return decision.route != Route::Bell;
}

bool SampleCachePlayer::connect()
{
    dropConnection();
    const std::unique_ptr<pa_proplist, PropertiesDeleter> properties(newProperties(
        {{PA_PROP_APPLICATION_NAME, ApplicationName}, {PA_PROP_APPLICATION_ICON_NAME, ApplicationIconName}}));
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop.get()), ApplicationName, properties.get());
    if (context != nullptr) {
        pa_context_set_state_callback(context, &SampleCachePlayer::contextChanged, this);
        // No autospawn: the desktop runs its own sound server, and the clock must not start another.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            return true;
        }
    }
    dropConnection();
    routing.lost();
    return false;
}

void SampleCachePlayer::dropConnection()
{
    if (upload != nullptr) {
        pa_stream_set_state_callback(upload, nullptr, nullptr);
        pa_stream_unref(upload);
        upload = nullptr;
    }
    if (context != nullptr) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
}

void SampleCachePlayer::contextChanged(pa_context* context, void* player)
{
    auto* self = static_cast<SampleCachePlayer*>(player);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        self->uploadTone();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->routing.lost();
        break;
    default:
        break;
    }
}

void SampleCachePlayer::uploadTone()
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, ToneSampleRate, 1};
    upload = pa_stream_new_with_proplist(context, SampleName, &format, nullptr, beepProperties.get());
    if (upload == nullptr) {
        routing.lost();
        return;
    }
    pa_stream_set_state_callback(upload, &SampleCachePlayer::uploadChanged, this);
    if (pa_stream_connect_upload(upload, tone.size() * sizeof(tone[0])) < 0) {
        routing.lost();
    }
}

void SampleCachePlayer::uploadChanged(pa_stream* upload, void* player)
{
    auto* self = static_cast<SampleCachePlayer*>(player);
    switch (pa_stream_get_state(upload)) {
    case PA_STREAM_READY:
        // The server holds the tone once all of it is written and the upload finished.
        pa_stream_write(upload, self->tone.data(), self->tone.size() * sizeof(self->tone[0]), nullptr, 0,
                        PA_SEEK_RELATIVE);
        pa_stream_finish_upload(upload);
        break;
    case PA_STREAM_TERMINATED:
        self->toneOnServer();
        break;
    case PA_STREAM_FAILED:
        self->routing.lost();
        break;
    default:
        break;
    }
}

void SampleCachePlayer::toneOnServer()
{
    for (const BeepRouting::Clock::duration delay : routing.ready(BeepRouting::Clock::now())) {
        playAfter(delay);
    }
}

void SampleCachePlayer::playNow()
{
    // A beep that waited for the first connection may come due after the clock has let it go.
    if (context == nullptr) {
        return;
    }
    // An invalid volume leaves it to the server: the level the user set for the clock's alarm. The
    // properties are given at the upload and again here: PulseAudio takes the play's, PipeWire lays
    // the uploaded sample's over them.
    if (pa_operation* asked = pa_context_play_sample_with_proplist(context, SampleName, nullptr, PA_VOLUME_INVALID,
                                                                   beepProperties.get(), nullptr, nullptr)) {
        pa_operation_unref(asked);
    }
}

void SampleCachePlayer::playAfter(BeepRouting::Clock::duration delay)
{
    if (delay <= BeepRouting::Clock::duration::zero() || context == nullptr) {
        playNow();
        return;
    }
    const auto due =
        pa_rtclock_now() + static_cast<pa_usec_t>(std::chrono::ceil<std::chrono::microseconds>(delay).count());
    const auto timeUp = [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* player) {
        static_cast<SampleCachePlayer*>(player)->playNow();
        api->time_free(event);
    };
    if (pa_context_rttime_new(context, due, timeUp, this) == nullptr) {
        playNow();
    }
}

} // namespace tiktora
