// A frame of a full battle allocates nothing: pools, lists and scratch buffers are all filled
// at stage set-up or by the frames before. Counted with this program's own operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "headless/headless_game.h"
#include "game/definitions/game_define.h"
#include "game/frame/main.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// The address sanitizer brings its own operators (every variant of them), which a partial
// replacement here would mix with: under it the count is not taken and the test is skipped.
#if !defined(__SANITIZE_ADDRESS__)
#define INKFRONT_COUNTS_ALLOCATIONS 1
// The replaced operators pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using inkfront::headless::HeadlessGame;

TEST(SteadyFrameTest, FramesOfAFullBattleAllocateNothing) {
#if !defined(INKFRONT_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    constexpr int kPerSide = 150;
    HeadlessGame game(1);
    game.SelectStage(2);
    game.prefs().SetInt(std::string(HC::GameDefine::PrefsKey::MaxBattleFieldCount), kPerSide);
    game.Boot();
    game.PressPlay();
    HC::SoliderManager* soliders = game.main()->soliderManager();
    // Two blocks of 150 facing each other in the middle of the field, one kind after another.
    for (int i = 0; i < kPerSide; ++i) {
        const float x = -2.5f + 5.0f * static_cast<float>(i % 25) / 24;
        const float row = 0.25f * static_cast<float>(i / 25 % 4);
        HC::Solider* own = soliders->GetOwnSolider(i % 3);
        HC::Solider* enemy = soliders->GetPoolEnemySolider(i % 3);
        ASSERT_TRUE(own && enemy);
        own->BeginBattleField({x, -0.6f - row, 0}, false);
        enemy->BeginBattleField({x, 0.6f + row, 0}, false);
    }
    game.Tick(300);  // the armies meet; every buffer reaches its size
    const long before = g_allocations.load();
    game.Tick(30);
    EXPECT_EQ(g_allocations.load() - before, 0);
    int fighting = 0;
    for (const HC::Solider* s : soliders->ownSoliderList()) fighting += s->isBattleField();
    EXPECT_GT(fighting, 60) << "the battle was still in full swing while counting";
}

}  // namespace
