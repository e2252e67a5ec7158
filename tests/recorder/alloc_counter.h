#pragma once
// Counts heap allocations made on one thread: every operator new (replaced
// here) and every malloc, calloc and realloc (Qt's containers use malloc).
// Linking this file replaces the allocator entry points of the whole program
// (under AddressSanitizer it hooks the sanitizer's allocator instead).

namespace alloc_counter {
// Counts from now on, on the calling thread only.
void watchThisThread();
long newCalls();    // operator new on the watched thread
long mallocCalls(); // malloc, calloc and realloc on the watched thread (operator new included)
} // namespace alloc_counter
