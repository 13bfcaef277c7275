/*
 * Checks what heroes take along or wear: keys to their doors, the magnet, a web, their colours and
 * a fairy. Most results are read from the playing clip or from what the rig shows, the rest from
 * positions and saved preferences. Preferences take effect at certain moments, so tests set a skin
 * before entering or call UpdateSkin afterwards, and set the magnet's time before SetUp.
 */
#include "engine/animation/Rig.h"
#include "engine/device/Prefs.h"
#include "engine/graphics/DrawList.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/PrefInfo.h"
#include "hero/HeroTest.h"

namespace {

using enum PlayerInput;
using CarryingTest = HeroTest;

TEST_F(CarryingTest, TheLevelEndsWhenEachHeroStandsInItsOwnDoor) {
    Enter("yard_for_two");
    Spawn("{template: level/key, position: [-1, -3.9]}");
    const Node& secondKey = Spawn("{template: level/key2, position: [0, -3.9]}");
    Spawn("{template: level/door2, position: [2, -4.6]}");
    Spawn("{template: level/door, position: [5, -4.6]}");

    RunRightTo(5);
    // The first hero has run over the second hero's key at x = 0, and it must still be there.
    EXPECT_TRUE(secondKey.IsActive());
    EXPECT_EQ(Clip(), "wavehand");
    RunRightTo(7);
    // Running past the door undoes his being done, so he has to go back and stand in it.
    EXPECT_FALSE(Hero().isDone);
    HoldUntil(Left, [] { return Hero().isDone; });
    EXPECT_FALSE(LevelMap::Loaded()->isFinished);

    PlayerManager::Instance->Switch();
    game.Wait(1);
    game.Hold(Right);
    game.Await("the win", [] { return LevelMap::Loaded()->isFinished; });
    // Right stays held after the win, yet the second hero is still found at his door at x = 2, so
    // the input no longer moves him.
    game.Wait(0.4f);
    game.Release(Right);
    game.Wait(0.2f);
    EXPECT_NEAR(Hero().GetPos().x, 2, 0.5f);
    EXPECT_THAT(Clip(), testing::StartsWith("win"));
}

TEST_F(CarryingTest, TheMagnetPullsCoinsAndItsTimeCarriesOver) {
    Enter();
    const Node& near = Spawn("{template: pickups/coin, position: [-3, -3]}");
    const Node& far = Spawn("{template: pickups/coin, position: [0, -3]}");
    PlayerManager::Instance->SetMagnet(true);
    game.Wait(2.4f);
    EXPECT_FALSE(near.IsActive());
    EXPECT_TRUE(far.IsActive());
    EXPECT_EQ(Prefs::GetInt("MagnetTime"), 87);

    // With two seconds saved, the magnet must still show at 1.8 and be gone at 2.2.
    Prefs::SetInt("MagnetTime", 2);
    GameController::Instance->SetUp(2, GameMode::Block);
    game.Wait(1.8f);
    EXPECT_EQ(Clip(), "idle1(magnet)");
    game.Wait(0.4f);
    EXPECT_EQ(Clip(), "idle1");
    EXPECT_EQ(Prefs::GetInt("MagnetTime"), 0);
}

TEST_F(CarryingTest, AWebHoldsARunningHeroForFivePresses) {
    Enter();
    // Right is held throughout, so the hero moves off as soon as the web lets go, and any slip
    // before that would show.
    game.Hold(Right);
    game.Wait(0.2f);
    Hero().Stun();
    const Vec2 caught = Hero().GetPos();
    for (int press = 1; press <= 5; ++press) {
        game.Press(Jump);
        EXPECT_NEAR(Distance(Hero().GetPos(), caught), 0, 0.01f);
        // The cocoon's number follows the Jump presses, whatever the Attack presses between them.
        EXPECT_EQ(Hero().node->GetInChildren<Rig>()->Shown("0_1/cocoon 1"), fmt::format("0_1/cocoon {}", press));
        game.Press(Attack);
    }
    game.Wait(0.2f);
    EXPECT_GT(Hero().GetPos().x, caught.x + 0.5f);
}

TEST_F(CarryingTest, HeroesOfALevelForTwoWearTheirOwnColoursOverTheSkin) {
    // Draws the hero's rig alone into a list of its own and collects the distinct vertex colours,
    // leaving out alpha. Nothing else in the scene can add a colour to the set.
    const auto coloursOf = [](const PlayerController& hero) {
        DrawList list;
        list.Begin(1000, 1000);
        hero.node->GetInChildren<Rig>()->Draw(list);
        std::set<std::tuple<int, int, int>> colours;
        for (const auto& vertex : list.Vertices())
            colours.emplace(vertex.color.red, vertex.color.green, vertex.color.blue);
        return colours;
    };
    const std::tuple gold{0xff, 0xcb, 0x3d}, blue{0x47, 0xa4, 0xf0};
    PrefInfo::SetCurrentSkin(1);
    Enter("yard_for_two");
    const auto& heroes = PlayerManager::Instance->players;
    EXPECT_TRUE(coloursOf(*heroes[0]).contains(gold) && !coloursOf(*heroes[0]).contains(blue));
    EXPECT_TRUE(coloursOf(*heroes[1]).contains(blue) && !coloursOf(*heroes[1]).contains(gold));
    EXPECT_EQ(heroes[0]->node->GetInChildren<Rig>()->Shown("tabard"), "tabard/sun");
    EXPECT_EQ(heroes[1]->node->GetInChildren<Rig>()->Shown("tabard"), "tabard/drop");

    Play("launch");
    Enter();
    // A hero on his own keeps the plain look of the skin, even after a level for two.
    EXPECT_FALSE(coloursOf(Hero()).contains(gold));
}

TEST_F(CarryingTest, AFairyFollowsOnlyTheSkinsThatHaveOne) {
    Enter();
    PrefInfo::SetCurrentSkin(12);
    PlayerManager::Instance->UpdateSkin();
    // The fairy hangs beside the hero under his parent, not on him, so it has to follow by itself.
    const Node& fairy = *Hero().node->Parent()->Find("Fairy");
    RunRightTo(0);
    game.Wait(1.5f);
    EXPECT_EQ(fairy.GetInChildren<Rig>()->Skin(), "101_2");
    EXPECT_LT(Distance(fairy.Position(), Hero().GetPos() + Vec2{-0.5f, 1}), 0.25f);

    PrefInfo::SetCurrentSkin(3);
    PlayerManager::Instance->UpdateSkin();
    EXPECT_FALSE(fairy.IsActive());
}

}  // namespace
