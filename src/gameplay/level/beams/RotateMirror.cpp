/*
 * Registers `axis`, the factor by which `Rotate` scales its angle.
 */
#include "gameplay/level/beams/RotateMirror.h"

#include "engine/content/Schema.h"

void RotateMirror::Describe(Schema<RotateMirror>& schema) {
    schema.Field("axis", &RotateMirror::axis);
}
