/*
 * Enters the classes of the game's screens in a `Registry`, one `Add` call to a class, grouped by
 * the part of the game they belong to. The calls run straight through, with no condition and no
 * result to check. The list is kept by hand: a new class needs its header above and a line in its
 * group.
 */
#include "screens/Classes.h"

#include "engine/content/Registry.h"
#include "screens/level/crates/RandomCrateButton.h"
#include "screens/level/crates/RandomCratePanel.h"
#include "screens/level/hud/BossWarning.h"
#include "screens/level/hud/GameUI.h"
#include "screens/level/hud/HealthBar.h"
#include "screens/level/hud/KeyPanel.h"
#include "screens/level/hud/LevelProgressPanel.h"
#include "screens/level/hud/LevelQuestPanel.h"
#include "screens/level/hud/MagnetIcon.h"
#include "screens/level/hud/TopPanel.h"
#include "screens/level/milestones/FinishChallengePanel.h"
#include "screens/level/milestones/NewChallengePanel.h"
#include "screens/level/milestones/RandomLevelPanel.h"
#include "screens/level/milestones/RatePanel.h"
#include "screens/level/prompts/ConfirmAdPanel.h"
#include "screens/level/prompts/ContinuePanel.h"
#include "screens/level/prompts/LevelRewindPanel.h"
#include "screens/level/prompts/PausePanel.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/level/result/ResultPanelFail.h"
#include "screens/level/result/RewardIcon.h"
#include "screens/level/tutorial/HanTutLevel1.h"
#include "screens/level/tutorial/HandMove.h"
#include "screens/level/tutorial/HandTut.h"
#include "screens/level/tutorial/TutPopUp1.h"
#include "screens/menus/ShopButtons.h"
#include "screens/menus/achievements/AchievementNoticeCheck.h"
#include "screens/menus/achievements/AchievementPanel.h"
#include "screens/menus/achievements/AchievementRow.h"
#include "screens/menus/achievements/AchievementTracker.h"
#include "screens/menus/catalogue/HeroSwordHandler.h"
#include "screens/menus/counters/CoinIconAd.h"
#include "screens/menus/counters/CoinPanel.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "screens/menus/counters/HeartIcon.h"
#include "screens/menus/counters/HeartIconAd.h"
#include "screens/menus/counters/HeartPanel.h"
#include "screens/menus/counters/UINotEnoughCoins.h"
#include "screens/menus/daily/CoinHeartRewardPanel.h"
#include "screens/menus/daily/DailyGiftNotice.h"
#include "screens/menus/daily/DailyRewardButton.h"
#include "screens/menus/daily/DailyRewardPanel.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "screens/menus/gifts/SpecialGift_Coin.h"
#include "screens/menus/gifts/SpecialGift_FreeSkinPurchase.h"
#include "screens/menus/gifts/SpecialGift_Heart.h"
#include "screens/menus/gifts/SpecialGift_TrialSkinVip.h"
#include "screens/menus/home/Home.h"
#include "screens/menus/home/UpgradePanel.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/messages/MessagePanel2.h"
#include "screens/menus/messages/NewGamePanel.h"
#include "screens/menus/messages/NoticeIcon.h"
#include "screens/menus/messages/QuitPanel.h"
#include "screens/menus/messages/SmallNoticePanel.h"
#include "screens/menus/modes/FinishEndlessPanel.h"
#include "screens/menus/modes/LevelButton.h"
#include "screens/menus/modes/LevelChallengePanel.h"
#include "screens/menus/modes/ModeButton.h"
#include "screens/menus/modes/ModeButtonManager.h"
#include "screens/menus/modes/PlayNormalModePanel.h"
#include "screens/menus/modes/SelectLevelPanel.h"
#include "screens/menus/offers/FreePurchaseSkinPanel.h"
#include "screens/menus/offers/FreeSwordPanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/offers/SkinTrialPanel.h"
#include "screens/menus/offers/TrialExpriredPanel.h"
#include "screens/menus/settings/LanguagePanel.h"
#include "screens/menus/settings/SettingPanel.h"
#include "screens/menus/shop/ShopButton.h"
#include "screens/menus/shop/ShopCoinButton.h"
#include "screens/menus/shop/ShopPanel.h"
#include "screens/menus/shop/SpecialSkinButton.h"
#include "screens/menus/shop/SpecialSkinIcon.h"
#include "screens/menus/shop/SpecialSkinPromotePanel.h"
#include "screens/menus/spin/SpinLane.h"
#include "screens/menus/spin/SpinNoticeCheck.h"
#include "screens/menus/spin/SpinPanel.h"

// `Add` gets its class as a template argument and nothing else, so the compiler checks each name.
// A class that is renamed or removed stops the build here, but one that is left out does not.
void RegisterScreenClasses(Registry& registry) {
    // Catalogue
    registry.Add<HeroSwordHandler>();

    // Counters
    registry.Add<CoinIconAd>();
    registry.Add<CoinPanel>();
    registry.Add<CoinShopPanel>();
    registry.Add<HeartIcon>();
    // The `Ad` icons are classes apart from the plain ones and have lines of their own.
    registry.Add<HeartIconAd>();
    registry.Add<HeartPanel>();
    registry.Add<UINotEnoughCoins>();

    // Home
    registry.Add<UpgradePanel>();
    registry.Add<Home>();

    // Modes
    registry.Add<LevelButton>();
    registry.Add<LevelChallengePanel>();
    registry.Add<ModeButton>();
    // Registered apart from `ModeButton`, the class in the line above.
    registry.Add<ModeButtonManager>();
    registry.Add<PlayNormalModePanel>();
    registry.Add<SelectLevelPanel>();
    registry.Add<FinishEndlessPanel>();
    // The in-level display
    registry.Add<BossWarning>();
    registry.Add<GameUI>();
    registry.Add<HealthBar>();
    registry.Add<KeyPanel>();
    registry.Add<LevelProgressPanel>();
    registry.Add<LevelQuestPanel>();
    registry.Add<MagnetIcon>();
    registry.Add<TopPanel>();
    // No header above bears this name: the class comes in with one of the others, so dropping an
    // include that looks unneeded can break this line.
    registry.Add<ProgressIcon>();

    // Questions over a level
    registry.Add<ConfirmAdPanel>();
    registry.Add<ContinuePanel>();
    registry.Add<LevelRewindPanel>();
    registry.Add<PausePanel>();

    // A level's end
    registry.Add<ResultPanel>();
    registry.Add<ResultPanelFail>();
    registry.Add<RewardIcon>();
    // Its header lies with the menus, though it is listed here with a level's end. `ShopButton`,
    // under the shop, is another class.
    registry.Add<ShopButtons>();

    // Tutorial hands
    registry.Add<HandMove>();
    registry.Add<HandTut>();
    // Spelt without the "d", as its header is; the name must match the class letter for letter.
    registry.Add<HanTutLevel1>();
    registry.Add<TutPopUp1>();

    // Shop
    registry.Add<ShopButton>();
    registry.Add<ShopCoinButton>();
    registry.Add<ShopPanel>();
    registry.Add<SpecialSkinButton>();
    registry.Add<SpecialSkinIcon>();
    registry.Add<SpecialSkinPromotePanel>();

    // Skin and sword offers
    registry.Add<FreePurchaseSkinPanel>();
    registry.Add<FreeSwordPanel>();
    registry.Add<RewardPanel>();
    registry.Add<SkinTrialPanel>();
    // The spelling is the class's own and its header's, so it can only be changed in all these
    // places together.
    registry.Add<TrialExpriredPanel>();

    // Crates
    registry.Add<RandomCrateButton>();
    // Works as a pair with the button above, which asks this panel's `Instance` for leave before
    // it opens.
    registry.Add<RandomCratePanel>();

    // Milestones
    registry.Add<FinishChallengePanel>();
    registry.Add<NewChallengePanel>();
    registry.Add<RandomLevelPanel>();
    registry.Add<RatePanel>();

    // The wheel
    registry.Add<SpinLane>();
    registry.Add<SpinNoticeCheck>();
    registry.Add<SpinPanel>();

    // The daily reward
    registry.Add<CoinHeartRewardPanel>();
    registry.Add<DailyGiftNotice>();
    registry.Add<DailyRewardButton>();
    registry.Add<DailyRewardPanel>();

    // Special gifts
    registry.Add<SpecialGiftPanel>();
    // The kinds of special gift are separate classes beside their panel, so a new kind needs a
    // line here too.
    registry.Add<SpecialGift_Coin>();
    registry.Add<SpecialGift_FreeSkinPurchase>();
    registry.Add<SpecialGift_Heart>();
    registry.Add<SpecialGift_TrialSkinVip>();

    // Achievements
    registry.Add<AchievementNoticeCheck>();
    registry.Add<AchievementPanel>();
    registry.Add<AchievementRow>();
    registry.Add<AchievementTracker>();

    // Messages
    registry.Add<MessagePanel>();
    // A class of its own, not a second entry for `MessagePanel`.
    registry.Add<MessagePanel2>();
    registry.Add<NewGamePanel>();
    registry.Add<NoticeIcon>();
    registry.Add<QuitPanel>();
    registry.Add<SmallNoticePanel>();

    // Settings
    registry.Add<LanguagePanel>();
    registry.Add<SettingPanel>();
}
