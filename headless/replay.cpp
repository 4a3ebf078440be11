#include "headless/replay.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "game/definitions/game_define.h"
#include "game/definitions/tuning_keys.h"
#include "game/drawing/draw_gauge.h"
#include "game/flow/game_status.h"
#include "game/flow/stage_view.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "headless/battle_actors.h"

namespace inkfront::headless {

namespace {

constexpr std::string_view kFormat = "inkfront-replay";
constexpr int kVersion = 1;

nlohmann::json TuningInForce(const engine::Prefs& prefs) {
    nlohmann::json tuning = nlohmann::json::object();
    for (const HC::TuningKey& t : HC::TuningKeys()) {
        std::string key(t.key);
        if (t.isFloat())
            tuning[key] = HC::ReadTuningFloat(prefs, t);
        else
            tuning[key] = HC::ReadTuningInt(prefs, t);
    }
    return tuning;
}

/// A float in the text form that `inkfront sim --pref` reads back as the same float.
std::string FloatText(float value) {
    std::string text = fmt::format("{:.9g}", value);
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

class Fnv {
  public:
    void Add(const void* data, size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _hash ^= bytes[i];
            _hash *= kPrime;
        }
    }
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(&bits, sizeof bits);
    }
    void Add(bool v) {
        unsigned char b = v ? 1 : 0;
        Add(&b, 1);
    }
    void Add(const HC::IActorBase& actor) {
        Add(actor.isBattleField());
        engine::Vector3 p = actor.viewTransform()->position();
        Add(p.x);
        Add(p.y);
        Add(actor.actorStatus()->hp());
    }
    template <class T>
    void AddAll(const std::vector<T*>& actors) {
        for (const T* a : actors) Add(*a);
    }
    uint64_t value() const { return _hash; }

  private:
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t _hash = 14695981039346656037ull;
};

HC::Main& BattleOf(engine::Engine& eng) {
    auto* main = eng.FindObjectOfType<HC::Main>(true);
    if (!main || !main->soliderManager()) throw std::runtime_error("the engine shows no battle");
    return *main;
}

bool InPlay(const HC::Main& main) {
    return main.stateMachine() &&
           main.stateMachine()->currentStateType() == HC::GameDefine::GlobalState::Play;
}

}  // namespace

uint64_t BattleHash(const HC::Main& main) {
    Fnv h;
    ForEachActorList(main, [&](const auto& actors) { h.AddAll(actors); });
    h.Add(main.ownDrawGauge()->curDrawGaugeValue());
    return h.value();
}

std::string HashText(uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

std::string LevelOutcome(const HC::Main& main) {
    if (InPlay(main)) return "timeout";
    return main.gameStatus()->isClear() ? "win" : "lose";
}

// --- the file ----------------------------------------------------------------------------

nlohmann::json Replay::ToJson() const {
    nlohmann::json prefsJson = nlohmann::json::array();
    for (auto& [k, v] : prefs) prefsJson.push_back({k, v});
    nlohmann::json hashJson = nlohmann::json::array();
    for (auto& [frame, hash] : hashes) hashJson.push_back({frame, HashText(hash)});
    nlohmann::json j = {{"format", kFormat},
                        {"version", kVersion},
                        {"stage", stage},
                        {"creative", creative},
                        {"seed", seed},
                        {"screen", {screenWidth, screenHeight}},
                        {"prefs", std::move(prefsJson)},
                        {"tuning", tuning},
                        {"pointer", pointer.ToJson()},
                        {"hashes", std::move(hashJson)},
                        {"result", result},
                        {"frames", frames}};
    return j;
}

namespace {

/// [width, height] in pixels.
void ReadScreen(const engine::JsonReader& screen, Replay& r) {
    if (!screen.json().is_array() || screen.json().size() != 2)
        screen.Fail("expected [width, height] in pixels");
    r.screenWidth = screen[0].Int({1, INT32_MAX});
    r.screenHeight = screen[1].Int({1, INT32_MAX});
}

void ReadPrefs(const engine::JsonReader& prefs, Replay& r) {
    const size_t n = prefs.ArraySize();
    for (size_t i = 0; i < n; ++i) {
        const engine::JsonReader p = prefs[i];
        const auto& pj = p.json();
        if (!pj.is_array() || pj.size() != 2 || !pj[0].is_string() || !pj[1].is_string() ||
            pj[0].get_ref<const std::string&>().empty())
            p.Fail("expected [\"KEY\", \"VALUE\"]");
        try {
            r.prefs.push_back(ParsePref(pj[0].get<std::string>() + "=" + pj[1].get<std::string>()));
        } catch (const std::runtime_error& e) {
            p.Fail(e.what());
        }
    }
}

// Every key of the tuning table in its stored form; a key the file lacks (recorded before the
// key existed) takes the table's fallback, another key is refused.
void ReadTuning(const engine::JsonReader& tuning, Replay& r) {
    tuning.ExpectObject();
    for (const auto& [key, value] : tuning.json().items())
        if (!HC::FindTuningKey(key)) tuning.Fail(key, "not a tuning key");
    for (const HC::TuningKey& t : HC::TuningKeys()) {
        const std::string key(t.key);
        // Present means written, null included (refused below like any other bad value).
        const auto found = tuning.json().find(key);
        const nlohmann::json* value = found == tuning.json().end() ? nullptr : &*found;
        if (!value) {
            r.tuning[key] = t.isFloat() ? nlohmann::json(t.fallback)
                                        : nlohmann::json(static_cast<int>(t.fallback));
            continue;
        }
        const bool typed = t.isFloat() ? value->is_number_float() : value->is_number_integer();
        if (!typed || !t.InRange(value->get<double>()))
            tuning.Fail(key, fmt::format("expected {} from {} to {}",
                                         t.isFloat() ? "a float" : "an integer", t.min, t.max));
        r.tuning[key] = *value;
    }
}

// Every hash the recorder writes must be there: a replay with fewer would check less than it
// claims (none at all would pass by saying nothing).
void ReadHashes(const engine::JsonReader& hashes, Replay& r) {
    const size_t expected = static_cast<size_t>(r.frames / Replay::kHashInterval) +
                            (r.frames % Replay::kHashInterval != 0 ? 1 : 0);
    const size_t n = hashes.ArraySize(expected);
    for (size_t i = 0; i < n; ++i) {
        const engine::JsonReader h = hashes[i];
        if (!h.json().is_array() || h.json().size() != 2) h.Fail("expected [frame, \"hash\"]");
        const int low = r.hashes.empty() ? 1 : r.hashes.back().first + 1;
        if (low > r.frames)
            h[0].Fail("expected an increasing frame from 1 to " + std::to_string(r.frames));
        const int frame = h[0].Int({low, r.frames});
        const std::string text = h[1].String();
        if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
            h[1].Fail("expected 16 hex digits");
        r.hashes.emplace_back(frame, std::stoull(text, nullptr, 16));
    }
    bool complete = n == expected && expected > 0;
    for (size_t i = 0; complete && i < n; ++i) {
        const int want = i + 1 == n ? r.frames : static_cast<int>(i + 1) * Replay::kHashInterval;
        complete = r.hashes[i].first == want;
    }
    if (!complete)
        hashes.Fail(
            fmt::format("expected {} hashes (every {} frames of play and at frame {}), found {}",
                        expected, Replay::kHashInterval, r.frames, n));
}

}  // namespace

Replay Replay::FromJson(const nlohmann::json& json, const std::string& source) {
    const engine::JsonReader j(json, source);
    if (!json.is_object()) j.Fail("expected a replay object");
    if (const nlohmann::json* f = j.Member("format"); !f || *f != kFormat)
        j.Fail("format", "expected \"" + std::string(kFormat) + "\"");
    if (const nlohmann::json* v = j.Member("version"); !v || *v != kVersion)
        j.Fail("version", "expected " + std::to_string(kVersion));
    Replay r;
    r.stage = j["stage"].Int({1, HC::GameDefine::MaxStageLevel});
    r.creative = j["creative"].Int({0, HC::GameDefine::MaxCreativeStageLevel});
    r.seed = j["seed"].Unsigned();
    ReadScreen(j["screen"], r);
    ReadPrefs(j["prefs"], r);
    ReadTuning(j["tuning"], r);
    r.frames = j["frames"].Int({0, kMaxFrames});
    r.pointer = engine::PointerRecording::Read(j["pointer"]);
    if (r.pointer.frameCount > r.frames)
        j["pointer"]["frameCount"].Fail("more pointer frames than frames of play");
    ReadHashes(j["hashes"], r);
    r.result = j["result"].String();
    if (r.result != "win" && r.result != "lose" && r.result != "timeout")
        j["result"].Fail("expected \"win\", \"lose\" or \"timeout\"");
    return r;
}

Replay Replay::Load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        throw engine::AssetError(file.string() + ": no such replay");
    return FromJson(engine::ReadJsonFile(file), file.string());
}

void Replay::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw engine::GameError("cannot write the replay " + file.string());
    out << ToJson().dump() << '\n';
    out.close();
    if (!out) throw engine::GameError("cannot write the replay " + file.string());
}

// --- recording ---------------------------------------------------------------------------

ReplayLevel ReplayLevel::Shown(engine::Engine& eng) {
    // The stage template shown is the one that decides the level (beyond the last regular
    // stage the begin screen picks one at random).
    auto* view = eng.FindObjectOfType<HC::StageView>(true);
    if (!view) throw std::runtime_error("the engine shows no stage");
    const std::string& name = view->gameObject()->name();
    ReplayLevel level;
    level.seed = eng.seed();
    int number = 0;
    if (std::sscanf(name.c_str(), "CreativeStage_%d", &number) == 1 && number > 0)
        level.creative = number;
    else if (std::sscanf(name.c_str(), "Stage_%d", &number) == 1 && number > 0)
        level.stage = number;
    else
        throw std::runtime_error("the stage shown (\"" + name + "\") is not a stage template");
    return level;
}

void ReplayRecorder::Begin(engine::Engine& eng, ReplayLevel level) {
    HC::Main& main = BattleOf(eng);
    (void)main;
    _replay = Replay{};
    _replay.stage = level.stage;
    _replay.creative = level.creative;
    _replay.seed = level.seed;
    _replay.prefs = std::move(level.prefs);
    const auto& screen = eng.GetSystem<engine::ScreenSystem>();
    _replay.screenWidth = screen.width();
    _replay.screenHeight = screen.height();
    _replay.tuning = TuningInForce(eng.prefs());
    eng.GetSystem<engine::InputSystem>().StartRecording();
    _frame = 0;
    _sceneLoad = eng.sceneLoadCount();
    _recording = true;
    _finished = false;
    _cutShort = false;
}

void ReplayRecorder::AfterFrame(engine::Engine& eng) {
    if (!_recording) return;
    if (eng.sceneLoadCount() != _sceneLoad) {
        CutShort(eng);
        return;
    }
    ++_frame;
    HC::Main& main = BattleOf(eng);
    if (!InPlay(main)) {
        Finish(eng);
        return;
    }
    if (_frame % Replay::kHashInterval == 0) _replay.hashes.emplace_back(_frame, BattleHash(main));
}

void ReplayRecorder::CutShort(engine::Engine& eng) {
    const int end = _replay.hashes.empty() ? 0 : _replay.hashes.back().first;
    engine::PointerRecording pointer = eng.GetSystem<engine::InputSystem>().StopRecording();
    std::erase_if(pointer.entries, [end](const auto& e) { return e.frame >= end; });
    pointer.frameCount = end;
    _replay.pointer = std::move(pointer);
    _replay.frames = end;
    _replay.result = "timeout";
    _recording = false;
    _finished = true;
    _cutShort = true;
}

void ReplayRecorder::Finish(engine::Engine& eng) {
    if (!_recording) return;
    if (eng.sceneLoadCount() != _sceneLoad) {
        CutShort(eng);
        return;
    }
    HC::Main& main = BattleOf(eng);
    if (_replay.hashes.empty() || _replay.hashes.back().first != _frame)
        _replay.hashes.emplace_back(_frame, BattleHash(main));
    _replay.result = LevelOutcome(main);
    _replay.frames = _frame;
    _replay.pointer = eng.GetSystem<engine::InputSystem>().StopRecording();
    _recording = false;
    _finished = true;
}

namespace {

/// Plays as the inner policy and starts the recorder as play begins.
class RecordedPlay final : public PlayPolicy {
  public:
    RecordedPlay(PlayPolicy& inner, ReplayRecorder& recorder, ReplayLevel level)
        : _inner(inner), _recorder(recorder), _level(std::move(level)) {}
    void Begin(engine::Engine& eng) override {
        _inner.Begin(eng);
        _recorder.Begin(eng, _level);
    }
    void BeforeFrame(engine::Engine& eng, int playFrame) override {
        _inner.BeforeFrame(eng, playFrame);
    }

  private:
    PlayPolicy& _inner;
    ReplayRecorder& _recorder;
    ReplayLevel _level;
};

}  // namespace

LevelResult RecordLevel(const LevelOptions& options, PlayPolicy& policy, Replay& replay) {
    ReplayLevel level;
    level.stage = options.stage;
    level.creative = options.creative;
    level.seed = options.seed;
    level.prefs = options.prefs;
    ReplayRecorder recorder;
    RecordedPlay play(policy, recorder, level);
    LevelResult result = RunLevel(options, play, [&](engine::Engine& eng, int playFrame) {
        recorder.AfterFrame(eng);
        if (playFrame + 1 == options.maxFrames) recorder.Finish(eng);
    });
    replay = recorder.replay();
    return result;
}

// --- replaying ---------------------------------------------------------------------------

void ReplayPolicy::Begin(engine::Engine& eng) {
    BattleOf(eng);
    eng.GetSystem<engine::InputSystem>().UseBackend<engine::RecordedPointer>(_replay.pointer);
}

LevelOptions ReplayOptions(const Replay& replay) {
    LevelOptions options;
    options.stage = replay.stage;
    options.creative = replay.creative;
    options.seed = replay.seed;
    options.maxFrames = replay.frames;
    options.screenWidth = replay.screenWidth;
    options.screenHeight = replay.screenHeight;
    options.prefs = replay.prefs;
    for (const HC::TuningKey& t : HC::TuningKeys()) {
        const auto& value = replay.tuning.at(std::string(t.key));
        options.prefs.emplace_back(
            t.key, t.isFloat() ? FloatText(value.get<float>()) : std::to_string(value.get<int>()));
    }
    return options;
}

void ReplayComparer::AfterFrame(engine::Engine& eng, int frames) {
    if (_ended) return;
    HC::Main& main = BattleOf(eng);
    _ended = !InPlay(main) || frames >= _replay.frames;
    if (frames % Replay::kHashInterval != 0 && !_ended) return;
    if (_check.firstDifference) return;
    if (_next >= _replay.hashes.size() || _replay.hashes[_next].first != frames) return;
    const uint64_t hash = BattleHash(main);
    if (_replay.hashes[_next].second != hash) {
        _check.firstDifference = frames;
        _check.recordedHash = _replay.hashes[_next].second;
        _check.replayedHash = hash;
        return;
    }
    ++_check.matched;
    ++_next;
}

ReplayCheck ReplayComparer::Finish(LevelResult result) const {
    ReplayCheck check = _check;
    check.result = std::move(result);
    // A hash the replay never reached (it ended sooner) is the first difference.
    if (!check.firstDifference && _next < _replay.hashes.size())
        check.firstDifference = _replay.hashes[_next].first;
    check.equal = !check.firstDifference && check.result.result == _replay.result &&
                  check.result.frames == _replay.frames;
    if (!check.equal && !check.firstDifference) check.firstDifference = check.result.frames;
    return check;
}

ReplayCheck VerifyReplay(const Replay& replay,
                         const std::function<void(const HC::Main&, int frames)>& afterFrame) {
    ReplayPolicy policy(replay);
    ReplayComparer comparer(replay);
    LevelResult result =
        RunLevel(ReplayOptions(replay), policy, [&](engine::Engine& eng, int playFrame) {
            comparer.AfterFrame(eng, playFrame + 1);
            if (afterFrame) afterFrame(BattleOf(eng), playFrame + 1);
        });
    return comparer.Finish(std::move(result));
}

}  // namespace inkfront::headless
