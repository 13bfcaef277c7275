/*
 * Lists the foes once, then keeps fighting the nearest living one until none has been left for a
 * few frames and the hero has footing. Each turn of the loop hands the nearest foe to the tactic
 * for its class, which plays the frames itself. Without a foe the turn goes to StandBy, so he
 * still dodges while he waits.
 */
#include "playtest/pilot/fight/Fight.h"

#include <fmt/format.h>

#include "gameplay/enemies/Monster.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/fight/Tactics.h"
#include "playtest/pilot/sight/Harm.h"

namespace {

constexpr Vec2 SIGHT{18, 10};
/// A splitter's clones are out so many frames after its death.
constexpr int AFTERMATH_FRAMES = 8;

// Whether a monster is live or dead is not asked here: Nearest asks on each turn, so a listed one
// counts from the moment it goes live.
std::vector<Ref<Monster>> ChooseFoes(const Pilot& pilot, std::span<const std::string> names) {
    std::vector<Ref<Monster>> foes;
    const auto enlist = [&](Monster& monster) { foes.emplace_back(&monster); };
    for (const std::string& name : names) {
        for (const Node* object : pilot.FindAll(name)) object->ForEach<Monster>(enlist);
    }
    if (!names.empty()) return foes;

    const bool isRoom = &pilot.Room() != &pilot.Level();
    pilot.Room().ForEach<Monster>([&](Monster& monster) {
        // A fish is out of reach but for a moment, and over water.
        if (monster.ClassName() == "Monster18_Fish") return;
        if (isRoom || Rect::Around(pilot.Feet(), SIGHT).Contains(monster.GetPos())) enlist(monster);
    });
    return foes;
}

Monster* Nearest(const Pilot& pilot, std::span<const Ref<Monster>> foes) {
    Monster* nearest = nullptr;
    const auto distance = [&](const Monster& monster) { return Distance(BodyOf(monster).Centre(), pilot.Feet()); };
    for (Monster* foe : foes) {
        if (!foe || !foe->node->IsLive() || foe->isDead) continue;
        if (!nearest || distance(*foe) < distance(*nearest)) nearest = foe;
    }
    return nearest;
}

}  // namespace

void Fight(Pilot& pilot, std::span<const std::string> names) {
    const std::vector<Ref<Monster>> foes = ChooseFoes(pilot, names);
    for (int quietFrames = 0; quietFrames < AFTERMATH_FRAMES || !pilot.HasFooting();) {
        Monster* foe = Nearest(pilot, foes);
        quietFrames = foe ? 0 : quietFrames + 1;
        if (!foe) {
            StandBy(pilot);
            continue;
        }
        // The tactic may run frames in which the monster is destroyed, so the raw pointer is used
        // again only if this Ref still holds.
        const Ref<Monster> fought = foe;
        const uint64_t frame = Time::Frame();
        const Tactic tactic = TacticFor(*foe);
        tactic(pilot, *foe);
        // A tactic may return without a frame, and the loop would then spin in the same frame for
        // ever.
        if (Time::Frame() == frame) StandBy(pilot);
        if (fought) pilot.obstacle = fmt::format("\"{}\" still has {} HP", foe->node->name, foe->hp);
    }
}
