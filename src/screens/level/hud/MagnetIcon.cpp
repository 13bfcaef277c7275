/*
 * Writes seconds as a clock, so 75 reads 01:15. `Count` catches zero and below; a direct call to
 * `UpdateTime` should pass no negative time.
 */
#include "screens/level/hud/MagnetIcon.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

void MagnetIcon::Describe(Schema<MagnetIcon>& schema) {
    schema.Required("timeText", &MagnetIcon::timeText);
}

void MagnetIcon::Count(int totalTime) {
    if (totalTime <= 0) return timeText->SetText("Time Out");
    UpdateTime(totalTime);
}

void MagnetIcon::UpdateTime(int totalTime) {
    timeText->SetText(fmt::format("{:02}:{:02}", totalTime / 60, totalTime % 60));
}
