/*
 * Lets the hand of level 1 stay only the first time it is created there, which a saved flag
 * records, and logs the app's version on that occasion.
 */
#include "screens/level/tutorial/HanTutLevel1.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "framework/flow/GameController.h"
#include "services/analytics/AnalyticsManager.h"

void HanTutLevel1::OnCreate() {
    if (GameController::Instance->currentLevel != 1) return;
    if (Prefs::GetInt("FirstTutHand") == 1) return node->SetActive(false);

    Prefs::SetInt("FirstTutHand", 1);
    std::string version = Device::Get().App().version;
    // Version 1.2 is logged as 1_2.
    std::ranges::replace(version, '.', '_');
    AnalyticsManager::Instance->LogEvent("Tut_Level1_Version_" + version);
}
