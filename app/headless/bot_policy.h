/// The bot: a player that looks at the screen (BotSight) and plays with its finger (BotHand).
/// Each time its hand is free it looks and picks one move:
///   1. cut a way through a drawable region that stands across the way to the enemy castle;
///   2. draw a cannon beside a tent it can reach;
///   3. set fire under a crowd of enemy soldiers that stand still (fighting, or at a tent);
///   4. draw a line of soldiers of the kind that beats the nearest enemies, in front of
///      enemies that come close to its castle, else at its front on its own ground;
/// otherwise it waits a little. Kinds and buttons are chosen by tapping the generate buttons.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/headless/bot_hand.h"
#include "app/headless/bot_sight.h"
#include "app/headless/level_runner.h"

namespace HyperCasualTemplate {

class BotPolicy final : public PlayPolicy {
  public:
    BotPolicy();
    ~BotPolicy() override;
    void Begin(engine::Engine& eng) override;
    void BeforeFrame(engine::Engine& eng, int playFrame) override;

  private:
    void Think(int frame);
    bool CutRegion();
    bool PlaceCanon();
    bool SetFire();
    bool DrawSoliders();
    /// Taps the kind's button unless it is selected; false when it cannot be drawn now.
    bool Choose(BotKind kind);
    /// The kind that beats most of the enemy soldiers nearest to `where`.
    BotKind CounterKind(engine::Vector2 where) const;
    /// Whether a stroke of `kind` through the field point would draw there (and not cut).
    bool Drawable(engine::Vector2 field, BotKind kind) const;
    /// The longest run of drawable points of the horizontal line at `y` from `x0` to `x1`.
    std::vector<engine::Vector2> DrawableRun(float y, float x0, float x1, BotKind kind) const;

    BotSight _sight;
    std::unique_ptr<BotHand> _hand;
    const Sight* _seen = nullptr;
    int _nextThink = 0;
    int _frame = 0;
    /// Frame of the last cannon drawn, per tent index (so that one tent gets one cannon).
    std::vector<int> _canonFrameAtTent;
};

}  // namespace HyperCasualTemplate
