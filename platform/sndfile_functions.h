#pragma once
// The sound-file library (libsndfile), opened on first use: the functions of
// it the program calls, as (result, name, parameters, arguments). See
// pulse_functions.h; the same holds here.
#include "platform/lazy_library.h"

#include <sndfile.h>

#define PW_SNDFILE_FUNCTIONS(X)                                                                                    \
    X(SNDFILE*, sf_open_virtual, (SF_VIRTUAL_IO * io, int mode, SF_INFO* info, void* user), (io, mode, info, user)) \
    X(int, sf_close, (SNDFILE * f), (f))                                                                          \
    X(int, sf_command, (SNDFILE * f, int command, void* data, int size), (f, command, data, size))                \
    X(sf_count_t, sf_readf_short, (SNDFILE * f, short* to, sf_count_t frames), (f, to, frames))                   \
    X(sf_count_t, sf_readf_float, (SNDFILE * f, float* to, sf_count_t frames), (f, to, frames))                   \
    X(sf_count_t, sf_writef_short, (SNDFILE * f, const short* from, sf_count_t frames), (f, from, frames))        \
    X(sf_count_t, sf_writef_int, (SNDFILE * f, const int* from, sf_count_t frames), (f, from, frames))            \
    X(sf_count_t, sf_writef_float, (SNDFILE * f, const float* from, sf_count_t frames), (f, from, frames))

// libsndfile, opened on the first call of one of its functions, or by load().
LazyLibrary& sndfileLibrary();
