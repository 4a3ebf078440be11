/*
 * Combines two conditions, the gauge value and the field limit, into one flag that says whether
 * the button's kind may be placed, and passes changes on to the view. The limit has priority:
 * while it is set, gauge updates return early and leave the flag alone. Without a view the calls
 * still change the state but show nothing.
 */
#include "game/drawing/actor_generate.h"

#include "engine/math/math.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/generate_actor_view_events.h"

namespace HC {

void ActorGenerate::Init(ActorGenerateStatus* generateStatus,
                         IGenerateActorViewEvents* generateActorViewEvents) {
    _actorGenerateStatus = generateStatus;
    _generateActorViewEvents = generateActorViewEvents;
    _canGenerate = true;
}

void ActorGenerate::SetDisplayFrame(bool isDisplay) {
    if (_generateActorViewEvents) _generateActorViewEvents->OnDisplayFrame(isDisplay);
}

void ActorGenerate::SetLimitBattleField(bool canGenerate) {
    _canGenerate = canGenerate;
    _maxGenerateActor = !canGenerate;
    if (_generateActorViewEvents) _generateActorViewEvents->OnDisplayMaxGenerateFrame(!canGenerate);
}

void ActorGenerate::UpdateGenerateIconState(float curDrawGauge) {
    if (_maxGenerateActor || !_actorGenerateStatus) return;
    _canGenerate = _actorGenerateStatus->generateCost() <= curDrawGauge;
    // The comparison is with the last state reported here, which starts false: with cost 0.2 and
    // gauge 0.5 the first update reports true, and later frames stay silent until the gauge falls
    // below 0.2.
    if (_canGenerate == _previousGenerate) return;
    if (_generateActorViewEvents)
        _generateActorViewEvents->OnDisplayActor(_canGenerate, 0.0f, engine::Vector3::zero());
    _previousGenerate = _canGenerate;
}

}  // namespace HC
