/*
 * Runs the loading screen as two routines side by side: one prepares and opens the main scene, the
 * other animates the dots behind the text. The dots go on for as long as the component is enabled,
 * so the loading routine ends them through the id kept in `c`. Two lists of class names are
 * checked on the way, one for this scene on load and one after the main scene is prepared, so that
 * a gap shows up before the handover.
 */
#include "framework/flow/GameLoader.h"

#include <fmt/format.h>

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/panels/Panel.h"

namespace {

constexpr float DOT_INTERVAL = 0.15f;
constexpr float SPIN_TIME = 1.3f;
constexpr float READY_TIME = 0.5f;
constexpr float READY_EASING = 0.2f;
/// Degrees a frame, clockwise.
constexpr float SLOW_SPIN = -2;
constexpr float FAST_SPIN = -20;

// The game reaches these through their `Instance`, so no required field would miss one that a scene leaves out.
constexpr std::array SERVICES{"MasterControl",        "MasterAdsController", "AnalyticsManager",
                              "AppTrackingListenner", "LocalNotification",   "LocalNotificationManager"};
constexpr std::array MAIN_CLASSES{
    // Managers
    "BackButtonController", "CameraShake", "CoinManager", "Controller", "EffectManager", "FlyEffect", "GameController",
    "HandTut", "HeartManager", "MenuController", "PanelManager", "RewardEffect", "SoundManager", "Spawner",
    "UpgradeManager",
    // In a level
    "ConfirmAdPanel", "ContinuePanel", "GameUI", "LevelRewindPanel", "OnScreenKeyHandler", "ResultPanel",
    "ResultPanelFail",
    // Menus
    "CoinShopPanel", "FinishEndlessPanel", "HeartPanel", "LanguagePanel", "LevelChallengePanel", "MessagePanel",
    "NewGamePanel", "PlayNormalModePanel", "SelectLevelPanel", "SmallNoticePanel", "SettingPanel", "ShopPanel",
    "SpecialSkinPromotePanel", "UINotEnoughCoins",
    // Rewards and offers
    "AchievementPanel", "CoinHeartRewardPanel", "DailyRewardPanel", "FinishChallengePanel", "FreePurchaseSkinPanel",
    "FreeSwordPanel", "NewChallengePanel", "RandomCratePanel", "RandomLevelPanel", "RatePanel", "RewardPanel",
    "SkinTrialPanel", "SpecialGiftPanel", "SpinPanel", "TrialExpriredPanel",
    // Ads and notices
    "AdInterPanel", "AdProgressPanel", "IOSTrackingPanel", "IOSTrackingReminderPanel", "UINoInternetPanel"};

}  // namespace

void GameLoader::Describe(Schema<GameLoader>& schema) {
    schema.Required("text", &GameLoader::text)
        .Required("loadingBar", &GameLoader::loadingBar)
        .Required("loading", &GameLoader::loading)
        .Required("messagePanel", &GameLoader::messagePanel)
        .Operation("LoadScene", &GameLoader::LoadScene);
}

void GameLoader::OnLoad() {
    RequireClasses(SERVICES, "this scene");
}

void GameLoader::RequireClasses(std::span<const char* const> classes, std::string_view scene) const {
    // Starts with every name and strikes out those found, so one error lists all that are missing.
    // A class found twice does no harm.
    std::vector<std::string_view> missing(classes.begin(), classes.end());
    World::Get().Root().ForEach<Component>([&](const Component& found) { std::erase(missing, found.ClassName()); });
    Require(missing.empty(), fmt::format("{} has no {}", scene, fmt::join(missing, ", ")));
}

void GameLoader::OnStart() {
    LoadScene();
    // `DoLoad` is already started here, but it waits before it reaches `Stop(c)`, so the id is
    // stored in time.
    c = Start(DoDots());
    messagePanel->Init();
}

Routine GameLoader::DoLoad() {
    co_await Seconds(0.1f);
    World::Get().PrepareScene("main");
    RequireClasses(MAIN_CLASSES, "scenes/main.yaml, which it loads,");
    // Time sets the length and frames set the turn: at 60 frames a second, 1.3 s is about 78
    // frames, or 156 degrees.
    for (float left = SPIN_TIME; left > 0; left -= Time::Delta()) {
        loading->Rotate(SLOW_SPIN);
        co_await NextFrame();
    }

    // Must come before the new text, or the next step of the dots would overwrite it.
    Stop(c);
    text->SetText("Ready!!!");
    for (float left = READY_TIME; left > 0; left -= Time::Delta()) {
        // Covers a fifth of the remaining way each frame: an opacity of 1 goes to 0.8, 0.64,
        // 0.512, and nears 0 without quite reaching it.
        loading->opacity = Lerp(loading->opacity, 0, READY_EASING);
        loading->Rotate(FAST_SPIN);
        loadingBar->fill = Lerp(loadingBar->fill, 1, READY_EASING);
        co_await NextFrame();
    }
    World::Get().ActivatePreparedScene();
}

Routine GameLoader::DoDots() {
    // Read once, before any dots are added, so that they don't pile up from step to step.
    const std::string stem = text->Text();
    while (IsEnabled()) {
        // A round is six steps of 0.15 s, or 0.9 s, and leads from one dot back to none without a
        // jump.
        for (const size_t dots : {0, 1, 2, 3, 2, 1}) {
            text->SetText(stem + std::string(dots, '.'));
            co_await Seconds(DOT_INTERVAL);
        }
    }
}
