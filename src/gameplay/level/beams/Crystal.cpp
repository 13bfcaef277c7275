/*
 * Finds the `CrystalReceiver` among the target's parents and tells it that the beam came or went;
 * without one, nothing happens.
 */
#include "gameplay/level/beams/Crystal.h"

#include "gameplay/level/beams/CrystalReceiver.h"

void Crystal::OnReached(Node& target) {
    if (auto* receiver = target.GetInParents<CrystalReceiver>()) receiver->OnTrigger();
}

void Crystal::OnLeft(Node& target) {
    if (auto* receiver = target.GetInParents<CrystalReceiver>()) receiver->OnTriggerExit();
}
