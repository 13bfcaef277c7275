#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

struct TerrainStyle;

/// Gives every terrain shape on and below a node the current chapter's entry of `styles`.
void ApplyChapterStyle(Node& root, const std::vector<const TerrainStyle*>& styles);

/// Dresses its node for the chapter, so that one room fits them all. Each list has an entry for each chapter.
class ChapterLook : public Component {
public:
    static void Describe(Schema<ChapterLook>& schema);

private:
    void OnLoad() override;
    void OnEnable() override;

    /// For its `SpriteRenderer`.
    std::vector<Sprite> sprites;
    /// For its `Rig`.
    std::vector<std::string> skins;
    /// For its terrain shapes.
    std::vector<const TerrainStyle*> styles;
};
