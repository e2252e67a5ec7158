// The libraries the program opens only when it first needs them (the sound
// server's client and the sound-file library, see platform/lazy_library.h)
// are missing from the program's own list of linked libraries. This stand-in
// takes every function the program calls in them, linked as usual, so that
// the package's dependencies read from it name those libraries, at the
// versions that have those functions. It is never installed.
#include "platform/pulse_functions.h"
#include "platform/sndfile_functions.h"

#include <cstdio>

#define PW_ADDRESS_OF(R, name, params, args) reinterpret_cast<const void*>(&name),

int main()
{
    // Printed, so that the compiler keeps every reference and the linker
    // every library.
    const void* const used[] = {PW_PULSE_FUNCTIONS(PW_ADDRESS_OF) PW_SNDFILE_FUNCTIONS(PW_ADDRESS_OF)};
    for (const void* f : used)
        std::printf("%p\n", f);
    return 0;
}
