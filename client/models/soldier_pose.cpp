#include "client/models/soldier_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace inkfront::client {

namespace {

constexpr float kTwoPi = 6.2831853f;

/// Angles in degrees about x (positive tips +y toward +z) and z, and an offset, of one part.
struct Joint {
    float pitch = 0;
    float roll = 0;
    glm::vec3 offset{0, 0, 0};
};

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Piecewise-linear keys (time, value) sampled at t, eased between keys.
float Keys(std::initializer_list<std::pair<float, float>> keys, float t) {
    auto it = keys.begin();
    if (t <= it->first) return it->second;
    for (auto prev = it++; it != keys.end(); prev = it++)
        if (t <= it->first)
            return prev->second + (it->second - prev->second) *
                                      Smooth((t - prev->first) / (it->first - prev->first));
    return (keys.end() - 1)->second;
}

int Index(SoldierPart p) {
    return static_cast<int>(p);
}

}  // namespace

PoseState PoseStateFromName(std::string_view state) {
    if (state == "Run") return PoseState::Run;
    if (state == "Attack") return PoseState::Attack;
    if (state == "Victory") return PoseState::Victory;
    if (state == "Defeat") return PoseState::Defeat;
    return PoseState::Idle;
}

SoldierPose PoseSoldier(SoldierKind kind, PoseState state, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float wave = std::sin(kTwoPi * t);
    const bool mounted = kind == SoldierKind::Cavalry;
    std::array<Joint, kSoldierPartCount> j{};
    auto at = [&](SoldierPart p) -> Joint& { return j[Index(p)]; };
    glm::mat4 root(1);

    switch (state) {
        case PoseState::Idle:
            at(SoldierPart::Body).offset.y = 0.008f * wave;
            at(SoldierPart::Head).offset.y = 0.008f * wave;
            at(SoldierPart::ArmLeft).pitch = -6 + 3 * wave;
            at(SoldierPart::ArmRight).pitch = -6 - 3 * wave;
            break;
        case PoseState::Run: {
            float bob = 0.03f * std::fabs(wave);
            at(SoldierPart::Body).pitch = 8;
            at(SoldierPart::Body).offset.y = bob;
            at(SoldierPart::Head).offset = {0, bob, 0.03f};
            at(SoldierPart::LegLeft).pitch = -35 * wave;
            at(SoldierPart::LegRight).pitch = 35 * wave;
            at(SoldierPart::ArmLeft) = {30 * wave, 0, {0, bob, 0}};
            at(SoldierPart::ArmRight) = {-30 * wave, 0, {0, bob, 0}};
            if (mounted) {
                float gallop = std::sin(kTwoPi * t + 1.2f);
                at(SoldierPart::Mount).pitch = 3 * wave;
                at(SoldierPart::MountLegFrontLeft).pitch = -40 * wave;
                at(SoldierPart::MountLegFrontRight).pitch = -40 * gallop;
                at(SoldierPart::MountLegBackLeft).pitch = 35 * wave;
                at(SoldierPart::MountLegBackRight).pitch = 35 * gallop;
                at(SoldierPart::ArmLeft).pitch = -20;
                at(SoldierPart::ArmRight).pitch = -10 + 5 * wave;
            }
            break;
        }
        case PoseState::Attack: {
            // The blow lands at 0.45 of the clip (the attack event).
            switch (kind) {
                case SoldierKind::Infantry:
                    at(SoldierPart::ArmRight).pitch =
                        Keys({{0, -20}, {0.3f, -160}, {0.45f, -30}, {1, -20}}, t);
                    at(SoldierPart::Body).pitch =
                        Keys({{0, 0}, {0.3f, -6}, {0.45f, 12}, {1, 0}}, t);
                    at(SoldierPart::ArmLeft).pitch = -50;
                    at(SoldierPart::LegLeft).pitch = -20;
                    at(SoldierPart::LegRight).pitch = 15;
                    break;
                case SoldierKind::Archer:
                    at(SoldierPart::ArmLeft).pitch = -88;
                    at(SoldierPart::ArmRight).pitch =
                        Keys({{0, -88}, {0.42f, -70}, {0.46f, -100}, {1, -88}}, t);
                    at(SoldierPart::ArmRight).offset.z =
                        Keys({{0, 0}, {0.42f, -0.12f}, {0.46f, 0}, {1, 0}}, t);
                    at(SoldierPart::Body).pitch = 4;
                    break;
                case SoldierKind::Cavalry:
                    at(SoldierPart::ArmRight).pitch =
                        Keys({{0, -5}, {0.3f, 10}, {0.45f, -25}, {1, -5}}, t);
                    at(SoldierPart::ArmRight).offset.z =
                        Keys({{0, 0}, {0.3f, -0.1f}, {0.45f, 0.18f}, {1, 0}}, t);
                    at(SoldierPart::Mount).pitch =
                        Keys({{0, 0}, {0.3f, -8}, {0.45f, 4}, {1, 0}}, t);
                    at(SoldierPart::MountLegFrontLeft).pitch =
                        Keys({{0, 0}, {0.3f, -45}, {0.45f, 0}}, t);
                    at(SoldierPart::MountLegFrontRight).pitch =
                        Keys({{0, 0}, {0.3f, -30}, {0.45f, 0}}, t);
                    break;
            }
            break;
        }
        case PoseState::Victory: {
            float hop = 0.1f * std::fabs(wave);
            for (SoldierPart p :
                 {SoldierPart::Body, SoldierPart::Head, SoldierPart::ArmLeft, SoldierPart::ArmRight,
                  SoldierPart::LegLeft, SoldierPart::LegRight})
                at(p).offset.y = mounted ? 0 : hop;
            at(SoldierPart::ArmLeft).pitch = -165 + 12 * wave;
            at(SoldierPart::ArmRight).pitch = -165 - 12 * wave;
            at(SoldierPart::ArmLeft).roll = -15;
            at(SoldierPart::ArmRight).roll = 15;
            if (mounted) {
                at(SoldierPart::Mount).pitch = -12 * std::fabs(wave);
                at(SoldierPart::MountLegFrontLeft).pitch = -50 * std::fabs(wave);
                at(SoldierPart::MountLegFrontRight).pitch = -50 * std::fabs(wave);
            }
            break;
        }
        case PoseState::Defeat: {
            // Falls over and lies still; a rider goes down sideways with the horse.
            float fall = Smooth(std::min(1.0f, t / 0.6f));
            if (mounted)
                root = glm::rotate(glm::mat4(1), glm::radians(80 * fall), {0, 0, 1});
            else
                root = glm::rotate(glm::mat4(1), glm::radians(-88 * fall), {1, 0, 0});
            at(SoldierPart::ArmLeft).pitch = -120 * fall;
            at(SoldierPart::ArmRight).pitch = -100 * fall;
            at(SoldierPart::ArmLeft).roll = -30 * fall;
            at(SoldierPart::ArmRight).roll = 30 * fall;
            break;
        }
    }

    // A mounted model moves with the horse's pitch around the saddle.
    glm::mat4 riderBase(1);
    if (mounted) {
        const glm::vec3 saddle{0, 0.82f, -0.04f};
        riderBase =
            glm::translate(glm::mat4(1), saddle) *
            glm::rotate(glm::mat4(1), glm::radians(at(SoldierPart::Mount).pitch), {1, 0, 0}) *
            glm::translate(glm::mat4(1), -saddle);
    }

    const SoldierRig& rig = RigOf(kind);
    SoldierPose pose;
    for (int i = 0; i < kSoldierPartCount; ++i) {
        const Joint& joint = j[i];
        glm::mat4 m(1);
        // The horse's own pitch is already in the base that everything mounted moves with.
        if (!(mounted && i == Index(SoldierPart::Mount))) {
            m = glm::translate(m, rig.joints[i] + joint.offset);
            m = glm::rotate(m, glm::radians(joint.roll), {0, 0, 1});
            m = glm::rotate(m, glm::radians(joint.pitch), {1, 0, 0});
        }
        pose.parts[i] = root * riderBase * m;
    }
    return pose;
}

}  // namespace inkfront::client
