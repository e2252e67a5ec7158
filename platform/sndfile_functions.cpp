/*
 * Owns the lazily opened libsndfile handle and expands each listed function into a forwarder that
 * goes through it.
 */
#include "platform/sndfile_functions.h"

LazyLibrary& sndfileLibrary()
{
    static constinit LazyLibrary library("libsndfile.so.1");
    return library;
}

#define PW_SNDFILE_FORWARD(R, name, params, args) PW_FORWARD_TO(sndfileLibrary(), R, name, params, args)
PW_SNDFILE_FUNCTIONS(PW_SNDFILE_FORWARD)
