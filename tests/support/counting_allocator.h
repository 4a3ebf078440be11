// A count of every allocation the program makes, for the tests and benchmarks that show a
// frame allocates nothing. Linked into a program, counting_allocator.cpp replaces the global
// operator new and delete; under the address sanitizer, which brings every variant of its own,
// it replaces nothing and counts nothing.
#pragma once

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif

/// Allocations through operator new since the program started (0 when not counted).
long AllocationCount();

}  // namespace testsupport
