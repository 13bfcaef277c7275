#pragma once

#include <functional>

#include "framework/panels/Panel.h"

class Button;
class Image;
class Label;

/// Offers a hero who has died without a heart another life, for an ad.
class ContinuePanel : public Panel {
public:
    /// It may outlive whoever asked, and so captures only values and `Ref`s.
    using Callback = std::function<void(bool continued)>;

    static inline Ref<ContinuePanel> Instance;

    static void Describe(Schema<ContinuePanel>& schema);

    void PostInit() override { Instance = this; }
    /// The answer comes once, when the panel is gone. A level that is over gets a no at once.
    void SetUp(Callback onAnswer);
    void Deactive() override;
    void OnBack() override { ToHome(); }

    void Continue();
    /// Hurries the countdown.
    void Skip();
    // Both give the level up.
    void ToHome();
    void Replay() { ToHome(); }

private:
    void OnFrame() override;

    void OnEarned();
    Routine DoPopUp();

    Ref<Image> timeImg;
    Ref<Label> timeText;
    Ref<Node> timeObj;
    Ref<Node> heartObj;
    Ref<Button> replayBtn;

    Callback callback;
    bool isActive = false;
    float timer = 0;
    int last = -1;
    bool result = false;
};
