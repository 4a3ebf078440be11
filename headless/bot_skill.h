/// How well the bot plays, as a person would: how soon it acts on what it sees, how long its
/// finger rests between strokes, how precisely a stroke lands and what it knows of the game.
/// Every skill is one row of the same numbers; the bot has one way of playing.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace inkfront::headless {

struct BotSkill {
    std::string_view name;
    /// Frames from the start of play to the first touch, on average (each level draws its own,
    /// within kFirstTouchSpread of it); 0 for a player who starts at once.
    int firstTouchFrames;
    /// Frames from a look that finds a move to the first touch, on average (each move draws its
    /// own, within kReactionSpread of it).
    int reactionFrames;
    /// Frames with the finger up after each stroke.
    int pauseFrames;
    /// A stroke lands up to this far (field units, in x and in y) from where it was aimed.
    float aimError;
    /// Enemies this near (field units, in y) to its castle are met with a line of soldiers; 0
    /// for a player who only attacks.
    float threatDistance;
    /// Draws cavalry too (else infantry and archers only).
    bool cavalry;
    /// Picks the kind that beats the nearest enemies (else any kind it draws, at random); only
    /// with cavalry.
    bool counters;
    /// Cuts a region in the way before its soldiers reach it (else once they stand blocked).
    bool cutsAhead;
    /// Draws cannons beside tents.
    bool canons;
    /// Sets fires at tents.
    bool fire;
    /// Knows that once a fire was placed, fire lines reach past the front (else it sets fires
    /// only where soldier lines may go).
    bool fireBeyondFront;
    /// Sets fires under crowds of standing enemies too.
    bool crowdFire;
};

/// A reaction varies by up to this share of the skill's mean, either way.
inline constexpr float kReactionSpread = 0.3f;
/// The first touch varies by up to this share of the skill's mean, either way.
inline constexpr float kFirstTouchSpread = 0.15f;

/// Every skill, from the weakest.
std::span<const BotSkill> BotSkills();
/// The skill named `name`; throws std::invalid_argument naming the skills for another name.
const BotSkill& FindBotSkill(std::string_view name);
/// "newcomer, novice, regular, expert".
std::string BotSkillNames();

}  // namespace inkfront::headless
