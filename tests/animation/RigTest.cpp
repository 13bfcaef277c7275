/*
 * Plays a small YAML puppet through a Rig and checks where its hand ends up, which picture a slot
 * shows, which events come and what is drawn. The fixture's constructor writes the puppet into the
 * asset overlay, so that tests can build rigs from it by name. A test starts clips on numbered
 * tracks, lets time pass with RunSeconds or RunFrames, and then reads the pose. The last tests
 * draw the puppet under several skins, load broken variants of it, and load the game's own rigs.
 */
#include "engine/animation/Rig.h"

#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A hundred units here are one world unit: the arm at 100 and the hand 100 further on put the
// resting hand at x = 2. The badge has alpha 00, so it adds nothing to a drawing until something
// recolours it.
const std::string PUPPET = R"(
art: hero
bones:
  arm: {at: [100, 0]}
  hand: {parent: arm, at: [100, 0]}
slots:
  arm: {dye: cloth}
  hand: {show: none}
  badge: {bone: arm, show: arm, color: "#ffffff00"}
skins:
  plain: {}
  red: {tint: {cloth: "#ff0000"}}
  bare: {extends: red, swap: {hand: none}}
clips:
  rise: {length: 1, arm.move: [0 0, 0 100 linear], events: {0: first, 0.5: middle, 1: last}}
  reach: {length: 0.5, hand.move: 100 0, hand.show: hand}
  sink: {length: 0.5, arm.move: 0 -100}
  both: {extends: [rise, reach], length: 2}
)";

class RigTest : public EngineTest {
protected:
    RigTest() { overlay.Write("rigs/puppet.yaml", PUPPET); }

    // `fields` replaces the default altogether, so a caller that passes only a clip no longer sets
    // `mix` to 0.
    Rig& Puppet(const std::string& fields = "mix: 0") {
        Rig& rig = *Build("Rig: {rig: puppet, " + fields + "}").Get<Rig>();
        // The handler gets a view, so the text is copied into `events`. A second call in the same
        // test replaces the stored subscription.
        listening = rig.onEvent.Subscribe([this](std::string_view event) { events.emplace_back(event); });
        return rig;
    }

    static void ExpectHandAt(const Rig& rig, Vec2 expected) {
        // The rise moves 1 unit a second, or 0.017 a frame at 60 frames a second, so 0.04 forgives
        // about two frames.
        EXPECT_NEAR(rig.BonePosition("hand").x, expected.x, 0.04);
        EXPECT_NEAR(rig.BonePosition("hand").y, expected.y, 0.04);
    }

    std::vector<std::string> events;
    Subscription listening;
};

TEST_F(RigTest, AnOverlayOverridesOnlyWhatItKeysAndThenLetsGo) {
    Rig& rig = Puppet();
    rig.Substitute("hand", "arm");
    rig.Play(0, "rise");
    rig.PlayOverlay(1, "reach", 0.2f);
    RunSeconds(0.25f);
    ExpectHandAt(rig, {3, 0.25f});
    EXPECT_EQ(rig.Shown("hand"), "arm");
    // Now 0.62 s have passed, 0.12 s more than the overlay's length of 0.5 s. With 0.2 s to let
    // go, about half of its one unit of reach is left, hence x near 2.5.
    RunSeconds(0.37f);
    EXPECT_NEAR(rig.BonePosition("hand").x, 2.5, 0.15);
    RunSeconds(1);
    // The base clip has ended and holds its last pose, with the arm up by 1, while the hand is
    // back at its rest.
    ExpectHandAt(rig, {2, 1});
    EXPECT_EQ(rig.Shown("hand"), "");
    EXPECT_EQ(rig.CurrentClip(1), "");
}

TEST_F(RigTest, ReplacingAClipInMidMixDoesNotJump) {
    Rig& rig = Puppet("mix: 0.2");
    rig.Loop(0, "sink");
    rig.Loop(0, "reach");
    RunSeconds(0.1f);
    // Halfway through the mix of 0.2 s both clips count half: reach gives 2 + 0.5 and sink gives
    // -0.5.
    ExpectHandAt(rig, {2.5f, -0.5f});
    rig.Loop(0, "sink");
    // No frame has run since the last check, so a difference here could only be a jump made by
    // Loop itself.
    ExpectHandAt(rig, {2.5f, -0.5f});
}

TEST_F(RigTest, AQueuedClipWaitsForTheLapOrForItsDelay) {
    Rig& rig = Puppet();
    rig.Loop(0, "reach");
    RunSeconds(0.7f);
    rig.QueueLoop(0, "sink");
    rig.Queue(0, "rise", false, 2);
    // Reach is in its second lap at 0.7 s, so sink has to wait until 1.0 s. Rise follows 2 s after
    // sink began, at 3.0 s. The checks fall at 0.95, 1.05, 2.95 and 3.1 s, close to both sides of
    // each change.
    for (const auto& [wait, clip] : {std::pair{0.25f, "reach"}, {0.1f, "sink"}, {1.9f, "sink"}, {0.15f, "rise"}}) {
        RunSeconds(wait);
        EXPECT_EQ(rig.CurrentClip(0), clip);
    }
}

TEST_F(RigTest, EveryEventComesOnceALapEvenAtTheEnds) {
    Rig& rig = Puppet();
    int laps = 0;
    const Subscription counting = rig.onComplete.Subscribe([&](std::string_view) { ++laps; });
    rig.Loop(0, "rise");
    RunSeconds(1.6f);
    EXPECT_THAT(events, ElementsAre("first", "middle", "last", "first", "middle"));

    events.clear();
    // This takes over track 0 in mid-lap. The unfinished lap must not count, so `laps` ends at 2:
    // one from the loop and one from this single pass.
    rig.PlayOverlay(0, "rise");
    RunSeconds(3);
    EXPECT_THAT(events, ElementsAre("first", "middle", "last"));
    EXPECT_EQ(laps, 2);
}

TEST_F(RigTest, AClipThatAHandlerClearsRaisesNothingMore) {
    // At this speed one frame covers 100 / 60 = 1.67 s of a clip that lasts 1 s. All three events
    // and the queued loop would fall into the first frame if the handler's ClearTracks did not
    // stop them.
    Rig& rig = Puppet("speed: 100");
    const Subscription clearing = rig.onEvent.Subscribe([&](std::string_view) { rig.ClearTracks(); });
    rig.PlayThenLoop(0, "rise", "rise");
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(RigTest, OnlyARealTimeRigMovesWhileTimeIsStopped) {
    Rig& stopped = Puppet("clip: rise");
    Rig& moving = Puppet("clip: rise, realTime: true");
    Time::SetScale(0);
    RunFrames(30);
    ExpectHandAt(stopped, {2, 0});
    ExpectHandAt(moving, {2, 0.5f});
}

TEST_F(RigTest, InheritedClipsAreStretchedAndFollowTheHeirsChanges) {
    // Reach extends the puppet's clip of the same name, which is no cycle, and so still shows the
    // hand. The inherited `both` must pick up this new reach instead of the puppet's.
    overlay.Write("rigs/heir.yaml", "extends: puppet\nscale: 2\nclips: {reach: {extends: reach, hand.move: 200 0}}");
    Rig& rig = *Build("Rig: {rig: heir, clip: both}").Get<Rig>();
    RunSeconds(1);
    // x is (100 + 100 + 200) * 2 / 100 = 8. The rise is stretched from 1 s to 2 s, so after 1 s it
    // is half done: 50 * 2 / 100 = 1.
    ExpectHandAt(rig, {8, 1});
    EXPECT_EQ(rig.Shown("hand"), "hand");
}

TEST_F(RigTest, ASkinTintsAndSwapsWhatIsDrawn) {
    Rig& rig = Puppet("clip: reach");
    // The two pictures are the arm and the hand. The first vertex belongs to the arm, whose cloth
    // the red skin tints, and bare inherits that tint but swaps the hand away.
    for (const auto& [skin, pictures, green] : {std::tuple{"plain", 2, 255}, {"red", 2, 0}, {"bare", 1, 0}}) {
        DrawList list;
        list.Begin(1000, 1000);
        rig.SetSkin(skin);
        rig.Draw(list);
        ASSERT_EQ(list.Runs().size(), pictures) << skin;
        EXPECT_EQ(list.Vertices().front().color.green, green) << skin;
    }
}

TEST_F(RigTest, ADyeOutlastsEverySkinUntilItIsTakenOffAndCanShowWhatNoSkinShows) {
    Rig& rig = Puppet("clip: reach");
    const auto draw = [&](std::string_view skin) {
        DrawList list;
        list.Begin(1000, 1000);
        rig.SetSkin(skin);
        rig.Draw(list);
        const auto& colour = list.Vertices().front().color;
        return std::tuple{list.Runs().size(), colour.red, colour.blue};
    };
    rig.Dye("cloth", Color{0, 0, 1, 1});
    EXPECT_EQ(draw("plain"), std::tuple(2, 0, 255));
    EXPECT_EQ(draw("red"), std::tuple(2, 0, 255));
    rig.Dye("cloth", std::nullopt);
    EXPECT_EQ(draw("red"), std::tuple(2, 255, 0));
    // The badge names no dye, so its slot name serves as one. Bare draws the arm alone, and the
    // badge made opaque is the second picture.
    rig.Dye("badge", WHITE);
    EXPECT_EQ(std::get<0>(draw("bare")), 2);
}

TEST_F(RigTest, BrokenRigsAreErrorsWithFileLineAndName) {
    const std::pair<std::string, std::string> cases[]{
        {"clips: {a: {foot.turn: 1}}", "unknown bone \"foot\""},
        {"clips: {a: {arm.spin: 1}}", "\"spin\""},
        {"clips: {a: {arm.move: 1 2 slowly}}", "slowly"},
        {"clips: {a: {arm.turn: {0: 1, 2: 5}}}", "within the clip's length"},
        {"clips: {a: {arm.turn: []}}", "no keys"},
        {"clips: {a: {extends: b}, b: {extends: a}}", "extends itself"},
        {"clips: {a: {hand.show: claw}}", "hero/claw"},
        {"skins: {a: {tint: {fur: '#ffffff'}}}", "\"fur\""},
        {"slots: {arm: {colour: red}}", "\"colour\""},
    };
    for (const auto& [line, message] : cases) {
        overlay.Write("rigs/broken.yaml", "extends: puppet\n" + line);
        EXPECT_THAT(ErrorOf("Rig: {rig: broken}"), testing::AllOf(HasSubstr("broken.yaml:2"), HasSubstr(message)));
    }
    EXPECT_THAT(ErrorOf("Rig: {rig: puppet, clip: fly}"), HasSubstr("rig \"puppet\" has no clip \"fly\""));
    EXPECT_THROW(Puppet().RequireEvents("rise", {"middle", "shoot"}), ContentError);
}

TEST_F(RigTest, EveryRigOfTheGameLoads) {
    for (const std::string& name : assets.List("rigs", ".yaml")) {
        if (name.starts_with("base/")) continue;
        EXPECT_EQ(ErrorOf("Rig: {rig: " + name + "}"), "");
    }
}

}  // namespace
