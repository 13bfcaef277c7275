/*
 * Moves the material's texture offset a little each frame, scaled by the frame time so that the
 * speed does not depend on the frame rate. The static Instance marks which component holds the
 * role; a later one switches itself off.
 */
#include "framework/scenery/ScrollTexture.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"

void ScrollTexture::Describe(Schema<ScrollTexture>& schema) {
    schema.Required("material", &ScrollTexture::material)
        .Field("speed", &ScrollTexture::speed)
        .Field("down", &ScrollTexture::down);
}

void ScrollTexture::OnStart() {
    if (Instance) return SetEnabled(false);
    Instance = this;
}

void ScrollTexture::OnFrame() {
    material->textureOffset += down * speed * Time::Delta();
}

void ScrollTexture::OnDisable() {
    // The check keeps a rejected component from clearing the claim of the one that is running.
    // Once the holder is disabled, the next to start can take over.
    if (Instance == this) Instance = nullptr;
}
