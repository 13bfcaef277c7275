#include "screens/Classes.h"

#include "engine/content/Registry.h"
#include "screens/menus/catalogue/HeroSwordHandler.h"
#include "screens/menus/counters/CoinIconAd.h"
#include "screens/menus/counters/CoinPanel.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "screens/menus/counters/HeartIcon.h"
#include "screens/menus/counters/HeartIconAd.h"
#include "screens/menus/counters/HeartPanel.h"
#include "screens/menus/counters/UINotEnoughCoins.h"
#include "screens/menus/home/Home.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/messages/MessagePanel2.h"
#include "screens/menus/messages/NewGamePanel.h"
#include "screens/menus/messages/NoticeIcon.h"
#include "screens/menus/messages/QuitPanel.h"
#include "screens/menus/messages/SmallNoticePanel.h"
#include "screens/menus/modes/FinishEndlessPanel.h"
#include "screens/menus/settings/LanguagePanel.h"
#include "screens/menus/settings/SettingPanel.h"

void RegisterScreenClasses(Registry& registry) {
    // Catalogue
    registry.Add<HeroSwordHandler>();

    // Counters
    registry.Add<CoinIconAd>();
    registry.Add<CoinPanel>();
    registry.Add<CoinShopPanel>();
    registry.Add<HeartIcon>();
    registry.Add<HeartIconAd>();
    registry.Add<HeartPanel>();
    registry.Add<UINotEnoughCoins>();

    // Home
    registry.Add<Home>();

    // Modes
    registry.Add<FinishEndlessPanel>();

    // Messages
    registry.Add<MessagePanel>();
    registry.Add<MessagePanel2>();
    registry.Add<NewGamePanel>();
    registry.Add<NoticeIcon>();
    registry.Add<QuitPanel>();
    registry.Add<SmallNoticePanel>();

    // Settings
    registry.Add<LanguagePanel>();
    registry.Add<SettingPanel>();
}
