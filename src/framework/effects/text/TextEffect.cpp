/*
 * Plays the text's pop-up on the effect's own node and keeps isUsing set until it has run out.
 */
#include "framework/effects/text/TextEffect.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Label.h"

void TextEffect::Describe(Schema<TextEffect>& schema) {
    schema.Extends<ParticleEffect>().Required("text", &TextEffect::text);
}

void TextEffect::Active(SpriteRenderer& sr) {
    Log::Info("{}", sr.node->name);
    ParticleEffect::Active(sr);
}

void TextEffect::Pop(PopUp style) {
    style.carrier = node;
    // A pop still under way would animate the same label and clear isUsing too early.
    StopAllRoutines();
    Start(DoPop(style));
}

Routine TextEffect::DoPop(PopUp style) {
    isUsing = true;
    co_await PopUp::Play(*text, style);
    isUsing = false;
}
