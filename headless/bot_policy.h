/// The bot: a player that looks at the screen (BotSight) and plays with its finger (BotHand).
/// Each time its hand is free it looks and picks the first move that applies:
///   1. a line of soldiers in front of the enemies that come near its castle;
///   2. cut a way through a drawable region that stands across the way to the enemy castle;
///   3. draw a cannon beside a tent it can reach;
///   4. set fire where it hurts most: under enemy soldiers that stand still (fighting,
///      defending) and within reach of tents;
///   5. a wave of soldiers at its front (up to where lines may go on enemy ground), or smaller
///      waves that follow its soldiers fighting beyond it;
/// otherwise it waits a little. Soldiers are of the kind that beats the nearest enemies
/// (infantry beats cavalry, cavalry beats archers, archers beat infantry); kinds are chosen by
/// tapping the generate buttons. What it knows of this, how soon it acts and how well it aims
/// are its skill (bot_skill.h): a novice picks any kind, draws no cannons or fires and cuts only
/// once blocked. It remembers a stroke that placed nothing and avoids its spot
/// for a while.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "headless/bot_hand.h"
#include "headless/bot_random.h"
#include "headless/bot_sight.h"
#include "headless/bot_skill.h"
#include "headless/level_runner.h"

namespace inkfront::headless {

/// What the bot drew in a level: strokes per kind ("infantry", "archer", "cavalry", "canon",
/// "fire") and per tactic ("defend", "wave", "support", "cut", "canon at tent", "fire at tent",
/// "fire under crowd"), and strokes that placed nothing.
struct BotTally {
    std::map<std::string, int> kinds, tactics;
    int futile = 0;
};
/// {"kinds": {...}, "tactics": {...}, "futile": n}.
nlohmann::json BotTallyJson(const BotTally& tally);
/// "kinds infantry 3 cut 1; tactics cut 1 wave 3; futile 0", for the trace.
std::string BotTallyText(const BotTally& tally);

class BotPolicy final : public PlayPolicy {
  public:
    /// With `trace`, one line per move goes to it (frame, move, where, gauge, soldiers seen).
    /// `seed` seeds the bot's own random choices (reactions, aim, kinds).
    explicit BotPolicy(std::ostream* trace = nullptr,
                       const BotSkill& skill = FindBotSkill("expert"), uint64_t seed = 1);
    ~BotPolicy() override;
    void Begin(engine::Engine& eng) override;
    void BeforeFrame(engine::Engine& eng, int playFrame) override;
    /// What it drew since Begin.
    const BotTally& tally() const { return _tally; }

  private:
    void Think(int frame);
    bool CutRegion();
    bool PlaceCanon();
    bool SetFire();
    /// A line against the enemies nearest to the own castle.
    bool Defend();
    /// A wave at the front, or support for the soldiers fighting beyond it.
    bool Attack();
    /// A line of soldiers of the kind that beats the enemies around `foe`, at the first of
    /// `heights` where it fits, centred on `xc`, as long as the gauge pays for.
    bool DrawLine(std::string_view tactic, const std::vector<float>& heights, float xc,
                  engine::Vector2 foe);
    float OwnGroundTop();
    /// The highest y a soldier line may reach on enemy ground.
    float DrawFront() const;
    /// How many actors of the kind's sort are shown (own soldiers, own cannons or fires).
    int Shown(BotKind kind) const;
    /// Remembers a stroke of `kind` that should place something at `spot`.
    void Expect(BotKind kind, engine::Vector2 spot);
    /// Checks the last stroke against what the screen shows now.
    void CheckAttempt();
    /// Taps the kind's button unless it is selected; false when it cannot be drawn now.
    bool Choose(BotKind kind);
    /// The kind that beats most of the enemy soldiers nearest to `where` (or, for a skill that
    /// does not counter, any kind it draws).
    BotKind CounterKind(engine::Vector2 where);
    /// Whether an own soldier stands still just below the region.
    bool Blocks(const SeenBox& region) const;
    /// Hands a stroke aimed at field points to the finger, off by the skill's aim error.
    void Draw(std::vector<engine::Vector2> stroke);
    /// How far up a line may reach: on enemy ground up to the front, or on any ground (fire,
    /// once a fire was placed).
    enum class Reach { Front, AnyGround };
    /// Whether a stroke of `kind` through the field point would draw there (and not cut).
    bool Drawable(engine::Vector2 field, BotKind kind, Reach reach) const;
    /// The longest run of drawable points of the horizontal line at `y` from `x0` to `x1`.
    std::vector<engine::Vector2> DrawableRun(float y, float x0, float x1, BotKind kind) const;

    /// How many things of `cost` the gauge's `gauge` pays for, at most `most`.
    static int Affordable(float gauge, float cost, int most);
    /// Counts a stroke of `kind` (none for a cut) for `tactic` and traces it.
    void Move(std::string_view kind, std::string_view tactic, engine::Vector2 where, int count);
    void Trace(std::string_view move, engine::Vector2 where, int count) const;

    std::ostream* _trace = nullptr;
    const BotSkill& _skill;
    BotRandom _random;
    /// Gauge shares of a line point's soldiers, a fire and a cannon, and the soldiers the field
    /// takes, from the level's tuning.
    struct Costs {
        float solider = 0, burning = 0, canon = 0;
        int fieldCount = 0;
    } _costs;
    BotTally _tally;
    BotSight _sight;
    std::unique_ptr<BotHand> _hand;
    const Sight* _seen = nullptr;
    int _nextThink = 0;
    int _frame = 0;
    /// The highest point of the own ground in the lane to the enemy castle (found once).
    std::optional<float> _ownGroundTop;
    /// The kind of the last line that placed something (infantry, the selection at the start).
    BotKind _lastPlaced = BotKind::Infantry;
    /// A stroke that should have placed something, checked at the next look.
    struct Attempt {
        BotKind kind;
        engine::Vector2 spot;
        int shownBefore;
        BotKind lastPlacedBefore;
    };
    std::optional<Attempt> _attempt;
    /// Spots where a stroke placed nothing, avoided for a while.
    struct Futile {
        BotKind kind;
        engine::Vector2 spot;
        int until;
    };
    std::vector<Futile> _futile;
};

}  // namespace inkfront::headless
