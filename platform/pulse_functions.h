/*
 * Declares the part of libpulse the program uses, as one X-macro list, plus the accessor for the
 * library handle. The list is only data. A file that defines a macro taking four parameters and
 * passes it to PW_PULSE_FUNCTIONS gets one expansion per entry, and pulse_functions.cpp builds its
 * forwarders this way through PW_FORWARD_TO. The pulse headers are included here so that every
 * type an entry names, from pa_threaded_mainloop to pa_channel_map, is declared wherever the list
 * is expanded. pulseLibrary() returns the handle; it is defined in pulse_functions.cpp.
 */
#pragma once
// The sound server's client library (libpulse), opened on first use: the
// functions of it the program calls, as (result, name, parameters, arguments).
// Each becomes a forwarder in pulse_functions.cpp; the packaging links the
// same list as usual so that the package depends on the library
// (packaging/loaded_later.cpp). A function used anywhere must be listed here,
// or the program does not link.
#include "platform/lazy_library.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

// Each entry is X(result, name, (typed parameters), (argument names)). The parameters and the
// arguments are each wrapped in parentheses, so their commas stay inside a single macro argument.
// The argument tuple must repeat the parameter names in the same order. A function that takes
// nothing is written (void) and (). Every line of the definition except the last ends in a
// backslash, so an entry appended at the end must also add a backslash to the line before it.
// Entries expand in list order, one X call each, with no separator between them.
#define PW_PULSE_FUNCTIONS(X)                                                                                       \
    X(pa_threaded_mainloop*, pa_threaded_mainloop_new, (void), ())                                                 \
    X(void, pa_threaded_mainloop_free, (pa_threaded_mainloop * m), (m))                                           \
    X(int, pa_threaded_mainloop_start, (pa_threaded_mainloop * m), (m))                                           \
    X(void, pa_threaded_mainloop_stop, (pa_threaded_mainloop * m), (m))                                           \
    X(void, pa_threaded_mainloop_lock, (pa_threaded_mainloop * m), (m))                                           \
    X(void, pa_threaded_mainloop_unlock, (pa_threaded_mainloop * m), (m))                                         \
    X(void, pa_threaded_mainloop_wait, (pa_threaded_mainloop * m), (m))                                           \
    X(void, pa_threaded_mainloop_signal, (pa_threaded_mainloop * m, int wait), (m, wait))                         \
    X(pa_mainloop_api*, pa_threaded_mainloop_get_api, (pa_threaded_mainloop * m), (m))                            \
    X(pa_context*, pa_context_new, (pa_mainloop_api * api, const char* name), (api, name))                        \
    X(void, pa_context_unref, (pa_context * c), (c))                                                              \
    X(int, pa_context_connect,                                                                                     \
      (pa_context * c, const char* server, pa_context_flags_t flags, const pa_spawn_api* api),                     \
      (c, server, flags, api))                                                                                     \
    X(void, pa_context_disconnect, (pa_context * c), (c))                                                         \
    X(pa_context_state_t, pa_context_get_state, (const pa_context* c), (c))                                       \
    X(void, pa_context_set_state_callback, (pa_context * c, pa_context_notify_cb_t cb, void* user), (c, cb, user)) \
    X(void, pa_context_set_subscribe_callback, (pa_context * c, pa_context_subscribe_cb_t cb, void* user),        \
      (c, cb, user))                                                                                               \
    X(pa_operation*, pa_context_subscribe,                                                                         \
      (pa_context * c, pa_subscription_mask_t m, pa_context_success_cb_t cb, void* user), (c, m, cb, user))       \
    X(pa_operation*, pa_context_get_server_info, (pa_context * c, pa_server_info_cb_t cb, void* user),            \
      (c, cb, user))                                                                                               \
    X(pa_operation*, pa_context_get_sink_info_list, (pa_context * c, pa_sink_info_cb_t cb, void* user),           \
      (c, cb, user))                                                                                               \
    X(pa_operation*, pa_context_get_source_info_list, (pa_context * c, pa_source_info_cb_t cb, void* user),       \
      (c, cb, user))                                                                                               \
    X(void, pa_operation_unref, (pa_operation * o), (o))                                                          \
    X(pa_stream*, pa_stream_new,                                                                                   \
      (pa_context * c, const char* name, const pa_sample_spec* ss, const pa_channel_map* map), (c, name, ss, map)) \
    X(void, pa_stream_unref, (pa_stream * s), (s))                                                                \
    X(int, pa_stream_connect_playback,                                                                             \
      (pa_stream * s, const char* dev, const pa_buffer_attr* attr, pa_stream_flags_t flags,                        \
       const pa_cvolume* volume, pa_stream* sync),                                                                 \
      (s, dev, attr, flags, volume, sync))                                                                         \
    X(int, pa_stream_connect_record,                                                                               \
      (pa_stream * s, const char* dev, const pa_buffer_attr* attr, pa_stream_flags_t flags), (s, dev, attr, flags)) \
    X(int, pa_stream_disconnect, (pa_stream * s), (s))                                                            \
    X(pa_stream_state_t, pa_stream_get_state, (const pa_stream* s), (s))                                          \
    X(int, pa_stream_begin_write, (pa_stream * s, void** data, size_t* bytes), (s, data, bytes))                  \
    X(int, pa_stream_cancel_write, (pa_stream * s), (s))                                                          \
    X(int, pa_stream_write,                                                                                        \
      (pa_stream * s, const void* data, size_t bytes, pa_free_cb_t free, int64_t offset, pa_seek_mode_t seek),     \
      (s, data, bytes, free, offset, seek))                                                                        \
    X(size_t, pa_stream_writable_size, (const pa_stream* s), (s))                                                 \
    X(size_t, pa_stream_readable_size, (const pa_stream* s), (s))                                                 \
    X(int, pa_stream_peek, (pa_stream * s, const void** data, size_t* bytes), (s, data, bytes))                   \
    X(int, pa_stream_drop, (pa_stream * s), (s))                                                                  \
    X(pa_operation*, pa_stream_cork, (pa_stream * s, int b, pa_stream_success_cb_t cb, void* user),               \
      (s, b, cb, user))                                                                                            \
    X(pa_operation*, pa_stream_flush, (pa_stream * s, pa_stream_success_cb_t cb, void* user), (s, cb, user))      \
    X(int, pa_stream_get_time, (pa_stream * s, pa_usec_t * usec), (s, usec))                                      \
    X(void, pa_stream_set_write_callback, (pa_stream * s, pa_stream_request_cb_t cb, void* user), (s, cb, user))  \
    X(void, pa_stream_set_underflow_callback, (pa_stream * s, pa_stream_notify_cb_t cb, void* user),              \
      (s, cb, user))                                                                                               \
    X(int, pa_sample_spec_valid, (const pa_sample_spec* spec), (spec))                                            \
    X(size_t, pa_frame_size, (const pa_sample_spec* spec), (spec))                                                \
    X(size_t, pa_usec_to_bytes, (pa_usec_t t, const pa_sample_spec* spec), (t, spec))                             \
    X(pa_channel_map*, pa_channel_map_init_auto, (pa_channel_map * m, unsigned channels, pa_channel_map_def_t def), \
      (m, channels, def))                                                                                          \
    X(pa_channel_map*, pa_channel_map_init_extend,                                                                 \
      (pa_channel_map * m, unsigned channels, pa_channel_map_def_t def), (m, channels, def))

// libpulse, opened on the first call of one of its functions, or by load().
LazyLibrary& pulseLibrary();
