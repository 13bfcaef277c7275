/*
 * Decides what hurts a hero, and where. CanHarm judges by kind alone, from tags, class names and
 * monsters, so it also holds for what is switched off. HarmOf adds the present state and the hero,
 * and gives the area to avoid or nothing. IsWilful tells what follows a timetable from what does
 * not, which Danger uses to decide whether to look for a rhythm.
 */
#include "playtest/pilot/sight/Harm.h"

#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/beams/Water.h"

namespace {

/// A class that hurts by its own code, and how far beyond its collider.
struct Striker {
    std::string_view className;
    float reach = 0;
    bool isWilful = true;
};

constexpr std::array STRIKERS{
    Striker{"Arrow", 0, false},
    Striker{"ElectricBall", 0, false},
    Striker{"Axe"},
    Striker{"Spike"},
    Striker{"Fireball", 0.8f},
    Striker{"Bomb", 0.5f},
    Striker{"AcidBall"},
    Striker{"FireGround"},
    Striker{"SpiderWebBall", 0.7f},
};
/// A monster feels for a hero in front of its body.
constexpr float MONSTER_REACH = 0.25f;

// Looks at this node alone and not at its parents, and returns a pointer into STRIKERS, or null.
const Striker* StrikerOn(const Node& node) {
    for (const Component& component : node.Components()) {
        const auto found = std::ranges::find(STRIKERS, component.ClassName(), &Striker::className);
        if (found != STRIKERS.end()) return &*found;
    }
    return nullptr;
}

/// The monster whose body that is. What it carries or has thrown has a `Body` of its own.
const Monster* MonsterOf(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return (body ? body->node : collider.node)->Get<Monster>();
}

// Harmless is the water whose type equals the hero's id. Liquid with no Water on it or above it is
// not for wading.
bool CanWadeIn(const Node& liquid, const PlayerController& hero) {
    const Water* water = liquid.GetInParents<Water>();
    return water && water->type == hero.id;
}

}  // namespace

// Climbs from the node to the root, so a part deep inside an object still counts.
bool IsPartOf(const Node& node, std::string_view className) {
    const auto isOfClass = [&](const Component& component) { return component.ClassName() == className; };
    return std::ranges::any_of(node.Components(), isOfClass) || (node.Parent() && IsPartOf(*node.Parent(), className));
}

bool CanHarm(const Component& source) {
    const Node& node = *source.node;
    if (dynamic_cast<const ParticleSystem*>(&source)) return node.tag == "Fire";
    const auto* collider = dynamic_cast<const Collider*>(&source);
    if (!collider) return false;
    if (node.tag == "Saw" || node.tag == "Axe") return true;
    // Solid colliders with this tag do no harm, and a trigger does.
    if (node.tag == "Water") return collider->IsTrigger();
    return StrikerOn(node) || MonsterOf(*collider);
}

bool IsMonster(const Component& source) {
    const auto* collider = dynamic_cast<const Collider*>(&source);
    return collider && MonsterOf(*collider);
}

bool IsWilful(const Component& source) {
    // The entry of a striker goes before the rest: an Arrow inside an Arena still counts as not
    // wilful.
    if (const Striker* striker = StrikerOn(*source.node)) return striker->isWilful;
    if (IsPartOf(*source.node, "Arena")) return true;
    return IsMonster(source) && !IsPartOf(*source.node, "Monster18_Fish");
}

std::optional<Rect> HarmOf(const Component& source, const PlayerController& hero) {
    if (!source.IsRunning() || !CanHarm(source)) return std::nullopt;
    if (const auto* flame = dynamic_cast<const ParticleSystem*>(&source)) {
        // A flame hurts only while it reports hits and has particles alive, which is how one that
        // goes on and off shows its rhythm.
        return flame->reportsHits && flame->ParticleCount() > 0 ? std::optional(flame->WorldBounds()) : std::nullopt;
    }
    // CanHarm lets nothing through but flames and colliders, and flames have returned, so the cast
    // holds.
    const auto& collider = static_cast<const Collider&>(source);
    const Rect bounds = collider.Bounds();
    if (bounds.Size() == Vec2{} || (collider.HasTag("Water") && CanWadeIn(*collider.node, hero))) return std::nullopt;
    // Strikers come before monsters, so something that is both gets the striker's reach. That
    // grows on every side, while a monster's is added left and right only.
    if (const Striker* striker = StrikerOn(*source.node)) return bounds.Grown(striker->reach);
    if (const Monster* monster = MonsterOf(collider)) {
        if (monster->isDead) return std::nullopt;
        return Rect{bounds.min - RIGHT * MONSTER_REACH, bounds.max + RIGHT * MONSTER_REACH};
    }
    return bounds;
}
