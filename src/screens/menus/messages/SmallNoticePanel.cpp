/*
 * Announces an achievement with its icon, a text, a sound and a firework, and closes itself after
 * `duration`. `SetUp` fills the panel and shows it; the `Active` override switches the node on and
 * starts the countdown.
 */
#include "screens/menus/messages/SmallNoticePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "screens/menus/achievements/AchievementData.h"

void SmallNoticePanel::Describe(Schema<SmallNoticePanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("text", &SmallNoticePanel::text).Required("iconImg", &SmallNoticePanel::iconImg);
    schema.Field("clip", &SmallNoticePanel::clip).Field("duration", &SmallNoticePanel::duration);
}

// Notices do not queue: a second call overwrites the text and icon of one still on show.
void SmallNoticePanel::SetUp(const std::string& message, const AchievementData& data) {
    iconImg->sprite = data.icon;
    text->SetText(message);
    SoundManager::Instance->PlaySFX(clip);
    EffectManager::Instance->PlayFireWork();
    Show();
}

void SmallNoticePanel::Active() {
    // A notice that follows another starts afresh, even while that one is closing.
    Deactive();
    node->SetActive(true);
    Start(DoCloseLater());
}

Routine SmallNoticePanel::DoCloseLater() {
    co_await RealSeconds(duration);
    Close();
}
