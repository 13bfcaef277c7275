/*
 * Picks the current chapter's sprite, skin and terrain style from lists and puts them on the node.
 * The lists are checked at load and applied each time the node is enabled; an empty list leaves
 * its part alone.
 */
#include "gameplay/level/terrain/ChapterLook.h"

#include "engine/animation/Rig.h"
#include "engine/content/Assets.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "framework/flow/Chapter.h"

void ApplyChapterStyle(Node& root, const std::vector<const TerrainStyle*>& styles) {
    root.ForEach<TerrainShape>([&](TerrainShape& shape) { shape.SetStyle(*ForCurrentChapter(styles)); });
}

void ChapterLook::Describe(Schema<ChapterLook>& schema) {
    schema.Field("sprites", &ChapterLook::sprites)
        .Field("skins", &ChapterLook::skins)
        .Field("styles", &ChapterLook::styles);
}

void ChapterLook::OnLoad() {
    Require(sprites.empty() || node->Get<SpriteRenderer>(), "sprites need a SpriteRenderer");
    Require(skins.empty() || node->Get<Rig>(), "skins need a Rig");
    // Every listed skin is checked, not just the current chapter's, so a missing one shows up
    // whichever chapter is being played.
    for (const std::string& skin : skins) node->Get<Rig>()->RequireSkins({skin});
}

void ChapterLook::OnEnable() {
    if (!sprites.empty()) node->Get<SpriteRenderer>()->sprite = ForCurrentChapter(sprites);
    if (!skins.empty()) node->Get<Rig>()->SetSkin(ForCurrentChapter(skins));
    if (!styles.empty()) ApplyChapterStyle(*node, styles);
}
