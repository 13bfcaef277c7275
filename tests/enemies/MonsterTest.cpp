/*
 * Puts the hero, monsters and blocks into a fixture level, deals blows and measures what comes of
 * them. Heights are counted from the floor: FLOOR is added when something is placed and taken off
 * again when a range is measured. Placing works by writing a node description as text and handing
 * it to Spawn.
 */
#include "enemies/MonsterTest.h"

#include "gameplay/level/pickups/Coin.h"

MonsterTest::MonsterTest() {
    StartFixtureLevel("yard", 2);
    game.Wait(1.2f);
}

void MonsterTest::PutHero(float x, float height) {
    Hero().node->SetPosition({x, FLOOR + height});
}

Node& MonsterTest::Put(std::string_view type, Vec2 place, std::string_view changes) {
    // With no changes the text ends in a comma, as in {template: x, position: [1, -2.5], } for the
    // place {1, 2}, so the parser has to accept that.
    return Spawn(fmt::format("{{template: {}, position: [{}, {}], {}}}", type, place.x, FLOOR + place.y, changes));
}

Monster& MonsterTest::Add(std::string_view kind, Vec2 place, std::string_view changes) {
    return *Put(fmt::format("monsters/{}", kind), place, changes).Get<Monster>();
}

void MonsterTest::AddBlock(Vec2 centre, Vec2 size) {
    Spawn(fmt::format("{{layer: Ground, position: [{}, {}], BoxCollider.size: [{}, {}]}}", centre.x, FLOOR + centre.y,
                      size.x, size.y));
}

std::string MonsterTest::Path(float first, float second) {
    return fmt::format("Path/active: true, Path/children: [{{position: [{}, 0]}}, {{position: [{}, 0]}}]", first,
                       second);
}

void MonsterTest::Hit(Monster& monster, int damage) {
    monster.TakeDamage(monster.GetPos() + LEFT, {1.5f, 2}, damage);
}

void MonsterTest::Swing() {
    game.Press(PlayerInput::Attack);
    game.Wait(0.2f);
}

Rect MonsterTest::RangeOf(const Node& node, float seconds) {
    Rect range{node.Position(), node.Position()};
    game.RunUntil(
        [&] {
            // The condition samples the place and never holds, so the run lasts its full time.
            range = range.Including(node.Position());
            return false;
        },
        seconds);
    return {range.min - UP * FLOOR, range.max - UP * FLOOR};
}

int MonsterTest::SweepCoins() {
    int count = 0;
    for (const Coin* coin : FindAll<Coin>()) {
        count += coin->node->IsLive();
        coin->node->SetActive(false);
    }
    return count;
}
