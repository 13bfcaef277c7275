/*
 * Opens the turning speed to content; the turning is done in OnFrame.
 */
#include "gameplay/level/hazards/FireSpin.h"

#include "engine/content/Schema.h"

void FireSpin::Describe(Schema<FireSpin>& schema) {
    schema.Field("speed", &FireSpin::speed);
}
