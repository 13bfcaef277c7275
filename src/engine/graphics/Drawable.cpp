/*
 * Registers the fields that drawables share, and adds a drawable to the queue that is gathering
 * it.
 */
#include "engine/graphics/Drawable.h"

#include "engine/content/Schema.h"
#include "engine/graphics/DrawQueue.h"

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Order(ENGINE_ORDER);
    schema.Field("order", &Drawable::order).Field("color", &Drawable::color).Field("blend", &Drawable::blend);
}

void Drawable::OnGather(DrawQueue& queue) {
    queue.Add(*this);
}
