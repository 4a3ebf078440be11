#include "engine/input/pointer_recording.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace engine {

PointerSample PointerRecording::SampleAt(int frame) const {
    auto it = std::upper_bound(entries.begin(), entries.end(), frame,
                               [](int f, const Entry& e) { return f < e.frame; });
    if (it == entries.begin()) return {};
    return std::prev(it)->sample;
}

nlohmann::json PointerRecording::ToJson() const {
    nlohmann::json frames = nlohmann::json::array();
    for (const auto& e : entries)
        frames.push_back(
            {e.frame, e.sample.down ? 1 : 0, e.sample.position.x, e.sample.position.y});
    return {{"frameCount", frameCount}, {"frames", std::move(frames)}};
}

PointerRecording PointerRecording::FromJson(const nlohmann::json& json, const std::string& source) {
    auto fail = [&](const std::string& path, const std::string& what) {
        throw AssetError(source + ": " + path + ": " + what);
    };
    if (!json.is_object()) fail("/", "expected an object with \"frameCount\" and \"frames\"");
    if (!json.contains("frameCount") || !json["frameCount"].is_number_integer() ||
        json["frameCount"].get<long long>() < 0 || json["frameCount"].get<long long>() > INT32_MAX)
        fail("/frameCount", "expected a frame count of 0 or more");
    if (!json.contains("frames") || !json["frames"].is_array())
        fail("/frames", "expected an array of [frame, down, x, y]");
    PointerRecording r;
    r.frameCount = json["frameCount"].get<int>();
    const auto& frames = json["frames"];
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string path = "/frames/" + std::to_string(i);
        const auto& f = frames[i];
        if (!f.is_array() || f.size() != 4) fail(path, "expected [frame, down, x, y]");
        if (!f[0].is_number_integer()) fail(path + "/0", "expected a frame number");
        long long frame = f[0].get<long long>();
        if (frame < 0 || frame >= r.frameCount)
            fail(path + "/0", "frame outside 0.." + std::to_string(r.frameCount - 1));
        if (!r.entries.empty() && frame <= r.entries.back().frame)
            fail(path + "/0", "frames must increase");
        if (!f[1].is_number_integer() || (f[1].get<long long>() != 0 && f[1].get<long long>() != 1))
            fail(path + "/1", "expected 0 (up) or 1 (down)");
        for (int k = 2; k < 4; ++k)
            if (!f[k].is_number() || !(std::fabs(f[k].get<double>()) <= kMaxCoordinate))
                fail(path + "/" + std::to_string(k),
                     "expected a screen coordinate from -1000000 to 1000000");
        r.entries.push_back({static_cast<int>(frame),
                             {f[1].get<int>() == 1, {f[2].get<float>(), f[3].get<float>()}}});
    }
    return r;
}

PointerRecording PointerRecording::Load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw AssetError(file.string() + ": no such recording");
    return FromJson(ReadJsonFile(file), file.string());
}

void PointerRecording::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw GameError("cannot write the pointer recording " + file.string());
    out << ToJson().dump() << '\n';
    out.close();
    if (!out) throw GameError("cannot write the pointer recording " + file.string());
}

void PointerRecorder::Capture(const PointerSample& sample) {
    int frame = _recording.frameCount++;
    // Only changes are kept; the first frame is always written so a replay starts from it.
    if (_recording.entries.empty() || !(_recording.entries.back().sample == sample))
        _recording.entries.push_back({frame, sample});
}

PointerSample RecordedPointer::Next() {
    while (_next < _recording.entries.size() && _recording.entries[_next].frame <= _frame)
        _current = _recording.entries[_next++].sample;
    ++_frame;
    return _current;
}

}  // namespace engine
