/*
 * Passes the visibility of its own node on to the portal above it, whose arrivals wait for that
 * flag.
 */
#include "gameplay/level/travel/VisibleCheck2.h"

#include "gameplay/level/travel/TeleportPortal.h"

void VisibleCheck2::OnLoad() {
    portal = node->GetInParents<TeleportPortal>();
    Require(portal != nullptr, "it is not part of a portal");
}

void VisibleCheck2::OnBecameVisible() {
    portal->isVisible = true;
}

void VisibleCheck2::OnBecameInvisible() {
    portal->isVisible = false;
}
