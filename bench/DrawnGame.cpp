/*
 * Launches a simulated game on progress that is saved beforehand, lets it settle for a second and
 * draws it once, so that what is measured next starts from a running game. Drawing builds the
 * batches but paints nothing.
 */
#include "DrawnGame.h"

#include "Measure.h"
#include "app/AllClasses.h"
#include "engine/graphics/Graphics.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"

namespace {

constexpr int CLEARED_LEVELS = 60;

}  // namespace

DrawnGame::DrawnGame() : assets({BuiltAssets()}, AllClasses()), game({.dataFolder = data.Path()}, 1) {
    for (const char* lesson :
         {"MoveTut", "SwitchTut", "FirstTut", "FirstTutHand", "FirstSpinTut", "FirstDailyGiftTut", "FirstUpgradeTut"}) {
        Prefs::SetInt(lesson, 1);
    }
    // Levels 1 to 60 count as cleared, so 61 is the furthest one open. All of this is saved before
    // `Launch`, so that the launch already finds it.
    for (int level = 1; level <= CLEARED_LEVELS; ++level) PrefInfo::SetLevelStats(level, GameMode::Block, 3, true);
    PrefInfo::SetTotalUnlockedLevel(CLEARED_LEVELS + 1);
    PrefInfo::SetPlayerRank(1);
    PrefInfo::SetHeart(20);
    game.device.vibrations.reserve(1000);
    game.Launch();
    // Left open, the panel would lie over the screen in whatever is measured next.
    if (SpecialGiftPanel::Instance->IsShowing()) SpecialGiftPanel::Instance->Close();
    game.Wait(1);
    Draw();
}

void DrawnGame::Draw() {
    Graphics::Get().Draw(drawList, 1, &nearby);
    batches.Build(drawList);
    batches.MakeAhead(nearby);
}

double DrawnGame::LongestFrameAfter(const std::function<void()>& action) {
    const auto runFrame = [this] {
        game.RunFrames(1);
        Draw();
    };
    // An action of 5 ms and a first frame of 8 ms count as one frame of 13 ms. The loop therefore
    // starts at 1, and the action's frame is one of the half second's.
    double longest = SecondsOf(action);
    longest += SecondsOf(runFrame);
    for (int i = 1; i < FramesIn(0.5f); ++i) longest = std::max(longest, SecondsOf(runFrame));
    return longest * 1000;
}
