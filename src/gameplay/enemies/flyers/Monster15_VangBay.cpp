/*
 * Checks the flyer's setup on loading and drops it once when death begins.
 */
#include "gameplay/enemies/flyers/Monster15_VangBay.h"

void Monster15_VangBay::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireFallingDeath();
    RequireNoKey();
}

void Monster15_VangBay::Die(std::string_view) {
    if (BeginDeath()) FallDead(/*mayHoldMoreCoins=*/false);
}
