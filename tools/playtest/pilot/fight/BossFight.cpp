#include "playtest/pilot/fight/BossFight.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "framework/pool/Spawner.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/enemies/bosses/WarningSign.h"
#include "gameplay/enemies/bosses/dragons/Boss3.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/dragons/LavaGround.h"
#include "gameplay/enemies/bosses/jumpers/JumpingBoss.h"
#include "gameplay/enemies/bosses/summoners/Boss4.h"
#include "gameplay/enemies/bosses/summoners/Boss5.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/fight/Tactics.h"
#include "playtest/pilot/sight/Thing.h"

namespace {

/// How far from the middle of an arena the hero can stand.
constexpr float FLOOR_REACH = 8.1f;
/// From the hero's middle to the nearer side of what he strikes. The warlord then does not shove him.
constexpr float GAP = 1.45f;
constexpr float GAP_PLAY = 0.15f;
/// Unbroken blows keep the slime king, the minotaur and the warlord from ever attacking. So that an exact proof of
/// a fight shows all there is to it, he then stands off for a while after each quarter of the boss's HP. A person keeps
/// at the boss, which is also what costs him least.
constexpr float WIDE_GAP = 3;
constexpr float BREATHER = 4.5f;
/// How far the warlord's sword gets in a charge, and from where he is jumped over.
constexpr float CHARGE_LENGTH = 7;
constexpr float VAULT_DISTANCE = 2.5f;
constexpr float STANDING_REACH = 1.4f;
constexpr float JUMPING_REACH = 3.6f;
/// Where his swing strikes, with the step that he walks while late hands back away.
constexpr float SWING_AHEAD = 1.6f;
constexpr float SWING_REACH = 2;
/// From nearby, a dragon's fireball cannot be dodged.
constexpr std::array<std::string_view, 3> VOLLEY_CLIPS{"falldown", "attack", "attack2"};

/// A stretch of the floor that is about to be unhealthy.
struct Threat {
    bool Covers(float place) const { return std::abs(place - x) < reach; }

    float x;
    float reach;
};

bool IsWellingUp(const LavaGround& lava) {
    return lava.node->IsLive() && lava.node->Get<Animator>()->CurrentClip() != "close";
}

/// What a player reads from a boss's pose and from the marks on the floor.
class Omens {
public:
    Omens(const Node& arena, const Boss& boss) : floor(arena.Position().y) {
        arena.ForEach<WarningSign>([&](const WarningSign& sign) { Add(sign.node->IsLive(), sign, 1.5f); });
        arena.ForEach<FireGround>([&](const FireGround& column) { Add(column.IsLit(), column, 1.1f); });
        arena.ForEach<LavaGround>([&](const LavaGround& lava) { Add(IsWellingUp(lava), lava, 2.3f); });
        if (!boss.isDead) ReadBoss(boss);
    }

    /// The place nearest to `wish` that nothing threatens, for a hero who stands at `from`.
    float Refuge(float from, float wish) const {
        const auto costOf = [&](float place) {
            float cost = std::abs(place - wish);
            for (const Threat& threat : threats) {
                const bool isCrossed = (from < threat.x) != (place < threat.x);
                cost += threat.Covers(place) ? 100 - std::abs(place - threat.x) : 0;
                cost += !isCrossed ? 0 : threat.Covers(from) ? 3 * std::abs(from - threat.x) + 2 * threat.reach : 30;
            }
            return cost;
        };
        float best = wish;
        for (const Threat& threat : threats) {
            for (const float side : {-1.01f, 1.01f}) {
                const float place = Clamp(threat.x + side * threat.reach, -FLOOR_REACH, FLOOR_REACH);
                if (costOf(place) < costOf(best)) best = place;
            }
        }
        return best;
    }

private:
    void Add(bool isActive, const Component& source, float reach) {
        if (isActive) threats.push_back({source.node->Position().x, reach * std::abs(source.node->Scale().x)});
    }

    void ReadBoss(const Boss& boss) {
        const Vec2 pos = boss.GetPos();
        const Body& body = *boss.node->Get<Body>();
        const Rig& rig = *boss.node->GetInChildren<Rig>();
        if (dynamic_cast<const JumpingBoss*>(&boss) && pos.y > floor + 0.1f) {
            const float gravity = -Physics::GRAVITY.y * body.gravityScale;
            const float up = body.velocity.y;
            const float seconds = (up + std::sqrt(up * up + 2 * gravity * (pos.y - floor))) / gravity;
            threats.push_back({Clamp(pos.x + body.velocity.x * seconds, -7.5f, 7.5f), 2.5f});
        } else if (const auto* dragon = dynamic_cast<const Boss3*>(&boss); dragon && dragon->IsFlying()) {
            threats.push_back({dragon->IsFlyingUpward() ? pos.x : boss.Facing() * 6.7f, 2.7f});
        } else if (dynamic_cast<const DragonBoss*>(&boss)) {
            Add(std::ranges::count(VOLLEY_CLIPS, rig.CurrentClip(0)) > 0, boss, 7);
        } else if (dynamic_cast<const Boss4*>(&boss) && rig.CurrentClip(1) == "attack3") {
            threats.push_back({pos.x + boss.Facing() * SWING_AHEAD, SWING_REACH});
        } else if (dynamic_cast<const Boss5*>(&boss)) {
            Add(rig.CurrentClip(0) == "down" || rig.CurrentClip(0) == "attack", boss, 1.9f);
        }
    }

    float floor;
    std::vector<Threat> threats;
};

/// The minion who is soonest in reach, or else the boss if he is.
Monster* ChooseFoe(const Pilot& pilot, const Node& arena, Boss& boss) {
    Monster* foe = nullptr;
    float least = std::numeric_limits<float>::max();
    const auto consider = [&](Monster& monster) {
        if (&monster == &boss || monster.isDead || !monster.node->IsLive()) return;
        const Vec2 way = monster.GetPos() - pilot.Feet();
        const bool isEscaping = way.y > 2 && monster.node->Get<Body>()->velocity.y > 0;
        const float effort = way.Length() + (isEscaping ? 20 : 0);
        if (effort < least) std::tie(foe, least) = std::pair(&monster, effort);
    };
    arena.ForEach<Monster>(consider);
    Spawner::Instance->node->ForEach<Monster>(consider);
    if (foe || boss.isDead) return foe;
    return boss.GetPos().y < arena.Position().y + 1 ? &boss : nullptr;
}

/// The warlord is about to swing at a hero who has no room to back away.
bool IsCorneredBy(const Boss& boss, Vec2 feet) {
    const Rig& rig = *boss.node->GetInChildren<Rig>();
    const bool charges = rig.CurrentClip(0) == "fight2" || rig.CurrentClip(1) == "attack3";
    const float ahead = (feet.x - boss.GetPos().x) * boss.Facing();
    return charges && ahead > -1 && FLOOR_REACH - boss.GetPos().x * boss.Facing() < CHARGE_LENGTH;
}

/// A minion stands between the hero and the boss, and so in the way of a vault: a player cuts him down first.
bool Bars(const Monster* foe, const Boss& boss, Vec2 feet) {
    if (!foe || foe == &boss) return false;
    const float toFoe = foe->GetPos().x - feet.x;
    const float toBoss = boss.GetPos().x - feet.x;
    return Sign(toFoe) == Sign(toBoss) && std::abs(toFoe) < std::abs(toBoss);
}

void VaultOver(Pilot& pilot, const Boss& boss) {
    const float bossThen = boss.GetPos().x + boss.node->Get<Body>()->velocity.x * pilot.Lag();
    const float ahead = (pilot.ExpectedFeet().x - bossThen) * boss.Facing();
    pilot.Steer(-boss.Facing());
    if (ahead > 0 && ahead < VAULT_DISTANCE && pilot.Hero().CanJump()) pilot.Press(PlayerInput::Jump);
    pilot.Frame();
}

void Exchange(Pilot& pilot, const Node& arena, Boss& boss, bool holdsBack) {
    const Vec2 feet = pilot.ExpectedFeet();
    const Monster* foe = ChooseFoe(pilot, arena, boss);
    if (IsCorneredBy(boss, feet) && !Bars(foe, boss, feet)) return VaultOver(pilot, boss);
    const Omens omens(arena, boss);
    if (!foe) return Act(pilot, {.x = omens.Refuge(feet.x, Clamp(feet.x, -5, 5))});

    const Rect body = BodyOf(*foe);
    const float side = Sign(feet.x - body.Centre().x);
    const float gap = holdsBack && foe == &boss ? WIDE_GAP : GAP;
    const float post = Clamp(body.Centre().x + side * (body.Size().x / 2 + gap), -FLOOR_REACH, FLOOR_REACH);
    const bool isAtPost = std::abs(post - feet.x) < GAP_PLAY;
    const bool isFacing = pilot.Hero().Facing() == -side;
    const float height = body.min.y - feet.y;
    const bool isRising = foe->node->Get<Body>()->velocity.y > 0;
    const bool strike = isFacing && SwordReaches(feet, -side, body, -0.2f);
    if (strike) pilot.Aim(*foe->node, body);
    Act(pilot,
        {.x = omens.Refuge(feet.x, isAtPost ? feet.x : post),
         .facing = -side,
         .jump = foe != &boss && isAtPost && isFacing && isRising && height > STANDING_REACH && height < JUMPING_REACH,
         .strike = strike});
}

}  // namespace

void FightBoss(Pilot& pilot, const Thing& arena) {
    const Arena* hall = arena.node->Get<Arena>();
    if (!hall || !hall->IsClosed()) throw PlaytestError("the hero is not shut in an arena of that name");
    Boss& boss = *arena.node->GetInChildren<Boss>();
    const bool showsAll = pilot.Lag() == 0;
    int quartersTaken = 0;
    double breatherEnd = 0;
    while (hall->IsClosed()) {
        const int quarters = 4 * (boss.maxHP - boss.hp) / boss.maxHP;
        if (std::exchange(quartersTaken, quarters) != quarters && showsAll) breatherEnd = Time::Now() + BREATHER;
        Exchange(pilot, *arena.node, boss, Time::Now() < breatherEnd);
        pilot.obstacle = fmt::format("the boss has {} HP left", boss.hp);
    }
}
