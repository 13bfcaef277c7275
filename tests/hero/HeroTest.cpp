/*
 * Starts a fixture level for the hero tests and steers the hero by holding a key until a condition
 * is met.
 */
#include "hero/HeroTest.h"

#include "engine/animation/Rig.h"

void HeroTest::Enter(std::string_view map, int level) {
    StartFixtureLevel(map, level);
    game.Wait(0.6f);
}

std::string HeroTest::Clip(int track) {
    return std::string(Hero().node->GetInChildren<Rig>()->CurrentClip(track));
}

void HeroTest::HoldUntil(PlayerInput input, const std::function<bool()>& condition) {
    game.Hold(input);
    game.Await("the hero to get there", condition);
    game.Release(input);
    // Lets the release take effect before the test goes on.
    game.RunFrames(1);
}

void HeroTest::RunRightTo(float x) {
    HoldUntil(PlayerInput::Right, [x] { return Hero().GetPos().x >= x; });
}
