// The play controller's touches: mapping a touch to the field, cutting regions, drawing lines,
// placement and the generate buttons (sections 3 and 4 of the controller's index).
#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_line.h"
#include "game/drawing/region_generator.h"
#include "game/flow/game_status.h"
#include "game/flow/play_constants.h"
#include "game/flow/play_controller.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/input/touch_manager.h"
#include "game/scene/actor_root.h"
#include "game/scene/camera_root.h"
#include "game/scene/effect_root.h"
#include "game/scene/haptic.h"
#include "game/scene/play_ui_root.h"
#include "game/scene/target_damp_camera.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/unit_base.h"
#include "game/soldiers/unit_manager.h"
#include "game/structures/bridge.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/get_in_manager.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/raft.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "services/analytics/send_event.h"

namespace HC {

namespace {
// The touch ray goes through the whole field.
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
}  // namespace

// --- 3. touches --------------------------------------------------------------------------------

engine::Vector3 PlayController::TouchToField(engine::Vector3 p) const {
    engine::Camera* camera = root->cameraRoot()->touchCamera();
    // The viewport height runs from 0 at the bottom of the camera's view to 1 at the top, whatever
    // the screen's resolution.
    float v = camera->ScreenToViewportPoint(p).y;
    float zCam = _touchCameraTransform->position().z;
    // ScreenToWorldPoint expects the distance from the camera as z. With the camera at z = -10 and
    // a touch at z = 0, the depth is 0 - (-10) = 10, which reaches the plane z = 0 for a camera
    // looking along +z.
    engine::Vector3 w = camera->ScreenToWorldPoint({p.x, p.y, p.z - zCam});
    float s = model->targetDampCamera()->orthographicSize();
    // The y shift is zero at the pivot height and grows linearly away from it, scaled by the
    // damped camera's size so that it keeps pace with zoom. For a touch 0.2 above the pivot and a
    // size of 5, it is 0.2 * 5 = 1 times TouchStretch, and below the pivot it is negative.
    return {w.x, w.y + (v - PlayConstants::TouchViewportPivot) * s * PlayConstants::TouchStretch,
            w.z};
}

bool PlayController::lastPlacedFire() const {
    // A null pointer counts as not fire. The button handlers do not touch this pointer, only
    // OnStateEnter and DrawLine do.
    return _curGenerateActor &&
           _curGenerateActor->actorGenerateStatus()->actorType() == ActorType::Burning;
}

void PlayController::TouchBegan(engine::Vector3 position) {
    (void)position;
}

void PlayController::TouchMoved(engine::Vector3 position, engine::Vector2 deltaPosition,
                                ScrenSwipeState swipe) {
    (void)deltaPosition;
    (void)swipe;
    DrawGauge* gauge = model->ownDrawGauge();
    // An empty gauge blocks cutting as well as drawing, so this test stands before both.
    if (gauge->isEmptyDrawGauge()) return;
    engine::Vector3 q = TouchToField(position);

    if (_currentLocalState == PlayingState::Play || _currentLocalState == PlayingState::DrawLine) {
        // Cut gets the field point first and the raw screen position second, because CutRegion
        // needs the latter to cast its own ray. A cut can come back through CutRegion during this
        // loop and switch the phase to DrawLine, which is why the phase is tested again right
        // after it.
        for (RegionGenerator* region : regionGenerators())
            region->Cut(q, position, PlayConstants::TouchCutRadius, ArmyType::Own);
        if (_currentLocalState == PlayingState::DrawLine) {
            // While the finger is cutting, the gauge does not refill. TouchEnded starts the
            // recovery again.
            gauge->StopRecoveryDrawGauge();
            return;
        }
        if (_currentLocalState != PlayingState::Play) return;
    } else if (_currentLocalState != PlayingState::GenerateActor) {
        return;
    }

    ActorGenerateManager* generate = model->actorGenerateManager();
    ActorGenerate* current = generate->curGenerateActor();
    // A line begun earlier in the touch is dropped when the chosen button cannot generate or when
    // the finger is on a button. The current button is used unchecked, so one must always be
    // selected.
    if (!current->canGenerate() || !_canGenerateActor) {
        model->drawLine()->ClearDrawLine();
        return;
    }
    // Two sources are mixed here on purpose of the rules below: where a line may go follows the
    // last placement, while its length and material follow the button chosen now.
    bool drawingFire = lastPlacedFire();
    engine::Camera* camera = root->cameraRoot()->touchCamera();
    engine::Ray ray = camera->ScreenPointToRay(position);
    // `_touchHits` is shared with CutRegion, whose calls from the cutting loop above are over by
    // now. Nothing called inside the loop below may refill it, or the loop's iterators would
    // become invalid.
    engine::Physics2D::GetRayIntersectionAll(ray, kAnyDistance, engine::Physics2D::AllLayers,
                                             _touchHits);
    for (const auto& hit : _touchHits) {
        if (!hit.transform()) continue;
        engine::SceneObject* o = hit.transform()->gameObject();
        if (o->layer() != GameDefine::Layer::Ground()) continue;
        if (_enemyCanonInstallation)
            model->drawLine()->ChangeLineMaterial(current->actorGenerateStatus()->actorType() ==
                                                  ActorType::Cannon);
        float length = current->actorGenerateStatus()->generateDrawLineLength();
        // On own ground a line is allowed unless this touch has already cut there. On enemy ground
        // it must also stay at or below the foremost own soldier: with the front at y = 3, a point
        // at 2.5 draws and one at 3.5 does not. Fire is exempt from both limits.
        if (o->CompareTag(GameDefine::Tag::Own) && (drawingFire || !_isCutRegion)) {
            model->drawLine()->UpdateDrawLine(q.xy(), length);
        } else if (o->CompareTag(GameDefine::Tag::Enemy) &&
                   (drawingFire || (q.y <= _upperOwnSoliderYPosition && !_isCutRegion))) {
            model->drawLine()->UpdateDrawLine(q.xy(), length);
        }
    }
}

void PlayController::CutRegion(ArmyType armyType, engine::Vector3 position,
                               engine::Vector3 touchPosition) {
    if (armyType != ArmyType::Own) return;
    // When fire was placed last, neither branch below runs. The phase then stays Play, and
    // TouchMoved goes on to draw.
    bool fire = lastPlacedFire();
    engine::Camera* camera = root->cameraRoot()->touchCamera();
    engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(touchPosition), kAnyDistance,
                                             engine::Physics2D::AllLayers, _touchHits);
    const int regionLayer = GameDefine::Layer::DrawLineArea();
    const int groundLayer = GameDefine::Layer::Ground();
    for (const auto& hit : _touchHits) {
        if (!hit.transform()) continue;
        int layer = hit.transform()->gameObject()->layer();
        // Hitting a region switches to cutting but leaves `_isCutRegion` unset. The return ends
        // the walk at the first match, so the gauge is charged once per call however many hits
        // there are.
        if (layer == regionLayer && !fire) {
            BeginHaptic();
            model->ownDrawGauge()->UpdateDrawLine();
            _currentLocalState = PlayingState::DrawLine;
            return;
        }
        // Open ground counts as a cut only near or beyond the front. With the front at y = 3 and a
        // margin of, say, 0.5, that means above 2.5. The flag then bars ordinary lines until the
        // finger lifts, and the line drawn so far is removed.
        if (layer == groundLayer && !fire &&
            position.y > _upperOwnSoliderYPosition - PlayConstants::CutFrontMargin) {
            _isCutRegion = true;
            BeginHaptic();
            model->ownDrawGauge()->UpdateDrawLine();
            model->drawLine()->ClearDrawLine();
            _currentLocalState = PlayingState::DrawLine;
            return;
        }
    }
}

void PlayController::TouchEnded(engine::Vector3 position) {
    (void)position;
    // Recovery restarts here to match the stop in TouchMoved. Both flags below last for one touch
    // only, so the next one starts with cutting undone and placement allowed.
    model->ownDrawGauge()->BeginRecoveryDrawGauge();
    model->drawLine()->ClearDrawLine();
    _isCutRegion = false;
    _canGenerateActor = true;
    _currentLocalState = PlayingState::Play;
}

// --- 4. placement and the generate buttons -----------------------------------------------------

void PlayController::DrawLine(engine::Vector3 position) {
    ActorGenerateManager* generate = model->actorGenerateManager();
    // Recorded before anything is placed, so from this point on the fire rules follow the new
    // kind.
    _curGenerateActor = generate->curGenerateActor();
    const ActorGenerateStatus* status = _curGenerateActor->actorGenerateStatus();
    DrawGauge* gauge = model->ownDrawGauge();
    switch (status->actorType()) {
        case ActorType::Solider: {
            // The cost is taken once per placement, also when a whole column of soldiers follows.
            gauge->ConsumeDrawGaugeByGenerateActor(_soliderGenerateCost);
            if (_multipleColumnsSoliderGenerate) {
                float offset = PlayConstants::ColumnStartOffset;
                for (int i = 0; i < GameDefine::Solider::MaxColum; ++i) {
                    Solider* s = model->soliderManager()->GetOwnSolider(status->type());
                    if (!s) {
                        engine::Log::Warning("Solider Stock 切れ");
                        // Skipping here also skips the offset step, so a missing soldier leaves no
                        // gap. With a start of -1 and a step of 1, three soldiers stand at -1, 0
                        // and 1 from the point.
                        continue;
                    }
                    s->BeginBattleField({position.x, position.y + offset, position.z}, false);
                    offset += GameDefine::Solider::GenerateYOffset;
                }
            } else {
                Solider* s = model->soliderManager()->GetOwnSolider(status->type());
                if (s) {
                    BeginHaptic();
                    s->BeginBattleField(position, false);
                } else {
                    engine::Log::Warning("Solider Stock 切れ");
                }
            }
            break;
        }
        case ActorType::Cannon: {
            Canon* canon = nullptr;
            // An enemy cannon placed by the player costs no gauge; only the own one is charged, at
            // a fixed price and not a tuned one.
            if (!_enemyCanonInstallation) {
                gauge->ConsumeDrawGaugeByGenerateActor(GameDefine::Canon::GenerateCost);
                canon = model->canonManager()->GetOwnCanon(status->type());
            } else {
                canon = model->canonManager()->GetEnemyCanon(status->type());
            }
            if (canon) {
                BeginHaptic();
                canon->BeginBattleField(position);
            } else {
                engine::Log::Warning("Canon Stock 切れ");
            }
            break;
        }
        case ActorType::Burning: {
            gauge->ConsumeDrawGaugeByGenerateActor(_burningGenerateCost);
            Burning* burning = model->burningManager()->GetBurning(status->type());
            if (burning) {
                BeginHaptic();
                burning->BeginBattleField(position);
            } else {
                engine::Log::Warning("Burning Stock 切れ");
            }
            break;
        }
        // Castles and tents are not placed by drawing, so nothing is charged or created for them.
        case ActorType::Castle:
        case ActorType::Tent:
            break;
    }
}

void PlayController::OnClickGenarete(ActorGenerate* actorGenerate) {
    // Undoes the block set when the finger entered or pressed the button. In the GenerateActor
    // phase TouchMoved skips cutting and goes straight to drawing, until TouchEnded returns to
    // Play.
    _canGenerateActor = true;
    _currentLocalState = PlayingState::GenerateActor;
    model->actorGenerateManager()->CheckGenerateFrame(actorGenerate);
}

void PlayController::OnEnterGenerate() {
    // While this is false, TouchMoved clears the line instead of extending it, so a finger on a
    // button places nothing on the field behind it.
    _canGenerateActor = false;
}
void PlayController::OnDownGenerate() {
    _canGenerateActor = false;
}
// Leaving a button does not lift the block. It holds until a click or the end of the touch, so
// sliding off a button does not start a line.
void PlayController::OnExitGenerate() {}

}  // namespace HC
