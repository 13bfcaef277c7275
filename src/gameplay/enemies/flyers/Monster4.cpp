/*
 * Checks the flyer's setup on loading and leaves its death to DieFalling.
 */
#include "gameplay/enemies/flyers/Monster4.h"

void Monster4::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireFallingDeath();
}

void Monster4::Die(std::string_view) {
    DieFalling(/*mayHoldMoreCoins=*/true);
}
