/*
 * Shows one level as locked, passed or current, and passes a tap on to the level panel for its
 * mode. `SetUp` settles everything that depends on that state and can run again on the same button
 * for another page. Afterwards only the current level's button does work each frame.
 */
#include "screens/menus/modes/LevelButton.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/flow/Chapter.h"
#include "framework/flow/Controller.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/modes/LevelChallengePanel.h"
#include "screens/menus/modes/SelectLevelPanel.h"

namespace {

constexpr float SECONDS_PER_FACE = 0.08f;
/// The key that plays the current level, as it plays on from any panel.
constexpr KeyCode PLAY_KEY = KeyCode::Enter;

}  // namespace

void LevelButton::Describe(Schema<LevelButton>& schema) {
    schema.Required("levelText", &LevelButton::levelText).Required("panelImg", &LevelButton::panelImg);
    schema.Required("bossMark", &LevelButton::bossMark).Required("lockMark", &LevelButton::lockMark);
    schema.Required("lockedSprite", &LevelButton::lockedSprite).Required("lockColor", &LevelButton::lockColor);
    schema.Required("unlockedSprite", &LevelButton::unlockedSprite).Required("passedColor", &LevelButton::passedColor);
    schema.Required("currentSprite", &LevelButton::currentSprite).Required("currentColor", &LevelButton::currentColor);
    schema.Field("frameSprites", &LevelButton::frameSprites).Operation("Select", &LevelButton::Select);
}

void LevelButton::SetUp(int newLevel, GameMode newMode, bool isCurrent, bool isUnlocked) {
    level = newLevel;
    mode = newMode;
    isSelected = isCurrent;
    isLocked = !isUnlocked && !Controller::Instance->isTest;

    levelText->SetText(std::to_string(level + 1));
    // Current is tested before locked, so it decides the look when both hold.
    levelText->color = isSelected ? currentColor : isLocked ? lockColor : passedColor;
    panelImg->sprite = isSelected ? currentSprite : isLocked ? lockedSprite : unlockedSprite;
    bossMark->SetActive(IsBossLevel(level + 1));
    lockMark->SetActive(isLocked);
    // The button may have been the current one on the page before and stopped in mid-pulse.
    node->SetLocalScale(1);
    // The empty list takes the key away again when a page turn makes this button an ordinary one.
    node->Get<Button>()->SetKeys(isSelected ? std::vector{PLAY_KEY} : std::vector<KeyCode>{});
}

void LevelButton::OnFrame() {
    if (!isSelected) return;
    pulse.Advance(*node);
    if (!frameSprites.empty()) CycleFace();
}

void LevelButton::CycleFace() {
    // `frame` just counts up and the remainder picks the face: with 3 sprites, frame 7 shows
    // sprite 1.
    panelImg->sprite = frameSprites[frame % frameSprites.size()];
    if (speedTimer > 0) {
        speedTimer -= Time::Delta();
    } else {
        // The frame that finds the timer run out only resets it. At 60 frames a second, five
        // frames use up the 0.08 seconds and the sixth moves on, so a face lasts about 0.1
        // seconds.
        speedTimer = SECONDS_PER_FACE;
        ++frame;
    }
}

void LevelButton::Select() {
    if (isLocked) return MessagePanel::Instance->SetUp(Localization::Text("/Common/KeepPlaying"));
    Log::Info("ON SELECTED: {} {}", NameOf(mode), level);
    if (mode == GameMode::Block) {
        SelectLevelPanel::Instance->OnSelected(*this);
    } else {
        LevelChallengePanel::Instance->OnSelected(*this);
    }
}
