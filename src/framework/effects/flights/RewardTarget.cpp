/*
 * Binds the counter's target index to a field that content must supply.
 */
#include "framework/effects/flights/RewardTarget.h"

#include "engine/content/Schema.h"

void RewardTarget::Describe(Schema<RewardTarget>& schema) {
    schema.Required("index", &RewardTarget::index);
}
