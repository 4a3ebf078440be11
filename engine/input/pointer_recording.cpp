/*
 * Turns a stream of pointer samples into a sparse list of changes and plays it back. Capture drops
 * repeated samples while still counting frames, ToJson and Save write the list out, and Load,
 * FromJson and Read share one checked parsing path. SampleAt answers for an arbitrary frame by
 * binary search, while Next walks forward with a cursor; both rely on entries being in increasing
 * frame order.
 */
#include "engine/input/pointer_recording.h"

#include <algorithm>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/resources.h"

namespace engine {

PointerSample PointerRecording::SampleAt(int frame) const {
    // Finds the first entry after the frame, so the one before it is in force. With entries at 0,
    // 12 and 13, frame 12 stops at 13 and steps back to 12.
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
    return Read(JsonReader(json, source));
}

PointerRecording PointerRecording::Read(const JsonReader& j) {
    j.ExpectObject();
    PointerRecording r;
    r.frameCount = j["frameCount"].Int({0, INT32_MAX});
    const JsonReader frames = j["frames"];
    if (!frames.json().is_array()) frames.Fail("expected an array of [frame, down, x, y]");
    // One entry per frame at most: the frame count bounds the list.
    const size_t n = frames.ArraySize(static_cast<size_t>(r.frameCount));
    for (size_t i = 0; i < n; ++i) {
        const JsonReader f = frames[i];
        if (!f.json().is_array() || f.json().size() != 4) f.Fail("expected [frame, down, x, y]");
        // Without the max, a frameCount of 0 would give an upper bound of -1.
        const int frame = f[0].Int({0, std::max(0, r.frameCount - 1)});
        // Equal frames are refused too, so a frame has a single entry.
        if (!r.entries.empty() && frame <= r.entries.back().frame)
            f[0].Fail("frames must increase");
        const bool down = f[1].Int({0, 1}) == 1;
        // Screen coordinates in pixels: far outside any screen is still a finite float.
        r.entries.push_back({frame, {down, {f[2].Float(kAnyFloat), f[3].Float(kAnyFloat)}}});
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
    // Closing flushes buffered output, so a late write failure shows in the check below.
    out.close();
    if (!out) throw GameError("cannot write the pointer recording " + file.string());
}

void PointerRecorder::Capture(const PointerSample& sample) {
    // Counted even when the sample is unchanged, so frameCount includes a still tail.
    int frame = _recording.frameCount++;
    // Only changes are kept; the first frame is always written so a replay starts from it.
    if (_recording.entries.empty() || !(_recording.entries.back().sample == sample))
        _recording.entries.push_back({frame, sample});
}

PointerSample RecordedPointer::Next() {
    while (_next < _recording.entries.size() && _recording.entries[_next].frame <= _frame)
        _current = _recording.entries[_next++].sample;
    // Advanced after the lookup, so the first call applies frame 0.
    ++_frame;
    return _current;
}

}  // namespace engine
