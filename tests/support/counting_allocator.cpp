#include "support/counting_allocator.h"

#include <cerrno>
#include <cstddef>

namespace {
// Each thread's own: the frame runs on the main thread, while the services' workers (the house
// ads' loads, the remote configuration's fetch) allocate whenever they run.
thread_local long t_allocations = 0;
thread_local long t_frees = 0;

void CountAllocation() {
    ++t_allocations;
}
void CountFree() {
    ++t_frees;
}
}  // namespace

long testsupport::AllocationCount() {
    return t_allocations;
}
long testsupport::FreeCount() {
    return t_frees;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator calls these for every block it hands out or takes back, whichever
// entry point (malloc, new, realloc, ...) the program used.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, std::size_t) {
    CountAllocation();
}
void OnFree(const volatile void*) {
    CountFree();
}
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace
#else
// The program's own malloc family, interposed over the C library's for the whole process (the
// shared libraries' calls, Box2D's among them, resolve to these too), counting and then
// handing over to the C library's allocator through its exported entry points.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(std::size_t size) noexcept {
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    CountAllocation();
    if (p) CountFree();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    if (p) CountFree();
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif
