#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"

class Image;
class Label;
struct AchievementData;

/// The toast that announces a step of an achievement. It takes no taps, ignores the back key and closes itself.
class SmallNoticePanel : public Panel {
public:
    static inline Ref<SmallNoticePanel> Instance;

    static void Describe(Schema<SmallNoticePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(const std::string& message, const AchievementData& data);

    void Active() override;
    void OnBack() override {}

private:
    Routine DoCloseLater();

    Ref<Label> text;
    Ref<Image> iconImg;
    AudioClip clip;
    /// Real seconds on screen.
    float duration = 3;
};
