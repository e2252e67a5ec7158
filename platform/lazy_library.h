#pragma once
// A shared library opened when the program first needs it instead of when
// the program starts. The sound libraries (the sound server's client and the
// sound-file decoder, a dozen libraries with what they load) cost about a
// tenth of the time to the menu on screen, and nothing is heard before the
// menu's opening is over.
//
// The functions the program calls keep their own names: each is defined by
// us as a forwarder that opens the library on its first call (see
// pulse_functions.h, sndfile_functions.h). Without the library, a forwarder
// returns null, 0 or nothing: every call into a library starts at a function
// that makes an object (a main loop, an open file), which then comes back null
// and is handled as "no sound server" or "cannot be read".
#include <atomic>
#include <mutex>

class LazyLibrary {
public:
    // The library's file name with its ABI version ("libpulse.so.0").
    explicit constexpr LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Opens it, once, from whichever thread asks first; false when it cannot
    // be opened (told once on the error output).
    bool load();
    // Whether it has been opened (without opening it).
    bool isLoaded() const { return handle_.load(std::memory_order_acquire) != nullptr; }
    // A function of it, opening it if need be; null when either is missing.
    void* symbol(const char* name);

private:
    const char* soname_;
    std::once_flag once_;
    std::atomic<void*> handle_{nullptr};
};

// Defines `name` with the given parameters as a forwarder into `library`
// (an lvalue LazyLibrary), looked up on its first call.
#define PW_FORWARD_TO(library, R, name, params, args)                                              \
    extern "C" R name params                                                                       \
    {                                                                                              \
        using Result = R;                                                                          \
        static const auto real = reinterpret_cast<decltype(&name)>((library).symbol(#name));      \
        if (!real)                                                                                 \
            return Result();                                                                       \
        return real args;                                                                          \
    }
