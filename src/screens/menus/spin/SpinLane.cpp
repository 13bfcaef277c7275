/*
 * Fills a wheel slot with a prize's icon and amount and makes it visible.
 */
#include "screens/menus/spin/SpinLane.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/menus/gifts/RewardData.h"

void SpinLane::Describe(Schema<SpinLane>& schema) {
    schema.Required("rewardText", &SpinLane::rewardText).Required("rewardIcon", &SpinLane::rewardIcon);
}

void SpinLane::SetUp(const RewardData& data) {
    // A skin's amount is its id, not a quantity, so it gets no text.
    rewardText->SetText(data.IsSkin() ? "" : data.AmountText());
    rewardIcon->sprite = data.icon;
    rewardIcon->SetNativeSize();
    node->SetActive(true);
}
