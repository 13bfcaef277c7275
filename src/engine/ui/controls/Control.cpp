/*
 * Registers a control for taps while it is enabled, and tests whether a point hits it.
 */
#include "engine/ui/controls/Control.h"

#include "engine/content/Schema.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/input/TapRouter.h"
#include "engine/ui/layout/Box.h"

void Control::Describe(Schema<Control>& schema) {
    schema.Order(ENGINE_ORDER);
}

bool Control::Covers(Vec2 point) const {
    if (!node->Get<Box>()->Contains(point)) return false;
    // Searched from the parent, so a scroll view on the control's own node does not cut it off.
    const ScrollView* view = node->Parent()->GetInParents<ScrollView>();
    return !view || view->Covers(point);
}

void Control::OnLoad() {
    Require(node->Get<Box>(), "needs a Box");
}

void Control::OnEnable() {
    TapRouter::Get().Add(*this);
}

void Control::OnDisable() {
    TapRouter::Get().Remove(*this);
}
