#include "platform/lazy_library.h"

#include <cstdio>
#include <dlfcn.h>

bool LazyLibrary::load()
{
    std::call_once(once_, [this] {
        // Bound now: a library that does not fit is told here, once, rather
        // than failing at some later call.
        void* handle = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            std::fprintf(stderr, "Pindlewick: cannot open %s (%s); its part of the program is left out\n", soname_,
                         why ? why : "not found");
        }
        handle_.store(handle, std::memory_order_release);
    });
    return isLoaded();
}

void* LazyLibrary::symbol(const char* name)
{
    if (!load())
        return nullptr;
    return dlsym(handle_.load(std::memory_order_acquire), name);
}
