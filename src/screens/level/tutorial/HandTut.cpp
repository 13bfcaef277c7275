/*
 * Publishes the hand as `Instance` and hides it on creation, until `SetUp` places and shows it.
 */
#include "screens/level/tutorial/HandTut.h"

#include "engine/content/Schema.h"

void HandTut::Describe(Schema<HandTut>& schema) {
    schema.Operation("SetUp", &HandTut::SetUp).Operation("Hide", &HandTut::Hide);
}

void HandTut::OnCreate() {
    Instance = this;
    Hide();
}

void HandTut::SetUp(Vec2 pos) {
    node->SetLocalPosition(pos);
    node->SetActive(true);
}
