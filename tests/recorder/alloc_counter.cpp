/*
 * Counts heap allocations on one chosen thread by replacing the C allocation functions and the
 * global operator new. Without AddressSanitizer, malloc, calloc and realloc count and then forward
 * to glibc's __libc_ entry points, and operator new allocates through that malloc, so each new
 * also raises the malloc count. Under the sanitizer, its allocation hook does the counting
 * instead. Nothing is counted until watchThisThread names a thread, and free is never counted.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <pthread.h>

// Under AddressSanitizer the allocator is the sanitizer's own, which must not
// be replaced: its hooks count instead.
#if defined(__SANITIZE_ADDRESS__)
#define PW_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_SANITIZER_ALLOCATOR 1
#endif
#endif

#ifdef PW_SANITIZER_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}
#endif

namespace {
std::atomic<bool> watching{false};
pthread_t watched;
std::atomic<long> news{0};
std::atomic<long> mallocs{0};

// The flag is checked first, so no thread counts before a thread has been watched.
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

#ifdef PW_SANITIZER_ALLOCATOR
namespace {
void countAllocation(const volatile void*, std::size_t)
{
    if (onWatchedThread())
        ++mallocs;
}
void ignoreFree(const volatile void*) {}
// This installs the hooks during static initialization, before main runs; the value is kept only
// so that the call is made.
[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(countAllocation, ignoreFree);
} // namespace
#else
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
#endif

void* operator new(std::size_t n)
{
    if (onWatchedThread())
        ++news;
    // A zero-byte request asks malloc for one byte, because new must return a usable pointer, and
    // a null from malloc(0) would throw here.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// Each delete form is paired with new's malloc, so it releases memory with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
