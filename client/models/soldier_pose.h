/// Poses of the soldier models from their animator: the state's name and the normalised time
/// in its clip give a matrix per part (run, idle, attack swing, victory, defeat fall).
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "client/models/soldier_model.h"

namespace inkfront::client {

/// The animator states the models know; any other name poses as Idle.
enum class PoseState { Idle, Run, Attack, Victory, Defeat };

/// The pose of a state name ("Idle", "Run", "Attack", "Victory", "Defeat").
PoseState PoseStateFromName(std::string_view state);

/// Matrices from each part's mesh space to model space.
struct SoldierPose {
    std::array<glm::mat4, kSoldierPartCount> parts{};
};

/// The pose at `normalizedTime` (0..1 through the clip; looping states repeat each cycle).
SoldierPose PoseSoldier(SoldierKind kind, PoseState state, float normalizedTime);

}  // namespace inkfront::client
