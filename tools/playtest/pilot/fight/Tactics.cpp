#include "playtest/pilot/fight/Tactics.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/fight/Parry.h"
#include "playtest/pilot/travel/Travel.h"

namespace {

/// How high over his feet the sword hits, from the ground and from the top of a jump.
constexpr float STANDING_REACH = 1.2f;
constexpr float JUMPING_REACH = 3.6f;
/// How much nearer or further than his stance a duel can be taken up.
constexpr float GAP_PLAY = 0.4f;
/// Seconds from a press to the hit.
constexpr float SWING_TIME = 0.1f;

void StrikeFromBehind(Pilot& pilot, Monster& foe) {
    Duel(pilot, foe, {.side = -foe.Facing()});
}

const std::map<std::string_view, Tactic> TACTICS = {
    {"Monster10_Bomber", Parry},
    {"Monster11_Spike", Parry},
    {"Monster22_Arrow", Parry},
    {"Monster23_Khien", StrikeFromBehind},
};

}  // namespace

Tactic TacticFor(const Monster& foe) {
    const auto found = TACTICS.find(foe.ClassName());
    return found != TACTICS.end() ? found->second : [](Pilot& pilot, Monster& monster) { Duel(pilot, monster); };
}

Rect BodyOf(const Monster& monster) {
    std::vector<Vec2> corners;
    monster.node->ForEach<Collider>([&](const Collider& part) {
        const Body* body = part.AttachedBody();
        if (!part.IsRunning() || part.HasTag("Blocker") || !body || body->node != monster.node) return;
        corners.insert(corners.end(), {part.Bounds().min, part.Bounds().max});
    });
    return corners.empty() ? Rect{monster.GetPos(), monster.GetPos()} : Rect::Enclosing(corners);
}

void Duel(Pilot& pilot, Monster& foe, Stance stance) {
    const Ref<Monster> alive = &foe;
    const auto sideAt = [&](Vec2 feet) { return Sign(feet.x - BodyOf(foe).Centre().x); };
    const auto postOn = [&](float side) {
        const Rect body = BodyOf(foe);
        return body.Centre().x + side * (body.Size().x / 2 + stance.gap);
    };
    const auto isPost = [&](Vec2 feet) {
        const Rect body = BodyOf(foe);
        const float side = Sign(feet.x - body.Centre().x);
        const float gap = std::abs(feet.x - body.Centre().x) - body.Size().x / 2;
        return side != -stance.side && gap < stance.gap + GAP_PLAY && body.max.y > feet.y + 0.1f &&
               body.min.y < feet.y + JUMPING_REACH;
    };

    const Vec2 feet = pilot.Feet();
    if (pilot.HasFooting() && !isPost(feet)) {
        const float side = stance.side != 0 ? stance.side : sideAt(feet);
        const double start = Time::Now();
        // He thinks again now and then, since another monster may have come nearer.
        const auto isOver = [&] { return !alive || foe.isDead || (pilot.HasFooting() && Time::Now() > start + 1.5); };
        const bool isHeadOn =
            !stance.isWary && side == sideAt(feet) && std::abs(BodyOf(foe).min.y - feet.y) < STANDING_REACH;
        const Goal post{.place =
                            [&] {
                                return Vec2{postOn(side), BodyOf(foe).min.y};
                            },
                        .isMetAt = isPost,
                        .quarry = isHeadOn ? foe.node : nullptr,
                        .isOver = isOver};
        if (TryTravel(pilot, post)) return;
        for (int frame = 0; frame < 10; ++frame) StandBy(pilot);
        return;
    }

    const PlayerController& hero = pilot.Hero();
    const Rect body = BodyOf(foe);
    const float side = sideAt(feet);
    const float post = postOn(side);
    const bool isAtPost = std::abs(post - feet.x) < GAP_PLAY / 2 ||
                          ((post - feet.x) * side > 0 && !stance.isWary && (post - feet.x) * side < 0.6f);
    const Vec2 feetAtHit = feet + UP * (pilot.HasFooting() ? 0 : hero.Velocity().y * SWING_TIME);
    const bool isFacing = hero.Facing() == -side;
    Act(pilot, {.x = isAtPost ? feet.x : post,
                .facing = -side,
                .jump = isAtPost && isFacing && body.min.y > feet.y + STANDING_REACH,
                .strike = isFacing && !foe.IsInvincible() && SwordReaches(feetAtHit, -side, body, -0.1f),
                .quarry = stance.isWary ? nullptr : foe.node});
}
