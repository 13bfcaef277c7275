/*
 * Plays small hand-made levels with an automatic player and checks that it wins them, fails with a
 * useful message, or begins a room again when it should. Begin fills one map text with a route, a
 * stretch of floor and extra objects, puts it in place of a level, then launches and starts it.
 * After that a test either sends the solve command or makes a Pilot itself to listen to its frames
 * and steps. The last two tests use the same yard for the referee's limits and for how much of the
 * view the controls cover.
 */
#include "playtest/pilot/Pilot.h"

#include <map>

#include "engine/graphics/Camera.h"
#include "framework/flow/GameController.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/PlayerController.h"
#include "prove/Cover.h"
#include "prove/Referee.h"
#include "support/GameTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// A hero at pixel 0 and his key beside him, a door at 1700, and whatever a case puts between them.
constexpr const char* YARD = R"(<map orientation="orthogonal" width="20" height="10" tilewidth="100" tileheight="100">
 <properties><property name="template" value="level/level"/><property name="route">{route}</property></properties>
 <objectgroup name="Ground">
  <properties><property name="template" value="level/ground"/></properties>
  <object type="level/terrain">
   <polygon points="-500,-900 -300,-900 -300,450 {floor} 2000,450 2000,-900 2200,-900 2200,1500 -500,1500"/>
  </object>
 </objectgroup>
 <objectgroup name="Things">
  <object name="Hero" type="hero/hero" y="450"/>
  <object name="Key" type="level/key" x="100" y="370"/>
  <object name="Door" type="level/door" x="1700" y="460"/>
  {things}
 </objectgroup>
</map>)";

// A gap 900 pixels wide whose bottom lies 750 below the floor. Like the other floors it is put
// between the ground's corners -300,450 and 2000,450, so its points have to run from left to
// right.
constexpr const char* CHASM = "400,450 400,1200 1300,1200 1300,450";
// Pixels grow downwards, so the top at 120 stands 330 above the floor at 450.
constexpr const char* CLIFF = "1000,450 1000,120 1300,120 1300,450";
// The underside is at -900 + 1190 = 290, which leaves 160 pixels over the floor at 450.
constexpr const char* LOW_ROOF = R"(<object type="level/terrain" x="400" y="-900" width="900" height="1190"/>)";

struct Case {
    std::string name;
    std::string floor;
    std::string things;
    /// The steps between `take` and `run Door`.
    std::string steps;
};

class PilotTest : public GameTest {
protected:
    // The failure test spells this number out in the file name it expects, Level 2.tmx, so the two
    // change together.
    static constexpr int LEVEL = 2;

    // An empty floor leaves flat ground, since the corners on either side of it share the height
    // 450. Route and things are pasted into the XML as they are, so a less-than sign in a route
    // has to be escaped, as the lift's case does.
    void Begin(const std::string& route, const std::string& floor = "", const std::string& things = "") {
        // The template is checked at run time, so a misspelt field in it shows up as an exception
        // here and not when compiling.
        UseLevelText(fmt::format(fmt::runtime(YARD), fmt::arg("route", route), fmt::arg("floor", floor),
                                 fmt::arg("things", things)),
                     LEVEL);
        game.Launch();
        game.Start(GameMode::Block, LEVEL);
    }
};

class RouteTest : public PilotTest, public testing::WithParamInterface<Case> {};

// WinsWithAPersonsHandsToo picks its cases by position, so a new case belongs at the end, or the
// indices there have to follow.
const Case CASES[] = {
    {"JumpsAGapOntoAHigherPillar", "400,450 400,1200 700,1200 700,300 780,300 780,1200 1130,1200 1130,450", "", ""},
    {"ClearsTheWidestGapAndHighestLedge", "400,450 400,1200 800,1200 800,450 1100,450 1100,220 1300,220 1300,450", "",
     ""},
    {"ClimbsThroughAPlank", CLIFF, R"(<object type="level/ledge" x="820" y="270" width="180" height="40"/>)", ""},
    {"JumpsOverSpikes", "", R"(<object type="level/spikes" x="600" y="450"/>)", ""},
    {"TimesTrapsUnderALowRoof", "", std::string(LOW_ROOF) + R"(<object type="level/flamethrower" x="600" y="520"/>
        <object type="level/saw" x="1000" y="0"><polyline points="0,0 0,400"/></object>)",
     ""},
    {"PushesABoxToClimbOn", CLIFF, R"(<object name="Box" type="level/box" x="400" y="400"/>)", "push Box 900"},
    {"RidesACart", CHASM,
     R"(<object name="Cart" type="level/cart" x="550" y="470"><polyline points="0,0 600,0"/></object>)",
     "when Cart right\njump Cart\nwait Cart x > 1100"},
    {"CallsALift", CLIFF,
     R"(<object name="Lever" type="level/lever" x="740" y="450"/>
        <object name="Lift" type="level/lift" x="875" y="400"><polyline points="0,0 0,-270"/></object>)",
     "use Lever\njump Lift\nwait Lift still and Lift y &lt; 200"},
    {"GoesFromHookToHook", CHASM,
     R"(<object name="Near" type="level/hook" x="680" y="200"/><object name="Far" type="level/hook" x="1000" y="200"/>)",
     "grab Near\ngrab Far\nswing 1400 450"},
    {"GetsBehindAShieldAndKillsAllInSight", "",
     R"(<object type="monsters/shield_boar" x="600" y="450"><properties><property name="flip" value="true"/></properties></object>
        <object type="monsters/bat" x="900" y="150"><polyline points="0,0 100,0"/></object>)",
     "fight\nwait \"Shield Boar\" off and Bat off"},
    {"TurnsDownAnOffer", "", std::string(LOW_ROOF) + R"(<object type="pickups/heart" x="800" y="380"/>)", ""},
};

}  // namespace

TEST_P(RouteTest, IsWonUnhurt) {
    Begin("take\n" + GetParam().steps + "\nrun Door", GetParam().floor, GetParam().things);
    const int hearts = PrefInfo::GetHeart();
    Play("solve");
    EXPECT_TRUE(GameController::Instance->isLevelDone);
    EXPECT_EQ(PrefInfo::GetHP(), 5);
    // Equality also rules out a heart gained on the way; a death shows here as a heart lost.
    EXPECT_EQ(PrefInfo::GetHeart(), hearts);
}

INSTANTIATE_TEST_SUITE_P(Pilot, RouteTest, testing::ValuesIn(CASES), [](const auto& test) { return test.param.name; });

TEST_F(PilotTest, WinsWithAPersonsHandsToo) {
    // Gaps, timed traps, a lever and its lift, and a fight.
    for (const size_t index : {1, 4, 7, 9}) {
        const Case& each = CASES[index];
        Begin("take\n" + each.steps + "\nrun Door", each.floor, each.things);
        const int hearts = PrefInfo::GetHeart();
        Play("solve person");
        EXPECT_TRUE(GameController::Instance->isLevelDone) << each.name;
        // These hands may take a hit: unlike the exact run, this one compares the hearts and not
        // the HP.
        EXPECT_EQ(PrefInfo::GetHeart(), hearts) << each.name;
    }
}

TEST_F(PilotTest, MovesTheHeroNoFasterThanHeCanRun) {
    Begin("take\nrun Door");
    Pilot pilot(game);
    Vec2 last = pilot.Feet();
    const Subscription watch = pilot.onFrame.Subscribe([&] {
        // The exchange gives back the feet of the frame before and stores the present ones, so
        // each call measures a single move. The distance is the straight one, so a rise or fall
        // counts towards the bound as well.
        EXPECT_LT(Distance(std::exchange(last, pilot.Feet()), pilot.Feet()),
                  1.4f * pilot.Hero().moveSpeed * Time::STEP);
    });
    pilot.Solve();
}

TEST_F(PilotTest, AFailureSaysWhereAndWhy) {
    // The room was moved 1 to the right and 2 up, so its pixel 200 650 is the world's 300 450.
    Begin("room Things 1 2\nrun 200 650\nrun 1600", CHASM,
          R"(<object type="level/lava" x="400" y="700" width="900" height="500"/>)");
    // The room line is not counted as a step, so "run 1600" is step 2. The position is in the
    // room's own pixels: the hero has finished step 1 and still stands near 200 650 when the
    // search for a way over the lava gives up.
    EXPECT_THAT(
        [&] { Play("solve"); },
        ThrowsMessage<PlaytestError>(AllOf(HasSubstr(R"(Level 2.tmx: room Things, step 2 "run 1600": he finds no way)"),
                                           testing::ContainsRegex("hero 0 at (19.|20.) 6(49|50), standing, 5 HP"))));
}

TEST_F(PilotTest, AfterADeathHePlaysTheRoomAgainFromWhereHeComesBack) {
    Begin("room Things 0 0\nrun 300\nrun 600\ntake\nrun Door");
    Pilot pilot(game);
    std::map<std::string, int> plays;
    const Subscription steps = pilot.onStep.Subscribe([&](const RouteStep& step) {
        // Counting first and comparing with 1 makes him die just once; otherwise the replay would
        // kill him at the same step again.
        if (++plays[step.text] == 1 && step.text == "run 600") pilot.Hero().Die("die_black", nullptr);
    });
    pilot.Solve();
    EXPECT_TRUE(GameController::Instance->isLevelDone);
    // Both steps up to the death are played twice, the later ones once, as they had not been
    // reached before it.
    EXPECT_EQ(plays, (std::map<std::string, int>{{"run 300", 2}, {"run 600", 2}, {"take", 1}, {"run Door", 1}}));
}

/// A person who has lost his way in a room, say fallen from it, plays it again from where it begins, once; the pilot
/// with exact hands never loses it, and so never does.
TEST_F(PilotTest, APersonWhoLosesHisWayBeginsTheRoomAgain) {
    // The key stands at pixel 100, so the wait for x > 200 cannot end by itself. A person's hands
    // give up and play the room again, and the second wait makes the callback move the key. Exact
    // hands stay in the first wait until the time is up, and Solve throws.
    for (const Handedness hands : {Handedness::Person, Handedness::Exact}) {
        Begin("room Things 0 0\nrun 300\nwait Key x > 200\ntake\nrun Door");
        Pilot pilot(game, hands, 1);
        std::map<std::string, int> plays;
        const Subscription steps = pilot.onStep.Subscribe([&](const RouteStep& step) {
            // The key comes over only once he is back.
            if (++plays[step.text] == 2 && step.text.starts_with("wait")) {
                // A world unit is 100 pixels and y points up: 2.5 is pixel 250, past the 200
                // waited for, and -3.7 is the key's old height of 370.
                pilot.FindAll("Key").front()->SetPosition({2.5f, -3.7f});
            }
        });
        if (hands == Handedness::Exact) {
            EXPECT_THAT([&] { pilot.Solve(); }, ThrowsMessage<PlaytestError>(HasSubstr("its time has run out")));
            continue;
        }
        pilot.Solve();
        EXPECT_TRUE(GameController::Instance->isLevelDone);
        EXPECT_EQ(plays,
                  (std::map<std::string, int>{{"run 300", 2}, {"wait Key x > 200", 2}, {"take", 1}, {"run Door", 1}}));
    }
}

TEST_F(PilotTest, ARouteThatDoesNotWinIsAnError) {
    const std::string wrongAnswer = R"(<object name="Wrong" type="level/answer" x="300" y="300"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {"run 500", "the level is not won"},       {"tap Wrong", "the level is lost"},
        {"use Nothing", R"(no object "Nothing")"}, {"take\nrun Door\ndance", R"(step 3 "dance": unknown step)"},
        {"wait Door x = 3", "expected < or >"},    {"run 1 2 3", "too many words"},
    };
    for (const auto& [route, complaint] : cases) {
        Begin(route, "", wrongAnswer);
        EXPECT_THAT([&] { Play("solve"); }, ThrowsMessage<PlaytestError>(HasSubstr(complaint))) << route;
    }
}

TEST_F(PilotTest, PlaysTheFirstLevelThroughItsTutorial) {
    Play("launch\ntap Home.PlayNow\nwait 1\nsolve");
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), 2);
}

TEST_F(PilotTest, APersonWaitsForTheViewToComeOverToTheHeroHeSwitchesTo) {
    for (const Handedness hands : {Handedness::Exact, Handedness::Person}) {
        Begin("switch\nrun 1000", "", R"(<object type="hero/hero" x="1000" y="450">
            <properties><property name="PlayerController.id" value="1"/></properties></object>)");
        Pilot pilot(game, hands, 1);
        float offCentre = 0;
        const Subscription look = pilot.onStep.Subscribe([&](const RouteStep& step) {
            // Step 2 is the run after the switch, so this takes the sideways distance between the
            // view and the new hero at the moment the player goes on. The heroes stand 1000
            // pixels, or 10 units, apart.
            if (step.number == 2) offCentre = std::abs(Camera::Main()->View().Centre().x - pilot.Feet().x);
        });
        // The route neither takes the key nor goes to the door, so an error at the end is
        // expected; the distance has been taken by then.
        EXPECT_THROW(pilot.Solve(), PlaytestError) << "the level is not won";
        if (hands == Handedness::Exact) {
            EXPECT_GT(offCentre, 2) << "exact hands go on as soon as the other hero shows";
        } else {
            EXPECT_LT(offCentre, 0.5f);
        }
    }
}

TEST_F(PilotTest, TheRefereeEndsARunWithADeathTooManyOrALostBox) {
    Begin("", "", R"(<object name="Box" type="level/box" x="400" y="400"/>)");
    const Pilot pilot(game);
    // Both referees are made before the death, so that it falls into the span each of them judges.
    // The number is how many deaths it lets pass.
    Referee strict(pilot.Level(), 0);
    Referee lenient(pilot.Level(), 1);
    const auto watch = [&](Referee& referee) {
        // Plays up to one second of game time and stops at the first frame where Enforce throws.
        for (int frame = 0; frame < Time::FRAME_RATE; ++frame) {
            referee.NoteHits();
            referee.Enforce();
            game.RunFrames(1);
        }
    };

    pilot.Hero().Die("die_black", nullptr);
    EXPECT_THAT([&] { watch(strict); }, ThrowsMessage<PlaytestError>(HasSubstr("has died")));
    watch(lenient);
    EXPECT_EQ(lenient.Losses(), ", 5 HP and 1 heart lost");

    // Pixel 1600 is below the ground's lowest edge at 1500, so no ground there can hold the box.
    // The referee that forgives a death does not forgive this.
    pilot.FindAll("Box").front()->SetPosition({4, -16});
    EXPECT_THAT([&] { watch(lenient); }, ThrowsMessage<PlaytestError>(HasSubstr(R"("Box" has left the world)")));
}

TEST_F(PilotTest, TheHudIsMeasuredForEachShapeOfScreenAndPutBack) {
    Begin("");
    game.Wait(1);
    const auto partNamed = [](const Cover& cover, std::string_view name) {
        const auto part = std::ranges::find(cover.parts, name, &Cover::Part::name);
        // Throwing names the missing part, where reading through the end iterator would be
        // undefined.
        if (part == cover.parts.end()) throw PlaytestError(fmt::format("no {}", name));
        return part->area;
    };
    const Cover wide(Cover::SHAPES[0]);
    const Cover square(Cover::SHAPES[1]);
    EXPECT_GT(square.view.Size().y, wide.view.Size().y);
    EXPECT_FLOAT_EQ(square.view.Size().x, wide.view.Size().x);
    // The controls keep to the bottom of the screen, and the level's plate to the top.
    for (const auto& [name, isAtBottom] : {std::pair{"Left", true}, {"Jump", true}, {"LevelBanner", false}}) {
        const Rect there = partNamed(wide, name);
        EXPECT_EQ(wide.Hiding(there), std::vector<std::string>{name});
        // World y points up, so the taller view must put a bottom part lower and a top part
        // higher, in both cases by less than 10 units. For Left the limits are y - 10 and y, for
        // LevelBanner y and y + 10.
        EXPECT_LT(partNamed(square, name).Centre().y, there.Centre().y + (isAtBottom ? 0 : 10)) << name;
        EXPECT_GT(partNamed(square, name).Centre().y, there.Centre().y - (isAtBottom ? 10 : 0)) << name;
    }
    EXPECT_TRUE(wide.Hiding(Rect::Around(wide.view.Centre(), {1, 1})).empty());
    // Half in sight is enough.
    const Rect jump = partNamed(wide, "Jump");
    // Raised by 0.6 of its height, the area is 40 % behind the button and 60 % clear, so it no
    // longer counts as hidden.
    const Vec2 up = UP * (jump.Size().y * 0.6f);
    EXPECT_TRUE(wide.Hiding({jump.min + up, jump.max + up}).empty());
    // Measuring the first shape again after the second must give the same parts in the same place,
    // which shows that a Cover leaves the HUD as it found it.
    EXPECT_EQ(Cover(Cover::SHAPES[0]).parts.size(), wide.parts.size());
    EXPECT_EQ(partNamed(Cover(Cover::SHAPES[0]), "Left").min, partNamed(wide, "Left").min);
}
