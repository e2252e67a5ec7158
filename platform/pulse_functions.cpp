/*
 * Owns the lazily opened libpulse handle and expands each listed function into a forwarder that
 * goes through it.
 */
#include "platform/pulse_functions.h"

LazyLibrary& pulseLibrary()
{
    static constinit LazyLibrary library("libpulse.so.0");
    return library;
}

#define PW_PULSE_FORWARD(R, name, params, args) PW_FORWARD_TO(pulseLibrary(), R, name, params, args)
PW_PULSE_FUNCTIONS(PW_PULSE_FORWARD)
