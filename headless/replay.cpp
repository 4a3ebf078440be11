/*
 * Records a level as its starting conditions, its pointer input and hashes of the battle at fixed
 * intervals, then plays it again and compares the hashes. ReplayRecorder starts when play begins
 * and is told of every frame, and Finish closes the recording with a last hash, the outcome and
 * the pointer data. Replay turns that into JSON and back, with strict checks on reading.
 * VerifyReplay rebuilds the level's options from a replay, runs it through RunLevel and lets
 * ReplayComparer find the first frame that differs. Recorder and comparer must hash alike and
 * count frames alike, from 1.
 */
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

// Takes the value of every tuning key, not only those set by preferences. A replay thus carries
// its own values and does not lean on defaults that may change.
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
    // Nine significant digits are enough to bring any finite float back exactly: 0.1f becomes
    // "0.100000001".
    std::string text = fmt::format("{:.9g}", value);
    // A whole number such as "5" becomes "5.0", so that it still reads as a float. Text with a
    // point, an exponent or the 'n' of "inf" and "nan" stays as it is.
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

// The 64-bit FNV-1a hash: each byte is XORed in before the multiplication, so the order of the
// bytes matters. Saved replays hold these values, so a change to the constants or to what is added
// makes their hashes differ.
class Fnv {
  public:
    void Add(const void* data, size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _hash ^= bytes[i];
            _hash *= kPrime;
        }
    }
    // Hashes the exact bits, with no tolerance: the smallest rounding difference shows, and 0.0
    // and -0.0 hash differently.
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(&bits, sizeof bits);
    }
    void Add(bool v) {
        unsigned char b = v ? 1 : 0;
        Add(&b, 1);
    }
    // An actor counts with its field flag, x, y and hit points, in this order. Its z is left out,
    // so a difference in depth alone goes unnoticed.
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

// The guard shared by recording and replaying: it throws instead of letting a caller work on an
// engine without a battle.
HC::Main& BattleOf(engine::Engine& eng) {
    auto* main = eng.FindObjectOfType<HC::Main>(true);
    if (!main || !main->soliderManager()) throw std::runtime_error("the engine shows no battle");
    return *main;
}

// A missing state machine counts as not in play.
bool InPlay(const HC::Main& main) {
    return main.stateMachine() &&
           main.stateMachine()->currentStateType() == HC::GameDefine::GlobalState::Play;
}

/// Fails in the one format of every data file, "file: /json/path: expected ...".
[[noreturn]] void Bad(const std::string& source, const std::string& path, const std::string& what) {
    // The reader wraps a null value just to reach its Fail. "/" stands for the document itself and
    // is passed on as an empty path.
    static const nlohmann::json kNone;
    engine::JsonReader(kNone, source, path == "/" ? "" : path).Fail(what);
}

}  // namespace

// Adds the actor lists in the order ForEachActorList visits them, then the player's gauge. Two
// battles hash alike only if their lists also have the same order.
uint64_t BattleHash(const HC::Main& main) {
    Fnv h;
    ForEachActorList(main, [&](const auto& actors) { h.AddAll(actors); });
    h.Add(main.ownDrawGauge()->curDrawGaugeValue());
    return h.value();
}

// Padded with zeros to 16 digits, as FromJson demands: 255 becomes "00000000000000ff".
std::string HashText(uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

// A battle still in play is a "timeout"; in any other state the game's clear flag decides.
std::string LevelOutcome(const HC::Main& main) {
    if (InPlay(main)) return "timeout";
    return main.gameStatus()->isClear() ? "win" : "lose";
}

// --- the file ----------------------------------------------------------------------------

nlohmann::json Replay::ToJson() const {
    // A list of pairs rather than an object keeps the order, which counts because preferences are
    // applied one after another and the last value of a repeated key wins.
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

// Checks each field before using it and stops at the first bad one. `frames` has to be read before
// the hashes and the final pointer check, as both are measured against it.
Replay Replay::FromJson(const nlohmann::json& j, const std::string& source) {
    if (!j.is_object()) Bad(source, "/", "expected a replay object");
    if (!j.contains("format") || j["format"] != kFormat)
        Bad(source, "/format", "expected \"" + std::string(kFormat) + "\"");
    if (!j.contains("version") || j["version"] != kVersion)
        Bad(source, "/version", "expected " + std::to_string(kVersion));
    // Compares as long long before the callers narrow to int, so a number too large is refused
    // rather than cut off.
    auto integer = [&](const char* key, long long min, long long max) {
        if (!j.contains(key) || !j[key].is_number_integer() || j[key].get<long long>() < min ||
            j[key].get<long long>() > max)
            Bad(source, std::string("/") + key,
                "expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
        return j[key].get<long long>();
    };
    Replay r;
    // The stage must be a regular one even when `creative` is set and decides the level.
    r.stage = static_cast<int>(integer("stage", 1, HC::GameDefine::MaxStageLevel));
    r.creative = static_cast<int>(integer("creative", 0, INT32_MAX));
    // Read apart from the other integers because a seed may use all 64 bits, beyond what long long
    // holds. A negative number is not unsigned and fails.
    if (!j.contains("seed") || !j["seed"].is_number_unsigned())
        Bad(source, "/seed", "expected a seed");
    r.seed = j["seed"].get<uint64_t>();
    // A missing screen becomes a null value, which fails the array test below and gets the same
    // message as a malformed one.
    const auto& screen = j.contains("screen") ? j["screen"] : nlohmann::json();
    if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() ||
        !screen[1].is_number_integer() || screen[0].get<long long>() < 1 ||
        screen[1].get<long long>() < 1 || screen[0].get<long long>() > INT32_MAX ||
        screen[1].get<long long>() > INT32_MAX)
        Bad(source, "/screen", "expected [width, height] in pixels");
    r.screenWidth = screen[0].get<int>();
    r.screenHeight = screen[1].get<int>();
    if (!j.contains("prefs") || !j["prefs"].is_array()) Bad(source, "/prefs", "expected an array");
    for (size_t i = 0; i < j["prefs"].size(); ++i) {
        const auto& p = j["prefs"][i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string() ||
            p[0].get<std::string>().empty())
            Bad(source, "/prefs/" + std::to_string(i), "expected [\"KEY\", \"VALUE\"]");
        try {
            // Joined with '=' so that ParsePref applies the checks of the command line. Its
            // message is then reported under the entry's path.
            r.prefs.push_back(ParsePref(p[0].get<std::string>() + "=" + p[1].get<std::string>()));
        } catch (const std::runtime_error& e) {
            Bad(source, "/prefs/" + std::to_string(i), e.what());
        }
    }
    if (!j.contains("tuning") || !j["tuning"].is_object())
        Bad(source, "/tuning", "expected an object");
    // Every key this build knows must be present with its type and in range, so adding a tuning
    // key makes replays saved earlier unreadable. A float key needs a float in the file: 5.0
    // passes, 5 does not.
    for (const HC::TuningKey& t : HC::TuningKeys()) {
        const std::string key(t.key);
        const auto& tuning = j["tuning"];
        const bool typed = tuning.contains(key) && (t.isFloat() ? tuning[key].is_number_float()
                                                                : tuning[key].is_number_integer());
        if (!typed || !t.InRange(tuning[key].get<double>()))
            Bad(source, "/tuning/" + key,
                fmt::format("expected {} from {} to {}", t.isFloat() ? "a float" : "an integer",
                            t.min, t.max));
    }
    r.tuning = j["tuning"];
    if (!j.contains("pointer")) Bad(source, "/pointer", "expected a pointer recording");
    r.pointer = engine::PointerRecording::FromJson(j["pointer"], source + ": /pointer");
    r.frames = static_cast<int>(integer("frames", 0, INT32_MAX));
    if (!j.contains("hashes") || !j["hashes"].is_array())
        Bad(source, "/hashes", "expected an array");
    for (size_t i = 0; i < j["hashes"].size(); ++i) {
        const auto& h = j["hashes"][i];
        const std::string path = "/hashes/" + std::to_string(i);
        if (!h.is_array() || h.size() != 2 || !h[0].is_number_integer() || !h[1].is_string())
            Bad(source, path, "expected [frame, \"hash\"]");
        long long frame = h[0].get<long long>();
        // Frames must rise strictly, because ReplayComparer walks the list once, from front to
        // back.
        if (frame < 1 || frame > r.frames || (!r.hashes.empty() && frame <= r.hashes.back().first))
            Bad(source, path + "/0",
                "expected an increasing frame from 1 to " + std::to_string(r.frames));
        const std::string text = h[1].get<std::string>();
        // With exactly 16 hex digits the conversion below can neither fail nor overflow 64 bits.
        if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
            Bad(source, path + "/1", "expected 16 hex digits");
        r.hashes.emplace_back(static_cast<int>(frame), std::stoull(text, nullptr, 16));
    }
    // Every hash the recorder writes must be there: a replay with fewer would check less than
    // it claims (none at all would pass by saying nothing).
    std::vector<int> expected;
    // Rebuilds the frames at which the recorder hashes. With an interval of 60, for instance, 150
    // frames give 60, 120 and 150, while 120 frames give 60 and 120, the last not doubled.
    for (int frame = Replay::kHashInterval; frame <= r.frames; frame += Replay::kHashInterval)
        expected.push_back(frame);
    if (r.frames > 0 && (expected.empty() || expected.back() != r.frames))
        expected.push_back(r.frames);
    std::vector<int> recorded;
    for (const auto& h : r.hashes) recorded.push_back(h.first);
    // Zero frames leave both lists empty and equal, so emptiness is refused separately.
    if (recorded != expected || expected.empty())
        Bad(source, "/hashes",
            fmt::format("expected {} hashes (every {} frames of play and at frame {}), found {}",
                        expected.size(), Replay::kHashInterval, r.frames, recorded.size()));
    if (!j.contains("result") || !j["result"].is_string() ||
        (j["result"] != "win" && j["result"] != "lose" && j["result"] != "timeout"))
        Bad(source, "/result", "expected \"win\", \"lose\" or \"timeout\"");
    r.result = j["result"].get<std::string>();
    // Fewer pointer frames than frames of play are accepted, more are not.
    if (r.pointer.frameCount > r.frames)
        Bad(source, "/pointer/frameCount", "more pointer frames than frames of play");
    return r;
}

Replay Replay::Load(const std::filesystem::path& file) {
    // Tested first so that a wrong path gets its own message instead of a reading error.
    if (!std::filesystem::exists(file))
        throw engine::AssetError(file.string() + ": no such replay");
    return FromJson(engine::ReadJsonFile(file), file.string());
}

void Replay::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw engine::GameError("cannot write the replay " + file.string());
    out << ToJson().dump() << '\n';
    // Closing flushes what is still buffered, so the second test also catches a write that fails
    // only then, on a full disk for example.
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
    // sscanf matches from the start of the name, so "CreativeStage_3" cannot pass for a regular
    // stage. Text after the number is ignored: "Stage_7 b" gives 7.
    if (std::sscanf(name.c_str(), "CreativeStage_%d", &number) == 1 && number > 0)
        level.creative = number;
    else if (std::sscanf(name.c_str(), "Stage_%d", &number) == 1 && number > 0)
        level.stage = number;
    else
        throw std::runtime_error("the stage shown (\"" + name + "\") is not a stage template");
    return level;
}

void ReplayRecorder::Begin(engine::Engine& eng, ReplayLevel level) {
    // Called for its check: without a battle it throws before the previous replay is cleared or
    // the recording starts.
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
    // Read as play begins, after the level's preferences have been applied.
    _replay.tuning = TuningInForce(eng.prefs());
    eng.GetSystem<engine::InputSystem>().StartRecording();
    _frame = 0;
    _recording = true;
    _finished = false;
}

// Call it once after every Tick. The first call is frame 1, and a missed or doubled call would
// shift all later hashes.
void ReplayRecorder::AfterFrame(engine::Engine& eng) {
    if (!_recording) return;
    ++_frame;
    HC::Main& main = BattleOf(eng);
    if (!InPlay(main)) {
        // The frame that ends play is hashed in Finish, which also covers an end that falls
        // between two intervals.
        Finish(eng);
        return;
    }
    if (_frame % Replay::kHashInterval == 0) _replay.hashes.emplace_back(_frame, BattleHash(main));
}

// Does nothing unless a recording runs, so a second call after the battle has ended is harmless.
void ReplayRecorder::Finish(engine::Engine& eng) {
    if (!_recording) return;
    HC::Main& main = BattleOf(eng);
    // If the last frame fell on an interval, its hash is already there and must not be added
    // twice.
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
    // Keeps references to the policy and the recorder, so both must outlive the run. The level is
    // held by value.
    RecordedPlay(PlayPolicy& inner, ReplayRecorder& recorder, ReplayLevel level)
        : _inner(inner), _recorder(recorder), _level(std::move(level)) {}
    void Begin(engine::Engine& eng) override {
        // The inner policy goes first, so its pointer backend is in place when the recorder tells
        // the input system to start recording.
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

// Runs the level under the wrapped policy and feeds the recorder from the callback after each
// frame. `replay` is written only after RunLevel returns, so an exception leaves it untouched.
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
        // Closes the recording when the limit cuts play short; with maxFrames 100 that is index
        // 99. It follows AfterFrame so that this frame is already counted, and has no effect if
        // the battle ended in this very frame.
        if (playFrame + 1 == options.maxFrames) recorder.Finish(eng);
    });
    replay = recorder.replay();
    return result;
}

// --- replaying ---------------------------------------------------------------------------

void ReplayPolicy::Begin(engine::Engine& eng) {
    // Only checks that there is a battle, before the input is switched to the recording.
    BattleOf(eng);
    eng.GetSystem<engine::InputSystem>().UseBackend<engine::RecordedPointer>(_replay.pointer);
}

LevelOptions ReplayOptions(const Replay& replay) {
    LevelOptions options;
    options.stage = replay.stage;
    options.creative = replay.creative;
    options.seed = replay.seed;
    // The recorded length is the limit, so a battle recorded as a "timeout" stops at the same
    // frame, and one that runs longer than recorded is cut off there.
    options.maxFrames = replay.frames;
    options.screenWidth = replay.screenWidth;
    options.screenHeight = replay.screenHeight;
    options.prefs = replay.prefs;
    // Appended after the recorded preferences, so the tuning values are applied last and win over
    // an entry for the same key.
    for (const HC::TuningKey& t : HC::TuningKeys()) {
        // `at` throws for a missing key; FromJson has already made sure that none is missing.
        const auto& value = replay.tuning.at(std::string(t.key));
        options.prefs.emplace_back(
            t.key, t.isFloat() ? FloatText(value.get<float>()) : std::to_string(value.get<int>()));
    }
    return options;
}

// `frames` is the number of frames played, counted from 1 like the recorder's.
void ReplayComparer::AfterFrame(engine::Engine& eng, int frames) {
    if (_ended) return;
    HC::Main& main = BattleOf(eng);
    // The last frame is compared even between two intervals. After it, further calls do nothing.
    _ended = !InPlay(main) || frames >= _replay.frames;
    if (frames % Replay::kHashInterval != 0 && !_ended) return;
    // Only the first difference is kept, since a battle that has drifted apart would go on
    // differing.
    if (_check.firstDifference) return;
    // No hash was recorded for this frame, as when the battle ends sooner than recorded. The
    // unmatched entry stays next in line, and Finish reports it.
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

// Works on a copy and adds the level's outcome, as equal hashes alone are not enough: result and
// frame count must agree too.
ReplayCheck ReplayComparer::Finish(LevelResult result) const {
    ReplayCheck check = _check;
    check.result = std::move(result);
    // A hash the replay never reached (it ended sooner) is the first difference.
    if (!check.firstDifference && _next < _replay.hashes.size())
        check.firstDifference = _replay.hashes[_next].first;
    check.equal = !check.firstDifference && check.result.result == _replay.result &&
                  check.result.frames == _replay.frames;
    // All hashes agreed but the outcome or the length did not, so the frame where the run ended is
    // named. A check that is not equal thus always names a frame.
    if (!check.equal && !check.firstDifference) check.firstDifference = check.result.frames;
    return check;
}

// Plays the replay through the same RunLevel that recorded it, with the comparer looking at each
// frame before the caller's callback does.
ReplayCheck VerifyReplay(const Replay& replay,
                         const std::function<void(const HC::Main&, int frames)>& afterFrame) {
    ReplayPolicy policy(replay);
    ReplayComparer comparer(replay);
    LevelResult result =
        RunLevel(ReplayOptions(replay), policy, [&](engine::Engine& eng, int playFrame) {
            // RunLevel counts frames from 0, the hashes from 1.
            comparer.AfterFrame(eng, playFrame + 1);
            if (afterFrame) afterFrame(BattleOf(eng), playFrame + 1);
        });
    return comparer.Finish(std::move(result));
}

}  // namespace inkfront::headless
