/*
 * Plays one level from boot to result and measures it from outside, by comparing the battle's
 * state after each frame with the frame before. PrepareLevel writes the stage, preferences and
 * screen size into the engine, which must happen before the boot. RunLevel then boots, presses
 * play, hands the input to the policy and ticks until the Result state or the frame limit.
 * FieldCounter and TentWatch keep the previous frame's flags, from which placements, losses and
 * spawns are derived. Tuning preferences pass through one check, whether they come as text or in
 * the options.
 */
#include "headless/level_runner.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/screen.h"
#include "game/definitions/game_define.h"
#include "game/definitions/tuning_keys.h"
#include "game/drawing/draw_gauge.h"
#include "game/flow/game_status.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "headless/headless_game.h"
#include "headless/replay.h"

namespace inkfront::headless {

namespace {

/// Follows the soldiers' field flags frame by frame to count placements and losses.
class FieldCounter {
  public:
    // A soldier is known by its index in the list, and a change of its flag is what counts: off to
    // on is a placement, on to off a loss. When the list's size changes the memory starts at
    // "off", so soldiers already on the field count as placed again.
    void Observe(const std::vector<HC::Solider*>& list, std::vector<char>& was, int& placed,
                 int& lost) {
        if (was.size() != list.size()) was.assign(list.size(), 0);
        for (size_t i = 0; i < list.size(); ++i) {
            bool now = list[i]->isBattleField();
            if (now && !was[i]) ++placed;
            if (!now && was[i]) ++lost;
            was[i] = now;
        }
    }
    // One memory for each list watched, as an index means a different soldier in another list.
    std::vector<char> own, enemy, pool;
};

/// Follows each tent's spawn countdown: it starts anew at a spawn. A tent that leaves the field
/// before its countdown ever started anew fell before its first spawn.
class TentWatch {
  public:
    void Observe(const std::vector<HC::Tent*>& list, LevelResult& result) {
        if (_seen.size() != list.size()) {
            _seen.assign(list.size(), {});
            result.tents = static_cast<int>(list.size());
        }
        for (size_t i = 0; i < list.size(); ++i) {
            Seen& s = _seen[i];
            const HC::Tent* t = list[i];
            // Passes over tents that have fallen for good and those that have not entered the
            // field yet.
            if (s.fallen || (!s.standing && !t->isBattleField())) continue;
            // A countdown that rises has restarted: 3 left last frame and 120 now means a spawn.
            // This must come before `rest` and `standing` are overwritten, and it lets a tent that
            // spawns and falls in the same frame count as spawned.
            if (s.standing && t->restUnitSpawnFrame() > s.rest) s.spawned = true;
            s.standing = t->isBattleField();
            s.rest = t->restUnitSpawnFrame();
            if (!s.standing) {
                s.fallen = true;
                // Adds 1 when the tent fell without a spawn, 0 otherwise.
                result.tentsUnspawned += !s.spawned;
            }
        }
    }

  private:
    struct Seen {
        bool standing = false, spawned = false, fallen = false;
        int rest = 0;
    };
    std::vector<Seen> _seen;
};

}  // namespace

namespace {

/// The value of a tuning key from its text; one line naming what is wrong otherwise.
std::variant<int, float> TuningValue(const std::string& key, const std::string& value) {
    const HC::TuningKey* tuning = HC::FindTuningKey(key);
    if (!tuning) {
        std::string known;
        for (const HC::TuningKey& t : HC::TuningKeys())
            known += (known.empty() ? "" : ", ") + std::string(t.key);
        throw std::runtime_error("--pref " + key + ": not a tuning key (" + known + ")");
    }
    try {
        return HC::ParseTuningValue(*tuning, value);
    } catch (const std::invalid_argument& e) {
        // Turns the parser's invalid_argument into the runtime_error that callers of ParsePref and
        // PrepareLevel are promised, with the option's name in front.
        throw std::runtime_error(std::string("--pref ") + e.what());
    }
}

// The type held by the variant picks the setter, so an int key is stored as an int and a float key
// as a float.
void ApplyPref(engine::Prefs& prefs, const std::string& key, const std::string& value) {
    std::visit(
        [&](auto v) {
            if constexpr (std::is_same_v<decltype(v), int>)
                prefs.SetInt(key, v);
            else
                prefs.SetFloat(key, v);
        },
        TuningValue(key, value));
}

}  // namespace

// Splits at the first '=', so "A=1=2" would give the key "A" and the value "1=2". An empty key is
// refused here, an empty value is left to the tuning check.
std::pair<std::string, std::string> ParsePref(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw std::runtime_error("--pref wants KEY=VALUE, got \"" + text + "\"");
    std::pair<std::string, std::string> pref{text.substr(0, eq), text.substr(eq + 1)};
    // Called for its exceptions only. The pair stays text and is parsed again when it is applied.
    TuningValue(pref.first, pref.second);
    return pref;
}

void IdlePolicy::Begin(engine::Engine& eng) {
    eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
}

RecordingPolicy::RecordingPolicy(const std::string& file) {
    try {
        _recording = engine::PointerRecording::Load(file);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot read the pointer recording: ") + e.what());
    }
}

void RecordingPolicy::Begin(engine::Engine& eng) {
    eng.GetSystem<engine::InputSystem>().UseBackend<engine::RecordedPointer>(_recording);
}

void PrepareLevel(engine::Engine& eng, const LevelOptions& options) {
    using namespace HC;
    // The range applies to regular stages only. A creative stage is checked by loading its
    // template, and either check fails before anything is stored.
    if (options.creative <= 0 && (options.stage < 1 || options.stage > GameDefine::MaxStageLevel))
        throw std::runtime_error("unknown stage " + std::to_string(options.stage) +
                                 " (stages are 1 to " + std::to_string(GameDefine::MaxStageLevel) +
                                 ")");
    if (options.creative > 0) {
        if (!eng.resources().Load(fmt::format(
                fmt::runtime(GameDefine::TemplateFilePath::CreativeStage), options.creative)))
            throw std::runtime_error("unknown creative stage " + std::to_string(options.creative));
        HC::SelectCreativeStage(eng.prefs(), options.creative);
    } else {
        HC::SelectStage(eng.prefs(), options.stage);
    }
    for (auto& [k, v] : options.prefs) ApplyPref(eng.prefs(), k, v);
    // Both sides must be positive; a width without a height leaves the screen as it is.
    if (options.screenWidth > 0 && options.screenHeight > 0)
        eng.GetSystem<engine::ScreenSystem>().SetResolution(options.screenWidth,
                                                            options.screenHeight);
}

LevelResult RunLevel(const LevelOptions& options, PlayPolicy& policy,
                     const std::function<void(engine::Engine&, int)>& afterFrame) {
    using namespace HC;
    HeadlessGame game(options.seed);
    engine::Engine& eng = game.engine();
    PrepareLevel(eng, options);
    game.Boot();
    game.PressPlay();
    Main* main = game.main();

    LevelResult result;
    result.level = main->gameStatus()->stageLevel();
    result.stage = options.creative > 0 ? options.creative : options.stage;
    // Must follow PressPlay, which installs a scripted pointer of its own and would replace the
    // policy's backend.
    policy.Begin(eng);
    FieldCounter counter;
    TentWatch tents;
    // Observe wants a placement counter for every list, but these two are not reported. Losses
    // from both enemy lists add up in enemyLost.
    int enemyPlaced = 0, dummy = 0;
    float lastGauge = main->ownDrawGauge()->curDrawGaugeValue();
    int frame = 0;
    // The play alone, without the boot: what the frame-rate benchmarks read (bench/).
    const auto playStart = std::chrono::steady_clock::now();
    // Input is set before the Tick and everything is measured after it, so each measurement shows
    // the frame that the input led to.
    for (; frame < options.maxFrames; ++frame) {
        policy.BeforeFrame(eng, frame);
        eng.Tick();
        SoliderManager* soliders = main->soliderManager();
        counter.Observe(soliders->ownSoliderList(), counter.own, result.ownPlaced, result.ownLost);
        counter.Observe(soliders->enemySoliderList(), counter.enemy, enemyPlaced, result.enemyLost);
        counter.Observe(soliders->poolEnemySoliderList(), counter.pool, dummy, result.enemyLost);
        tents.Observe(main->tentManager()->tentList(), result);
        float gauge = main->ownDrawGauge()->curDrawGaugeValue();
        // Only drops add up, refills are not subtracted: 50, 30, 40, 25 gives 20 + 15 = 35.
        if (gauge < lastGauge) result.gaugeSpent += lastGauge - gauge;
        lastGauge = gauge;
        // Runs before the Result test, so the callback also sees the frame that ends the battle.
        // RecordLevel and VerifyReplay rely on that.
        if (afterFrame) afterFrame(eng, frame);
        if (main->stateMachine()->currentStateType() == GameDefine::GlobalState::Result) break;
    }
    auto state = main->stateMachine()->currentStateType();
    // Leaving by break skips the increment: a Result seen at frame index 99 is 100 frames. At the
    // limit `frame` already equals maxFrames.
    result.frames = frame + (state == GameDefine::GlobalState::Result ? 1 : 0);
    const std::chrono::duration<double, std::milli> played =
        std::chrono::steady_clock::now() - playStart;
    engine::Log::Debug(fmt::format("play: {} frames in {:.3f} ms", result.frames, played.count()));
    if (state == GameDefine::GlobalState::Result)
        result.result = main->gameStatus()->isClear() ? "win" : "lose";
    else
        result.result = "timeout";
    CastleManager* castles = main->castleManager();
    result.ownCastleHp = castles->GetCastle(ArmyType::Own)->actorStatus()->hp();
    result.enemyCastleHp = castles->GetCastle(ArmyType::Enemy)->actorStatus()->hp();
    result.stateHash = BattleHash(*main);
    result.errors = game.log().texts(engine::LogLevel::Error);
    return result;
}

}  // namespace inkfront::headless
