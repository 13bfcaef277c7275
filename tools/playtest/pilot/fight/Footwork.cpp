/*
 * Turns what a tactic wants into the key presses of one frame, with as little harm to the hero as
 * can be foreseen. Act lets SafestMove play the wish and a fixed set of sidesteps and jumps on a
 * Ghost, and begins the cheapest. The choice is made afresh in each frame, so a long plan is only
 * ever begun. Guard adds a swing when neither a strike nor a jump is due.
 */
#include "playtest/pilot/fight/Footwork.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/sight/Harm.h"
#include "playtest/pilot/travel/Ghost.h"
#include "playtest/pilot/travel/Scenery.h"

namespace {

/// The middle of a swing, from the feet of a hero who looks right.
constexpr Vec2 BLADE{0.75f, 0.65f};
constexpr float SWING_RADIUS = 1;
constexpr float ALERT_RADIUS = 3.5f;

/// How many physics steps he looks ahead.
constexpr int FORESIGHT = 40;
constexpr Caution CAUTION{0.15f, 0.06f};
constexpr Vec2 ARENA{20, 16};
constexpr std::array SIDESTEPS{0.0f, -0.6f, 0.6f, -1.3f, 1.3f, -2.5f, 2.5f, -4.0f, 4.0f};
// NO_JUMP has to come first: without footing the search breaks off at the first real jump.
constexpr std::array JUMP_TIMES{Move::NO_JUMP, 0, 6, 14};
/// A step down that is further than this is a fall.
constexpr float SAFE_DROP = 1.2f;

// What a dodge costs, in units that he ends up from where he wants to be.
constexpr float JUMP_COST = 2.5f;
constexpr float FALL_COST = 30;
constexpr float HIT_COST = 200;
constexpr float EXPOSURE_COST = 2;

Vec2 BladeAt(Vec2 feet, float facing) {
    return feet + BLADE * Vec2{facing, 1};
}

Move SafestMove(Pilot& pilot, const Intent& intent) {
    const PlayerController& hero = pilot.Hero();
    // A move that he chooses now begins only once his hands have made it.
    const Vec2 feet = pilot.ExpectedFeet();
    const bool canJump = pilot.HasFooting();
    const Move wish{.x = MoveTowards(feet.x, intent.x, SIDESTEPS.back()),
                    .jumpAt = intent.jump && canJump ? 0 : Move::NO_JUMP,
                    .leastSteps = FORESIGHT};

    const Rect arena = Rect::Around(feet, ARENA);
    const std::vector<const Danger*> dangers = pilot.lookout.DangersIn(arena, intent.quarry);
    if (dangers.empty() && wish.x == feet.x) return wish;

    const Scenery scenery(pilot, arena);
    const Ghost ghost(hero, scenery);
    const int lag = pilot.LagSteps();
    const auto costOf = [&](const Move& move) {
        const Course course =
            ghost.Try(move, feet, canJump ? 0 : std::min(hero.Velocity().y, ghost.jumpSpeed) - 0.001f);
        // Without a landing, or from footing at height 5 to an end at 3.5, it is a fall. Staying
        // at the same x is not charged for one.
        const bool isFall = !course.isLanded || (canJump && course.End().y < feet.y - SAFE_DROP);
        float cost = isFall && move.x != feet.x ? FALL_COST : 0;
        // When every move looks bad, the one that is soonest out of harm may still be good enough.
        std::optional<int> hit = course.FirstHit(dangers, lag, CAUTION);
        // A later first hit costs less. Harm from step 10 through 13 costs 200 - 10, and 2 each
        // for the looks at 10 and 12: 194.
        if (hit) cost += HIT_COST - static_cast<float>(*hit);
        for (; hit; hit = course.FirstHit(dangers, lag, CAUTION, *hit + 2)) cost += EXPOSURE_COST;
        return cost;
    };

    Move best = wish;
    float bestCost = costOf(wish);
    for (const int jumpAt : JUMP_TIMES) {
        if (bestCost == 0 || (jumpAt != Move::NO_JUMP && !canJump)) break;
        if (jumpAt == 0 && !hero.CanJump()) continue;
        for (const float sidestep : SIDESTEPS) {
            const Move move{.x = feet.x + sidestep, .jumpAt = jumpAt, .leastSteps = FORESIGHT};
            // The 0.01 lets the wish win a tie, since it pays no effort itself. A jump that ends
            // 0.3 from the wish has an effort of 2.81. As costOf can only add to that, a move
            // whose effort alone reaches the best cost needs no simulation.
            const float effort = 0.01f + std::abs(move.x - wish.x) + (move.IsJump() ? JUMP_COST : 0);
            if (effort >= bestCost) continue;
            if (const float cost = effort + costOf(move); cost < bestCost) {
                best = move;
                bestCost = cost;
            }
        }
    }
    return best;
}

}  // namespace

void Act(Pilot& pilot, const Intent& intent) {
    const Move move = pilot.Hero().IsHanging() ? Move{.x = pilot.Feet().x} : SafestMove(pilot, intent);
    if (pilot.SteerTo(move.x) && intent.facing != 0) pilot.Face(intent.facing);
    // A jump planned for step 6 or 14 is not pressed yet. He only starts to walk, and later frames
    // decide anew whether it comes.
    if (move.jumpAt == 0 && pilot.Hero().CanJump()) pilot.Press(PlayerInput::Jump);
    if (intent.strike) pilot.Strike();
    if (!intent.strike && !move.IsJump()) Guard(pilot);
    pilot.Frame();
}

void StandBy(Pilot& pilot) {
    // The wish is where his feet will be once his hands act. With the present place, late hands
    // would make him turn back.
    Act(pilot, {.x = pilot.ExpectedFeet().x});
}

void Guard(Pilot& pilot) {
    static const LayerMask FOES = LayerMask::Of({"Goblin", "Boss"});
    // A hit in the air would stop his jump short.
    if (!pilot.HasFooting()) return;
    const PlayerController& hero = pilot.Hero();
    std::array<Collider*, 8> buffer{};
    for (const Collider* foe : Physics::OverlapCircle(pilot.Feet(), ALERT_RADIUS, FOES, buffer)) {
        const Body* body = foe->AttachedBody();
        if (foe->HasTag("Blocker")) return;
        if (!body || !HarmOf(*foe, hero) || IsPartOf(*foe->node, "Bomb")) continue;
        // The target is left in place and the hero is moved by their relative motion until the
        // hit. If he stands still without lag and a shot comes from the right at 8 a second, he is
        // tested 0.8 further right.
        const Vec2 approach = RIGHT * ((hero.Velocity().x / 2 - body->velocity.x) * (SWING_TIME + pilot.Lag()));
        if (SwordReaches(pilot.Feet() + approach, hero.Facing(), foe->Bounds())) {
            pilot.Aim(*body->node, foe->Bounds());
            return pilot.Strike();
        }
    }
}

// The swing is a circle, measured to the nearest point of the box. At blade height the default
// spare of 0.1 lets him reach 0.75 + 0.9 = 1.65 ahead of his feet. A negative spare widens the
// circle.
bool SwordReaches(Vec2 feet, float facing, const Rect& target, float spare) {
    const Vec2 blade = BladeAt(feet, facing);
    const Vec2 nearest{Clamp(blade.x, target.min.x, target.max.x), Clamp(blade.y, target.min.y, target.max.y)};
    return Distance(blade, nearest) <= SWING_RADIUS - spare;
}

bool CanStrikeFrom(Vec2 feet, const Rect& target) {
    return SwordReaches(feet, Sign(target.Centre().x - feet.x), target, 0.25f);
}
