/*
 * Offers `SetActive` to content as an operation bound by name.
 */
#include "engine/content/NodeSwitch.h"

#include "engine/content/Schema.h"

void NodeSwitch::Describe(Schema<NodeSwitch>& schema) {
    schema.Operation("SetActive", &NodeSwitch::SetActive);
}
