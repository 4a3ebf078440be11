/*
 * Builds fixed pools of effect views under this root and lends them out by side and kind.
 * Configure supplies the templates, Init creates the views from them, and the getters then search
 * the pools until DestroyEffects empties them. A lookup does not reserve its view: the caller must
 * display it before the next request, or that request gets the same one.
 */
#include "game/scene/effect_root.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/frame/utility.h"
#include "game/scene/solider_effect_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(EffectRoot);

namespace {

// Scans from the front and returns the first view not displayed. An empty pool, or one whose views
// are all displayed, throws, so callers never receive null.
SoliderEffectView* FirstHidden(const std::vector<SoliderEffectView*>& pool) {
    for (SoliderEffectView* effect : pool)
        if (!effect->isDisplay()) return effect;
    throw engine::GameError("not pool");
}

const std::vector<SoliderEffectView*>& SidePool(ArmyType armyType,
                                                const std::vector<SoliderEffectView*>& own,
                                                const std::vector<SoliderEffectView*>& enemy) {
    // Static because a reference to it is returned and must outlive the call. An army type that is
    // neither Own nor Enemy gets this empty list, so its lookup ends in the "not pool" error.
    static const std::vector<SoliderEffectView*> kNone;
    switch (armyType) {
        case ArmyType::Own:
            return own;
        case ArmyType::Enemy:
            return enemy;
    }
    return kNone;
}

}  // namespace

void EffectRoot::Configure(engine::Settings& settings) {
    _ownHitEffect = settings.RequiredTemplateRef<SoliderEffectView>("ownHitEffect");
    _enemyHitEffect = settings.RequiredTemplateRef<SoliderEffectView>("enemyHitEffect");
    _ownDeathEffect = settings.RequiredTemplateRef<SoliderEffectView>("ownDeathEffect");
    _enemyDeathEffect = settings.RequiredTemplateRef<SoliderEffectView>("enemyDeathEffect");
    _explosionEffect = settings.RequiredTemplateRef<SoliderEffectView>("explosionEffect");
}

SoliderEffectView* EffectRoot::MakeEffect(const engine::Template* effect) {
    // The result is null for a null template as well as for an object without the component; both
    // become an exception here, so Init can use the view unchecked.
    auto* view = Utility::InstantiateObject<SoliderEffectView>(effect, transform(), true);
    if (!view)
        throw engine::GameError("EffectRoot: effect template " +
                                (effect ? effect->resourcePath() : std::string("(none)")) +
                                " has no SoliderEffectView");
    return view;
}

void EffectRoot::Init() {
    const TuningOptionManager* tuning = TuningOptionManager::instance();
    if (!tuning) throw engine::GameError("EffectRoot needs a TuningOptionManager in the scene");
    const int count = tuning->soliderMaxBattleFieldCount();
    // Clamped before the cast, since -1 would turn into a huge unsigned size. A count of 30 makes
    // four pools of 30, 120 views, plus the explosions; a count of 0 leaves only the explosions.
    const auto size = static_cast<std::size_t>(count < 0 ? 0 : count);
    _ownHitEffects.assign(size, nullptr);
    _enemyHitEffects.assign(size, nullptr);
    _ownDeathEffects.assign(size, nullptr);
    _enemyDeathEffects.assign(size, nullptr);
    for (std::size_t i = 0; i < size; ++i) {
        _ownHitEffects[i] = MakeEffect(_ownHitEffect);
        _enemyHitEffects[i] = MakeEffect(_enemyHitEffect);
        _ownDeathEffects[i] = MakeEffect(_ownDeathEffect);
        _enemyDeathEffects[i] = MakeEffect(_enemyDeathEffect);
        _ownHitEffects[i]->Init();
        _enemyHitEffects[i]->Init();
        _ownDeathEffects[i]->Init();
        _enemyDeathEffects[i]->Init();
    }
    _explosionEffects.assign(ExplosionEffectCount, nullptr);
    for (auto& explosion : _explosionEffects) {
        explosion = MakeEffect(_explosionEffect);
        explosion->Init();
    }
}

SoliderEffectView* EffectRoot::GetHitEffect(ArmyType armyType) const {
    return FirstHidden(SidePool(armyType, _ownHitEffects, _enemyHitEffects));
}

SoliderEffectView* EffectRoot::GetDeathEffect(ArmyType armyType) const {
    return FirstHidden(SidePool(armyType, _ownDeathEffects, _enemyDeathEffects));
}

SoliderEffectView* EffectRoot::GetExplosionEffect() const {
    return FirstHidden(_explosionEffects);
}

void EffectRoot::DestroyEffects() {
    // The loop goes over pointers to the members, so that clear empties the real lists and not
    // copies.
    for (auto* pool : {&_ownHitEffects, &_enemyHitEffects, &_ownDeathEffects, &_enemyDeathEffects,
                       &_explosionEffects}) {
        for (SoliderEffectView* effect : *pool) engine().Destroy(effect->gameObject());
        // The objects go at the end of the frame: a later lookup finds "not pool" instead.
        pool->clear();
    }
}

void EffectRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

}  // namespace HC
