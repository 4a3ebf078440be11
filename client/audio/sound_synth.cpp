#include "client/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace inkfront::client {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Loudness of the effects before the source's volume (headroom for several at once).
constexpr float kMasterGain = 0.45f;
// Length of the fade that ends every effect, seconds (no click at the end).
constexpr float kFadeOut = 0.01f;

/// A small deterministic noise source.
class Noise {
  public:
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t _state = 0x1234567u;
};

/// Writes a tone of `seconds` starting at `start`, its frequency gliding from `f0` to `f1`,
/// with an attack and an exponential decay; adds into `out`.
void AddTone(std::vector<float>& out, int rate, float start, float seconds, float f0, float f1,
             float gain, float decay, float harmonics = 0.0f) {
    const int first = static_cast<int>(start * rate);
    const int count = static_cast<int>(seconds * rate);
    float phase = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        float t = static_cast<float>(i) / rate;
        float f = f0 + (f1 - f0) * (t / seconds);
        phase += kTwoPi * f / rate;
        float attack = std::min(1.0f, t / 0.004f);
        float env = attack * std::exp(-decay * t);
        float s = std::sin(phase) + harmonics * std::sin(2 * phase) * 0.5f +
                  harmonics * std::sin(3 * phase) * 0.25f;
        out[first + i] += gain * env * s;
    }
}

/// Adds low-passed noise (a thud, a rumble) with an exponential decay.
void AddNoise(std::vector<float>& out, int rate, float start, float seconds, float gain,
              float decay, float smoothing) {
    Noise noise;
    const int first = static_cast<int>(start * rate);
    const int count = static_cast<int>(seconds * rate);
    float low = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        float t = static_cast<float>(i) / rate;
        low += (noise.Next() - low) * smoothing;
        out[first + i] += gain * std::exp(-decay * t) * low;
    }
}

float LengthOf(SoundCue cue) {
    switch (cue) {
        case SoundCue::Placement:
            return 0.08f;
        case SoundCue::Blow:
            return 0.12f;
        case SoundCue::CanonShot:
            return 0.45f;
        case SoundCue::CastleFall:
            return 1.4f;
        case SoundCue::Win:
            return 0.9f;
        case SoundCue::Lose:
            return 1.1f;
    }
    return 0.1f;
}

}  // namespace

std::string_view ClipName(SoundCue cue) {
    switch (cue) {
        case SoundCue::Placement:
            return "Placement";
        case SoundCue::Blow:
            return "Blow";
        case SoundCue::CanonShot:
            return "CanonShot";
        case SoundCue::CastleFall:
            return "CastleFall";
        case SoundCue::Win:
            return "Win";
        case SoundCue::Lose:
            return "Lose";
    }
    return "";
}

std::vector<float> Synthesize(SoundCue cue, int sampleRate) {
    const float length = LengthOf(cue);
    std::vector<float> out(static_cast<size_t>(length * sampleRate), 0.0f);
    switch (cue) {
        case SoundCue::Placement:  // a soft rising pop
            AddTone(out, sampleRate, 0, length, 620, 940, 0.6f, 40);
            break;
        case SoundCue::Blow:  // a thump with a crack on top
            AddTone(out, sampleRate, 0, length, 180, 90, 0.6f, 30);
            AddNoise(out, sampleRate, 0, 0.05f, 0.7f, 60, 0.5f);
            break;
        case SoundCue::CanonShot:  // a deep boom
            AddTone(out, sampleRate, 0, length, 90, 40, 0.8f, 9);
            AddNoise(out, sampleRate, 0, length, 1.2f, 8, 0.08f);
            break;
        case SoundCue::CastleFall:  // a long rumble sinking down
            AddTone(out, sampleRate, 0, length, 110, 35, 0.5f, 2.5f);
            AddNoise(out, sampleRate, 0, length, 1.4f, 2.2f, 0.03f);
            AddNoise(out, sampleRate, 0.35f, 0.6f, 0.8f, 5, 0.06f);
            break;
        case SoundCue::Win: {  // a rising major arpeggio
            const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
            for (int i = 0; i < 4; ++i)
                AddTone(out, sampleRate, i * 0.12f, length - i * 0.12f, notes[i], notes[i], 0.35f,
                        i == 3 ? 3.5f : 9, 0.6f);
            break;
        }
        case SoundCue::Lose: {  // a slow falling minor line
            const float notes[] = {392.0f, 311.13f, 261.63f};
            for (int i = 0; i < 3; ++i)
                AddTone(out, sampleRate, i * 0.26f, length - i * 0.26f, notes[i], notes[i] * 0.985f,
                        0.35f, i == 2 ? 2.8f : 7, 0.4f);
            break;
        }
    }
    const int fade =
        std::min(static_cast<int>(kFadeOut * sampleRate), static_cast<int>(out.size()));
    for (int i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    for (float& s : out) s = std::clamp(s * kMasterGain, -1.0f, 1.0f);
    return out;
}

}  // namespace inkfront::client
