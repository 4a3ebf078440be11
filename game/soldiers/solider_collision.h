/// A soldier's contacts: stepping on and off a multiplying floor (trigger contacts) and touching
/// the other army's castle (a physical contact, reported every step while it lasts).
#pragma once

#include "engine/core/object.h"

namespace HC {

class IBattleEvents;
class Solider;

class SoliderCollision final : public engine::Component {
    INKFRONT_COMPONENT(SoliderCollision)

    void solider(Solider* solider) { _solider = solider; }
    Solider* solider() const { return _solider; }
    /// Nothing is reported until the events are bound.
    void battleEvents(IBattleEvents* events) { _battleEvents = events; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    /// Only a castle's touching matters.
    uint32_t collisionStayLayers() const override;

  private:
    /// Bound, on the field and not dying.
    bool IsListening() const;

    Solider* _solider = nullptr;
    IBattleEvents* _battleEvents = nullptr;
};

}  // namespace HC
