/*
 * Tallies the HP and hearts that heroes lose in a run, and throws once a limit is passed or
 * something needed leaves the world. The constructor takes each hero's HP and the camera's limits
 * as baselines; NoteHits adds what has been lost since its last call, and Enforce judges the
 * totals. Losses puts the same totals into words.
 */
#include "prove/Referee.h"

#include <fmt/format.h>

#include "framework/camera/CameraShake.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/Playtest.h"

namespace {

/// What falls out of the world stays out, so a look now and then will do.
constexpr int FRAMES_BETWEEN_SEARCHES = 30;
constexpr std::array NEEDED_TAGS{"Hero", "Key", "Box"};

void RequireInWorld(const Node& node, const Rect& bounds) {
    if (!node.IsLive()) return;
    if (std::ranges::count(NEEDED_TAGS, node.tag) > 0) {
        const Vec2 place = node.Position();
        // Only the sides and the bottom count: a node may rise above the world.
        if (place.x < bounds.min.x || place.x > bounds.max.x || place.y < bounds.min.y) {
            throw PlaytestError(fmt::format("\"{}\" has left the world", node.name));
        }
    }
    for (const Node& child : node.Children()) RequireInWorld(child, bounds);
}

}  // namespace

Referee::Referee(Node& level, int heartsAllowed, int hpAllowed)
    : level(&level), heartsAllowed(heartsAllowed), hpAllowed(hpAllowed) {
    const CameraShake& camera = *CameraShake::Instance;
    world = {{camera.left, camera.bottom}, {camera.right, camera.top}};
    level.ForEach<PlayerController>([&](PlayerController& hero) { heroes.push_back({&hero, hero.currentHp}); });
}

bool Referee::NoteHits() {
    const int lostBefore = hpLost;
    for (Hero& hero : heroes) {
        // The stored HP is replaced even without a loss, so healing lifts the baseline: 3 to 5
        // gives -2 and is skipped, then 5 to 4 counts 1.
        const int loss = std::exchange(hero.hp, hero.controller->currentHp) - hero.controller->currentHp;
        if (loss <= 0) continue;
        hpLost += loss;
        heartsLost += hero.hp == 0;
    }
    return hpLost > lostBefore;
}

void Referee::Enforce() {
    // Hearts come first, so a death that breaks both limits is reported as a death.
    if (heartsLost > heartsAllowed) throw PlaytestError(heartsAllowed == 0 ? "he has died" : "he has died too often");
    if (hpLost > hpAllowed) throw PlaytestError(fmt::format("he has lost {} HP", hpLost));
    if (++frames % FRAMES_BETWEEN_SEARCHES == 0) RequireInWorld(*level, world);
}

std::string Referee::Losses() const {
    if (hpLost == 0) return "";
    if (heartsLost == 0) return fmt::format(", {} HP lost", hpLost);
    return fmt::format(", {} HP and {} heart{} lost", hpLost, heartsLost, heartsLost == 1 ? "" : "s");
}
