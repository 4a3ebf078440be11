/*
 * Turns an animation state and a time into one matrix per soldier part, computed from formulas
 * instead of stored clips. A state's function first fills a table of small joint rotations and
 * offsets, all zero until set; PoseSoldier then combines each with the rig's joint position. Parts
 * have no parents: the head does not follow the torso by itself, so a pose that moves the body
 * must move head and arms as well. Only two motions are shared by all parts, the horse's pitch and
 * the fall of a defeated soldier. The cyclic poses use sine waves that end where they began, so a
 * repeated clip shows no jump.
 */
#include "client/models/soldier_pose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace inkfront::client {

namespace {

constexpr float kTwoPi = 6.2831853f;

/// Angles in degrees about x (positive tips +y toward +z) and z, and an offset, of one part.
struct Joint {
    // A limb hangs along -y, so a negative pitch swings it forward: -90 holds an arm level in
    // front, -165 nearly straight up.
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
    // Needs at least one key and times in ascending order. Before the first key and after the
    // last, the end values hold. With {0, -20} and {0.3, -160}, t = 0.15 is halfway and gives -90.
    auto it = keys.begin();
    if (t <= it->first) return it->second;
    // On reaching a pair, t is already past prev's time, so the divisor below is positive whenever
    // the pair matches.
    for (auto prev = it++; it != keys.end(); prev = it++)
        if (t <= it->first)
            return prev->second + (it->second - prev->second) *
                                      Smooth((t - prev->first) / (it->first - prev->first));
    return (keys.end() - 1)->second;
}

int Index(SoldierPart p) {
    return static_cast<int>(p);
}

using Joints = std::array<Joint, kSoldierPartCount>;

Joint& At(Joints& j, SoldierPart p) {
    return j[Index(p)];
}

void PoseIdle(Joints& j, float wave) {
    // Body and head rise by the same amount, or the neck would open and close with each breath.
    At(j, SoldierPart::Body).offset.y = 0.008f * wave;
    At(j, SoldierPart::Head).offset.y = 0.008f * wave;
    At(j, SoldierPart::ArmLeft).pitch = -6 + 3 * wave;
    At(j, SoldierPart::ArmRight).pitch = -6 - 3 * wave;
}

void PoseRun(Joints& j, float t, float wave, bool mounted) {
    // The absolute value gives two rises per cycle, one for each step.
    float bob = 0.03f * std::fabs(wave);
    At(j, SoldierPart::Body).pitch = 8;
    At(j, SoldierPart::Body).offset.y = bob;
    // The head is shifted forward by hand to stay on the leaning torso.
    At(j, SoldierPart::Head).offset = {0, bob, 0.03f};
    At(j, SoldierPart::LegLeft).pitch = -35 * wave;
    At(j, SoldierPart::LegRight).pitch = 35 * wave;
    // Each arm swings against the leg on its own side, and takes the bob to stay at the shoulder.
    At(j, SoldierPart::ArmLeft) = {30 * wave, 0, {0, bob, 0}};
    At(j, SoldierPart::ArmRight) = {-30 * wave, 0, {0, bob, 0}};
    if (mounted) {
        // Runs 1.2 radians, about a fifth of a cycle, ahead of wave, so the right legs do not move
        // in step with the left ones. Front and back legs on one side have opposite signs and so
        // stretch apart and gather together.
        float gallop = std::sin(kTwoPi * t + 1.2f);
        At(j, SoldierPart::Mount).pitch = 3 * wave;
        At(j, SoldierPart::MountLegFrontLeft).pitch = -40 * wave;
        At(j, SoldierPart::MountLegFrontRight).pitch = -40 * gallop;
        At(j, SoldierPart::MountLegBackLeft).pitch = 35 * wave;
        At(j, SoldierPart::MountLegBackRight).pitch = 35 * gallop;
        // Replaces the arm swing set above but keeps its bob offset.
        At(j, SoldierPart::ArmLeft).pitch = -20;
        At(j, SoldierPart::ArmRight).pitch = -10 + 5 * wave;
    }
}

void PoseAttack(Joints& j, SoldierKind kind, float t) {
    // The blow lands at 0.45 of the clip (the attack event).
    switch (kind) {
        case SoldierKind::Infantry:
            At(j, SoldierPart::ArmRight).pitch =
                Keys({{0, -20}, {0.3f, -160}, {0.45f, -30}, {1, -20}}, t);
            At(j, SoldierPart::Body).pitch = Keys({{0, 0}, {0.3f, -6}, {0.45f, 12}, {1, 0}}, t);
            At(j, SoldierPart::ArmLeft).pitch = -50;
            At(j, SoldierPart::LegLeft).pitch = -20;
            At(j, SoldierPart::LegRight).pitch = 15;
            break;
        case SoldierKind::Archer:
            At(j, SoldierPart::ArmLeft).pitch = -88;
            At(j, SoldierPart::ArmRight).pitch =
                Keys({{0, -88}, {0.42f, -70}, {0.46f, -100}, {1, -88}}, t);
            // Draws the hand back 0.12 until 0.42 and lets it go by 0.46, around the moment of the
            // attack event.
            At(j, SoldierPart::ArmRight).offset.z =
                Keys({{0, 0}, {0.42f, -0.12f}, {0.46f, 0}, {1, 0}}, t);
            At(j, SoldierPart::Body).pitch = 4;
            break;
        case SoldierKind::Cavalry:
            At(j, SoldierPart::ArmRight).pitch =
                Keys({{0, -5}, {0.3f, 10}, {0.45f, -25}, {1, -5}}, t);
            At(j, SoldierPart::ArmRight).offset.z =
                Keys({{0, 0}, {0.3f, -0.1f}, {0.45f, 0.18f}, {1, 0}}, t);
            // Rears before the thrust and drops into it. RiderBase reads this pitch, so the rider
            // tilts along.
            At(j, SoldierPart::Mount).pitch = Keys({{0, 0}, {0.3f, -8}, {0.45f, 4}, {1, 0}}, t);
            // The last key is at 0.45, so the leg stays down for the rest of the clip.
            At(j, SoldierPart::MountLegFrontLeft).pitch =
                Keys({{0, 0}, {0.3f, -45}, {0.45f, 0}}, t);
            At(j, SoldierPart::MountLegFrontRight).pitch =
                Keys({{0, 0}, {0.3f, -30}, {0.45f, 0}}, t);
            break;
    }
}

void PoseVictory(Joints& j, float wave, bool mounted) {
    // Two hops per clip. A rider gets no hop, as the rearing horse lifts him instead.
    float hop = 0.1f * std::fabs(wave);
    for (SoldierPart p : {SoldierPart::Body, SoldierPart::Head, SoldierPart::ArmLeft,
                          SoldierPart::ArmRight, SoldierPart::LegLeft, SoldierPart::LegRight})
        At(j, p).offset.y = mounted ? 0 : hop;
    At(j, SoldierPart::ArmLeft).pitch = -165 + 12 * wave;
    At(j, SoldierPart::ArmRight).pitch = -165 - 12 * wave;
    At(j, SoldierPart::ArmLeft).roll = -15;
    At(j, SoldierPart::ArmRight).roll = 15;
    if (mounted) {
        // Never positive, so the horse rears and comes level again but does not dip its head.
        At(j, SoldierPart::Mount).pitch = -12 * std::fabs(wave);
        At(j, SoldierPart::MountLegFrontLeft).pitch = -50 * std::fabs(wave);
        At(j, SoldierPart::MountLegFrontRight).pitch = -50 * std::fabs(wave);
    }
}

/// How far the fall has gone (0..1): over in the first 0.6 of the clip, then lying still.
float DefeatFall(float t) {
    // At t = 0.3 this is 0.5; from 0.6 on it stays 1.
    return Smooth(std::min(1.0f, t / 0.6f));
}

/// The arms of the fall; the fall itself turns the whole model (DefeatRoot).
void PoseDefeat(Joints& j, float t) {
    const float fall = DefeatFall(t);
    At(j, SoldierPart::ArmLeft).pitch = -120 * fall;
    At(j, SoldierPart::ArmRight).pitch = -100 * fall;
    At(j, SoldierPart::ArmLeft).roll = -30 * fall;
    At(j, SoldierPart::ArmRight).roll = 30 * fall;
}

/// Falls over; a rider goes down sideways with the horse.
glm::mat4 DefeatRoot(float t, bool mounted) {
    // The turn is about the origin, on the ground between the feet, so those stay in place. A foot
    // soldier goes down on his back, a horse and rider toward their left.
    const float fall = DefeatFall(t);
    if (mounted) return glm::rotate(glm::mat4(1), glm::radians(80 * fall), {0, 0, 1});
    return glm::rotate(glm::mat4(1), glm::radians(-88 * fall), {1, 0, 0});
}

/// A mounted model moves with the horse's pitch around the saddle.
glm::mat4 RiderBase(const Joints& j, bool mounted) {
    if (!mounted) return glm::mat4(1);
    // The top of the horse's back. Moving it to the origin, rotating and moving it back keeps this
    // point fixed, so the rider neither slides nor lifts off.
    const glm::vec3 saddle{0, 0.82f, -0.04f};
    return glm::translate(glm::mat4(1), saddle) *
           glm::rotate(glm::mat4(1), glm::radians(j[Index(SoldierPart::Mount)].pitch), {1, 0, 0}) *
           glm::translate(glm::mat4(1), -saddle);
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
    // Times outside the clip hold its first or last pose: 1.25 poses as 1, not as 0.25, so a
    // looping caller has to wrap the time itself.
    t = std::clamp(t, 0.0f, 1.0f);
    const float wave = std::sin(kTwoPi * t);
    const bool mounted = kind == SoldierKind::Cavalry;
    Joints j{};
    glm::mat4 root(1);
    switch (state) {
        case PoseState::Idle:
            PoseIdle(j, wave);
            break;
        case PoseState::Run:
            PoseRun(j, t, wave, mounted);
            break;
        case PoseState::Attack:
            PoseAttack(j, kind, t);
            break;
        case PoseState::Victory:
            PoseVictory(j, wave, mounted);
            break;
        case PoseState::Defeat:
            PoseDefeat(j, t);
            root = DefeatRoot(t, mounted);
            break;
    }
    // Must come after the switch, as it reads the Mount pitch that the pose has just set.
    const glm::mat4 riderBase = RiderBase(j, mounted);

    const SoldierRig& rig = RigOf(kind);
    SoldierPose pose;
    for (int i = 0; i < kSoldierPartCount; ++i) {
        const Joint& joint = j[i];
        // Stays the identity for the horse's body, whose joint is the origin and which no pose
        // gives an offset.
        glm::mat4 m(1);
        // The horse's own pitch is already in the base that everything mounted moves with.
        if (!(mounted && i == Index(SoldierPart::Mount))) {
            // Read from the last call back: a vertex is pitched, then rolled, then moved to its
            // joint. Translating last is what makes a limb turn about its joint.
            m = glm::translate(m, rig.joints[i] + joint.offset);
            m = glm::rotate(m, glm::radians(joint.roll), {0, 0, 1});
            m = glm::rotate(m, glm::radians(joint.pitch), {1, 0, 0});
        }
        // The root is leftmost, so the fall turns the finished pose as one rigid body.
        pose.parts[i] = root * riderBase * m;
    }
    return pose;
}

}  // namespace inkfront::client
