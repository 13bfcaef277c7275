/*
 * Passes the visibility callbacks on to the `PlayerController` among its parents, without which
 * loading fails.
 */
#include "gameplay/hero/VisibleCheck.h"

#include "gameplay/hero/PlayerController.h"

void VisibleCheck::OnLoad() {
    pc = node->GetInParents<PlayerController>();
    Require(pc != nullptr, "it is not part of a hero");
}

void VisibleCheck::OnBecameVisible() {
    pc->isVisible = true;
}

void VisibleCheck::OnBecameInvisible() {
    pc->isVisible = false;
}
