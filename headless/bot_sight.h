/// What the bot sees of the battle: only what a person sees on the screen, through the main
/// camera. The actors that are shown (active objects) whose position lies inside the view, with
/// the army and kind their looks show (a soldier's shape tells its kind, its colour its army;
/// a structure's colour its army); the ground and the drawable regions within the view (the
/// colour of the ground under the own castle is the own ground); the draw gauge's fill and the
/// state of each generate button (its cover, its limit mark, its selection frame). What it saw
/// of tents and castles it remembers while they are out of the view, as a player does, until
/// it sees them gone. Nothing here reads a model's status, hit points or behaviour.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "game/definitions/game_define.h"
#include "game/scene/play_ui_root.h"
#include "headless/touch_mapping.h"

namespace engine {
class Engine;
class Camera;
class Collider2D;
class Component;
class Look;
}  // namespace engine

namespace HC {
class SoliderView;
class TentView;
class CastleView;
class CanonView;
class BurningView;
class GenerateView;
class GroundView;
class DrawGaugeView;
class DrawLineView;
}  // namespace HC

namespace inkfront::headless {

/// The five things the play screen's buttons draw, in the order of BotButtonNames.
enum class BotKind { Infantry = 0, Archer = 1, Cavalry = 2, Canon = 3, Burning = 4 };
inline constexpr int kBotKindCount = 5;
/// The play screen's generate buttons, by BotKind.
inline constexpr const auto& BotButtonNames = HC::GenerateButtonNames;
static_assert(BotButtonNames.size() == kBotKindCount);

/// A soldier on the screen.
struct SeenSolider {
    engine::Vector2 position;
    HC::ArmyType army = HC::ArmyType::Own;
    /// 0 infantry, 1 archer, 2 cavalry.
    int kind = 0;
    /// Field units per frame since the previous look...
    engine::Vector2 velocity;
    /// ...when the previous look showed it too (else the velocity is unknown, zero).
    bool tracked = false;
};

/// A tent, castle, cannon or fire on the screen.
struct SeenActor {
    engine::Vector2 position;
    HC::ArmyType army = HC::ArmyType::Own;
};

/// A generate button as it looks.
struct SeenButton {
    engine::Vector2 screen;
    /// The cover is hidden: the kind can be drawn now.
    bool enabled = false;
    /// The limit mark is shown.
    bool limited = false;
    /// The selection frame is shown.
    bool selected = false;
};

/// A region's outline box on the field (min and max corners).
struct SeenBox {
    engine::Vector2 min, max;
    bool Contains(engine::Vector2 p, float margin = 0) const {
        return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin &&
               p.y <= max.y + margin;
    }
};

/// One look at the screen.
struct Sight {
    std::vector<SeenSolider> soliders;
    std::vector<SeenActor> tents, canons, burnings;
    /// The castles where they were last seen. Before the enemy castle was first seen it is
    /// taken to stand up the field, at the top centre of the view.
    SeenActor ownCastle, enemyCastle;
    bool enemyCastleSeen = false;
    /// Boxes around the parts of each drawable region still standing, within the view.
    std::vector<SeenBox> regions;
    /// The draw gauge's fill, 0 to 1.
    float gauge = 0;
    std::array<SeenButton, kBotKindCount> buttons;
    /// The highest y the player's soldiers were seen at so far this level.
    float front = 0;
};

/// Reads the screen of one battle. Open once play has begun; the pointers it keeps are scene
/// objects of that level.
class BotSight {
  public:
    /// Finds the views of the battle scene (shown or not). Throws std::runtime_error when the
    /// play screen lacks a generate button or the gauge.
    void Open(engine::Engine& eng);
    /// Looks at the screen now, at play frame `frame` (for the soldiers' movement).
    const Sight& Look(int frame);
    const Sight& last() const { return _sight; }

    /// The ground under a field point: "Own", "Enemy", or empty for none (water, off the field,
    /// out of the view).
    std::string_view GroundAt(engine::Vector2 point) const;
    /// True when a drawable region stands at the field point and the point is in the view.
    bool RegionAt(engine::Vector2 point) const;
    /// True when the main camera shows the field point.
    bool InView(engine::Vector2 point) const;

    /// Before each frame, with where the finger presses in it (none when it is up). When the
    /// drawn line grew by a point in the frame before, that point is where the press before
    /// landed: the touch mapping learns from it.
    void WatchPress(std::optional<engine::Vector2> screen);
    /// The touch mapping learnt so far.
    const TouchMapping& touch() const { return _touch; }

  private:
    engine::Engine* _engine = nullptr;
    std::vector<HC::SoliderView*> _soliderViews;
    /// Where each soldier view was at the previous look, and whether it was shown.
    std::vector<engine::Vector2> _lastPositions;
    std::vector<char> _lastShown;
    int _lastFrame = 0;
    /// A structure's place, remembered while it is out of the view.
    struct Remembered {
        SeenActor actor;
        bool seen = false;
        bool standing = false;
    };
    void Remember(const std::vector<engine::Component*>& views, std::vector<Remembered>& memory,
                  std::vector<SeenActor>& out);
    /// The ground's drawn quads (box on the field, colour), read once at Open.
    struct GroundLook {
        SeenBox box;
        const engine::Look* look = nullptr;
    };
    engine::Camera* _camera = nullptr;
    engine::Camera* _touchCamera = nullptr;
    HC::DrawLineView* _lineView = nullptr;
    int _linePoints = 0;
    /// The press under way: its touch ray's field point, viewport height and view size.
    struct Press {
        engine::Vector2 ray;
        float v = 0, size = 0;
    };
    std::optional<Press> _press;
    TouchMapping _touch;
    std::vector<engine::Component*> _tentViews;
    std::vector<Remembered> _tentMemory;
    std::vector<HC::CastleView*> _castleViews;
    std::vector<GroundLook> _grounds;
    std::vector<HC::CanonView*> _canonViews;
    std::vector<HC::BurningView*> _burningViews;
    std::vector<engine::Collider2D*> _regionColliders;
    std::array<HC::GenerateView*, kBotKindCount> _buttons{};
    HC::DrawGaugeView* _gaugeView = nullptr;
    int _regionMask = 0;
    bool _frontSeen = false;
    Sight _sight;
};

}  // namespace inkfront::headless
