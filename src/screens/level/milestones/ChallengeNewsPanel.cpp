/*
 * Gives the derived panels their shared announcement: they set their own text, then call
 * `Announce` for the sound, picture, mode name and showing.
 */
#include "screens/level/milestones/ChallengeNewsPanel.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/flow/Controller.h"
#include "screens/menus/Fanfare.h"

void ChallengeNewsPanel::Describe(Schema<ChallengeNewsPanel>& schema) {
    using Self = ChallengeNewsPanel;
    schema.Extends<Panel>().Required("modeText", &Self::modeText).Required("clip", &Self::clip);
    schema.Required("previewImg", &Self::previewImg).Required("previewSprites", &Self::previewSprites);
}

// The index is held to the last picture: with four of them, 6 becomes 3. There must be at least
// one, since `size() - 1` wraps around at zero.
void ChallengeNewsPanel::Announce(GameMode mode, float volume) {
    PlayFanfare(clip, volume);
    // The modes after the challenge modes have no picture of their own.
    previewImg->sprite = previewSprites[std::min(ChallengeIndex(mode), previewSprites.size() - 1)];
    modeText->SetText(Controller::ModeName(mode));
    Show();
}
