/*
 * Declares the row that `AchievementPanel` fills. `SetUp` gives it an achievement, and until then
 * `canReceive` is false and `Claim` pays nothing.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct AchievementData;

/// One achievement in the panel, at its next step to claim.
class AchievementRow : public Component {
public:
    static void Describe(Schema<AchievementRow>& schema);

    void SetUp(const AchievementData& data);
    void Claim();

private:
    void ShowProgress(double count, int target);
    Routine DoFill(int to, int target);
    void Pay(int reward);

    Ref<Label> titleText;
    Ref<Label> rewardText;
    Ref<Label> progressText;
    Ref<Image> progressBar;
    Ref<Image> claimBtnImg;
    Ref<Image> iconImg;
    Sprite activeSprite;
    Sprite deactiveSprite;
    Ref<Node> noticeObj;

    // Not owned: it points at the entry passed to `SetUp`, which must outlive the row's use of it.
    const AchievementData* data = nullptr;
    int id = 0;
    int progress = 0;
    // The step on show, as an index into the targets and rewards.
    int level = 0;
    bool canReceive = false;
};
