/*
 * Gives effects their shared defaults: two of the starts throw with the node's name unless a kind
 * overrides them, `Deactive` hides the node and clears `isUsing`, and `ShowAt` moves the node
 * before showing it.
 */
#include "framework/effects/EffectAbstract.h"

#include <stdexcept>

void EffectAbstract::Active(Vec2, Color) {
    throw std::logic_error(node->name + ": starting with a colour is not implemented");
}

void EffectAbstract::Active(Vec2, Vec2) {
    throw std::logic_error(node->name + ": starting between two points is not implemented");
}

void EffectAbstract::Deactive() {
    node->SetActive(false);
    isUsing = false;
}

void EffectAbstract::ShowAt(Vec2 pos) {
    node->SetPosition(pos);
    node->SetActive(true);
}
