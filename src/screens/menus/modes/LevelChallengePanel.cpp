/*
 * Opens a challenge mode either on the pages of its levels or on a lock text with a way to play
 * the current main level instead. The number of open levels decides which, and test mode overrides
 * a lock. The pages themselves, and the release of the home screen on closing, come from the base
 * class.
 */
#include "screens/menus/modes/LevelChallengePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/menus/home/Home.h"

void LevelChallengePanel::Describe(Schema<LevelChallengePanel>& schema) {
    using Self = LevelChallengePanel;
    schema.Extends<LevelPagePanel>();
    schema.Required("modeNameText", &Self::modeNameText).Required("modePreviewImg", &Self::modePreviewImg);
    schema.Required("lockText", &Self::lockText).Required("normalLevelText", &Self::normalLevelText);
    schema.Required("unlockObj", &Self::unlockObj).Required("lockObj", &Self::lockObj);
    schema.Required("modeSprites", &Self::modeSprites).Required("modeDisableSprites", &Self::modeDisableSprites);
    schema.Operation("SetUp", &Self::SetUp).Operation("PlayNormalLevel", &Self::PlayNormalLevel);
}

void LevelChallengePanel::SetUp(GameMode mode) {
    // Comes before any change, so a refused call leaves the panel as it was.
    if (!Home::Instance->TryOccupy()) return;
    const Controller& controller = *Controller::Instance;
    const int openLevels = controller.GetMaxLevel(mode);
    modeNameText->SetText(Controller::ModeName(mode));
    modePreviewImg->sprite = (openLevels > 0 ? modeSprites : modeDisableSprites).at(ChallengeIndex(mode));

    // The base class reads this too: while it is false, swipes turn no pages.
    isUnlocked = openLevels > 0 || controller.isTest;
    unlockObj->SetActive(isUnlocked);
    lockObj->SetActive(!isUnlocked);
    if (isUnlocked) {
        // The smaller number wins: with level 9 shown but 8 open, 8 is the last open one. In test
        // mode with none open it is 0, so no button is marked as current.
        ShowLevels(mode, std::min(controller.GetShownLevel(mode), openLevels));
    } else {
        lockText->SetText(Localization::Format("/ChallengePopUp/LockText", OpeningLevel(mode)));
        normalLevelText->SetText(
            fmt::format("{} {}", Localization::Text("/Common/LevelText"), controller.GetShownLevel(GameMode::Block)));
    }
    Show();
}

void LevelChallengePanel::PlayNormalLevel() {
    Close();
    Controller::Instance->PlayChallenge(Controller::Instance->GetShownLevel(GameMode::Block), GameMode::Block);
}
