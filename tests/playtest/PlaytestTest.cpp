/*
 * Checks the script commands that drive the game: what a launch leaves in the reported state, how
 * a failing line is worded, and that play can be repeated exactly. The first two tests send script
 * text through the shared fixture, while the last builds a game of its own, twice with one seed.
 */
#include <nlohmann/json.hpp>

#include "support/GameTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, ALaunchEndsAtHomeWithTheScriptsValuesAndClock) {
    const auto state = nlohmann::json::parse(Play(R"(
        # Comments and blank lines are skipped.
        pref Coin 120
        pref PlayerName "Sir Two Words"
        clock 2027-05-06 07:08:09
        launch
        state
    )"));
    EXPECT_EQ(state["prefs"]["Coin"], 120);
    EXPECT_EQ(state["prefs"]["PlayerName"], "Sir Two Words");
    EXPECT_EQ(state["prefs"]["TimeToShowAds"], "2027-05-06 07:08:09");
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_EQ(state["done"], false);
    EXPECT_TRUE(state.at("ad").is_null());
    EXPECT_TRUE(state.at("hero").is_null());
}

TEST_F(PlaytestTest, AFailingLineIsNamedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"\ndance", "line 2: dance: unknown command"},
        {"hold left", "the game is not running"},
        {"wait", "an argument is missing"},
        {"wait -1", "expected a number of seconds"},
        {"wait 1 2", "too many arguments"},
        {"pref Coin many", "expected an integer or a text"},
        {"clock 2026-02-30 09:00:00", "expected YYYY-MM-DD"},
        {"press fly", "expected one of: left, right"},
        {"launch\ntap Nobody.Home", "line 2: tap Nobody.Home: waited 5 s"},
        {"ad finish", "waited 5 s for an ad"},
        {"start Block 999", "waited 5 s for level 999"},
    };
    // One game serves all rows, so their order counts: "hold left" has to come before the launch
    // row, after which the game is running.
    for (const auto& [script, complaint] : cases) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlaytestError>(HasSubstr(complaint)));
    }
}

/// What a fresh game prints and shows after some random play.
std::pair<std::string, std::string> MonkeyOutcome(uint64_t seed) {
    // Declared before the game so that it outlives it, and new for each call, so that no save
    // carries over from one run to the next.
    const ScratchFolder folder;
    Playtest game({.dataFolder = folder.Path()}, seed);
    game.Launch();
    game.Monkey(30);
    game.Shot(folder.Path() / "end.png");
    return {game.State(), folder.Read("end.png")};
}

TEST(DeterminismTest, TheSameSeedGivesTheSameStateAndPicture) {
    SharedAssets();
    const auto first = MonkeyOutcome(7);
    const auto second = MonkeyOutcome(7);
    EXPECT_EQ(first.first, second.first);
    // A plain truth test keeps the bytes of two PNG files out of the failure message.
    EXPECT_TRUE(first.second == second.second);
}

}  // namespace
