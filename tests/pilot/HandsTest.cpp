/*
 * Measures in frames how long a key press or release by Hands takes to show in the hero's
 * movement, for person-like and for exact hands. SetUp starts a level, a test asks for a press,
 * and FramesUntil alternates delivery with game frames until the hero reacts. Different seeds are
 * expected to give different delays.
 */
#include "playtest/pilot/Hands.h"

#include <set>

#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "support/GameTest.h"

namespace {

/// The game hears a key in the frame after it goes down, and the hero moves in the physics step after that.
constexpr int HEARING_FRAMES = 2;
constexpr int LATEST = Hands::PERSON_LAG + Hands::PERSON_SCATTER + HEARING_FRAMES;
// The hearing frames are left out here, as they can only add to the delay.
constexpr int EARLIEST = Hands::PERSON_LAG - Hands::PERSON_SCATTER;

class HandsTest : public GameTest {
protected:
    void SetUp() override {
        Play("pref MoveTut 1\nlaunch");
        StartFixtureLevel("yard", 2);
        game.Wait(1);
    }

    static PlayerController& Hero() { return *PlayerManager::Instance->selectedPlayer; }

    /// Frames that pass, with the hands at work, until it holds.
    int FramesUntil(Hands& hands, const std::function<bool()>& condition) {
        // The condition is tested before the first delivery, so one that already holds gives 0.
        // Giving up returns 2 * LATEST, which fails an upper bound of LATEST.
        int frames = 0;
        for (; !condition() && frames < 2 * LATEST; ++frames) {
            hands.Deliver();
            game.RunFrames(1);
        }
        return frames;
    }
};

TEST_F(HandsTest, APersonsPressAndLettingGoReachTheGameLateAndUnevenly) {
    std::set<int> pressLags;
    std::set<int> releaseLags;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Hands hands(game, Handedness::Person, seed);
        game.Wait(0.6f);
        hands.Press(PlayerInput::Jump);
        const int pressLag = FramesUntil(hands, [] { return Hero().Velocity().y > 1; });
        FramesUntil(hands, [] { return Hero().IsStanding() && Hero().Velocity().y == 0; });

        // Switching sides with each seed keeps the hero near where it started.
        hands.Hold(seed % 2 == 0 ? 1 : -1);
        FramesUntil(hands, [] { return Hero().Velocity().x != 0; });
        game.Wait(0.2f);
        hands.Hold(0);
        const int releaseLag = FramesUntil(hands, [] { return Hero().Velocity().x == 0; });

        for (const int lag : {pressLag, releaseLag}) {
            EXPECT_GE(lag, EARLIEST) << "seed " << seed;
            EXPECT_LE(lag, LATEST) << "seed " << seed;
        }
        pressLags.insert(pressLag);
        releaseLags.insert(releaseLag);
    }
    // More than two different lags from six seeds show that the delay is not fixed.
    EXPECT_GT(pressLags.size(), 2);
    EXPECT_GT(releaseLags.size(), 2);
}

TEST_F(HandsTest, ExactHandsActAtOnceAndAShortPressLastsAsLongAsItWasMeantTo) {
    Hands exact(game, Handedness::Exact, 1);
    exact.Press(PlayerInput::Jump);
    EXPECT_LE(FramesUntil(exact, [] { return Hero().Velocity().y > 1; }), HEARING_FRAMES);
    game.Wait(1.5f);

    const auto stride = [&](Hands& hands, PlayerInput direction) {
        const float start = Hero().GetPos().x;
        hands.Press(direction, Hands::PERSON_LAG);
        FramesUntil(hands, [&] { return !hands.IsSteering(); });
        game.Wait(0.2f);
        return std::abs(Hero().GetPos().x - start);
    };
    Hands person(game, Handedness::Person, 1);
    const float exactStride = stride(exact, PlayerInput::Right);
    person.Press(PlayerInput::Left, Hands::PERSON_LAG);
    // Asked before any delivery: the key is due to go down after about PERSON_LAG frames and to
    // stay down as long again, so it is held one frame past the lag and up at twice the lag.
    EXPECT_EQ(person.HeldIn(Hands::PERSON_LAG + 1), -1);
    EXPECT_EQ(person.HeldIn(2 * Hands::PERSON_LAG), 0);
    FramesUntil(person, [&] { return !person.IsSteering(); });
    game.Wait(0.5f);
    // Rules out two strides of nothing, which would pass the comparison below.
    EXPECT_GT(exactStride, 0.3f);
    // Within a physics step, where a late key would be let go up to three frames early or late.
    EXPECT_NEAR(stride(person, PlayerInput::Right), exactStride, 0.11f);
}

}  // namespace
