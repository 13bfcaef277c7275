#include "screens/Classes.h"

#include "engine/content/Registry.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/messages/MessagePanel2.h"
#include "screens/menus/messages/NewGamePanel.h"
#include "screens/menus/messages/NoticeIcon.h"
#include "screens/menus/messages/QuitPanel.h"
#include "screens/menus/messages/SmallNoticePanel.h"
#include "screens/menus/settings/LanguagePanel.h"
#include "screens/menus/settings/SettingPanel.h"

void RegisterScreenClasses(Registry& registry) {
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
