/*
 * Lets content set the width of the arc that counts as the upper side.
 */
#include "engine/physics/OneWayEffector.h"

#include "engine/content/Schema.h"

void OneWayEffector::Describe(Schema<OneWayEffector>& schema) {
    schema.Order(ENGINE_ORDER).Field("surfaceArc", &OneWayEffector::surfaceArc);
}
