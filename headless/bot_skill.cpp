#include "headless/bot_skill.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace inkfront::headless {

namespace {

// 60 frames a second: a newcomer looks at the field for about 10 s before the first stroke,
// then plays a little worse than a novice, who reacts in about 1.1 s and only attacks; a regular
// player reacts a little sooner and wins by what they know, though they defend only once the
// enemies are close (2.5 units); an expert reacts in 0.15 s. A threat distance of 5 units meets
// the enemies in the lower half of the own ground.
constexpr std::array<BotSkill, 4> kSkills = {{
    // name first reaction pause aim threat cavalry counters cutsAhead canons fire far crowdFire
    {"newcomer", 600, 72, 44, 0.5f, 5.0f, false, false, false, false, false, false, false},
    {"novice", 0, 66, 38, 0.3f, 0.0f, false, false, false, false, false, false, false},
    {"regular", 0, 64, 36, 0.28f, 2.5f, true, false, false, true, true, true, false},
    {"expert", 0, 9, 2, 0.05f, 5.0f, true, true, true, true, true, true, true},
}};

// The kind that beats the nearest enemies may be cavalry: only a skill that draws it counters.
static_assert(std::all_of(kSkills.begin(), kSkills.end(),
                          [](const BotSkill& s) { return s.cavalry || !s.counters; }));
// Fire beyond the front is a way of setting fires.
static_assert(std::all_of(kSkills.begin(), kSkills.end(),
                          [](const BotSkill& s) { return s.fire || !s.fireBeyondFront; }));

}  // namespace

std::span<const BotSkill> BotSkills() {
    return kSkills;
}

const BotSkill& FindBotSkill(std::string_view name) {
    auto it = std::find_if(kSkills.begin(), kSkills.end(),
                           [&](const BotSkill& s) { return s.name == name; });
    if (it == kSkills.end())
        throw std::invalid_argument("unknown skill \"" + std::string(name) + "\" (" +
                                    BotSkillNames() + ")");
    return *it;
}

std::string BotSkillNames() {
    std::string out;
    for (const BotSkill& s : kSkills) out += (out.empty() ? "" : ", ") + std::string(s.name);
    return out;
}

}  // namespace inkfront::headless
