/*
 * Picks three pictures for a chapter and fits them to the camera each frame. Set chooses the
 * sprites, and OnLateFrame then scales the node and hands the two nearer layers to Slide. Slide
 * relies on the mirrored child that OnLoad demands, and on the sprite that Set left on the layer.
 */
#include "framework/scenery/BackGroundManager.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/flow/Chapter.h"

namespace {

/// Slides a layer sideways without end: its child shows it mirrored on whichever side has come into view.
void Slide(SpriteRenderer& layer, float distance) {
    const float width = layer.Bounds().Size().x;
    // A picture and its mirror image repeat every two widths, so the offset is folded into -width
    // to width. With width 10 and distance 13 the layer lands at 7.
    const float x = std::remainder(-distance, 2 * width);
    layer.node->SetLocalPosition({x, 0});
    Node& mirrored = layer.node->Child(0);
    // The child goes to the side the layer has moved away from: at 7 it sits 10 to the left and
    // fills the gap there.
    mirrored.SetLocalPosition({-Sign(x) * width, 0});
    // Copied on each call, so the child follows when Set changes the layer's sprite.
    mirrored.Get<SpriteRenderer>()->sprite = layer.sprite;
}

}  // namespace

void BackGroundManager::Describe(Schema<BackGroundManager>& schema) {
    schema.Required("backGroundImg", &BackGroundManager::backGroundImg)
        .Required("backLightImg", &BackGroundManager::backLightImg)
        .Required("backLight2Img", &BackGroundManager::backLight2Img)
        .Required("bgSprites", &BackGroundManager::bgSprites)
        .Required("backLightSprites", &BackGroundManager::backLightSprites)
        .Required("backLight2Sprites", &BackGroundManager::backLight2Sprites)
        .Field("parallax", &BackGroundManager::parallax);
    schema.Operation("SetUp", &BackGroundManager::SetUp).Operation("Set", &BackGroundManager::Set);
}

void BackGroundManager::OnLoad() {
    // Set uses one index for all three lists.
    Require(backLightSprites.size() == bgSprites.size() && backLight2Sprites.size() == bgSprites.size(),
            "the three lists must be of one length");
    for (const SpriteRenderer* layer : {backLightImg, backLight2Img}) {
        Require(layer->node->ChildCount() > 0 && layer->node->Child(0).Get<SpriteRenderer>(),
                "a layer needs its mirrored child");
    }
}

void BackGroundManager::SetUp() {
    Set(CurrentChapter());
}

void BackGroundManager::Set(int id) {
    // Ids past the end start over: id 7 with 5 pictures shows entry 2. bgSprites must not be
    // empty, since a remainder by zero is undefined.
    const size_t entry = static_cast<size_t>(id) % bgSprites.size();
    backGroundImg->sprite = bgSprites[entry];
    backLightImg->sprite = backLightSprites[entry];
    backLight2Img->sprite = backLight2Sprites[entry];
}

void BackGroundManager::OnLateFrame() {
    const Vec2 view = Camera::Main()->View().Size();
    const Vec2 picture = backGroundImg->Bounds().Size();
    // The larger ratio covers the view in both directions: a 20 by 10 view over a 10 by 10 picture
    // gives 2, and the extra height hangs over.
    node->SetLocalScale(std::max(view.x / picture.x, view.y / picture.y));

    const float travel = (node->Position() + node->DrawOffset()).x;
    Slide(*backLightImg, travel * parallax[0]);
    Slide(*backLight2Img, travel * parallax[1]);
}
