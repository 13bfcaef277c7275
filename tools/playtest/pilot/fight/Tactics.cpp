#include "playtest/pilot/fight/Tactics.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/fight/Parry.h"
#include "playtest/pilot/travel/Scenery.h"
#include "playtest/pilot/travel/Travel.h"

namespace {

/// How high over his feet the sword hits, from the ground and from the top of a jump.
constexpr float STANDING_REACH = 1.2f;
constexpr float JUMPING_REACH = 3.6f;
/// The widest gap across which he counts on his sword.
constexpr float SWORD_GAP = 1.55f;
constexpr float LONGEST_CHARGE = 3.5f;
constexpr float STRIDE = 0.25f;
constexpr float APPROACH_SECONDS = 5;
/// How long he waits when he finds no way to a monster.
constexpr int BAFFLED_FRAMES = 10;

float SideOf(Vec2 feet, const Rect& body) {
    return Sign(feet.x - body.Centre().x);
}

float PostAt(const Rect& body, float side, float gap) {
    return body.Centre().x + side * (body.Size().x / 2 + gap);
}

/// Whether a hero who stands there has only a short run over open floor to where he can hit the body.
bool CanCharge(const Scenery& scenery, Vec2 feet, const Rect& body, Stance stance) {
    const float side = SideOf(feet, body);
    const float post = PostAt(body, side, SWORD_GAP);
    if (side == -stance.side || (feet.x - post) * side > LONGEST_CHARGE) return false;
    for (; (feet.x - post) * side > 0; feet.x -= side * STRIDE) {
        const std::optional<float> floor = scenery.HeightAt(feet - RIGHT * (side * STRIDE));
        if (!floor) return false;
        feet.y = *floor;
    }
    static const LayerMask GROUND = LayerMask::Of({"Ground"});
    const float height = body.min.y - feet.y;
    if (height < STANDING_REACH) return body.max.y > feet.y + 0.1f;
    return height < JUMPING_REACH && !Physics::Raycast(feet + UP * Ghost::SIZE.y, UP, height - STANDING_REACH, GROUND);
}

void Approach(Pilot& pilot, Monster& foe, const Scenery& scenery, Stance stance) {
    const Ref<Monster> alive = &foe;
    const float side = stance.side != 0 ? stance.side : SideOf(pilot.Feet(), BodyOf(foe));
    // He thinks again now and then, since the ground or the nearest monster may have changed.
    const double deadline = Time::Now() + APPROACH_SECONDS;
    const Goal post{.place =
                        [&] {
                            return Vec2{PostAt(BodyOf(foe), side, stance.gap), BodyOf(foe).min.y};
                        },
                    .isMetAt = [&](Vec2 feet) { return CanCharge(scenery, feet, BodyOf(foe), stance); },
                    .isOver = [&] { return !alive || foe.isDead || (pilot.HasFooting() && Time::Now() > deadline); }};
    if (TryTravel(pilot, post)) return;
    for (int frame = 0; frame < BAFFLED_FRAMES; ++frame) StandBy(pilot);
}

/// One frame within a sword's length, or nearly.
void Exchange(Pilot& pilot, const Monster& foe, Stance stance) {
    const PlayerController& hero = pilot.Hero();
    const Vec2 feet = pilot.ExpectedFeet();
    const Rect body = BodyOf(foe);
    const float side = SideOf(feet, body);
    const float post = PostAt(body, side, stance.gap);
    const float surplus = (feet.x - post) * side;
    // Backing off turns his sword away, so he stands a monster that is a little too near.
    const bool isAtPost = surplus < 0.15f && surplus > (stance.isWary ? -0.15f : -0.6f);
    const bool isFacing = hero.Facing() == -side;
    const bool isFallingOnIt = !pilot.HasFooting() && feet.y > body.Centre().y;

    const Vec2 closing = hero.Velocity() - foe.node->Get<Body>()->velocity * Vec2{1, 0};
    const Vec2 feetAtHit = feet + Vec2{closing.x / 2, pilot.HasFooting() ? 0 : closing.y} * (SWING_TIME + pilot.Lag());
    const bool strike = isFacing && !foe.IsInvincible() && SwordReaches(feetAtHit, -side, body, 0);
    if (strike) pilot.Aim(*foe.node, body);
    Act(pilot, {.x = isAtPost ? feet.x : post,
                .facing = -side,
                .jump = isAtPost && isFacing && body.min.y > feet.y + STANDING_REACH,
                .strike = strike,
                .quarry = stance.isWary || isFallingOnIt ? nullptr : foe.node});
}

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
    const Scenery scenery(pilot, Rect{pilot.Feet(), pilot.Feet()}.Including(foe.GetPos()).Grown(2 * LONGEST_CHARGE));
    if (pilot.HasFooting() && !CanCharge(scenery, pilot.Feet(), BodyOf(foe), stance)) {
        Approach(pilot, foe, scenery, stance);
    } else {
        Exchange(pilot, foe, stance);
    }
}
