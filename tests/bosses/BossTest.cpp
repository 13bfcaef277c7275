/*
 * Sets up boss fights for the tests in this directory. StartLevel rewrites a campaign map in
 * memory so that the boss's death is counted, then starts it by a script. EnterArena finds the
 * boss, moves the hero in and waits for the fight to open. The remaining helpers steer or question
 * that fight through the shared `boss`, so a level must be loaded before they are called.
 */
#include "bosses/BossTest.h"

#include <regex>

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "framework/flow/TapLevelMap.h"
#include "framework/pool/Spawner.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

Node& Content() {
    return *LevelMap::Loaded()->content;
}

}  // namespace

void BossTest::StartLevel(const Bout& bout) {
    // The count of right answers stands in for a counter; a level that needs 99 is never won that way.
    std::string map = ReadFile(SharedAssets().Locate(fmt::format("levels/Block/Level {}.tmx", bout.level)));
    // Goes in front of the map's first property. A map without one would make `insert` throw, as
    // `find` returns npos.
    map.insert(map.find("<property "), R"(<property name="TapLevelMap.enemyCount" value="99"/>)");
    const std::string counted =
        fmt::format(R"(<property name="Boss/{}.deadCallback" value="[Arena.Open, TapLevelMap.Check]"/>)", bout.boss);
    // The campaign may give the fight properties of its own.
    map = std::regex_replace(map, std::regex(R"((<object name="Fight"[^>]*[^/]>\s*<properties>))"), "$1" + counted);
    // Handles a Fight object without properties, written as a single closed tag. The pattern
    // cannot run past a `>`, so it leaves alone the form that was filled in above.
    map = std::regex_replace(map, std::regex(R"((<object name="Fight"[^>]*)/>)"),
                             "$1><properties>" + counted + "</properties></object>");
    UseLevelText(map, bout.level);

    Play(fmt::format("pref Heart 3 \n pref PlayerRank {} \n launch \n start Block {}", bout.rank, bout.level));
    boss = Content().GetInChildren<Boss>();
}

void BossTest::StartFight(const Bout& bout) {
    StartLevel(bout);
    EnterArena();
}

void BossTest::EnterArena() {
    // Looked up again because a retry builds a new level, and the old reference is empty by then.
    boss = Content().GetInChildren<Boss>();
    PlaceHero(-7.7f);
    game.RunFrames(3);
    PlaceHero(-6);
    game.Await("the boss", [] { return boss->node->IsLive(); });
    game.RunFrames(3);
}

void BossTest::PlaceHero(float x) {
    // The arena's centre lies at floor height, and 0.02 puts the hero just above it.
    Hero().node->SetPosition(ArenaCentre() + Vec2{x, 0.02f});
}

void BossTest::ShelterHero() {
    // This lasts until a test sets `simulated` to true again.
    Hero().rb2d->simulated = false;
}

void BossTest::Hit(int damage) {
    boss->TakeDamage(Hero().GetPos(), {}, damage);
}

void BossTest::AwaitClip(std::string_view clip, float maxSeconds, int track) {
    game.Await(
        clip, [&] { return Clip(track) == clip; }, maxSeconds);
}

PlayerController& BossTest::Hero() {
    return *PlayerManager::Instance->selectedPlayer;
}

std::string_view BossTest::Clip(int track) {
    return boss->node->GetInChildren<Rig>()->CurrentClip(track);
}

Vec2 BossTest::ArenaCentre() {
    return Content().GetInChildren<Arena>()->node->Position();
}

std::vector<Monster*> BossTest::Minions() {
    std::vector<Monster*> minions;
    for (const Node* home : {boss->node->Parent(), Spawner::Instance->node}) {
        home->ForEach<Monster>([&](Monster& monster) {
            // A minion in its death animation is still live, so `isDead` is tested too. The result
            // is a list of its own, which lets callers kill minions while they go through it.
            if (&monster != boss && monster.node->IsLive() && !monster.isDead) minions.push_back(&monster);
        });
    }
    return minions;
}

int BossTest::Victories() {
    return static_cast<TapLevelMap*>(LevelMap::Loaded())->totalEnemyKilled;
}
