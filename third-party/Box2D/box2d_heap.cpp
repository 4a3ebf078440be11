// Box2D's heap (b2Alloc and b2Free, see b2_user_settings.h): blocks in size classes of powers of
// two, and a block Box2D frees is kept on its class's list for the next request of that class
// rather than given back. A world in its steady churn (an outline's chain pieces made anew
// after each cut, its tree and buffers grown once) then reuses what it freed and calls malloc
// no more; a level's world leaves its blocks to the next level's.
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

#include "box2d/b2_settings.h"

namespace {

// Before each block: its class, and the next free block of that class while on a list. Its
// size keeps the block after it aligned as malloc aligns.
struct alignas(alignof(std::max_align_t)) Header {
    int sizeClass;
    Header* next;
};
constexpr int kClasses = 40;

// Worlds may step on several threads (a test's or a tool's): one lock over the lists.
std::mutex g_lock;
Header* g_free[kClasses] = {};

int SizeClass(size_t bytes) {
    int c = 5;  // 32 bytes at least
    while ((size_t{1} << c) < bytes) ++c;
    return c;
}

}  // namespace

void* b2HeapAlloc(int32 size) {
    const int c = SizeClass(sizeof(Header) + static_cast<size_t>(size > 0 ? size : 0));
    Header* block = nullptr;
    {
        std::lock_guard hold(g_lock);
        block = g_free[c];
        if (block) g_free[c] = block->next;
    }
    if (!block) {
        block = static_cast<Header*>(std::malloc(size_t{1} << c));
        if (!block) throw std::bad_alloc();
        block->sizeClass = c;
    }
    return block + 1;
}

void b2HeapFree(void* mem) {
    if (!mem) return;
    Header* block = static_cast<Header*>(mem) - 1;
    std::lock_guard hold(g_lock);
    block->next = g_free[block->sizeClass];
    g_free[block->sizeClass] = block;
}
