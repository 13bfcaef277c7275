#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// The dot for one level of a chapter.
class ProgressIcon : public Component {
public:
    static void Describe(Schema<ProgressIcon>& schema);

    void Set(bool isCurrent, bool isLocked);

private:
    Ref<Image> image;
    Sprite currentSprite;
    Sprite passSprite;
    Sprite lockSprite;
};

/// A bar with a row of dots, which fills up to the running level's place in its chapter.
class LevelProgressPanel : public Component {
public:
    static void Describe(Schema<LevelProgressPanel>& schema);

    void SetUp() { Start(DoSetUp()); }
    Routine DoSetUp();

private:
    void OnLoad() override;

    void ShowPassed(int count);

    Ref<Image> progressBar;
    std::vector<Ref<ProgressIcon>> icons;
};
