// A count of every heap call the program makes, for the tests and benchmarks that show a frame
// touches the heap not at all. Linked into a program, counting_allocator.cpp counts the C
// library's malloc family (malloc, calloc, realloc, the aligned ones and free), which operator
// new and delete, the standard containers and Box2D's own allocations all end in. Under the
// address sanitizer, which brings its own malloc, it counts through the sanitizer's allocation
// hooks instead.
#pragma once

namespace testsupport {

/// Heap blocks the calling thread took since it started: malloc, calloc, realloc, the aligned
/// allocations and everything built on them (operator new among them).
long AllocationCount();
/// Heap blocks the calling thread gave back since it started (free, and realloc's old block).
long FreeCount();

}  // namespace testsupport
