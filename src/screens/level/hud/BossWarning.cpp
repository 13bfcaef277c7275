/*
 * Turns a node on with a sound after the delay given to `Show`, and off again.
 */
#include "screens/level/hud/BossWarning.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"

void BossWarning::Describe(Schema<BossWarning>& schema) {
    schema.Required("sfx", &BossWarning::sfx).Operation("Deactive", &BossWarning::Deactive);
}

void BossWarning::DoShow() {
    SoundManager::Instance->PlaySFX(sfx);
    node->SetActive(true);
}

void BossWarning::Cancel() {
    // Hiding alone would leave a pending `DoShow` to turn the banner on later.
    CancelCall(&BossWarning::DoShow);
    Deactive();
}
