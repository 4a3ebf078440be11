/// The game's sound effects, made in code: short mono waveforms for the moments of a battle.
/// Deterministic (the noise has a fixed seed), so the same build always sounds the same.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace inkfront::client {

/// The effects the client knows, by the clip name an AudioSource may ask for.
enum class SoundCue { Placement, Blow, CanonShot, CastleFall, Win, Lose };

/// Every cue, for building a sound bank.
inline constexpr std::array<SoundCue, 6> kAllSoundCues{SoundCue::Placement, SoundCue::Blow,
                                                       SoundCue::CanonShot, SoundCue::CastleFall,
                                                       SoundCue::Win,       SoundCue::Lose};

/// The clip name of a cue ("Placement", "Blow", "CanonShot", "CastleFall", "Win", "Lose").
std::string_view ClipName(SoundCue cue);

/// Mono samples in [-1, 1] at `sampleRate` per second, fading to silence at the end.
std::vector<float> Synthesize(SoundCue cue, int sampleRate);

}  // namespace inkfront::client
