/*
 * Ties the fields to their names in the content; `id` and `icon` must be given.
 */
#include "screens/level/crates/PrizeInfo.h"

#include "engine/content/Schema.h"

void PrizeInfo::Describe(Schema<PrizeInfo>& schema) {
    schema.Field("type", &PrizeInfo::type).Required("id", &PrizeInfo::id).Required("icon", &PrizeInfo::icon);
}
