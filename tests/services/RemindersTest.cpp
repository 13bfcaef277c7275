/*
 * Checks the reminder series that the game writes to a file when it goes to the background. The
 * tests set the clock or bring up an ad, leave the game through a script, and read the file back
 * as JSON.
 */
#include <nlohmann/json.hpp>

#include "services/ServicesTest.h"

namespace {

class RemindersTest : public ServicesTest {
protected:
    nlohmann::json Schedule() const { return nlohmann::json::parse(Read(LocalReminders::FILE)); }
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> times;
        for (const auto& reminder : Schedule()) times.push_back(reminder.at("fireTime"));
        return times;
    }
    /// Whether a trip to the background now would leave a fresh series.
    bool LeavingSchedules() {
        // The old series goes first, since a file left by an earlier trip would look like a fresh
        // one.
        std::filesystem::remove(Path() / LocalReminders::FILE);
        Play("background \n foreground");
        return !Read(LocalReminders::FILE).empty();
    }
};

TEST_F(RemindersTest, EachTripReplacesTheSeriesAndNightsAreAvoided) {
    Play("launch \n clock 2026-03-01 14:00:00 \n background");
    // From 14:00 the series runs 2 hours, then 1, 3, 5, 7, 14, 21 and 28 days ahead.
    EXPECT_THAT(FireTimes(), ElementsAre("2026-03-01 16:00:00", "2026-03-02 14:00:00", "2026-03-04 14:00:00",
                                         "2026-03-06 14:00:00", "2026-03-08 14:00:00", "2026-03-15 14:00:00",
                                         "2026-03-22 14:00:00", "2026-03-29 14:00:00"));
    EXPECT_THAT(Schedule()[0].value("text", ""), Not(testing::ContainsRegex("^[A-Z]")));

    game.device.systemDescription = "Android OS 5.1";
    Play("launch \n clock 2026-03-01 23:30:00 \n background");
    ASSERT_EQ(FireTimes().size(), 8);
    // Two hours after 23:30 is 01:30, so the first reminder moves to 10:30; the one a day later
    // keeps its 23:30.
    EXPECT_EQ(FireTimes()[0], "2026-03-02 10:30:00");
    EXPECT_EQ(FireTimes()[1], "2026-03-02 23:30:00");
    EXPECT_THAT(Schedule()[0].value("text", ""), testing::ContainsRegex("^[A-Z]"));
}

TEST_F(RemindersTest, OnlyAnAdThatIsReallyUpHoldsThemBack) {
    LaunchWithNothingLoaded();
    EarnAnInterstitial();
    EXPECT_TRUE(Services().ShowInterstitialAd());
    EXPECT_TRUE(LeavingSchedules()) << "allowed, but not loaded";

    Services().WatchAdForPayment([] {});
    // With the file gone, a series written while the ad comes up and closes would show in the next
    // check.
    std::filesystem::remove(Path() / LocalReminders::FILE);
    game.CloseAd();
    EXPECT_THAT(Read(LocalReminders::FILE), IsEmpty()) << "the ad's own pause";
    EXPECT_TRUE(LeavingSchedules()) << "closed early";

    EXPECT_TRUE(Services().ShowInterstitialAd());
    EXPECT_FALSE(LeavingSchedules()) << "about to show";
    game.CloseAd();
    EXPECT_TRUE(LeavingSchedules());
}

}  // namespace
