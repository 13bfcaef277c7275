/*
 * Readies the probes that the walker's push and ground checks use.
 */
#include "gameplay/enemies/walkers/Monster1.h"

void Monster1::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
}
