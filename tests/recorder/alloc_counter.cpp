#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <pthread.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {
std::atomic<bool> watching{false};
pthread_t watched;
std::atomic<long> news{0};
std::atomic<long> mallocs{0};

bool onWatchedThread() { return watching.load(std::memory_order_relaxed) && pthread_equal(pthread_self(), watched); }
} // namespace

namespace alloc_counter {
void watchThisThread()
{
    watched = pthread_self();
    watching = true;
}
long newCalls() { return news; }
long mallocCalls() { return mallocs; }
} // namespace alloc_counter

extern "C" {
void* malloc(std::size_t n)
{
    if (onWatchedThread())
        ++mallocs;
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size)
{
    if (onWatchedThread())
        ++mallocs;
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n)
{
    if (onWatchedThread())
        ++mallocs;
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}

void* operator new(std::size_t n)
{
    if (onWatchedThread())
        ++news;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
