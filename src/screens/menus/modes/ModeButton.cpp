/*
 * Shows a challenge mode's progress, the level that opens it or a coming-soon text, and opens a
 * panel when tapped. The state is read when the button is enabled, so progress made while it stays
 * on show appears at the next enabling. `canSelect` governs the looks; a tap goes by the mode and
 * whether it has levels.
 */
#include "screens/menus/modes/ModeButton.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/modes/FinishEndlessPanel.h"
#include "screens/menus/modes/LevelChallengePanel.h"

void ModeButton::Describe(Schema<ModeButton>& schema) {
    schema.Field("mode", &ModeButton::mode)
        .Required("text", &ModeButton::text)
        .Required("notiObj", &ModeButton::notiObj);
    schema.Required("img", &ModeButton::img).Required("panelImg", &ModeButton::panelImg);
    schema.Required("iconSprites", &ModeButton::iconSprites).Required("disableSprites", &ModeButton::disableSprites);
    schema.Required("panelLockSprite", &ModeButton::panelLockSprite);
    schema.Required("panelUnlockSprite", &ModeButton::panelUnlockSprite);
    schema.Operation("OnSelected", &ModeButton::OnSelected);
}

void ModeButton::OnLoad() {
    // The index is unsigned, so a mode with the value 0 wraps to a huge number and fails here as
    // well.
    Require(ChallengeIndex(mode) < iconSprites.size(), "a mode button needs a challenge mode");
}

void ModeButton::OnEnable() {
    const int openLevels = Controller::Instance->GetMaxLevel(mode);
    // The newest unlocked level is not passed yet: with 5 unlocked and 10 open, the text reads
    // 04/10 and the notice shows. At 11 unlocked it reads 10/10 and the notice goes.
    const int passed = PrefInfo::GetTotalUnlockedLevel(mode) - 1;
    canSelect = openLevels > 0;
    img->sprite = (canSelect ? iconSprites : disableSprites)[ChallengeIndex(mode)];
    panelImg->sprite = canSelect ? panelUnlockSprite : panelLockSprite;
    notiObj->SetActive(passed < openLevels);
    pulse.angle = 0;

    if (canSelect) {
        text->SetText(fmt::format("{:02}/{:02}", passed, openLevels));
    } else if (HasLevels()) {
        text->SetText(fmt::format("<sprite=4>Lv.{}", OpeningLevel(mode)));
    } else {
        text->SetText(Localization::Text("/Modes/ComingSoon"));
    }
}

void ModeButton::OnFrame() {
    if (notiObj->IsActive()) pulse.Advance(*notiObj);
}

bool ModeButton::HasLevels() const {
    return Controller::Instance->GetTotalLevel(mode) > 0;
}

void ModeButton::OnSelected() {
    // A mode that is still locked gets through as well, since the level panel has a locked view of
    // its own.
    if ((mode == GameMode::Dungeon || mode == GameMode::Dig) && HasLevels()) {
        LevelChallengePanel::Instance->SetUp(mode);
    } else {
        FinishEndlessPanel::Instance->SetUp(Localization::Text("/Modes/StayTuned"));
    }
}
