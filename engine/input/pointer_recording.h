/// Pointer recordings: the samples of a run, frame by frame, in a JSON form that a replay feeds
/// back through RecordedPointer.
///
/// File form (frames count from 0, the first frame sampled after recording started; only the
/// frames where the pointer changed are listed, each holds until the next one):
///   {"frameCount": 240, "frames": [[0, 0, 0, 0], [12, 1, 540, 800], [13, 1, 548, 806], ...]}
/// An entry is [frame, down (0 or 1), x, y] in screen pixels, origin bottom left.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/pointer.h"

namespace engine {

class JsonReader;

/// A recorded stream of pointer samples.
struct PointerRecording {
    /// One change of the pointer.
    struct Entry {
        /// Frame from the start of the recording (0 = the first sampled frame).
        int frame = 0;
        /// The pointer from this frame on.
        PointerSample sample;
        /// Member-wise equality.
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    /// Changes in increasing frame order (the recorder always writes frame 0).
    std::vector<Entry> entries;
    /// Frames the recording covers.
    int frameCount = 0;
    /// Largest coordinate (pixels, either sign) a file may hold: far beyond any screen, yet a
    /// float keeps it exact enough, where 1e300 would turn into infinity.
    static constexpr double kMaxCoordinate = 1000000;

    /// The sample of `frame` (the last change at or before it; released at the origin before
    /// the first).
    PointerSample SampleAt(int frame) const;

    /// The file form (see the top of this file).
    nlohmann::json ToJson() const;
    /// Parses the file form; throws AssetError naming `source` and the JSON path of a bad value
    /// (frames out of order, a down flag other than 0 or 1, a frame past frameCount, ...).
    static PointerRecording FromJson(const nlohmann::json& json, const std::string& source);
    /// The same, for a recording inside another file.
    static PointerRecording Read(const JsonReader& json);
    /// Reads a file; throws AssetError when it is missing or malformed.
    static PointerRecording Load(const std::filesystem::path& file);
    /// Writes the file form; throws GameError when the file cannot be written.
    void Save(const std::filesystem::path& file) const;
};

/// Captures the sample the input system took each frame (see InputSystem::StartRecording).
class PointerRecorder {
  public:
    /// Adds the sample of the next frame.
    void Capture(const PointerSample& sample);
    /// What was captured so far.
    const PointerRecording& recording() const { return _recording; }

  private:
    PointerRecording _recording;
};

/// Replays a recording one frame per Next; past its end the last sample holds.
class RecordedPointer : public PointerBackend {
  public:
    /// Replays `recording` from its frame 0 on the first Next.
    explicit RecordedPointer(PointerRecording recording) : _recording(std::move(recording)) {}
    /// The recorded sample of the next frame.
    PointerSample Next() override;
    /// Frames replayed so far.
    int frame() const { return _frame; }
    /// True once every recorded frame was replayed.
    bool finished() const { return _frame >= _recording.frameCount; }
    /// The recording being replayed.
    const PointerRecording& recording() const { return _recording; }

  private:
    PointerRecording _recording;
    int _frame = 0;
    size_t _next = 0;  // first entry not yet applied
    PointerSample _current;
};

}  // namespace engine
