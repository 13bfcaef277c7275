/*
 * Checks the hero rig's data against what the game expects of it: which attachments show in which
 * clips, and how early an attack's hit event fires.
 */
#include "engine/animation/Rig.h"
#include "support/EngineTest.h"

namespace {

class HeroRigTest : public EngineTest {
protected:
    Rig& hero = *Build("Rig: {rig: hero}").Get<Rig>();
};

TEST_F(HeroRigTest, TheSwordAndTheMagnetShowInTheClipsNamedForThem) {
    for (const std::string base : {"idle1", "run", "run2", "jump", "falldown", "falldown2", "push", "push_wall"}) {
        // Covers 8 x 2 x 2 = 32 clips. For sword/run(magnet) both attachments must show, for plain
        // run neither, so a leftover from the previous clip fails too.
        for (const std::string prefix : {"", "sword/"}) {
            for (const std::string suffix : {"", "(magnet)"}) {
                const std::string clip = prefix + base + suffix;
                hero.Play(0, clip);
                EXPECT_EQ(hero.CurrentClip(0), clip);
                EXPECT_EQ(hero.Shown("sword").empty(), prefix.empty()) << clip;
                EXPECT_EQ(hero.Shown("magnet").empty(), suffix.empty()) << clip;
            }
        }
    }
}

TEST_F(HeroRigTest, EverySwingHitsBeforeTheNextPressCanCutItShort) {
    constexpr float SWORD_REST_TIME = 0.25f;
    for (const auto& [swing, hit] : {std::pair{"1", "Attack"}, {"2", "Attack"}, {"3", "Attack_up"}}) {
        for (const char* suffix : {"", "_move"}) {
            std::vector<std::string> events;
            // Declared after events, so it is destroyed before the vector it writes to.
            const Subscription listening = hero.onEvent.Subscribe([&](auto event) { events.emplace_back(event); });
            hero.PlayOverlay(1, std::string("sword/attack") + swing + suffix);
            RunSeconds(SWORD_REST_TIME);
            // The match is exact and ordered: within 0.25 seconds the swing must have started and
            // hit, with no other event in between or after.
            EXPECT_THAT(events, testing::ElementsAre("start", hit)) << swing << suffix;
        }
    }
}

}  // namespace
