// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sets and reads the volumes a sound server keeps for groups of streams, as the desktops' sound
// settings do: GNOME Settings' "System Sounds" and Plasma's "Notification Sounds" write the entry
// "sink-input-by-media-role:event" through libpulse's stream-restore extension, which PulseAudio's
// module-stream-restore and PipeWire's pulse service both serve. And mutes a program's stream while
// it plays, as a user does in the mixer, after which the server keeps that program's own entry.
//
// Usage:
//   stream_restore write KEY muted|silent|normal  (muted: full volume, muted; silent: volume 0;
//                                                  normal: full volume, not muted)
//   stream_restore read                     (each entry: key, volume in percent, mute)
//   stream_restore mute-next APPLICATION    (the next stream of the application of that name)

#include <pulse/context.h>
#include <pulse/ext-stream-restore.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr int Succeeded = 0;
constexpr int Failed = 1;
constexpr double Percent = 100;

struct Request {
    std::string_view command;
    std::string name;     // write: the entry's key; mute-next: the application's name
    std::string_view how; // write: muted, silent or normal
    pa_mainloop* loop = nullptr;
    bool muting = false; // mute-next: a stream of the application is being muted
};

Request& requestOf(void* request)
{
    return *static_cast<Request*>(request);
}

void finish(Request& request, int status)
{
    pa_mainloop_quit(request.loop, status);
}

// Lets an asked operation run on, or fails the request when it could not be asked.
void asked(pa_operation* operation, Request& request)
{
    if (operation == nullptr) {
        finish(request, Failed);
        return;
    }
    pa_operation_unref(operation);
}

void written(pa_context* /*context*/, int success, void* request)
{
    finish(requestOf(request), success != 0 ? Succeeded : Failed);
}

void write(pa_context* context, Request& request)
{
    pa_ext_stream_restore_info entry{};
    entry.name = request.name.c_str();
    pa_channel_map_init_mono(&entry.channel_map);
    pa_cvolume_set(&entry.volume, 1, request.how == "silent" ? PA_VOLUME_MUTED : PA_VOLUME_NORM);
    entry.mute = request.how == "muted" ? 1 : 0;
    asked(pa_ext_stream_restore_write(context, PA_UPDATE_REPLACE, &entry, 1, 1, written, &request), request);
}

void entryRead(pa_context* /*context*/, const pa_ext_stream_restore_info* entry, int last, void* request)
{
    if (last != 0 || entry == nullptr) {
        finish(requestOf(request), last < 0 ? Failed : Succeeded);
        return;
    }
    std::printf("%s volume=", entry->name);
    if (pa_cvolume_valid(&entry->volume) != 0) {
        std::printf("%.0f%%", Percent * pa_cvolume_avg(&entry->volume) / PA_VOLUME_NORM);
    } else {
        std::printf("unset");
    }
    std::printf(" mute=%s\n", entry->mute != 0 ? "yes" : "no");
}

void muted(pa_context* /*context*/, int success, void* request)
{
    Request& watcher = requestOf(request);
    if (success != 0) {
        std::printf("muted\n");
        finish(watcher, Succeeded);
    }
    watcher.muting = false; // the stream ended before it could be muted: the next one is
}

void streamFound(pa_context* context, const pa_sink_input_info* stream, int last, void* request)
{
    Request& watcher = requestOf(request);
    if (last != 0 || stream == nullptr || watcher.muting) {
        return;
    }
    const char* application = pa_proplist_gets(stream->proplist, PA_PROP_APPLICATION_NAME);
    if (application != nullptr && watcher.name == application) {
        watcher.muting = true;
        asked(pa_context_set_sink_input_mute(context, stream->index, 1, muted, request), watcher);
    }
}

void streamEvent(pa_context* context, pa_subscription_event_type_t event, uint32_t index, void* request)
{
    if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_NEW) {
        asked(pa_context_get_sink_input_info(context, index, streamFound, request), requestOf(request));
    }
}

void watching(pa_context* /*context*/, int success, void* request)
{
    if (success == 0) {
        finish(requestOf(request), Failed);
        return;
    }
    std::printf("watching\n");
    std::fflush(stdout);
}

void start(pa_context* context, Request& request)
{
    if (request.command == "write") {
        write(context, request);
    } else if (request.command == "read") {
        asked(pa_ext_stream_restore_read(context, entryRead, &request), request);
    } else {
        pa_context_set_subscribe_callback(context, streamEvent, &request);
        asked(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK_INPUT, watching, &request), request);
    }
}

void contextChanged(pa_context* context, void* request)
{
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        start(context, requestOf(request));
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        finish(requestOf(request), Failed);
        break;
    default:
        break;
    }
}

bool parse(int count, char** arguments, Request& request)
{
    if (count < 2) {
        return false;
    }
    request.command = arguments[1];
    if (request.command == "read") {
        return count == 2;
    }
    if (request.command == "mute-next" && count == 3) {
        request.name = arguments[2];
        return true;
    }
    if (request.command == "write" && count == 4) {
        request.name = arguments[2];
        request.how = arguments[3];
        return request.how == "muted" || request.how == "silent" || request.how == "normal";
    }
    return false;
}

} // namespace

int main(int count, char** arguments)
{
    Request request;
    if (!parse(count, arguments, request)) {
        std::fprintf(stderr, "usage: stream_restore write KEY muted|silent|normal | read | mute-next APPLICATION\n");
        return Failed;
    }
    request.loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(request.loop), "stream_restore");
    pa_context_set_state_callback(context, contextChanged, &request);
    int status = Failed;
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_mainloop_run(request.loop, &status);
    }
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(request.loop);
    return status;
}
